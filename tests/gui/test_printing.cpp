// PRINT on real canvases, in process: where the print position puts the text on a picture and
// a form, how each PRINT moves it, what brings it back, and the canvas font in the text; INPUT
// from keys typed on the main window of a windowed run.
#include <QImage>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "qt_test_form.h"
#include "run_velmora.h"

namespace {

// The smallest rectangle holding every pixel of Image inside Area that differs from
// Background by more than a trace of anti-aliasing; empty when there is none.
QRect Ink(const QImage& Image, QRect Area, QRgb Background)
{
    QRect Found;
    Area &= Image.rect();
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (std::abs(qGray(Image.pixel(X, Y)) - qGray(Background)) > 60)
                Found |= QRect(X, Y, 1, 1);
    return Found;
}

const QImage& Surface_Of(int32_t Number)
{
    return static_cast<TPicture_Widget*>(Widget_Of(Number))->Surface();
}

const QRgb White = qRgb(255, 255, 255);

// PRINT_LOCATE keeps fractions and drawing rounds them; a final ";" moves right by the width
// of the text in the main window's font (six pixels a character on the test host), any other
// PRINT goes back to the left edge, 14 pixels lower.
TEST(Printing, Position_Places_And_Advances_The_Text)
{
    TQt_Test_Form T;
    T.Run("PICTURE 1\nWIDTH 1,200\nHEIGHT 1,150\nPRINT_TARGET_IS 1\n"
          "PRINT_LOCATE 40.6,20\nPRINT \"WW\";\n");
    EXPECT_DOUBLE_EQ(T.F.Print.X, 52.6);
    EXPECT_DOUBLE_EQ(T.F.Print.Y, 20);
    const QRect First = Ink(Surface_Of(1), QRect(0, 0, 200, 150), White);
    ASSERT_FALSE(First.isEmpty());
    EXPECT_GE(First.left(), 41);
    EXPECT_LE(First.left(), 43);
    EXPECT_GE(First.top(), 20);
    EXPECT_LT(First.bottom(), 40);

    T.Run("PICTURE 1\nWIDTH 1,200\nHEIGHT 1,150\nPRINT_TARGET_IS 1\n"
          "PRINT_LOCATE 40,20\nPRINT \"W\";\nPRINT \"W\"\nPRINT \"W\"\n");
    EXPECT_DOUBLE_EQ(T.F.Print.X, 0);
    EXPECT_DOUBLE_EQ(T.F.Print.Y, 48);
    const QImage& Surface = Surface_Of(1);
    const QRect Joined = Ink(Surface, QRect(0, 20, 200, 14), White);
    EXPECT_GE(Joined.left(), 40);
    EXPECT_GE(Joined.right(), 46);  // the second W starts 6 pixels to the right
    const QRect Below = Ink(Surface, QRect(0, 34, 200, 116), White);
    ASSERT_FALSE(Below.isEmpty());
    EXPECT_LE(Below.left(), 2);
    EXPECT_GE(Below.top(), 34);
}

// Each statement that moves the position, and the targets that do not use it.
TEST(Printing, Statements_Move_The_Position)
{
    struct Case {
        const char* Program;
        double X, Y;
    };
    const Case Cases[] = {
        {"PRINT_LOCATE 7.25,9.5\n", 7.25, 9.5},
        {"PRINT_LOCATE 7,9\nPRINT_X_LOCATE 50\n", 50, 9},
        {"PRINT_LOCATE 7,9\nPRINT_Y_LOCATE 60.5\n", 7, 60.5},
        {"PRINT_LOCATE 7,9\nPRINT_CLEAR\n", 0, 0},
        {"PRINT_LOCATE 7,9\nCLS\n", 0, 0},
        {"PICTURE 1\nPRINT_LOCATE 7,9\nPRINT_TARGET_IS 1\n", 0, 0},
        {"PRINT_LOCATE 7,9\nPRINT_TARGET_IS 0\n", 0, 0},
        {"PRINT_LOCATE 7,9\nPRINT_X_LOCATE 1+\n", 7, 9},
        {"MEMO 1\nPRINT_TARGET_IS 1\nPRINT_LOCATE 7,9\nPRINT \"a\";\nPRINT \"b\"\n", 7, 9},
        {"LIST 1\nPRINT_TARGET_IS 1\nPRINT_LOCATE 7,9\nPRINT \"a\"\n", 7, 9},
        {"EDIT 1\nPRINT_TARGET_IS 1\nPRINT_LOCATE 7,9\nPRINT \"a\";\n", 7, 9},
        {"PRINT_LOCATE 7,9\nPRINT \"abc\";\n", 25, 9},
        {"PRINT_LOCATE 7,9\nPRINT\n", 0, 23},
    };
    for (const Case& C : Cases) {
        TQt_Test_Form T;
        T.Run(C.Program);
        EXPECT_DOUBLE_EQ(T.F.Print.X, C.X) << C.Program;
        EXPECT_DOUBLE_EQ(T.F.Print.Y, C.Y) << C.Program;
    }
}

// The text takes the picture's font colour and size; the line advance stays 14 pixels.
TEST(Printing, Picture_Font_Colours_And_Sizes_The_Text)
{
    TQt_Test_Form T;
    T.Run("PICTURE 1\nWIDTH 1,300\nHEIGHT 1,200\nFONT_COLOR 1,255,0,0\nFONT_SIZE 1,28\n"
          "PRINT_TARGET_IS 1\nPRINT \"WWW\"\n");
    EXPECT_DOUBLE_EQ(T.F.Print.Y, 14);
    const QImage& Surface = Surface_Of(1);
    const QRect Text = Ink(Surface, Surface.rect(), White);
    ASSERT_FALSE(Text.isEmpty());
    EXPECT_GT(Text.height(), 20);  // a 28-point W, far taller than the 14-pixel line
    int Red = 0, Other = 0;
    for (int Y = Text.top(); Y <= Text.bottom(); ++Y)
        for (int X = Text.left(); X <= Text.right(); ++X) {
            const QRgb P = Surface.pixel(X, Y);
            if (P == White) continue;
            if (qRed(P) > 200 && qGreen(P) < 60 && qBlue(P) < 60) ++Red;
            else if (qGray(P) < 100) ++Other;
        }
    EXPECT_GT(Red, 50);
    EXPECT_EQ(Other, 0);
}

// On a FORM the text goes onto the client area's canvas at the print position.
TEST(Printing, Form_Canvas_Takes_The_Text)
{
    TQt_Test_Form T;
    T.Run("FORM 1\nPRINT_TARGET_IS 1\nPRINT_LOCATE 100,50\nPRINT \"WWWW\"\n");
    auto* Form = static_cast<TForm_Window*>(Widget_Of(1));
    const QImage Image = Form->Client().grab().toImage();
    const QRgb Face = Form->Client().Background().rgb();
    const QRect Text = Ink(Image, Image.rect(), Face);
    ASSERT_FALSE(Text.isEmpty());
    EXPECT_GE(Text.left(), 100);
    EXPECT_LE(Text.left(), 103);
    EXPECT_GE(Text.top(), 50);
    EXPECT_LT(Text.bottom(), 70);
}

// The main window of a real run: CLS wipes what was printed, the next text goes at the rounded
// print position in the main window's font colour.
TEST(Printing, Main_Window_Text_After_Cls_In_Its_Font_Colour)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"),
                                       "PRINT \"WWWW\"\nPRINT \"WWWW\"\nCLS\n"
                                       "FONT_COLOR 0,0,0,255\nPRINT_LOCATE 150.6,40\n"
                                       "PRINT \"WWWW\"\nEND\n");
    const QString Shot = Dir.filePath(QStringLiteral("shot.png"));
    const TVelmora_Result Ran = Run_Velmora({"--headless", "--snapshot", Shot, Program});
    ASSERT_EQ(Ran.Exit_Code, 0) << Ran.Err;
    EXPECT_EQ(Ran.Out, "WWWW\nWWWW\nWWWW\n");
    const QImage Image = QImage(Shot).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(Image.isNull());
    const QRgb Background = Image.pixel(Image.width() - 1, Image.height() - 1);
    const QRect Text = Ink(Image, QRect(0, 0, 300, Image.height()), Background);
    ASSERT_FALSE(Text.isEmpty());
    EXPECT_GE(Text.left(), 151);
    EXPECT_LE(Text.left(), 153);
    EXPECT_GE(Text.top(), 40);
    int Blue = 0, Other = 0;
    for (int Y = Text.top(); Y <= Text.bottom(); ++Y)
        for (int X = Text.left(); X <= Text.right(); ++X) {
            const QRgb P = Image.pixel(X, Y);
            if (std::abs(qGray(P) - qGray(Background)) <= 60) continue;
            if (qBlue(P) > 150 && qRed(P) < 80 && qGreen(P) < 80) ++Blue;
            else if (qBlue(P) <= std::max(qRed(P), qGreen(P))) ++Other;  // not even blended
        }
    EXPECT_GT(Blue, 30);
    EXPECT_EQ(Other, 0);
}

