// The drawing primitives on images, against plain references: a flood fill finds exactly the
// pixels a breadth-first walk finds, on images of random blotches; a line of one pixel stops
// before its end and is the same line drawn either way but for that pixel.
#include <QImage>
#include <gtest/gtest.h>
#include <queue>
#include <random>
#include <utility>

#include "graphics/qt/canvas_drawing.h"

namespace {

QImage Blotches(std::mt19937& Random, int Size)
{
    QImage Image(Size, Size, QImage::Format_RGB32);
    // One pixel in three black, the others white: areas of every shape, joined by sides only.
    std::uniform_int_distribution<int> Pick(0, 2);
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            Image.setPixel(X, Y, Pick(Random) == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return Image;
}

// The pixels of the seed's colour joined to it by their sides, painted in Colour.
void Reference_Fill(QImage& Image, int X, int Y, QRgb Colour)
{
    const QRgb Seed = Image.pixel(X, Y);
    if (Seed == Colour) return;
    std::queue<std::pair<int, int>> Todo;
    Todo.push({X, Y});
    Image.setPixel(X, Y, Colour);
    while (!Todo.empty()) {
        auto [Px, Py] = Todo.front();
        Todo.pop();
        const int Dx[] = {1, -1, 0, 0}, Dy[] = {0, 0, 1, -1};
        for (int I = 0; I < 4; ++I) {
            const int Nx = Px + Dx[I], Ny = Py + Dy[I];
            if (!Image.valid(Nx, Ny) || Image.pixel(Nx, Ny) != Seed) continue;
            Image.setPixel(Nx, Ny, Colour);
            Todo.push({Nx, Ny});
        }
    }
}

TEST(Canvas_Drawing, Flood_Fill_Takes_Exactly_The_Joined_Area)
{
    std::mt19937 Random(7);
    for (int Round = 0; Round < 40; ++Round) {
        const QImage Start = Blotches(Random, 48);
        std::uniform_int_distribution<int> At(0, 47);
        const int X = At(Random), Y = At(Random);
        QImage Got = Start, Want = Start;
        TDrawing_Tools Tools;
        Tools.Brush = QColor(200, 30, 30);
        Flood_Fill(Got, Tools, X, Y);
        Reference_Fill(Want, X, Y, qRgb(200, 30, 30));
        ASSERT_EQ(Got.convertToFormat(QImage::Format_RGB32), Want) << "round " << Round;
    }
}

TEST(Canvas_Drawing, Flood_Fill_Outside_Or_With_No_Brush_Changes_Nothing)
{
    QImage Image(10, 10, QImage::Format_RGB32);
    Image.fill(Qt::white);
    const QImage Start = Image;
    TDrawing_Tools Tools;
    Tools.Brush = Qt::red;
    Flood_Fill(Image, Tools, -1, 3);
    Flood_Fill(Image, Tools, 10, 3);
    Tools.Brush_Style = TBrush_Style::Clear;
    Flood_Fill(Image, Tools, 3, 3);
    EXPECT_EQ(Image, Start);
}

TEST(Canvas_Drawing, Thin_Lines_Leave_Their_End_And_Run_Both_Ways_Alike)
{
    std::mt19937 Random(3);
    std::uniform_int_distribution<int> At(0, 39);
    for (int Round = 0; Round < 50; ++Round) {
        const int X0 = At(Random), Y0 = At(Random), X1 = At(Random), Y1 = At(Random);
        if (X0 == X1 && Y0 == Y1) continue;
        QImage Forward(40, 40, QImage::Format_RGB32), Backward(40, 40, QImage::Format_RGB32);
        Forward.fill(Qt::white);
        Backward.fill(Qt::white);
        TDrawing_Tools Tools;
        Tools.Position = QPoint(X0, Y0);
        Draw_Line_To(Forward, Tools, X1, Y1);
        EXPECT_EQ(Tools.Position, QPoint(X1, Y1));
        EXPECT_EQ(Forward.pixel(X0, Y0), qRgb(0, 0, 0));
        EXPECT_EQ(Forward.pixel(X1, Y1), qRgb(255, 255, 255));
        // Drawn the other way, with both ends added, the two cover the same number of pixels.
        Tools.Position = QPoint(X1, Y1);
        Draw_Line_To(Backward, Tools, X0, Y0);
        Forward.setPixel(X1, Y1, qRgb(0, 0, 0));
        Backward.setPixel(X0, Y0, qRgb(0, 0, 0));
        int A = 0, B = 0;
        for (int Y = 0; Y < 40; ++Y)
            for (int X = 0; X < 40; ++X) {
                A += Forward.pixel(X, Y) == qRgb(0, 0, 0);
                B += Backward.pixel(X, Y) == qRgb(0, 0, 0);
            }
        EXPECT_EQ(A, B) << X0 << "," << Y0 << " " << X1 << "," << Y1;
        EXPECT_EQ(A, std::max(std::abs(X1 - X0), std::abs(Y1 - Y0)) + 1);
    }
}

}  // namespace
