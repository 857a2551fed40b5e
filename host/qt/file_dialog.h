// The file dialogs of programs as Qt dialogs: always Qt's own (not the desktop's), so they
// look and behave the same everywhere, the offscreen platform included.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "state/host_platform.h"

class QFileDialog;
class QWidget;

// Qt's name filters for a program's filter "description|pattern|description|pattern...":
// "description (pattern)" with the patterns of one entry (separated by ";") joined by
// blanks. A description without its pattern stands alone; an empty filter gives none.
QStringList Name_Filters(const std::string& Filter);
// Sets Dialog up as Request says (mode, proposed file, folder, filters).
void Prepare_File_Dialog(QFileDialog& Dialog, const TFile_Dialog_Request& Request);
// Shows the dialog of Request over Parent; true with the chosen file's full name (8-bit).
bool Show_File_Dialog(QWidget* Parent, const TFile_Dialog_Request& Request, std::string& Chosen);
