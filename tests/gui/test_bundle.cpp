// --bundle: the written executable carries the program and data files, runs the program
// by itself, and bundling again from a bundled copy does not stack resource blocks.
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "host/qt/bundle.h"
#include "run_velmora.h"

namespace {

TEST(Bundle, Bundled_Copy_Carries_Resources_And_Runs_Its_Program)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const std::string Source = "PRINT \"Bundled run\"\r\nEND\r\n";
    const std::string Data = std::string("data\0bytes\xff", 11);
    const QString Program = Write_File(Dir, QStringLiteral("prog.bas"), Source);
    const QString Data_File = Write_File(Dir, QStringLiteral("Scores.dat"), Data);
    const QString Out = Dir.filePath(QStringLiteral("game"));

    const TVelmora_Result Made = Run_Velmora({"--bundle", Program, Out, Data_File});
    ASSERT_EQ(Made.Exit_Code, 0) << Made.Err;
    EXPECT_TRUE(QFileInfo(Out).permissions() & QFileDevice::ExeOwner);

    TResource_Table Table;
    ASSERT_TRUE(Table.Load(Out.toStdString()));
    EXPECT_EQ(Table.Find_Resource(Embedded_Source_Name), Source);
    EXPECT_EQ(Table.Find_Resource("scores.DAT"), Data);  // names are kept in upper case
    EXPECT_EQ(Table.Find_Resource("prog.bas"), std::nullopt);
    EXPECT_EQ(Table.Block_Start(),
              static_cast<uint64_t>(QFileInfo(QStringLiteral(VELMORA_BINARY)).size()));

    const TVelmora_Result Ran = Run_Velmora({"--headless"}, Out);
    EXPECT_EQ(Ran.Exit_Code, 0) << Ran.Err;
    EXPECT_EQ(Ran.Out, "Bundled run\n");

    // A bundle runs only its own program; the words of its command line are its parameters.
    const QString Echo = Write_File(
        Dir, QStringLiteral("echo.bas"),
        "DIM I\nPRINT PARAM_NUMBER\nFOR I = 1 TO PARAM_NUMBER\nPRINT PARAM_VALUE$(I)\nNEXT I\n");
    const QString Echo_Out = Dir.filePath(QStringLiteral("echo"));
    ASSERT_EQ(Run_Velmora({"--bundle", Echo, Echo_Out}).Exit_Code, 0);
    const TVelmora_Result Args =
        Run_Velmora({"--headless", "--timeout", "20", "hello", Program, "--headless"}, Echo_Out);
    EXPECT_EQ(Args.Exit_Code, 0) << Args.Err;
    EXPECT_EQ(Args.Out, "3\nhello\n" + Program.toStdString() + "\n--headless\n");

    // A bundle made from a bundled copy holds only its own resources.
    const QString Again = Dir.filePath(QStringLiteral("again"));
    std::string Error;
    ASSERT_TRUE(Write_Bundle(Out.toStdString(), Program.toStdString(), Again.toStdString(), {},
                             Error))
        << Error;
    TResource_Table Second;
    ASSERT_TRUE(Second.Load(Again.toStdString()));
    EXPECT_EQ(Second.Block_Start(), Table.Block_Start());
    EXPECT_EQ(Second.Find_Resource("SCORES.DAT"), std::nullopt);
}

TEST(Bundle, Plain_Executable_And_Unreadable_Data_File)
{
    TResource_Table Table;
    EXPECT_FALSE(Table.Load(VELMORA_BINARY));
    EXPECT_TRUE(Table.Empty());

    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Program = Write_File(Dir, QStringLiteral("prog.bas"), "END\n");
    const QString Missing = Dir.filePath(QStringLiteral("none.dat"));
    const QString Out = Dir.filePath(QStringLiteral("out"));
    const TVelmora_Result Made = Run_Velmora({"--bundle", Program, Out, Missing});
    EXPECT_EQ(Made.Exit_Code, 2);
    EXPECT_EQ(Made.Err, "velmora: cannot read " + Missing.toStdString() +
                            ": No such file or directory\n");
    EXPECT_FALSE(QFileInfo::exists(Out));
}

// A bundled program finds the data files it carries by their names without folders, before
// any file of that name on disk, for the lines of lists and memos and for pictures.
TEST(Bundle, Programs_Load_The_Data_Files_They_Carry)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    QByteArray Bitmap;
    QBuffer Buffer(&Bitmap);
    Buffer.open(QIODevice::WriteOnly);
    QImage Red(3, 2, QImage::Format_RGB32);
    Red.fill(Qt::red);
    ASSERT_TRUE(Red.save(&Buffer, "BMP"));
    const QString Todo = Write_File(Dir, QStringLiteral("todo.txt"), "milk\r\nbread\r\n");
    const QString Picture = Write_File(Dir, QStringLiteral("Red.bmp"), Bitmap.toStdString());
    const std::string On_Disk = Todo.toStdString();
    const QString Program = Write_File(
        Dir, QStringLiteral("prog.bas"),
        "LABEL TRAP\nMEMO 1\nLIST 2\nPICTURE 3\n"
        "FILE_LOAD 1, \"" + On_Disk + "\"\n"
        "FILE_ADD 2, \"elsewhere\\TODO.TXT\"\n"
        "PRINT COUNT(1); \" \"; ITEM_READ$(1, 2); \" \"; COUNT(2)\n"
        "FILE_LOAD 3, \"red.BMP\"\n"
        "PRINT \"picture loaded\"\n"
        "ON_ERROR_GOTO TRAP\n"
        "FILE_LOAD 1, \"prog.bas\"\n"
        "END\n"
        "TRAP:\nPRINT ERROR_NUMBER\nEND\n");
    const QString Out = Dir.filePath(QStringLiteral("app"));
    const TVelmora_Result Made = Run_Velmora({"--bundle", Program, Out, Todo, Picture});
    ASSERT_EQ(Made.Exit_Code, 0) << Made.Err;
    // The file on disk changes after bundling, and the picture goes: the bundle keeps both.
    Write_File(Dir, QStringLiteral("todo.txt"), "changed\n");
    ASSERT_TRUE(QFile::remove(Picture));

    const TVelmora_Result Ran = Run_Velmora({"--headless"}, Out);
    EXPECT_EQ(Ran.Exit_Code, 0) << Ran.Err;
    EXPECT_EQ(Ran.Out, "2 bread 2\npicture loaded\n99\n");
}

}  // namespace
