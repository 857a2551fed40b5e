// Parsing of the velmora command line. Run options come before the program file in any
// order; every word after the program file belongs to the program.
#include "host/qt/command_line.h"

#include <cmath>
#include <cstdlib>

namespace {

bool Parse_Seconds(const std::string& Text, double& Seconds)
{
    if (Text.empty())
        return false;
    char* End = nullptr;
    Seconds = std::strtod(Text.c_str(), &End);
    return *End == '\0' && std::isfinite(Seconds) && Seconds > 0;
}

bool Parse_Run(const std::vector<std::string>& Words, TCommand_Line& Line)
{
    size_t I = 0;
    for (; I < Words.size(); ++I) {
        const std::string& Word = Words[I];
        const bool Has_Value = I + 1 < Words.size();
        if (Word == "--headless") {
            Line.Headless = true;
        } else if (Word == "--timeout") {
            if (!Has_Value || !Parse_Seconds(Words[++I], Line.Timeout_Seconds))
                return false;
        } else if (Word == "--snapshot") {
            if (!Has_Value || Words[I + 1].empty())
                return false;
            Line.Snapshot_Path = Words[++I];
        } else if (Word == "--") {
            ++I;
            break;
        } else if (Word.size() > 1 && Word[0] == '-') {
            return false;
        } else {
            break;
        }
    }
    if (I < Words.size()) {
        Line.Program_Path = Words[I];
        Line.Params.assign(Words.begin() + static_cast<std::ptrdiff_t>(I) + 1, Words.end());
    }
    return true;
}

}  // namespace

bool Parse_Command_Line(const std::vector<std::string>& Words, TCommand_Line& Line)
{
    Line = TCommand_Line();
    const std::string First = Words.empty() ? std::string() : Words[0];
    if (First == "--version") {
        Line.Mode = TStart_Mode::Version;
        return Words.size() == 1;
    }
    if (First == "--editor-link") {
        Line.Mode = TStart_Mode::Editor_Link;
        if (Words.size() == 2)
            Line.Editor_Name = Words[1];
        return Words.size() <= 2 && !Line.Editor_Name.empty();
    }
    if (First == "--bundle") {
        Line.Mode = TStart_Mode::Bundle;
        if (Words.size() < 3)
            return false;
        Line.Program_Path = Words[1];
        Line.Bundle_Out = Words[2];
        Line.Data_Files.assign(Words.begin() + 3, Words.end());
        return true;
    }
    Line.Mode = TStart_Mode::Run;
    return Parse_Run(Words, Line);
}

std::string Usage_Text()
{
    return "usage: velmora PROGRAM.bas [ARGS...]\n"
           "       velmora --headless [--timeout SECONDS] [--snapshot FILE.png] PROGRAM.bas "
           "[ARGS...]\n"
           "       velmora --editor-link [NAME]\n"
           "       velmora --bundle PROGRAM.bas OUT [DATAFILE...]\n"
           "       velmora --version\n";
}
