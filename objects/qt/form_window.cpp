// The program's windows: the client area's persistent canvas, and the top-level window that
// stacks a menu bar above that area and is placed by its outer frame.
#include "objects/qt/form_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHideEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

#include "state/qt/qt_text.h"

QFont Default_Window_Font()
{
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSize(8);
    return Font;
}

TCanvas_Widget::TCanvas_Widget(QWidget* Parent)
    : QWidget(Parent),
      Background_Colour(QApplication::palette().color(QPalette::Active, QPalette::Button))
{
    // The canvas covers the whole area, so Qt need not clear it before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Reset();
}

void TCanvas_Widget::Grow(QSize Size)
{
    if (!Canvas.isNull() && Canvas.width() >= Size.width() && Canvas.height() >= Size.height())
        return;
    // Never shrinks: what was drawn survives making the window smaller and larger again.
    QImage Larger(std::max({Size.width(), Canvas.width(), 1}),
                  std::max({Size.height(), Canvas.height(), 1}), QImage::Format_RGB32);
    Larger.fill(Background_Colour);
    // Text is measured on the canvas, so it must use the screen's resolution.
    const int Dots_Per_Metre = static_cast<int>(std::lround(logicalDpiX() / 0.0254));
    Larger.setDotsPerMeterX(Dots_Per_Metre);
    Larger.setDotsPerMeterY(Dots_Per_Metre);
    if (!Canvas.isNull()) {
        QPainter Painter(&Larger);
        Painter.drawImage(0, 0, Canvas);
    }
    Canvas = Larger;
}

void TCanvas_Widget::Reset()
{
    Grow(size());
    Canvas.fill(Background_Colour);
    Tools.Brush = Background_Colour;
    Tools.Brush_Style = TBrush_Style::Solid;
    update();
}

void TCanvas_Widget::Wipe()
{
    Grow(size());
    Canvas.fill(Background_Colour);
    update();
}

void TCanvas_Widget::Set_Background(const QColor& Colour)
{
    Background_Colour = Colour;
    Reset();
}

void TCanvas_Widget::Draw_Text(int32_t X, int32_t Y, const QString& Text)
{
    // Text starting beyond the canvas, below the window's last line say, leaves no mark:
    // nothing to lay out.
    if (X >= Canvas.width() || Y >= Canvas.height()) return;
    const QFont Font = font();
    QPainter Painter(&Canvas);
    Painter.setFont(Font);
    const QFontMetrics Metrics(Font, &Canvas);
    const QRect Area(X, Y, Metrics.horizontalAdvance(Text), Metrics.height());
    // Opaque text: the cell behind the characters takes the brush colour first.
    if (Tools.Brush_Style != TBrush_Style::Clear) Painter.fillRect(Area, Tools.Brush);
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawText(X, Y + Metrics.ascent(), Text);
    Painter.end();
    update(Area);
}

int32_t TCanvas_Widget::Text_Width(const QString& Text) const
{
    return QFontMetrics(font(), &Canvas).horizontalAdvance(Text);
}

void TCanvas_Widget::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), Canvas, Event->rect());
}

void TCanvas_Widget::resizeEvent(QResizeEvent* Event)
{
    Grow(Event->size());
    QWidget::resizeEvent(Event);
}

void TCanvas_Widget::contextMenuEvent(QContextMenuEvent* Event)
{
    if (Popup.isNull()) {
        Event->ignore();
        return;
    }
    // Not exec(): a nested loop here would hold up the program's own loop.
    Popup->popup(Event->globalPos());
}

TForm_Window::TForm_Window(QWidget* Parent) : QWidget(Parent, Qt::Window)
{
    Client_Area = new TCanvas_Widget(this);
    setFont(Default_Window_Font());
    Place_Parts();
}

void TForm_Window::Set_Menu_Bar(QMenuBar* Bar)
{
    Bar_Widget = Bar;
    if (Bar != nullptr) {
        // The menu belongs to the window, also where the desktop would take it to a global bar.
        Bar->setNativeMenuBar(false);
        Bar->setParent(this);
        Bar->show();
    }
    Place_Parts();
}

int TForm_Window::Menu_Bar_Height() const
{
    // One row of items, whatever items the bar holds: the height a desktop menu bar keeps.
    QStyle* Style = Bar_Widget->style();
    QStyleOptionMenuItem Item;
    Item.initFrom(Bar_Widget);
    Item.menuItemType = QStyleOptionMenuItem::Normal;
    Item.text = QStringLiteral("X");
    const QSize Text = Bar_Widget->fontMetrics().size(Qt::TextShowMnemonic, Item.text);
    const int Row =
        Style->sizeFromContents(QStyle::CT_MenuBarItem, &Item, Text, Bar_Widget).height();
    const int Frame = Style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, Bar_Widget);
    const int Margin = Style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, Bar_Widget);
    return Row + 2 * Frame + 2 * Margin;
}

void TForm_Window::Place_Parts()
{
    int Bar_Height = 0;
    if (Bar_Widget && !Bar_Widget->isHidden()) {
        Bar_Height = Menu_Bar_Height();
        Bar_Widget->setGeometry(0, 0, width(), Bar_Height);
    }
    Client_Area->setGeometry(0, Bar_Height, width(), std::max(0, height() - Bar_Height));
}

QRect TForm_Window::Frame_Rect() const
{
    return frameGeometry();
}

void TForm_Window::Set_Frame_Geometry(int32_t Left, int32_t Top, int32_t Width, int32_t Height)
{
    const QSize Decorations = frameGeometry().size() - geometry().size();
    move(Left, Top);
    resize(std::max(1, Width - Decorations.width()), std::max(1, Height - Decorations.height()));
}

void TForm_Window::Draw_Text(int32_t X, int32_t Y, const std::string& Text)
{
    Client_Area->Draw_Text(X, Y, To_QString(Text));
}

int32_t TForm_Window::Text_Width(const std::string& Text) const
{
    return Client_Area->Text_Width(To_QString(Text));
}

void TForm_Window::changeEvent(QEvent* Event)
{
    // The menu bar follows the window's font, and its height with it.
    if (Event->type() == QEvent::FontChange) Place_Parts();
    QWidget::changeEvent(Event);
}

void TForm_Window::resizeEvent(QResizeEvent* Event)
{
    Place_Parts();
    QWidget::resizeEvent(Event);
}

void TForm_Window::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    // A minimised window is hidden by the window system only; it has not been closed.
    if (!Event->spontaneous())
        emit Hidden();
}
