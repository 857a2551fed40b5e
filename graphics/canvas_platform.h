// The drawing surfaces of objects as the 2D statements see them: the canvas of the main
// window (0) and of a FORM, the surface of a PICTURE and the glyph of a BUTTON_PICTURE. Each
// keeps what is drawn on it, and its own pen, brush and pen position. Colours are 0xBBGGRR
// (red in the low byte); coordinates are pixels from the surface's top-left corner.
//
// Which pixels a figure covers, the same on every platform: anti-aliasing is off; a line
// leaves its end pixel undrawn; a rectangle or an ellipse from (X1, Y1) to (X2, Y2) covers
// the pixels from X1 to X2 - 1 and from Y1 to Y2 - 1 (the corners in any order), its outline
// drawn with the pen inside that box and its inside filled with the brush.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TPen_Style : int32_t { Solid, Dash, Dot, Dash_Dot, Dash_Dot_Dot };
enum class TBrush_Style : int32_t {
    Solid, Clear, Horizontal, Vertical, Diagonal_Down, Diagonal_Up, Cross, Diagonal_Cross
};

// The pixels of a surface, row by row, each 0xRRGGBB.
struct TPixels {
    int32_t Width = 0, Height = 0;
    std::vector<uint32_t> Colours;
};

struct TCanvas_Platform {
    virtual ~TCanvas_Platform() = default;

    // The tools of surface N.
    virtual void Set_Pen_Colour(int32_t N, int32_t Colour) = 0;
    virtual void Set_Pen_Width(int32_t N, int32_t Width) = 0;
    virtual void Set_Pen_Style(int32_t N, TPen_Style Style) = 0;
    virtual void Set_Brush_Colour(int32_t N, int32_t Colour) = 0;
    virtual void Set_Brush_Style(int32_t N, TBrush_Style Style) = 0;
    // The main window's tools as a run starts: a solid black pen of one pixel, a solid brush
    // of the window's background colour.
    virtual void Reset_Tools() = 0;

    // Figures, with the pen position where each leaves it.
    virtual void Point(int32_t N, int32_t X, int32_t Y) = 0;  // in the pen's colour
    virtual void Move_To(int32_t N, int32_t X, int32_t Y) = 0;
    virtual void Line_To(int32_t N, int32_t X, int32_t Y) = 0;
    virtual void Rectangle(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) = 0;
    virtual void Ellipse(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) = 0;
    // The arc of the ellipse in the box (X1, Y1)-(X2, Y2), counter-clockwise from the ray
    // through (X3, Y3) to the ray through (X4, Y4), with the pen only.
    virtual void Arc(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                     int32_t Y3, int32_t X4, int32_t Y4) = 0;
    // Fills with the brush the area of the colour of pixel (X, Y) that holds it; nothing when
    // the pixel lies outside the surface.
    virtual void Flood(int32_t N, int32_t X, int32_t Y) = 0;
    // A window's canvas is wiped to its background, a picture or glyph made white.
    virtual void Clear(int32_t N) = 0;

    // Pixel (X, Y) as 0xBBGGRR; -1 outside the surface.
    virtual int32_t Pixel(int32_t N, int32_t X, int32_t Y) = 0;
    // Every pixel of the surface, and every pixel replaced (same size).
    virtual TPixels Pixels(int32_t N) = 0;
    virtual void Set_Pixels(int32_t N, const TPixels& Pixels) = 0;
    // IMAGE objects: Image takes the rectangle (X1, Y1)-(X2, Y2) of surface N, stretched to
    // |X2 - X1| x |Y2 - Y1| pixels; its bitmap is drawn on surface N at (X, Y).
    virtual void Copy_To_Image(int32_t N, int32_t Image, int32_t X1, int32_t Y1, int32_t X2,
                               int32_t Y2) = 0;
    virtual void Paste_Image(int32_t N, int32_t Image, int32_t X, int32_t Y) = 0;
    // The size of Text in the font of surface N.
    virtual int32_t Text_Width(int32_t N, const std::string& Text) = 0;
    virtual int32_t Text_Height(int32_t N, const std::string& Text) = 0;
};
