// The figures of the 2D statements on a QImage.
#include "graphics/qt/canvas_drawing.h"

#include <QBrush>
#include <QBuffer>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

QPainter::RenderHints No_Hints() { return {}; }

Qt::BrushStyle Qt_Brush_Style(TBrush_Style Style)
{
    switch (Style) {
    case TBrush_Style::Solid: return Qt::SolidPattern;
    case TBrush_Style::Clear: return Qt::NoBrush;
    case TBrush_Style::Horizontal: return Qt::HorPattern;
    case TBrush_Style::Vertical: return Qt::VerPattern;
    case TBrush_Style::Diagonal_Down: return Qt::FDiagPattern;
    case TBrush_Style::Diagonal_Up: return Qt::BDiagPattern;
    case TBrush_Style::Cross: return Qt::CrossPattern;
    case TBrush_Style::Diagonal_Cross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

QBrush Brush_Of(const TDrawing_Tools& Tools)
{
    return QBrush(Tools.Brush, Qt_Brush_Style(Tools.Brush_Style));
}

QPen Pen_Of(const TDrawing_Tools& Tools)
{
    QPen Pen(Tools.Pen, Tools.Pen_Width > 1 ? Tools.Pen_Width : 0);
    Pen.setCapStyle(Qt::RoundCap);
    Pen.setJoinStyle(Qt::RoundJoin);
    static const Qt::PenStyle Styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine};
    // Wide pens draw solid, as those of the desktop this language comes from.
    Pen.setStyle(Tools.Pen_Width > 1 ? Qt::SolidLine : Styles[static_cast<int>(Tools.Pen_Style)]);
    return Pen;
}

void Set_Pixel(QImage& Image, int X, int Y, const QColor& Colour)
{
    if (X >= 0 && Y >= 0 && X < Image.width() && Y < Image.height())
        Image.setPixel(X, Y, Colour.rgb());
}

// The pattern of a pen of one pixel: lengths of dash and gap, in pixels, starting with a dash.
std::vector<int> Pattern_Of(TPen_Style Style)
{
    switch (Style) {
    case TPen_Style::Solid: return {};
    case TPen_Style::Dash: return {18, 6};
    case TPen_Style::Dot: return {3, 3};
    case TPen_Style::Dash_Dot: return {9, 6, 3, 6};
    case TPen_Style::Dash_Dot_Dot: return {9, 3, 3, 3, 3, 3};
    }
    return {};
}

// A line of one pixel from (X0, Y0) to (X1, Y1), its end pixel left out; points far outside
// the image are clipped away first so that the walk stays short.
void Thin_Line(QImage& Image, const TDrawing_Tools& Tools, int X0, int Y0, int X1, int Y1)
{
    const std::vector<int> Pattern = Pattern_Of(Tools.Pen_Style);
    int64_t Dx = std::llabs(static_cast<int64_t>(X1) - X0), Dy = -std::llabs(static_cast<int64_t>(Y1) - Y0);
    const int Sx = X0 < X1 ? 1 : -1, Sy = Y0 < Y1 ? 1 : -1;
    int64_t Error = Dx + Dy;
    int64_t X = X0, Y = Y0;
    size_t Part = 0;
    int Left = Pattern.empty() ? 0 : Pattern[0];
    const bool Gaps_Filled = Tools.Brush_Style == TBrush_Style::Solid;
    const int64_t Steps = std::max(Dx, -Dy);
    const int64_t W = Image.width(), H = Image.height();
    // Straight into the pixels: the surfaces hold 32 bits a pixel.
    if (Image.depth() != 32) Image = Image.convertToFormat(QImage::Format_RGB32);
    uchar* const Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    const QRgb Pen = Tools.Pen.rgb(), Gap = Tools.Brush.rgb();
    for (int64_t Step = 0; Step < Steps; ++Step) {
        if (X >= 0 && Y >= 0 && X < W && Y < H) {
            const bool Dash = Pattern.empty() || Part % 2 == 0;
            QRgb* Pixel = reinterpret_cast<QRgb*>(Bits + Y * Stride) + X;
            if (Dash) *Pixel = Pen;
            else if (Gaps_Filled) *Pixel = Gap;
        } else if ((X < -1 && Sx < 0 && Dx >= -Dy) || (X > W && Sx > 0 && Dx >= -Dy) ||
                   (Y < -1 && Sy < 0 && -Dy >= Dx) || (Y > H && Sy > 0 && -Dy >= Dx)) {
            break;  // moving away along its main direction: nothing more to draw
        }
        if (!Pattern.empty() && --Left == 0) {
            Part = (Part + 1) % Pattern.size();
            Left = Pattern[Part];
        }
        const int64_t Twice = 2 * Error;
        if (Twice >= Dy) {
            Error += Dy;
            X += Sx;
        }
        if (Twice <= Dx) {
            Error += Dx;
            Y += Sy;
        }
    }
}

// The part of the segment (X0, Y0)-(X1, Y1) inside the box (Left, Top)-(Right, Bottom);
// false when none is.
bool Clip(double& X0, double& Y0, double& X1, double& Y1, double Left, double Top, double Right,
          double Bottom)
{
    double T0 = 0, T1 = 1;
    const double Dx = X1 - X0, Dy = Y1 - Y0;
    const double P[4] = {-Dx, Dx, -Dy, Dy};
    const double Q[4] = {X0 - Left, Right - X0, Y0 - Top, Bottom - Y0};
    for (int I = 0; I < 4; ++I) {
        if (P[I] == 0) {
            if (Q[I] < 0) return false;
            continue;
        }
        const double T = Q[I] / P[I];
        if (P[I] < 0) T0 = std::max(T0, T);
        else T1 = std::min(T1, T);
    }
    if (T0 > T1) return false;
    const double Ax = X0 + T0 * Dx, Ay = Y0 + T0 * Dy;
    X1 = X0 + T1 * Dx;
    Y1 = Y0 + T1 * Dy;
    X0 = Ax;
    Y0 = Ay;
    return true;
}

// The box of a rectangle or an ellipse: the pixels from the smaller to the larger coordinate
// less one; empty when the corners share a row or column.
QRect Box_Of(int X1, int Y1, int X2, int Y2)
{
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    return QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
}

}  // namespace

