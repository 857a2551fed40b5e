// The 2D statements: the 2D target, its pen and brush, figures, flood fill, images copied to
// and from IMAGE objects, and the pixel adjustments of pictures; and the queries that read
// pixels and measure text. They draw through TCanvas_Platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "expressions/expressions.h"
#include "graphics/canvas_platform.h"
#include "objects/objects.h"

struct TForm1;

// Kinds of object with a surface the 2D statements and CLS draw on, besides the main window.
constexpr TKind_Set Drawn_Kinds = Kinds({Kind_Form, Kind_Picture, Kind_Button_Picture});
// The 2D target: false after 50 when it can no longer be drawn on.
bool Drawing_Target(TForm1& F, int32_t& N);
// A coordinate: rounded (halves to even), kept within 16 million pixels of the surface.
int32_t Coordinate(double X);
// The value of GAMMA, BRIGHTNESS, CONTRAST and their sprite forms: false after 29 or 141.
bool Adjustment_Value(TForm1& F, const std::string& Text, int32_t& V);

// 2D_TARGET_IS n: 46, 47, 51, then 50 for a kind that cannot be drawn on.
void Execute_2d_Target_Is(TForm1& F);
// Pen and brush: 29 for a value that does not evaluate, 75 for a colour component outside
// 0 .. 255 (each checked once evaluated), 74 for a width outside 1 .. 20, then 50 when the
// target can no longer be drawn on.
void Execute_2d_Pen_Color(TForm1& F);
void Execute_2d_Pen_Width(TForm1& F);
void Execute_2d_Fill_Color(TForm1& F);
template <TPen_Style Style>
void Execute_2d_Pen_Style(TForm1& F);
template <TBrush_Style Style>
void Execute_2d_Fill_Style(TForm1& F);
// Figures: 29, then 50.
void Execute_2d_Point(TForm1& F);
void Execute_2d_Line(TForm1& F);
void Execute_2d_Poly_From(TForm1& F);
void Execute_2d_Poly_To(TForm1& F);
void Execute_2d_Rectangle(TForm1& F);
void Execute_2d_Ellipse(TForm1& F);
void Execute_2d_Circle(TForm1& F);
void Execute_2d_Arc(TForm1& F);
void Execute_2d_Flood(TForm1& F);   // 29, 75, 50; the brush keeps the fill colour
void Execute_2d_Clear(TForm1& F);   // 50; the print position goes back to (0, 0)
// 2D_IMAGE_COPY n, x1, y1, x2, y2 and 2D_IMAGE_PASTE n, x, y: 29, 47, 51 and 50 for an
// object that is no IMAGE, the coordinates (29), then the target (50).
void Execute_2d_Image_Copy(TForm1& F);
void Execute_2d_Image_Paste(TForm1& F);
// GAMMA, BRIGHTNESS, CONTRAST n, v: 46, 47, 29, 141 outside -128 .. 127, 51, 50 unless a
// PICTURE.
void Execute_Gamma(TForm1& F);
void Execute_Brightness(TForm1& F);
void Execute_Contrast(TForm1& F);

// The pixel adjustments on their own, for pictures and sprites' images: every pixel but pure
// black moves by the step of the kind with K = V * 256 / 100.
enum class TAdjustment { Gamma, Brightness, Contrast };
void Adjust_Pixels(TPixels& Pixels, TAdjustment Kind, int32_t V);

// COLOR_PIXEL_RED, _GREEN, _BLUE, TEXT_WIDTH and TEXT_HEIGHT as function rows.
const std::vector<TFunction_Entry>& Graphics_Functions();
