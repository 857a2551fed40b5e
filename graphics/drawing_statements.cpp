// The 2D target, its pen and brush, and the figures drawn with them.
#include "graphics/graphics.h"

#include <algorithm>
#include <cmath>

#include "errors/errors.h"
#include "objects/objects.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Numeric parameters P[First] .. P[First + Count - 1], in order: false after 29.
bool Numbers(TForm1& F, int First, int Count, double* X)
{
    // Stops at the first parameter that does not evaluate, so the later ones are never evaluated
    // and their X entries stay unset; the callers return without reading X.
    for (int I = 0; I < Count; ++I)
        if (!Value_Parameter(F, F.P[static_cast<size_t>(First + I)], X[I])) return false;
    return true;
}

// Three colour components from P[First], each checked once evaluated: false after 29 or 75.
bool Colour(TForm1& F, int First, int32_t& Colour_Value)
{
    int32_t Parts[3];
    for (int I = 0; I < 3; ++I) {
        double X;
        if (!Value_Parameter(F, F.P[static_cast<size_t>(First + I)], X)) return false;
        // Below 0 as written, or above 255 once rounded: 255.4 passes, -0.2 does not.
        if (!(X >= 0) || X >= 2e9 || Round_To_Int32(X) > 255)
            return Report_Error(F, 75), false;  // Value must be between 0 and 255
        Parts[I] = Round_To_Int32(X);
    }
    // Red goes in the low byte. For example, (255, 128, 0) gives 255 + 32768 + 0 = 33023.
    Colour_Value = Parts[0] + 256 * Parts[1] + 65536 * Parts[2];
    return true;
}

// The statements with four coordinates.
template <void (TCanvas_Platform::*Draw)(int32_t, int32_t, int32_t, int32_t, int32_t)>
void Box_Figure(TForm1& F)
{
    double X[4];
    int32_t N;
    // The parameters are evaluated and checked before the target is looked up. Each value then
    // goes through Coordinate, so NaN draws at 0 and huge values are clamped.
    if (!Numbers(F, 1, 4, X) || !Drawing_Target(F, N)) return;
    (F.Canvas_Platform->*Draw)(N, Coordinate(X[0]), Coordinate(X[1]), Coordinate(X[2]),
                               Coordinate(X[3]));
}

}  // namespace

void Execute_2d_Target_Is(TForm1& F)
{
    int32_t N;
    if (!Check_Object(F, F.P[1], Drawn_Kinds, N)) return;  // 46, 47, 51, 50
    // Only the number is stored. Every drawing statement checks its kind again through
    // Drawing_Target, where 0 passes without a check.
    F.Objects.Target_2D = N;
}

void Execute_2d_Pen_Color(TForm1& F)
{
    int32_t C, N;
    if (!Colour(F, 1, C) || !Drawing_Target(F, N)) return;
    F.Canvas_Platform->Set_Pen_Colour(N, C);
}

void Execute_2d_Fill_Color(TForm1& F)
{
    int32_t C, N;
    if (!Colour(F, 1, C) || !Drawing_Target(F, N)) return;
    F.Canvas_Platform->Set_Brush_Colour(N, C);
}

void Execute_2d_Pen_Width(TForm1& F)
{
    double W;
    int32_t N;
    if (!Value_Parameter(F, F.P[1], W)) return;  // 29
    // Below 1 as written, or above 20 once rounded: 0.6 is refused though it rounds to 1,
    // 20.4 is taken as 20.
    if (!(W >= 1) || W >= 2e9 || Round_To_Int32(W) > 20) {
        Report_Error(F, 74);  // Value must be between 1 and 20
        return;
    }
    if (!Drawing_Target(F, N)) return;
    F.Canvas_Platform->Set_Pen_Width(N, Round_To_Int32(W));
}

// No parameter is read: the style comes from the template argument, one instantiation per
// statement.
template <TPen_Style Style>
void Execute_2d_Pen_Style(TForm1& F)
{
    int32_t N;
    if (Drawing_Target(F, N)) F.Canvas_Platform->Set_Pen_Style(N, Style);
}
// The template is defined only in this file, so these explicit instantiations are what other files
// link against; a style missing here would fail at link time.
template void Execute_2d_Pen_Style<TPen_Style::Solid>(TForm1&);
template void Execute_2d_Pen_Style<TPen_Style::Dash>(TForm1&);
template void Execute_2d_Pen_Style<TPen_Style::Dot>(TForm1&);
template void Execute_2d_Pen_Style<TPen_Style::Dash_Dot>(TForm1&);
template void Execute_2d_Pen_Style<TPen_Style::Dash_Dot_Dot>(TForm1&);

// Same scheme as the pen styles: one instantiation per fill statement, no parameters.
template <TBrush_Style Style>
void Execute_2d_Fill_Style(TForm1& F)
{
    int32_t N;
    if (Drawing_Target(F, N)) F.Canvas_Platform->Set_Brush_Style(N, Style);
}
template void Execute_2d_Fill_Style<TBrush_Style::Solid>(TForm1&);
template void Execute_2d_Fill_Style<TBrush_Style::Clear>(TForm1&);
template void Execute_2d_Fill_Style<TBrush_Style::Horizontal>(TForm1&);
template void Execute_2d_Fill_Style<TBrush_Style::Vertical>(TForm1&);
template void Execute_2d_Fill_Style<TBrush_Style::Diagonal_Down>(TForm1&);
template void Execute_2d_Fill_Style<TBrush_Style::Diagonal_Up>(TForm1&);
template void Execute_2d_Fill_Style<TBrush_Style::Cross>(TForm1&);
template void Execute_2d_Fill_Style<TBrush_Style::Diagonal_Cross>(TForm1&);