// Keys typed on the main window, one key at a time while INPUT waits, Return ending the answer.
// Each key is echoed where PRINT would put it, unless input visible is off; Return alone asks
// again only with input redo on.
TEST(Printing, Input_Takes_The_Keys_Typed_On_The_Main_Window)
{
    struct Case {
        const char* Options;
        std::vector<const char*> Keys;  // "\r" is Return
        const char* Printed;
    };
    const Case Cases[] = {
        {"", {"2", "*", "3", "\r"}, "N?2*3\n6\n"},
        {"INPUT_VISIBLE_OFF\n", {"4", "\r"}, "N?\n4\n"},
        {"", {"\r"}, "N?\n1\n"},
        {"INPUT_REDO_ON\n", {"\r", "\r", "5", "\r"}, "N?\nN?\nN?5\n5\n"},
    };
    for (const Case& C : Cases) {
        TQt_Test_Form T;
        T.Platform.Keyboard_From_Console = false;
        // One key at a time, each once INPUT waits for it and has taken the one before, as a
        // person types.
        size_t Next = 0;
        QTimer Typist;
        QObject::connect(&Typist, &QTimer::timeout, [&] {
            if (Next == C.Keys.size() || T.F.User_Waits == 0 || !T.F.Events.Key_Text.empty())
                return;
            const std::string Key = C.Keys[Next++];
            if (Key == "\r") QTest::keyClick(&T.Main, Qt::Key_Return);
            else QTest::keyClicks(&T.Main, QString::fromStdString(Key));
        });
        Typist.start(5);
        T.Run(std::string("DIM N\nN = 1\nINPUT_MARK_ON\n") + C.Options +
              "INPUT \"N\";N\nPRINT N\n");
        EXPECT_EQ(T.Platform.Printed, C.Printed) << C.Options << C.Keys.size();
        EXPECT_EQ(Next, C.Keys.size());
    }
}

// Keys that arrive together, faster than INPUT or INKEY$ takes them, wait in order: a quick
// typist loses nothing, up to the size of the key buffer.
TEST(Printing, Keys_Typed_At_Once_Wait_Their_Turn)
{
    TQt_Test_Form T;
    T.Platform.Keyboard_From_Console = false;
    QTimer::singleShot(20, [&T] {
        QTest::keyClicks(&T.Main, "2*3");
        QTest::keyClick(&T.Main, Qt::Key_Return);
    });
    T.Run("DIM N\nINPUT N\nPRINT N\n");
    EXPECT_EQ(T.Platform.Printed, "2*3\n6\n");

    T.Platform.Printed.clear();
    QTimer::singleShot(0, [&T] { QTest::keyClicks(&T.Main, "abcdefghijklmnopqrstuvwxyz"); });
    T.Run("DIM I%\nPAUSE 200\nFOR I% = 1 TO 3\nPRINT INKEY$;\nNEXT I%\n");
    EXPECT_EQ(T.F.Events.Key_Text, "defghijklmnop");
    EXPECT_EQ(T.Platform.Printed.substr(0, 3), "abc");
}

}  // namespace
