// The window examples as a person uses them: each runs with its actions file, and the picture
// of its window at the end must match the one kept beside it (examples/NAME.png).
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "run_velmora.h"

namespace {

// Share of the pixels whose colour differs by more than a trace of anti-aliasing.
double Differing_Share(const QImage& A, const QImage& B)
{
    int Differing = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X) {
            const QColor P = A.pixelColor(X, Y), Q = B.pixelColor(X, Y);
            if (std::abs(P.red() - Q.red()) + std::abs(P.green() - Q.green()) +
                    std::abs(P.blue() - Q.blue()) > 48)
                ++Differing;
        }
    return static_cast<double>(Differing) / (A.width() * A.height());
}

// Each example runs in a scratch copy of the examples folder, since some save files there,
// with NAME.in as standard input when there is one (the answers to its file dialogs).
TEST(Examples, Windows_Look_As_Kept)
{
    const QDir Examples(QStringLiteral(VELMORA_SOURCE_DIR "/examples"));
    const QString Started_In = QDir::currentPath();
    for (const char* Name : {"calculator", "progress", "address", "todo", "scores", "notes",
                             "sketch", "barchart", "bounce"}) {
        SCOPED_TRACE(Name);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        for (const QString& File : Examples.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(Examples.filePath(File), Dir.filePath(File)));
        const QString Shot = Dir.filePath(QStringLiteral("shot.png"));
        const QString Base = QString::fromLatin1(Name);
        QFile Input(Dir.filePath(Base + ".in"));
        const std::string Answers =
            Input.open(QIODevice::ReadOnly) ? Input.readAll().toStdString() : std::string();
        ASSERT_TRUE(QDir::setCurrent(Dir.path()));
        const TVelmora_Result Ran = Run_Velmora(
            {"--headless", "--actions", Base + ".actions", "--snapshot", Shot, Base + ".bas"},
            QStringLiteral(VELMORA_BINARY), Answers);
        ASSERT_TRUE(QDir::setCurrent(Started_In));
        EXPECT_EQ(Ran.Exit_Code, 0) << Ran.Err;
        const QImage Got(Shot), Kept(Examples.filePath(Base + ".png"));
        ASSERT_FALSE(Got.isNull());
        ASSERT_FALSE(Kept.isNull());
        ASSERT_EQ(Got.size(), Kept.size());
        EXPECT_LT(Differing_Share(Got.convertToFormat(QImage::Format_RGB32),
                                  Kept.convertToFormat(QImage::Format_RGB32)),
                  0.01);
    }
}

}  // namespace
