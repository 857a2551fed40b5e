// The drawing surfaces of objects for the 2D statements: the canvas of a window, the surface
// of a PICTURE and the glyph of a BUTTON_PICTURE, each with its own tools.
#include "objects/qt/qt_objects_platform.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

#include "objects/objects.h"
#include "objects/qt/form_window.h"
#include "state/qt/qt_text.h"

namespace {

// The largest side of an image made by copying a part of a surface.
constexpr int Largest_Copy = 16384;

}  // namespace

// Fills S for object N by the type of its widget, checked in this order: a FORM window, including
// the main window, gives its client's image and tools, and S.Widget becomes the client so text is
// measured in the client's font. A PICTURE gives its own image and tools. A BUTTON_PICTURE gives
// the glyph and tools held in the object. Any other object, or an unknown number, returns false,
// and every caller then does nothing.
bool TQt_Objects_Platform::Surface_Of(int32_t N, TSurface& S)
{
    TQt_Object* Object = Find(N);
    if (Object == nullptr) return false;
    S.Object = Object;
    S.Widget = Object->Widget;
    if (auto* Window = qobject_cast<TForm_Window*>(Object->Widget)) {
        S.Image = &Window->Client().Image();
        S.Tools = &Window->Client().Tools;
        S.Widget = &Window->Client();
        return true;
    }
    if (auto* Picture = dynamic_cast<TPicture_Widget*>(Object->Widget.data())) {
        S.Image = &Picture->Image();
        S.Tools = &Picture->Tools;
        return true;
    }
    if (Object->Kind == Kind_Button_Picture && Object->Widget) {
        // A glyph of the blank glyph's size, transparent until drawn on.
        if (Object->Glyph.isNull()) {
            // The glyph is made on the first draw, at the 25 by 25 size of the blank glyph, in
            // ARGB32 so that undrawn pixels stay transparent. A glyph already set by Set_Picture
            // is not null and keeps its own size.
            Object->Glyph = QImage(25, 25, QImage::Format_ARGB32);
            Object->Glyph.fill(Qt::transparent);
        }
        S.Image = &Object->Glyph;
        S.Tools = &Object->Glyph_Tools;
        return true;
    }
    return false;
}

// Makes drawing visible. A button's icon holds a pixmap converted from the glyph, so the icon and
// its size are set again after each change to the glyph.
void TQt_Objects_Platform::Surface_Changed(const TSurface& S)
{
    if (auto* Window = qobject_cast<TForm_Window*>(S.Object->Widget)) {
        Window->Client().Changed();
    } else if (auto* Picture = dynamic_cast<TPicture_Widget*>(S.Object->Widget.data())) {
        Picture->Changed();
    } else if (auto* Button = qobject_cast<QAbstractButton*>(S.Object->Widget)) {
        Button->setIcon(QIcon(QPixmap::fromImage(S.Object->Glyph)));
        Button->setIconSize(S.Object->Glyph.size());
    }
}

// The common path of the drawing statements: find the surface, run Draw on its image and tools,
// then repaint. An unknown N draws nothing.
template <class TDraw>
void TQt_Objects_Platform::Draw_On(int32_t N, TDraw Draw)
{
    TSurface S;
    if (!Surface_Of(N, S)) return;
    Draw(*S.Image, *S.Tools);
    Surface_Changed(S);
}

// Null when N has no surface; each setter below then changes nothing.
TDrawing_Tools* TQt_Objects_Platform::Tools_Of(int32_t N)
{
    TSurface S;
    return Surface_Of(N, S) ? S.Tools : nullptr;
}

void TQt_Objects_Platform::Set_Pen_Colour(int32_t N, int32_t Colour)
{
    if (TDrawing_Tools* Tools = Tools_Of(N)) Tools->Pen = From_Colour_Value(Colour);
}

void TQt_Objects_Platform::Set_Pen_Width(int32_t N, int32_t Width)
{
    if (TDrawing_Tools* Tools = Tools_Of(N)) Tools->Pen_Width = Width;
}

void TQt_Objects_Platform::Set_Pen_Style(int32_t N, TPen_Style Style)
{
    if (TDrawing_Tools* Tools = Tools_Of(N)) Tools->Pen_Style = Style;
}

void TQt_Objects_Platform::Set_Brush_Colour(int32_t N, int32_t Colour)
{
    if (TDrawing_Tools* Tools = Tools_Of(N)) Tools->Brush = From_Colour_Value(Colour);
}

void TQt_Objects_Platform::Set_Brush_Style(int32_t N, TBrush_Style Style)
{
    if (TDrawing_Tools* Tools = Tools_Of(N)) Tools->Brush_Style = Style;
}

// Works on object 0, the main window. It puts back every default tool, then sets the brush to the
// main client's background.
void TQt_Objects_Platform::Reset_Tools()
{
    TDrawing_Tools* Tools = Tools_Of(0);
    if (Tools == nullptr) return;
    *Tools = TDrawing_Tools();
    Tools->Brush = Main.Client().Background();
}

void TQt_Objects_Platform::Move_To(int32_t N, int32_t X, int32_t Y)
{
    if (TDrawing_Tools* Tools = Tools_Of(N)) Tools->Position = QPoint(X, Y);
}

void TQt_Objects_Platform::Point(int32_t N, int32_t X, int32_t Y)
{
    Draw_On(N, [&](QImage& Image, TDrawing_Tools& Tools) { Draw_Point(Image, Tools, X, Y); });
}

