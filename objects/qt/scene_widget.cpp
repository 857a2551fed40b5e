// The sprite scene: composition of the background and the sprites.
#include "objects/qt/scene_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

TScene_Widget::TScene_Widget(QWidget* Parent) : QWidget(Parent)
{
    // The opaque flag tells Qt that the widget paints every pixel itself, so Qt does not clear the
    // area first; Compose keeps that true by filling the area with the window colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TScene_Widget::TScene_Sprite& TScene_Widget::Add(int32_t Number)
{
    // Adding a number already present returns its sprite unchanged and keeps its place in the
    // order.
    if (TScene_Sprite* Found = Find(Number)) return *Found;
    // Sprites live behind unique_ptr so the pointers in By_Number stay valid when Order grows.
    Order.push_back(std::make_unique<TScene_Sprite>());
    TScene_Sprite* Sprite = Order.back().get();
    By_Number[Number] = Sprite;
    return *Sprite;
}

TScene_Widget::TScene_Sprite* TScene_Widget::Find(int32_t Number)
{
    auto It = By_Number.find(Number);
    return It == By_Number.end() ? nullptr : It->second;
}

void TScene_Widget::Remove(int32_t Number)
{
    TScene_Sprite* Sprite = Find(Number);
    if (Sprite == nullptr) return;
    // The area is taken before erasing, because erasing from Order destroys the sprite.
    const QRect Area = Area_Of(*Sprite);
    By_Number.erase(Number);
    Order.erase(std::find_if(Order.begin(), Order.end(),
                             [Sprite](const std::unique_ptr<TScene_Sprite>& P) { return P.get() == Sprite; }));
    update(Area);
}

void TScene_Widget::Set_Image(TScene_Sprite& Sprite, const QImage& Colour)
{
    Sprite.Colour = Colour.convertToFormat(QImage::Format_RGB32);
    QImage Drawn(Sprite.Colour.size(), QImage::Format_ARGB32);
    for (int Y = 0; Y < Drawn.height(); ++Y) {
        const QRgb* From = reinterpret_cast<const QRgb*>(Sprite.Colour.constScanLine(Y));
        QRgb* To = reinterpret_cast<QRgb*>(Drawn.scanLine(Y));
        for (int X = 0; X < Drawn.width(); ++X)
            To[X] = (From[X] & 0xFFFFFFu) == 0 ? 0u : (From[X] | 0xFF000000u);
    }
    Sprite.Drawn = Drawn;
}

QRect TScene_Widget::Area_Of(const TScene_Sprite& Sprite) const
{
    // A hidden sprite has an empty area, so Changed repaints only where it was before.
    return Sprite.Shown ? QRect(Sprite.Position, Sprite.Drawn.size()) : QRect();
}

void TScene_Widget::Changed(const QRect& Before, const TScene_Sprite& Sprite)
{
    if (Whole_Pending) return;
    // The 33rd change before a paint turns into one whole-widget update, and later calls return
    // early until paintEvent clears the flag.
    if (++Pending_Changes > 32) {
        Whole_Pending = true;
        update();
        return;
    }
    update(Before.united(Area_Of(Sprite)));
}

void TScene_Widget::Set_Background(const QImage& Image)
{
    Background_Image = Image.convertToFormat(QImage::Format_RGB32);
    update();
}

void TScene_Widget::Compose(QPainter& Painter, const QRect& Area) const
{
    Painter.fillRect(Area, palette().color(QPalette::Window));
    if (!Background_Image.isNull()) Painter.drawImage(0, 0, Background_Image);
    // Sprites are drawn in Order, so a sprite added later covers earlier ones.
    for (const std::unique_ptr<TScene_Sprite>& Sprite : Order)
        if (Sprite->Shown && !Sprite->Drawn.isNull() &&
            Area.intersects(QRect(Sprite->Position, Sprite->Drawn.size())))
            Painter.drawImage(Sprite->Position, Sprite->Drawn);
}

QImage TScene_Widget::Picture() const
{
    // A zero-sized widget still yields a 1 by 1 image rather than a null one.
    QImage Image(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    QPainter Painter(&Image);
    Compose(Painter, Image.rect());
    return Image;
}

void TScene_Widget::paintEvent(QPaintEvent* Event)
{
    Pending_Changes = 0;
    Whole_Pending = false;
    QPainter Painter(this);
    Painter.setClipRect(Event->rect());
    Compose(Painter, Event->rect());
}
