// Entry point of the GUI tests: a QApplication on the offscreen platform, also when the
// test list is read at build time without the test environment.
#include <QApplication>
#include <gtest/gtest.h>

#include "host/qt/runtime_folder.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Provide_Runtime_Folder();
    QApplication App(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
