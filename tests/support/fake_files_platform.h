// A files platform for unit tests: a clipboard in memory and a record of started programs.
#pragma once

#include <string>
#include <vector>

#include "files/files_platform.h"

struct TFake_Files_Platform : TFiles_Platform {
    std::string Clipboard;
    std::vector<std::string> Started;  // "program|parameters" of each start
    std::vector<std::string> Links;
    bool Can_Start = true;
    bool Can_Open_Links = true;

    void Set_Clipboard_Text(const std::string& Text) override { Clipboard = Text; }
    bool Start_Program(const std::string& Program, const std::string& Parameters, bool) override
    {
        Started.push_back(Program + "|" + Parameters);
        return Can_Start;
    }
    bool Open_Link(const std::string& Url) override
    {
        Links.push_back(Url);
        return Can_Open_Links;
    }
};
