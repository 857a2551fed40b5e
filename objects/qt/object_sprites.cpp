// Sprites in the scenes of SCENE2D objects.
#include "objects/qt/qt_objects_platform.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "objects/objects.h"
#include "state/qt/qt_text.h"

namespace {

// The largest side a sprite's image may have; a larger scaling stops there.
constexpr double Largest_Side = 8192;

}  // namespace

TScene_Widget::TScene_Sprite* TQt_Objects_Platform::Sprite_Of(int32_t N, TScene_Widget*& Scene)
{
    // Sprite_Scenes maps each sprite number to its scene. A number that is not in the map, or that
    // is mapped to no scene, gives null for both the sprite and Scene.
    auto It = Sprite_Scenes.find(N);
    Scene = It == Sprite_Scenes.end() ? nullptr : It->second.data();
    return Scene == nullptr ? nullptr : Scene->Find(N);
}

// The number is registered with no scene, and every sprite operation ignores it until it is
// placed.
void TQt_Objects_Platform::Create_Sprite(int32_t N) { Sprite_Scenes[N] = nullptr; }

void TQt_Objects_Platform::Delete_Sprite(int32_t N)
{
    TScene_Widget* Scene;
    // The sprite is taken out of its scene before its number is forgotten.
    if (Sprite_Of(N, Scene) != nullptr) Scene->Remove(N);
    Sprite_Scenes.erase(N);
}

bool TQt_Objects_Platform::Place_Sprite(int32_t N, int32_t Scene_Number, const QImage& Image,
                                        bool Shown)
{
    const TQt_Object* Object = Find(Scene_Number);
    auto* Scene = Object == nullptr ? nullptr : dynamic_cast<TScene_Widget*>(Object->Widget.data());
    if (Scene == nullptr || Image.isNull()) return false;
    TScene_Widget* Old_Scene;
    const TScene_Widget::TScene_Sprite* Old = Sprite_Of(N, Old_Scene);
    // The area the sprite held is read before Add, so Changed receives both its old area and its
    // new one.
    const QRect Before = Old != nullptr ? Old_Scene->Area_Of(*Old) : QRect();
    TScene_Widget::TScene_Sprite& Sprite = Scene->Add(N);
    Scene->Set_Image(Sprite, Image);
    // Placing always resets the position to the top-left corner, even for a sprite that was
    // already placed.
    Sprite.Position = QPoint(0, 0);
    Sprite.Shown = Shown;
    Sprite_Scenes[N] = Scene;
    Scene->Changed(Before, Sprite);
    return true;
}

bool TQt_Objects_Platform::Sprite_From_Bytes(int32_t N, int32_t Scene, const std::string& Bytes,
                                             bool Shown)
{
    // Bytes that do not decode give a null image, and Place_Sprite then returns false.
    return Place_Sprite(N, Scene, Decode_Image(Bytes), Shown);
}

bool TQt_Objects_Platform::Sprite_From_Image(int32_t N, int32_t Scene, int32_t Image, bool Shown)
{
    const TQt_Object* Object = Find(Image);
    // An image object that is not found gives false without touching the sprite.
    return Object != nullptr && Place_Sprite(N, Scene, Object->Image, Shown);
}

void TQt_Objects_Platform::Sprite_From_Text(int32_t N, int32_t Scene_Number,
                                            const std::string& Text, bool Shown)
{
    const TQt_Object* Object = Find(Scene_Number);
    auto* Scene = Object == nullptr ? nullptr : dynamic_cast<TScene_Widget*>(Object->Widget.data());
    if (Scene == nullptr) return;
    // The text in the scene's font and text colour, on black: only the letters show.
    const QString Line = To_QString(Text);
    const QFontMetrics Metrics(Scene->font());
    // The width is at least 1 pixel, so an empty text still gives a valid image.
    QImage Image(std::max(1, Metrics.horizontalAdvance(Line)), Metrics.height(),
                 QImage::Format_RGB32);
    Image.fill(Qt::black);
    QPainter Painter(&Image);
    Painter.setFont(Scene->font());
    Painter.setPen(Scene->palette().color(QPalette::WindowText));
    Painter.drawText(0, Metrics.ascent(), Line);
    Painter.end();
    // The result is not used: if placing fails, the sprite is left as it was.
    Place_Sprite(N, Scene_Number, Image, Shown);
}

void TQt_Objects_Platform::Move_Sprite(int32_t N, int32_t X, int32_t Y)
{
    TScene_Widget* Scene;
    TScene_Widget::TScene_Sprite* Sprite = Sprite_Of(N, Scene);
    if (Sprite == nullptr) return;
    const QRect Before = Scene->Area_Of(*Sprite);
    Sprite->Position = QPoint(X, Y);
    Scene->Changed(Before, *Sprite);
}

void TQt_Objects_Platform::Show_Sprite(int32_t N, bool Shown)
{
    TScene_Widget* Scene;
    TScene_Widget::TScene_Sprite* Sprite = Sprite_Of(N, Scene);
    // Writing the same visibility changes nothing and repaints nothing.
    if (Sprite == nullptr || Sprite->Shown == Shown) return;
    const QRect Before = Scene->Area_Of(*Sprite);
    Sprite->Shown = Shown;
    Scene->Changed(Before, *Sprite);
}

void TQt_Objects_Platform::Scale_Sprite(int32_t N, double Fx, double Fy)
{
    TScene_Widget* Scene;
    TScene_Widget::TScene_Sprite* Sprite = Sprite_Of(N, Scene);
    if (Sprite == nullptr) return;
    // From the image as it is now: scalings add up, and lose detail as they go.
    const int W = static_cast<int>(std::clamp(std::round(Sprite->Colour.width() * Fx), 1.0, Largest_Side));
    const int H = static_cast<int>(std::clamp(std::round(Sprite->Colour.height() * Fy), 1.0, Largest_Side));
    const QRect Before = Scene->Area_Of(*Sprite);
    Scene->Set_Image(*Sprite, Sprite->Colour.scaled(W, H, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    Scene->Changed(Before, *Sprite);
}

TPixels TQt_Objects_Platform::Sprite_Pixels(int32_t N)
{
    TScene_Widget* Scene;
    const TScene_Widget::TScene_Sprite* Sprite = Sprite_Of(N, Scene);
    // An unknown or unplaced sprite gives empty pixels.
    return Sprite == nullptr ? TPixels() : Pixels_Of(Sprite->Colour);
}

void TQt_Objects_Platform::Set_Sprite_Pixels(int32_t N, const TPixels& P)
{
    TScene_Widget* Scene;
    TScene_Widget::TScene_Sprite* Sprite = Sprite_Of(N, Scene);
    // Pixels of a different size are ignored, so a sprite's size changes only by placing or
    // scaling.
    if (Sprite == nullptr || P.Width != Sprite->Colour.width() || P.Height != Sprite->Colour.height())
        return;
    const QRect Before = Scene->Area_Of(*Sprite);
    Scene->Set_Image(*Sprite, Image_Of(P));
    Scene->Changed(Before, *Sprite);
}

bool TQt_Objects_Platform::Scene_Picture(int32_t Scene_Number, std::string& Bytes)
{
    const TQt_Object* Object = Find(Scene_Number);
    auto* Scene = Object == nullptr ? nullptr : dynamic_cast<TScene_Widget*>(Object->Widget.data());
    // Returns false when the number is not a scene or when the picture cannot be encoded as BMP.
    return Scene != nullptr && Encode_Image(Scene->Picture(), "BMP", Bytes);
}
