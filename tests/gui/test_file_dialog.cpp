// The Qt file dialogs of programs: filters in Qt's form, and a dialog answered as a person
// would, proposing what the program set.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "host/qt/file_dialog.h"

// Name_Filters turns "description|patterns" pairs into Qt's "description (patterns)" form.
// Semicolons between patterns become spaces, with their surrounding blanks dropped, and a
// description with no patterns stays alone. The last row shows that single bytes above 127 come
// back as the same characters in UTF-8.
TEST(File_Dialog, Filters_In_Qt_Form)
{
    struct Case {
        const char* Filter;
        QStringList Expected;
    };
    const Case Cases[] = {
        {"", {}},
        {"Text files|*.txt", {"Text files (*.txt)"}},
        {"Programs|*.bas;*.inc|All|*.*", {"Programs (*.bas *.inc)", "All (*.*)"}},
        {"Lonely", {"Lonely"}},
        {"Pictures (\xE9t\xE9)|*.jpg; *.bmp", {QString::fromUtf8("Pictures (\xC3\xA9t\xC3\xA9) (*.jpg *.bmp)")}},
    };
    // An empty filter gives an empty list, so the dialog offers no filter at all.
    for (const Case& C : Cases) EXPECT_EQ(Name_Filters(C.Filter), C.Expected) << C.Filter;
}

TEST(File_Dialog, Proposes_What_The_Program_Set_And_Returns_The_Choice)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    QFile Existing(Folder.filePath("kept.txt"));
    ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
    Existing.close();

    TFile_Dialog_Request Request;
    Request.Save = true;
    // The folder is given in native form. The check compares canonical paths, so a temporary path
    // reached through a link still matches.
    Request.Directory = QDir::toNativeSeparators(Folder.path()).toStdString();
    Request.File_Name = "new.txt";
    Request.Filter = "Text|*.txt";
    QFileDialog Shown;
    Prepare_File_Dialog(Shown, Request);
    EXPECT_EQ(Shown.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(Shown.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(QDir(Shown.directory()).canonicalPath(), QDir(Folder.path()).canonicalPath());
    EXPECT_EQ(Shown.nameFilters(), QStringList{"Text (*.txt)"});

    // The person accepts what the dialog proposes, then cancels the next one.
    QTimer::singleShot(50, [] {
        if (auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            QMetaObject::invokeMethod(Dialog, "accept");
    });
    std::string Chosen;
    // Accepting unchanged returns true, with the proposed name in the folder the program set.
    ASSERT_TRUE(Show_File_Dialog(nullptr, Request, Chosen));
    EXPECT_EQ(QFileInfo(QString::fromStdString(Chosen)).fileName(), "new.txt");
    EXPECT_EQ(QDir(QFileInfo(QString::fromStdString(Chosen)).path()).canonicalPath(),
              QDir(Folder.path()).canonicalPath());

    QTimer::singleShot(50, [] {
        if (auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            QMetaObject::invokeMethod(Dialog, "reject");
    });
    Request.Save = false;
    Request.File_Name = "kept.txt";
    // A preset value shows that a cancelled dialog returns false and leaves Chosen untouched.
    Chosen = "unchanged";
    EXPECT_FALSE(Show_File_Dialog(nullptr, Request, Chosen));
    EXPECT_EQ(Chosen, "unchanged");
}