QColor From_Colour_Value(int32_t Value)
{
    return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF);
}

int32_t To_Colour_Value(QRgb Rgb)
{
    return qRed(Rgb) | qGreen(Rgb) << 8 | qBlue(Rgb) << 16;
}

TPixels Pixels_Of(const QImage& Image)
{
    const QImage Source = Image.convertToFormat(QImage::Format_RGB32);
    TPixels P;
    P.Width = Source.width();
    P.Height = Source.height();
    P.Colours.reserve(static_cast<size_t>(P.Width) * static_cast<size_t>(P.Height));
    for (int Y = 0; Y < P.Height; ++Y) {
        const QRgb* Row = reinterpret_cast<const QRgb*>(Source.constScanLine(Y));
        for (int X = 0; X < P.Width; ++X) P.Colours.push_back(Row[X] & 0xFFFFFFu);
    }
    return P;
}

QImage Image_Of(const TPixels& P)
{
    QImage Image(P.Width, P.Height, QImage::Format_RGB32);
    for (int Y = 0; Y < P.Height; ++Y) {
        QRgb* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        const uint32_t* From = P.Colours.data() + static_cast<size_t>(Y) * static_cast<size_t>(P.Width);
        for (int X = 0; X < P.Width; ++X) Row[X] = 0xFF000000u | From[X];
    }
    return Image;
}

QImage Decode_Image(const std::string& Bytes)
{
    QImage Image;
    if (!Image.loadFromData(reinterpret_cast<const uchar*>(Bytes.data()),
                            static_cast<int>(std::min<size_t>(Bytes.size(), INT32_MAX))))
        return QImage();
    return Image;
}