void Execute_2d_Point(TForm1& F)
{
    double X[2];
    int32_t N;
    if (!Numbers(F, 1, 2, X) || !Drawing_Target(F, N)) return;
    F.Canvas_Platform->Point(N, Coordinate(X[0]), Coordinate(X[1]));
}

void Execute_2d_Line(TForm1& F)
{
    double X[4];
    int32_t N;
    if (!Numbers(F, 1, 4, X) || !Drawing_Target(F, N)) return;
    // Line_To draws from the point Move_To just set, so the two calls cannot be swapped.
    F.Canvas_Platform->Move_To(N, Coordinate(X[0]), Coordinate(X[1]));
    F.Canvas_Platform->Line_To(N, Coordinate(X[2]), Coordinate(X[3]));
}

void Execute_2d_Poly_From(TForm1& F)
{
    double X[2];
    int32_t N;
    if (!Numbers(F, 1, 2, X) || !Drawing_Target(F, N)) return;
    // Nothing is drawn; this only sets the point the next 2D_POLY_TO starts from.
    F.Canvas_Platform->Move_To(N, Coordinate(X[0]), Coordinate(X[1]));
}

void Execute_2d_Poly_To(TForm1& F)
{
    double X[2];
    int32_t N;
    if (!Numbers(F, 1, 2, X) || !Drawing_Target(F, N)) return;
    // Line_To draws from the current position, and each call moves that position to its end, so
    // successive calls chain into one polyline.
    F.Canvas_Platform->Line_To(N, Coordinate(X[0]), Coordinate(X[1]));
}

void Execute_2d_Rectangle(TForm1& F) { Box_Figure<&TCanvas_Platform::Rectangle>(F); }

void Execute_2d_Ellipse(TForm1& F) { Box_Figure<&TCanvas_Platform::Ellipse>(F); }

// 2D_CIRCLE x, y, r: the centre and radius are rounded before the box is made.
void Execute_2d_Circle(TForm1& F)
{
    double X[3];
    int32_t N;
    if (!Numbers(F, 1, 3, X) || !Drawing_Target(F, N)) return;
    // Unlike 2D_ARC, centre and radius are rounded first (halves to even). For example, x = 10.5,
    // y = 3, r = 2.5 gives Cx = 10, R = 2 and the box (8, 1)-(12, 5). The sums are clamped again
    // by Coordinate.
    const int64_t Cx = Coordinate(X[0]), Cy = Coordinate(X[1]), R = Coordinate(X[2]);
    F.Canvas_Platform->Ellipse(N, Coordinate(static_cast<double>(Cx - R)),
                               Coordinate(static_cast<double>(Cy - R)),
                               Coordinate(static_cast<double>(Cx + R)),
                               Coordinate(static_cast<double>(Cy + R)));
}

// 2D_ARC x, y, r, a1, a2: clockwise on the screen from angle a1 to angle a2, the angles
// measured counter-clockwise from the positive x axis.
void Execute_2d_Arc(TForm1& F)
{
    double X[5];
    int32_t N;
    if (!Numbers(F, 1, 5, X) || !Drawing_Target(F, N)) return;
    // Divides degrees by 180/π to get radians; with F.Degrees off the angles are already radians.
    const double Radians = F.Degrees ? 57.29577951308232 : 1.0;
    const double A1 = X[3] / Radians, A2 = X[4] / Radians;
    const double Cx = X[0], Cy = X[1], R = X[2];
    // The canvas arc runs counter-clockwise from its first ray to its second, so A2 is passed
    // first and A1 second to get a clockwise arc from A1 to A2. Y is subtracted because screen y
    // grows downward. For example, a1 = 0 and a2 = 90 start the arc at the top and end it at the
    // right, sweeping 270° through the left and bottom.
    F.Canvas_Platform->Arc(N, Coordinate(Cx - R), Coordinate(Cy - R), Coordinate(Cx + R),
                           Coordinate(Cy + R), Coordinate(Cx + R * std::cos(A2)),
                           Coordinate(Cy - R * std::sin(A2)), Coordinate(Cx + R * std::cos(A1)),
                           Coordinate(Cy - R * std::sin(A1)));
}

void Execute_2d_Flood(TForm1& F)
{
    double X[2];
    int32_t C, N;
    if (!Numbers(F, 1, 2, X) || !Colour(F, 3, C) || !Drawing_Target(F, N)) return;
    // The fill uses the brush, so the colour must be set before Flood is called.
    F.Canvas_Platform->Set_Brush_Colour(N, C);
    F.Canvas_Platform->Flood(N, Coordinate(X[0]), Coordinate(X[1]));
}

void Execute_2d_Clear(TForm1& F)
{
    int32_t N;
    if (!Drawing_Target(F, N)) return;
    F.Canvas_Platform->Clear(N);
    F.Print.X = 0;
    F.Print.Y = 0;
}
