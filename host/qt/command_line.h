// The velmora command line: its forms, parsed into one plain description of the run.
#pragma once

#include <string>
#include <vector>

enum class TStart_Mode { Run, Editor_Link, Bundle, Version, Help };

struct TCommand_Line {
    TStart_Mode Mode = TStart_Mode::Run;
    bool Headless = false;
    double Timeout_Seconds = 0;       // 0: no time limit
    std::string Snapshot_Path;        // empty: no snapshot
    std::string Actions_Path;         // empty: no user actions to play
    std::string Program_Path;         // empty: run the embedded program, if there is one
    std::vector<std::string> Params;  // the program's own parameters (UTF-8 as given)
    std::string Editor_Name = "velmora-editor";
    std::string Bundle_Out;
    std::vector<std::string> Data_Files;
};

// Parses the words after the program name. Returns false when they form no valid command
// (unknown option, missing or bad value) and leaves in Error one line naming the word at fault;
// Usage_Text() then follows it on standard error.
bool Parse_Command_Line(const std::vector<std::string>& Words, TCommand_Line& Line,
                        std::string& Error);

// The command line of a bundled executable: leading run options, then every word is a
// parameter of the program it carries (which is never read from the command line).
bool Parse_Bundled_Command_Line(const std::vector<std::string>& Words, TCommand_Line& Line,
                                std::string& Error);

std::string Usage_Text();