bool Encode_Image(const QImage& Image, const char* Format, std::string& Bytes)
{
    if (Image.isNull()) return false;
    QByteArray Encoded;
    QBuffer Buffer(&Encoded);
    Buffer.open(QIODevice::WriteOnly);
    if (!Image.save(&Buffer, Format)) return false;
    Bytes.assign(Encoded.constData(), static_cast<size_t>(Encoded.size()));
    return true;
}

void Draw_Point(QImage& Image, const TDrawing_Tools& Tools, int X, int Y)
{
    Set_Pixel(Image, X, Y, Tools.Pen);
}

void Draw_Line_To(QImage& Image, TDrawing_Tools& Tools, int X, int Y)
{
    const QPoint From = Tools.Position;
    Tools.Position = QPoint(X, Y);
    // Only the part near the image is drawn: the rest could not show, and a walk along a
    // line millions of pixels long would take long.
    const double Margin = 2.0 + Tools.Pen_Width;
    double X0 = From.x(), Y0 = From.y(), X1 = X, Y1 = Y;
    if (!Clip(X0, Y0, X1, Y1, -Margin, -Margin, Image.width() + Margin, Image.height() + Margin))
        return;
    if (Tools.Pen_Width <= 1) {
        // The clipped start keeps the dashes in step only roughly; lines near the surface
        // are not clipped at all.
        const bool Clipped = X0 != From.x() || Y0 != From.y();
        Thin_Line(Image, Tools, Clipped ? static_cast<int>(std::lround(X0)) : From.x(),
                  Clipped ? static_cast<int>(std::lround(Y0)) : From.y(), X, Y);
        return;
    }
    QPainter Painter(&Image);
    Painter.setRenderHints(No_Hints());
    Painter.setPen(Pen_Of(Tools));
    Painter.drawLine(QPointF(X0, Y0), QPointF(X1, Y1));
}

void Draw_Rectangle(QImage& Image, const TDrawing_Tools& Tools, int X1, int Y1, int X2, int Y2)
{
    const QRect Box = Box_Of(X1, Y1, X2, Y2);
    if (Box.isEmpty()) return;
    const QRect Visible = Box.intersected(Image.rect().adjusted(-64, -64, 64, 64));
    if (Visible.isEmpty()) return;
    QPainter Painter(&Image);
    Painter.setRenderHints(No_Hints());
    if (Tools.Brush_Style != TBrush_Style::Clear) Painter.fillRect(Visible, Brush_Of(Tools));
    Painter.setPen(Pen_Of(Tools));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Box.adjusted(0, 0, -1, -1));
}

void Draw_Ellipse(QImage& Image, const TDrawing_Tools& Tools, int X1, int Y1, int X2, int Y2)
{
    const QRect Box = Box_Of(X1, Y1, X2, Y2);
    if (Box.isEmpty()) return;
    QPainter Painter(&Image);
    Painter.setRenderHints(No_Hints());
    Painter.setPen(Pen_Of(Tools));
    Painter.setBrush(Tools.Brush_Style == TBrush_Style::Clear ? QBrush() : Brush_Of(Tools));
    Painter.drawEllipse(Box.adjusted(0, 0, -1, -1));
}

void Draw_Arc(QImage& Image, const TDrawing_Tools& Tools, int X1, int Y1, int X2, int Y2,
              int X3, int Y3, int X4, int Y4)
{
    const QRect Box = Box_Of(X1, Y1, X2, Y2);
    if (Box.isEmpty()) return;
    const QPointF Centre = QRectF(Box).center();
    // Angles counter-clockwise on the screen, from the positive x axis, in degrees.
    const double Start = std::atan2(Centre.y() - Y3, X3 - Centre.x()) * 180.0 / M_PI;
    const double End = std::atan2(Centre.y() - Y4, X4 - Centre.x()) * 180.0 / M_PI;
    double Span = End - Start;
    while (Span <= 0) Span += 360.0;  // the same ray twice: the whole ellipse
    QPainter Painter(&Image);
    Painter.setRenderHints(No_Hints());
    Painter.setPen(Pen_Of(Tools));
    Painter.drawArc(Box.adjusted(0, 0, -1, -1), static_cast<int>(std::lround(Start * 16)),
                    static_cast<int>(std::lround(Span * 16)));
}

