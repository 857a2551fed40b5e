// TFiles_Platform on Qt: the application clipboard, QProcess for programs, xdg-open for
// documents and links.
#pragma once

#include "files/files_platform.h"

class TQt_Files_Platform : public TFiles_Platform {
public:
    void Set_Clipboard_Text(const std::string& Text) override;
    bool Start_Program(const std::string& Program, const std::string& Parameters, bool Wait) override;
    bool Open_Link(const std::string& Url) override;
};
