// Headless runs: the snapshot of the main window, the time limit, and the one-line form
// of messages on standard error.
#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

#include "host/qt/console_io.h"
#include "run_velmora.h"

namespace {

TEST(Headless_Run, Snapshot_Shows_Printed_Text)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "PRINT \"Snapshot WWW\"\nEND\n");
    const QString Shot = Dir.filePath(QStringLiteral("shot.png"));

    const TVelmora_Result Ran = Run_Velmora({"--headless", "--snapshot", Shot, Program});
    ASSERT_EQ(Ran.Exit_Code, 0) << Ran.Err;
    EXPECT_EQ(Ran.Out, "Snapshot WWW\n");

    QImage Image(Shot);
    ASSERT_FALSE(Image.isNull());
    // The first printed line sits at the top left; the rest of the window is background.
    const QRgb Background = Image.pixel(Image.width() - 1, Image.height() - 1);
    int Ink = 0;
    for (int Y = 0; Y < std::min(Image.height(), 16); ++Y)
        for (int X = 0; X < std::min(Image.width(), 120); ++X)
            Ink += Image.pixel(X, Y) != Background;
    EXPECT_GT(Ink, 40);
}

TEST(Headless_Run, Timeout_Ends_A_Run_That_Goes_On)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // Without --headless the window stays open after END: only the time limit ends it.
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "END\n");
    QElapsedTimer Clock;
    Clock.start();
    const TVelmora_Result Ran = Run_Velmora({"--timeout", "0.5", Program});
    EXPECT_EQ(Ran.Exit_Code, 124);
    EXPECT_LT(Clock.elapsed(), 10000);
}

TEST(Headless_Run, Line_Breaks_Become_One_Bar_Each)
{
    const struct {
        std::string In, Out;
    } Cases[] = {
        {"a\r\nb", "a|b"}, {"a\n\rb", "a|b"}, {"a\nb\rc", "a|b|c"},
        {"a\n\nb", "a||b"}, {"a\r\rb", "a||b"}, {"a\r\n\r\nb", "a||b"}, {"end\n", "end|"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Flatten_Line_Breaks(Case.In), Case.Out) << Case.In;
}

}  // namespace
