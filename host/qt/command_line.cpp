// Parsing of the velmora command line. Run options come before the program file in any
// order; every word after the program file belongs to the program.
#include "host/qt/command_line.h"

#include <cmath>
#include <cstdlib>

namespace {

// A positive number of seconds, fractions allowed, written as a plain decimal number.
bool Parse_Seconds(const std::string& Text, double& Seconds)
{
    // Only digits and dots pass, which rules out signs, exponents, spaces, "inf" and "nan"; strtod
    // must then use up the whole text, so "1.2.3" stops at the second dot and fails, and "0" or
    // "." fail the positive test.
    if (Text.empty() || Text.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    char* End = nullptr;
    Seconds = std::strtod(Text.c_str(), &End);
    return *End == '\0' && std::isfinite(Seconds) && Seconds > 0;
}

// Taken: the option and any value are used up; Not_An_Option: Words[I] is left to the caller; Bad:
// Error names the problem.
enum class TOption_Result { Taken, Not_An_Option, Bad };

// One run option at Words[I] (and its value, I then moves past it).
TOption_Result Parse_Run_Option(const std::vector<std::string>& Words, size_t& I,
                                TCommand_Line& Line, std::string& Error)
{
    const std::string& Word = Words[I];
    // The next word is taken as the value even when it starts with "-", so "--snapshot --headless"
    // saves the snapshot to a file named "--headless".
    const bool Has_Value = I + 1 < Words.size();
    if (Word == "--headless") {
        Line.Headless = true;
    } else if (Word == "--timeout") {
        if (!Has_Value || !Parse_Seconds(Words[I + 1], Line.Timeout_Seconds)) {
            Error = Has_Value ? "--timeout takes a positive number of seconds, not '" +
                                    Words[I + 1] + "'"
                              : "--timeout needs a number of seconds";
            return TOption_Result::Bad;
        }
        ++I;
    } else if (Word == "--snapshot" || Word == "--actions") {
        if (!Has_Value || Words[I + 1].empty()) {
            Error = Word + " needs a file name";
            return TOption_Result::Bad;
        }
        (Word == "--snapshot" ? Line.Snapshot_Path : Line.Actions_Path) = Words[++I];
    } else {
        return TOption_Result::Not_An_Option;
    }
    return TOption_Result::Taken;
}

bool Parse_Run(const std::vector<std::string>& Words, TCommand_Line& Line, std::string& Error)
{
    size_t I = 0;
    for (; I < Words.size(); ++I) {
        const TOption_Result Result = Parse_Run_Option(Words, I, Line, Error);
        if (Result == TOption_Result::Bad)
            return false;
        if (Result == TOption_Result::Taken)
            continue;
        const std::string& Word = Words[I];
        // After "--" the next word is the program file even if it starts with "-".
        if (Word == "--") {
            ++I;
            break;
        }
        // A lone "-" is not an option and becomes the program file.
        if (Word.size() > 1 && Word[0] == '-') {
            Error = "unknown option '" + Word + "'";
            return false;
        }
        break;
    }
    // No program word leaves Program_Path empty, which is still a valid run.
    if (I < Words.size()) {
        Line.Program_Path = Words[I];
        Line.Params.assign(Words.begin() + static_cast<std::ptrdiff_t>(I) + 1, Words.end());
    }
    return true;
}

}  // namespace

bool Parse_Command_Line(const std::vector<std::string>& Words, TCommand_Line& Line,
                        std::string& Error)
{
    // Starts from the defaults, so nothing from an earlier parse survives.
    Line = TCommand_Line();
    Error.clear();
    // These forms are recognised only as the first word: "--headless --version" goes to Parse_Run
    // and fails as an unknown option.
    const std::string First = Words.empty() ? std::string() : Words[0];
    if (First == "--version" || First == "--help") {
        Line.Mode = First == "--help" ? TStart_Mode::Help : TStart_Mode::Version;
        if (Words.size() > 1)
            Error = First + " takes no other word, not '" + Words[1] + "'";
        return Words.size() == 1;
    }
    if (First == "--editor-link") {
        Line.Mode = TStart_Mode::Editor_Link;
        // With no name the default "velmora-editor" stays; an empty name or more than one word is
        // rejected.
        if (Words.size() == 2)
            Line.Editor_Name = Words[1];
        if (Words.size() > 2 || Line.Editor_Name.empty()) {
            Error = "--editor-link takes one socket name at most";
            return false;
        }
        return true;
    }
    if (First == "--bundle") {
        Line.Mode = TStart_Mode::Bundle;
        // Data files are optional; every word after OUT is one.
        if (Words.size() < 3) {
            Error = "--bundle needs a program file and an output file";
            return false;
        }
        Line.Program_Path = Words[1];
        Line.Bundle_Out = Words[2];
        Line.Data_Files.assign(Words.begin() + 3, Words.end());
        return true;
    }
    Line.Mode = TStart_Mode::Run;
    return Parse_Run(Words, Line, Error);
}

bool Parse_Bundled_Command_Line(const std::vector<std::string>& Words, TCommand_Line& Line,
                                std::string& Error)
{
    Line = TCommand_Line();
    Error.clear();
    size_t I = 0;
    for (; I < Words.size(); ++I) {
        const TOption_Result Result = Parse_Run_Option(Words, I, Line, Error);
        if (Result == TOption_Result::Bad)
            return false;
        // The first word that is not a run option ends them: "--" and unknown words such as "-x"
        // become program parameters, so only a bad option value fails.
        if (Result == TOption_Result::Not_An_Option)
            break;
    }
    Line.Params.assign(Words.begin() + static_cast<std::ptrdiff_t>(I), Words.end());
    return true;
}

std::string Usage_Text()
{
    return "usage: velmora [--headless] [--timeout SECONDS] [--snapshot FILE.png] "
           "[--actions FILE] PROGRAM.bas [ARGS...]\n"
           "       velmora --editor-link [NAME]\n"
           "       velmora --bundle PROGRAM.bas OUT [DATAFILE...]\n"
           "       velmora --version\n"
           "       velmora --help\n"
           "options:\n"
           "  --headless          run without a visible window; text to standard output\n"
           "  --timeout SECONDS   end the run after SECONDS (exit status 124)\n"
           "  --snapshot FILE     save a picture of the main window when the run ends\n"
           "  --actions FILE      play the user actions of FILE on the program's widgets\n"
           "  --editor-link       wait for programs from an editor on socket NAME\n"
           "  --bundle            write OUT, an executable that carries the program\n"
           "  --version           print the version\n"
           "  --help              print this text\n";
}