void TQt_Objects_Platform::Line_To(int32_t N, int32_t X, int32_t Y)
{
    Draw_On(N, [&](QImage& Image, TDrawing_Tools& Tools) { Draw_Line_To(Image, Tools, X, Y); });
}

void TQt_Objects_Platform::Rectangle(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    Draw_On(N, [&](QImage& Image, TDrawing_Tools& Tools) {
        Draw_Rectangle(Image, Tools, X1, Y1, X2, Y2);
    });
}

void TQt_Objects_Platform::Ellipse(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    Draw_On(N, [&](QImage& Image, TDrawing_Tools& Tools) {
        Draw_Ellipse(Image, Tools, X1, Y1, X2, Y2);
    });
}

void TQt_Objects_Platform::Arc(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                               int32_t X3, int32_t Y3, int32_t X4, int32_t Y4)
{
    Draw_On(N, [&](QImage& Image, TDrawing_Tools& Tools) {
        Draw_Arc(Image, Tools, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    });
}

void TQt_Objects_Platform::Flood(int32_t N, int32_t X, int32_t Y)
{
    Draw_On(N, [&](QImage& Image, TDrawing_Tools& Tools) { Flood_Fill(Image, Tools, X, Y); });
}

// A window is wiped by its client and repaints itself, so Surface_Changed is skipped. Pictures and
// glyphs are filled white, so a transparent glyph turns white.
void TQt_Objects_Platform::Clear(int32_t N)
{
    TSurface S;
    if (!Surface_Of(N, S)) return;
    if (auto* Window = qobject_cast<TForm_Window*>(S.Object->Widget)) {
        Window->Client().Wipe();
        return;
    }
    S.Image->fill(Qt::white);
    // Records white as the picture's painted colour, matching the fill.
    if (S.Object->Kind == Kind_Picture) S.Object->Painted = 0xFFFFFF;
    Surface_Changed(S);
}

// Returns -1 for an unknown object or a point outside the image. On a 25 by 25 glyph, for example,
// (25, 0) gives -1.
int32_t TQt_Objects_Platform::Pixel(int32_t N, int32_t X, int32_t Y)
{
    TSurface S;
    if (!Surface_Of(N, S) || !S.Image->valid(X, Y)) return -1;
    return To_Colour_Value(S.Image->pixel(X, Y));
}

TPixels TQt_Objects_Platform::Pixels(int32_t N)
{
    TSurface S;
    return Surface_Of(N, S) ? Pixels_Of(*S.Image) : TPixels();
}

// Only an array of exactly the surface's width and height is taken; any other size is ignored. The
// image is converted back to the surface's format, so a glyph stays ARGB32.
void TQt_Objects_Platform::Set_Pixels(int32_t N, const TPixels& P)
{
    TSurface S;
    if (!Surface_Of(N, S) || S.Image->width() != P.Width || S.Image->height() != P.Height)
        return;
    *S.Image = Image_Of(P).convertToFormat(S.Image->format());
    Surface_Changed(S);
}

// Copies the rectangle between two corners, given in either order, into the Image field of object
// Image. For X1=10 and X2=4 the source starts at x 4 and is 6 wide. Each side is capped at
// Largest_Copy, while the source rectangle is not capped, so a larger area is scaled down to fit.
// Parts outside the surface stay white. A zero width or height leaves the target with a null
// image. The surface is not changed, so nothing is repainted.
void TQt_Objects_Platform::Copy_To_Image(int32_t N, int32_t Image, int32_t X1, int32_t Y1,
                                         int32_t X2, int32_t Y2)
{
    TSurface S;
    TQt_Object* Target = Find(Image);
    if (!Surface_Of(N, S) || Target == nullptr) return;
    const int W = std::min(std::abs(X2 - X1), Largest_Copy);
    const int H = std::min(std::abs(Y2 - Y1), Largest_Copy);
    if (W == 0 || H == 0) {
        Target->Image = QImage();
        return;
    }
    QImage Copy(W, H, QImage::Format_RGB888);
    Copy.fill(Qt::white);
    QPainter Painter(&Copy);
    Painter.drawImage(QRect(0, 0, W, H), *S.Image,
                      QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)),
                            QSize(std::abs(X2 - X1), std::abs(Y2 - Y1))));
    Painter.end();
    Target->Image = Copy;
}

void TQt_Objects_Platform::Paste_Image(int32_t N, int32_t Image, int32_t X, int32_t Y)
{
    const TQt_Object* Source = Find(Image);
    if (Source == nullptr || Source->Image.isNull()) return;
    // The source is drawn at X, Y at its own size. A null source, including a new IMAGE's 0 by 0
    // image, draws nothing.
    Draw_On(N, [&](QImage& Surface, TDrawing_Tools&) {
        QPainter Painter(&Surface);
        Painter.drawImage(X, Y, Source->Image);
    });
}

int32_t TQt_Objects_Platform::Text_Width(int32_t N, const std::string& Text)
{
    TSurface S;
    if (!Surface_Of(N, S) || S.Widget == nullptr) return 0;
    // Uses the widget's font, which is the client's for a window, with the image as paint device,
    // so metrics follow the image's resolution. Returns 0 when there is no surface.
    return QFontMetrics(S.Widget->font(), S.Image).horizontalAdvance(To_QString(Text));
}

int32_t TQt_Objects_Platform::Text_Height(int32_t N, const std::string& Text)
{
    TSurface S;
    if (!Surface_Of(N, S) || S.Widget == nullptr) return 0;
    (void)Text;  // every line of the font is as high
    return QFontMetrics(S.Widget->font(), S.Image).height();
}
