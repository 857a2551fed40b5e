/*
 * Turns a program's file-dialog request into a modal Qt dialog. Name_Filters rewrites the
 * program's filter string, Prepare_File_Dialog applies mode, title, filters, folder and proposed
 * file, and Show_File_Dialog runs the dialog and hands back one chosen path.
 */
#include "host/qt/file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "state/qt/qt_text.h"

QStringList Name_Filters(const std::string& Filter)
{
    QStringList Filters;
    if (Filter.empty()) return Filters;
    const QStringList Parts = To_QString(Filter).split('|');
    for (qsizetype I = 0; I < Parts.size(); I += 2) {
        const QString Description = Parts[I].trimmed();
        QStringList Patterns;
        if (I + 1 < Parts.size())
            for (const QString& Pattern : Parts[I + 1].split(';'))
                if (!Pattern.trimmed().isEmpty()) Patterns << Pattern.trimmed();
        if (Patterns.isEmpty()) Filters << Description;
        else Filters << QStringLiteral("%1 (%2)").arg(Description, Patterns.join(' '));
    }
    return Filters;
}

void Prepare_File_Dialog(QFileDialog& Dialog, const TFile_Dialog_Request& Request)
{
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(Request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    Dialog.setFileMode(Request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    Dialog.setWindowTitle(Request.Save ? (Request.Picture ? "Save picture" : "Save")
                                       : (Request.Picture ? "Open picture" : "Open"));
    const QStringList Filters = Name_Filters(Request.Filter);
    if (!Filters.isEmpty()) Dialog.setNameFilters(Filters);
    if (!Request.Directory.empty()) Dialog.setDirectory(To_QString(Request.Directory));
    if (!Request.File_Name.empty()) Dialog.selectFile(To_QString(Request.File_Name));
}

bool Show_File_Dialog(QWidget* Parent, const TFile_Dialog_Request& Request, std::string& Chosen)
{
    QFileDialog Dialog(Parent);
    Prepare_File_Dialog(Dialog, Request);
    // A cancelled dialog or an empty selection returns false and leaves Chosen as it was.
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
    // Only the first selected file is used, with native separators, in 8-bit text.
    Chosen = To_8_Bit(QDir::toNativeSeparators(Dialog.selectedFiles().first()));
    return true;
}
