// The windows of the program: the main window (object 0) and every FORM. Each is a top-level
// window made of an optional menu bar and, under it, a client area with a persistent canvas:
// what is drawn there survives covering, hiding and resizing the window.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <string>

#include "graphics/qt/canvas_drawing.h"

// The font every window starts with: one fixed family and size, so that layouts are the same
// on every display and under the offscreen platform.
QFont Default_Window_Font();

// The client area of a window: children sit here, and printed text is drawn on its canvas.
class TCanvas_Widget : public QWidget {
public:
    explicit TCanvas_Widget(QWidget* Parent);

    // Wipes the canvas to the background colour; the text brush takes that colour again.
    void Reset();
    // The background colour; the canvas is wiped to it (as a repaint would on the desktop).
    void Set_Background(const QColor& Colour);
    QColor Background() const { return Background_Colour; }
    // Draws Text with its top-left corner at (X, Y) in the widget's font and text colour,
    // opaque on the brush colour.
    void Draw_Text(int32_t X, int32_t Y, const QString& Text);
    // Width in pixels of Text as Draw_Text would draw it.
    int32_t Text_Width(const QString& Text) const;
    // The canvas the 2D statements draw on, its pen and brush (the brush is also behind
    // printed text), and the repaint after drawing on it.
    QImage& Image() { return Canvas; }
    TDrawing_Tools Tools;
    void Changed() { update(); }
    // Wipes the canvas to the background colour, keeping the tools.
    void Wipe();
    // The menu shown when the person right-clicks the area; null for none.
    void Set_Popup_Menu(QMenu* Menu) { Popup = Menu; }
    QMenu* Popup_Menu() const { return Popup; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void Grow(QSize Size);

    QImage Canvas;             // what was drawn; never smaller than the widget, never shrinks
    QColor Background_Colour;  // the system button face until a colour is set
    QPointer<QMenu> Popup;
};

class TForm_Window : public QWidget {
    Q_OBJECT
public:
    // A top-level window (Parent only owns it) with the default font and an empty canvas.
    explicit TForm_Window(QWidget* Parent = nullptr);

    TCanvas_Widget& Client() { return *Client_Area; }
    // Puts Bar at the top of the window, above the client area (null removes the bar).
    void Set_Menu_Bar(QMenuBar* Bar);
    QMenuBar* Menu_Bar() const { return Bar_Widget; }

    // The outer frame's position and size, as the window system shows them.
    QRect Frame_Rect() const;
    // Moves and resizes the window by its outer frame; the decorations are known only once
    // the window manager has shown it.
    void Set_Frame_Geometry(int32_t Left, int32_t Top, int32_t Width, int32_t Height);

    // Kept for the host: the canvas of the client area.
    void Reset_Canvas() { Client_Area->Reset(); }
    void Draw_Text(int32_t X, int32_t Y, const std::string& Text);
    int32_t Text_Width(const std::string& Text) const;

signals:
    // The window was hidden, by closing it or otherwise (modal loops wait for this).
    void Hidden();

protected:
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void Place_Parts();
    int Menu_Bar_Height() const;

    TCanvas_Widget* Client_Area;
    QPointer<QMenuBar> Bar_Widget;
};
