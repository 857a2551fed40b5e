// User actions of --actions FILE: what a person does to a program's widgets, one action per
// line, read once before the program starts and played by the Qt side (host/qt/actions_player).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TAction_Kind {
    Wait, Click, Right_Click, Double_Click, Press, Release, Move, Type, Key, Select, Menu,
    Close, Resize, Move_To, User, Snapshot, Dump,
};

struct TUser_Action {
    TAction_Kind Kind = TAction_Kind::Wait;
    int32_t Line = 0;         // line of the actions file, for messages
    int32_t Object = 0;       // N: the object acted on (0 = the main window)
    bool Has_Point = false;   // X, Y given (else the object's centre)
    int32_t X = 0, Y = 0;     // pixels relative to the object; W, H for resize; W, L for user
    int32_t Milliseconds = 0; // wait
    std::string Text;         // type: UTF-8 text; key: the key name; snapshot: the file
    std::string Modifiers;    // key: "shift", "ctrl", "alt" joined by "+" (checked)
};

// Reads the text of an actions file. Blank lines and lines starting with "#" are skipped.
// False at the first malformed line, with Error set to "LINE: MESSAGE".
bool Parse_Actions(const std::string& Text, std::vector<TUser_Action>& Actions, std::string& Error);
