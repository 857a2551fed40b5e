// The main window's canvas and the platform's termination request, in process.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include "state/form1.h"
#include "host/qt/qt_platform.h"

namespace {

// Columns of Image, within the first Height rows, that hold a pixel other than Background.
std::vector<int> Inked_Columns(const QImage& Image, int Height, QRgb Background)
{
    std::vector<int> Columns;
    // Columns are scanned left to right and the break records each one once, so the result is
    // ascending: front() and back() are the leftmost and rightmost inked columns.
    for (int X = 0; X < Image.width(); ++X)
        for (int Y = 0; Y < std::min(Height, Image.height()); ++Y)
            if (Image.pixel(X, Y) != Background) {
                Columns.push_back(X);
                break;
            }
    return Columns;
}

TEST(Main_Window, Text_Is_Measured_As_Drawn_And_Survives_Resizing)
{
    TForm1 Form;
    TQt_Platform Platform(Form, true);
    Form.Platform = &Platform;
    TMain_Window& Window = Platform.Main_Window();
    // A pixel of any colour but the palette's button colour counts as ink.
    const QRgb Face = QApplication::palette().color(QPalette::Active, QPalette::Button).rgb();

    Platform.Draw_Main_Text(10, 0, "WWW mmm");
    const int Width = Platform.Main_Text_Width("WWW mmm");
    ASSERT_GT(Width, 20);
    std::vector<int> Ink = Inked_Columns(Window.grab().toImage(), 20, Face);
    ASSERT_FALSE(Ink.empty());
    // Text drawn at x 10 and measured Width wide must ink columns 10 to 10 + Width, leaving at
    // most 4 blank at the end; with Width 60 the last inked column lies between 66 and 70.
    EXPECT_GE(Ink.front(), 10);
    EXPECT_LE(Ink.back(), 10 + Width);
    EXPECT_GE(Ink.back(), 10 + Width - 4);

    // Shrinking then growing the window must not lose what was drawn.
    Window.resize(20, 20);
    // Growing back to the 370 by 90 starting size must give the very same inked columns.
    Window.resize(370, 90);
    EXPECT_EQ(Inked_Columns(Window.grab().toImage(), 20, Face), Ink);

    Platform.Reset_Main_Canvas();
    // Height 90 covers the whole window.
    EXPECT_TRUE(Inked_Columns(Window.grab().toImage(), 90, Face).empty());
}

TEST(Main_Window, Frame_Geometry_And_Caption)
{
    TForm1 Form;
    TQt_Platform Platform(Form, true);
    Form.Platform = &Platform;
    TMain_Window& Window = Platform.Main_Window();
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("VELMORA V 0.9.29i9"));
    EXPECT_EQ(Window.size(), QSize(370, 90));
    Platform.Set_Main_Form_Geometry(5, 6, 200, 100);
    Platform.Set_Main_Form_Caption("Caf\xe9");  // 8-bit text: e acute
    EXPECT_EQ(Window.size(), QSize(200, 100));
    EXPECT_EQ(Window.windowTitle(), QString::fromUtf8("Caf\xc3\xa9"));
}

TEST(Qt_Platform, First_Termination_Code_Wins)
{
    TForm1 Form;
    TQt_Platform Platform(Form, true);
    Form.Platform = &Platform;
    // The zero-delay timer fires once exec's loop runs; the later code 7 must not replace 5, which
    // both exec and Terminate_Code return.
    QTimer::singleShot(0, [&Platform] {
        Platform.Request_Terminate(5);
        Platform.Request_Terminate(7);
    });
    EXPECT_EQ(QApplication::exec(), 5);
    EXPECT_EQ(Platform.Terminate_Code(), 5);
}

}  // namespace
