// Drawing on an image the way the 2D statements define it (see graphics/canvas_platform.h):
// the figures, the flood fill and the tools they draw with. Anti-aliasing is always off, so
// every pixel a program reads back is exact.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <string>

#include "graphics/canvas_platform.h"

// The pen, the brush and the pen position of one surface.
struct TDrawing_Tools {
    QColor Pen = Qt::black;
    int Pen_Width = 1;
    TPen_Style Pen_Style = TPen_Style::Solid;
    QColor Brush = Qt::white;
    TBrush_Style Brush_Style = TBrush_Style::Solid;
    QPoint Position;
};

// A colour of the language (0xBBGGRR) and back.
QColor From_Colour_Value(int32_t Value);
int32_t To_Colour_Value(QRgb Rgb);

// The pixels of an image as the core adjusts them, and an image of such pixels (32 bits a
// pixel, opaque).
TPixels Pixels_Of(const QImage& Image);
QImage Image_Of(const TPixels& Pixels);
// An image from the bytes of an image file (BMP, PNG, JPEG ..., the format read from the
// bytes); a null image when they hold none. And an image as a file's bytes in Format ("BMP",
// "JPG", "PNG"); false when it cannot be encoded.
QImage Decode_Image(const std::string& Bytes);
bool Encode_Image(const QImage& Image, const char* Format, std::string& Bytes);

void Draw_Point(QImage& Image, const TDrawing_Tools& Tools, int X, int Y);
// A line from the pen position to (X, Y), which becomes the pen position. A pen of one pixel
// leaves the end pixel undrawn and draws its dashes and dots in fixed lengths, the gaps in the
// brush colour while the brush is solid; a wider pen draws solid with round ends.
void Draw_Line_To(QImage& Image, TDrawing_Tools& Tools, int X, int Y);
void Draw_Rectangle(QImage& Image, const TDrawing_Tools& Tools, int X1, int Y1, int X2, int Y2);
void Draw_Ellipse(QImage& Image, const TDrawing_Tools& Tools, int X1, int Y1, int X2, int Y2);
void Draw_Arc(QImage& Image, const TDrawing_Tools& Tools, int X1, int Y1, int X2, int Y2,
              int X3, int Y3, int X4, int Y4);
// Fills with the brush the pixels of the colour of (X, Y) joined to it by their sides, row by
// row (never one call per pixel).
void Flood_Fill(QImage& Image, const TDrawing_Tools& Tools, int X, int Y);
