// Widgets of the object kinds Qt has no class for: the drawing surface of a PICTURE, the
// SHAPE, the PANEL with its centred caption and the option group of radio items; and the
// follower that keeps controls filling their parent (FULL_SPACE) as the parent is resized.
#pragma once

#include <QButtonGroup>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "graphics/qt/canvas_drawing.h"

class QAbstractButton;
class QTabWidget;
class QVBoxLayout;

// The page control (CONTAINER_TAB) that Page is a page of; null when it is in none.
QTabWidget* Tab_Control_Of(QWidget* Page);

// A control showing its drawing surface at its top-left corner, at the surface's own size.
class TPicture_Widget : public QWidget {
public:
    explicit TPicture_Widget(QWidget* Parent);

    const QImage& Surface() const { return Picture; }
    // The surface the 2D statements draw on, with its pen and brush, and the repaint after.
    QImage& Image() { return Picture; }
    TDrawing_Tools Tools;
    void Changed() { update(); }
    // The surface takes Size; what was drawn stays where it is, new parts are white.
    void Resize_Surface(QSize Size);
    // Paints the whole surface in Colour, erasing what was drawn.
    void Paint_Surface(const QColor& Colour);
    // The surface becomes Image, at its size; or Image is drawn on it at (0, 0).
    void Set_Surface(const QImage& Image);
    void Draw_Image(const QImage& Image);
    // Draws Text at (X, Y) on the surface in the widget's font and text colour, on the
    // brush's colour (nothing behind it while the brush is off).
    void Draw_Text(int32_t X, int32_t Y, const QString& Text);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage Picture;
};

// A figure drawn with a black pen of one pixel and a fill colour (white at first): a circle
// unless told otherwise.
class TShape_Widget : public QWidget {
public:
    explicit TShape_Widget(QWidget* Parent);

    QColor Fill() const { return Fill_Colour; }
    void Set_Fill(const QColor& Colour);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QColor Fill_Colour = Qt::white;
};

// A raised panel whose caption is drawn in its middle.
class TPanel_Widget : public QFrame {
public:
    explicit TPanel_Widget(QWidget* Parent);

    QString Caption() const { return Caption_Text; }
    void Set_Caption(const QString& Text);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QString Caption_Text;
};

// A group box of radio items, one under the other, at most one of them picked.
class TOption_Group : public QGroupBox {
public:
    explicit TOption_Group(QWidget* Parent);

    // Adds an item at the end; the new radio button is returned so that its clicks can be
    // watched.
    QAbstractButton* Add_Item(const QString& Text);
    QStringList Items() const;
    // The picked item from 0, -1 when none is.
    int32_t Item_Index() const;
    // Picks item Index; an index outside the items picks none.
    void Set_Item_Index(int32_t Index);

private:
    QButtonGroup Group;
    QVBoxLayout* Column;
};

// Watches the widgets that hold controls: when one is resized, its children marked to fill
// it follow.
class TFill_Follower : public QObject {
public:
    using QObject::QObject;

    // Marks Child to fill its parent (or not) and, when it does, makes it fill it now.
    static void Set_Filling(QWidget* Child, bool Fills);
    static bool Fills(const QWidget* Child);
    // Child takes the inner area of its parent.
    static void Fit(QWidget* Child);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
