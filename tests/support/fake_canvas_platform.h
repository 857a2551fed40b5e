// Drawing surfaces for unit tests: each call is logged as a short line ("line 0 10 20",
// "pen colour 5 255"), and pixels read back as the tests set them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/canvas_platform.h"

// Implements every canvas call of the platform interface by appending one text line to Log through
// Note; Reset_Tools is the exception and logs a bare line with no object number. Single pixels
// come from Pixel_Colours, keyed by position alone, and whole surfaces come from Surfaces, keyed
// by object. Set_Pixels both stores a surface and logs it. Text measurement uses fixed sizes, so
// layout results can be predicted.
struct TFake_Canvas_Platform : TCanvas_Platform {
    std::vector<std::string> Log;
    std::map<std::pair<int32_t, int32_t>, int32_t> Pixel_Colours;  // (x, y) -> colour
    std::map<int32_t, TPixels> Surfaces;                           // by object

    // Values follow the object number in order: Note("rectangle", 2, {1, 2, 3, 4}) logs "rectangle
    // 2 1 2 3 4", and with no values only "clear 2" is written.
    void Note(const std::string& What, int32_t N, std::vector<int32_t> Values = {})
    {
        std::string Line = What + " " + std::to_string(N);
        for (int32_t V : Values) Line += " " + std::to_string(V);
        Log.push_back(Line);
    }
    void Set_Pen_Colour(int32_t N, int32_t C) override { Note("pen colour", N, {C}); }
    void Set_Pen_Width(int32_t N, int32_t W) override { Note("pen width", N, {W}); }
    void Set_Pen_Style(int32_t N, TPen_Style S) override
    {
        // Styles are logged as their underlying integer, not by name.
        Note("pen style", N, {static_cast<int32_t>(S)});
    }
    void Set_Brush_Colour(int32_t N, int32_t C) override { Note("brush colour", N, {C}); }
    void Set_Brush_Style(int32_t N, TBrush_Style S) override
    {
        Note("brush style", N, {static_cast<int32_t>(S)});
    }
    void Reset_Tools() override { Log.push_back("reset tools"); }
    void Point(int32_t N, int32_t X, int32_t Y) override { Note("point", N, {X, Y}); }
    void Move_To(int32_t N, int32_t X, int32_t Y) override { Note("move", N, {X, Y}); }
    void Line_To(int32_t N, int32_t X, int32_t Y) override { Note("line", N, {X, Y}); }
    void Rectangle(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override
    {
        Note("rectangle", N, {X1, Y1, X2, Y2});
    }
    void Ellipse(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override
    {
        Note("ellipse", N, {X1, Y1, X2, Y2});
    }
    void Arc(int32_t N, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
             int32_t X4, int32_t Y4) override
    {
        Note("arc", N, {X1, Y1, X2, Y2, X3, Y3, X4, Y4});
    }
    void Flood(int32_t N, int32_t X, int32_t Y) override { Note("flood", N, {X, Y}); }
    void Clear(int32_t N) override { Note("clear", N); }
    // The object number is ignored, so one set of pixel colours serves every surface; a position
    // that was never set reads as -1.
    int32_t Pixel(int32_t, int32_t X, int32_t Y) override
    {
        auto It = Pixel_Colours.find({X, Y});
        return It == Pixel_Colours.end() ? -1 : It->second;
    }
    // Reading through operator[] adds an empty TPixels for an object that was never given one, and
    // returns it.
    TPixels Pixels(int32_t N) override { return Surfaces[N]; }
    void Set_Pixels(int32_t N, const TPixels& P) override
    {
        Surfaces[N] = P;
        Note("pixels", N);
    }
    void Copy_To_Image(int32_t N, int32_t Image, int32_t X1, int32_t Y1, int32_t X2,
                       int32_t Y2) override
    {
        Note("copy", N, {Image, X1, Y1, X2, Y2});
    }
    void Paste_Image(int32_t N, int32_t Image, int32_t X, int32_t Y) override
    {
        Note("paste", N, {Image, X, Y});
    }
    // Widths are 7 pixels per byte, so "abc" measures 21; heights are 13 whatever the text.
    int32_t Text_Width(int32_t, const std::string& Text) override
    {
        return 7 * static_cast<int32_t>(Text.size());
    }
    int32_t Text_Height(int32_t, const std::string&) override { return 13; }
};