void Flood_Fill(QImage& Image, const TDrawing_Tools& Tools, int X, int Y)
{
    const int W = Image.width(), H = Image.height();
    if (X < 0 || Y < 0 || X >= W || Y >= H || Tools.Brush_Style == TBrush_Style::Clear) return;
    if (Image.format() != QImage::Format_RGB32 && Image.format() != QImage::Format_ARGB32)
        Image = Image.convertToFormat(QImage::Format_ARGB32);
    const QRgb Seed = Image.pixel(X, Y);
    // Which pixels the fill takes, found span by span: a stack of row segments to grow.
    std::vector<uint8_t> Taken(static_cast<size_t>(W) * static_cast<size_t>(H), 0);
    auto Matches = [&](int Px, int Py) {
        return Taken[static_cast<size_t>(Py) * static_cast<size_t>(W) + static_cast<size_t>(Px)] == 0 &&
               reinterpret_cast<const QRgb*>(Image.constScanLine(Py))[Px] == Seed;
    };
    std::vector<std::pair<int, int>> Stack{{X, Y}};
    int Top = Y, Bottom = Y, Left = X, Right = X;
    while (!Stack.empty()) {
        auto [Sx, Sy] = Stack.back();
        Stack.pop_back();
        if (!Matches(Sx, Sy)) continue;
        int A = Sx, B = Sx;
        while (A > 0 && Matches(A - 1, Sy)) --A;
        while (B + 1 < W && Matches(B + 1, Sy)) ++B;
        std::fill_n(Taken.begin() + static_cast<std::ptrdiff_t>(Sy) * W + A, B - A + 1, uint8_t{1});
        Top = std::min(Top, Sy);
        Bottom = std::max(Bottom, Sy);
        Left = std::min(Left, A);
        Right = std::max(Right, B);
        // One seed for each run of matching pixels above and below the span.
        for (int Ny : {Sy - 1, Sy + 1}) {
            if (Ny < 0 || Ny >= H) continue;
            bool In_Run = false;
            for (int Nx = A; Nx <= B; ++Nx) {
                const bool M = Matches(Nx, Ny);
                if (M && !In_Run) Stack.emplace_back(Nx, Ny);
                In_Run = M;
            }
        }
    }
    // The brush over the area found: its own pixels where it is solid, its lines where it
    // is hatched.
    const QRect Area(QPoint(Left, Top), QPoint(Right, Bottom));
    QImage Pattern(Area.size(), QImage::Format_ARGB32);
    Pattern.fill(Qt::transparent);
    {
        QPainter Painter(&Pattern);
        Painter.setRenderHints(No_Hints());
        Painter.setBrushOrigin(-Area.topLeft());
        Painter.fillRect(Pattern.rect(), Brush_Of(Tools));
    }
    for (int Py = Top; Py <= Bottom; ++Py) {
        QRgb* Row = reinterpret_cast<QRgb*>(Image.scanLine(Py));
        const QRgb* Brush_Row = reinterpret_cast<const QRgb*>(Pattern.constScanLine(Py - Top));
        const uint8_t* Taken_Row = Taken.data() + static_cast<size_t>(Py) * static_cast<size_t>(W);
        for (int Px = Left; Px <= Right; ++Px)
            if (Taken_Row[Px] != 0 && qAlpha(Brush_Row[Px - Left]) != 0)
                Row[Px] = Brush_Row[Px - Left] | 0xFF000000u;
    }
}
