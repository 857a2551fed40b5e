// --actions: user actions read before the run, played on the real widgets while the run
// goes on, and the messages of actions that cannot be played.
#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "run_velmora.h"

namespace {

TEST(Actions, A_Malformed_File_Stops_Before_The_Program)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "PRINT \"ran\"\nEND\n");
    const QString Actions = Write_File(Dir, QStringLiteral("a.txt"), "# try\nwait 10\njump 3\n");
    const TVelmora_Result Ran = Run_Velmora({"--headless", "--actions", Actions, Program});
    EXPECT_EQ(Ran.Exit_Code, 2);
    EXPECT_EQ(Ran.Out, "");
    EXPECT_EQ(Ran.Err, "[actions] 3: unknown action 'jump'\n");
    const TVelmora_Result Missing =
        Run_Velmora({"--headless", "--actions", Dir.filePath(QStringLiteral("none")), Program});
    EXPECT_EQ(Missing.Exit_Code, 2);
    EXPECT_EQ(Missing.Err.rfind("velmora: cannot read ", 0), 0u);
}

// The run lasts while actions remain; an object that does not exist is reported and skipped.
TEST(Actions, Played_While_The_Run_Waits_For_Them)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("p.bas"), "PRINT \"ran\"\nEND\n");
    const QString Shot = Dir.filePath(QStringLiteral("shot.png"));
    const QString Actions = Write_File(
        Dir, QStringLiteral("a.txt"),
        "wait 400\nclick 7\nsnapshot " + Shot.toStdString() + "\n");
    QElapsedTimer Clock;
    Clock.start();
    const TVelmora_Result Ran = Run_Velmora({"--headless", "--actions", Actions, Program});
    EXPECT_GE(Clock.elapsed(), 400);
    EXPECT_EQ(Ran.Exit_Code, 0);
    EXPECT_EQ(Ran.Out, "ran\n");
    EXPECT_EQ(Ran.Err, "[actions] 2: object 7 is not available\n");
    EXPECT_GT(QFileInfo(Shot).size(), 0);
}

}  // namespace
