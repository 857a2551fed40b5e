// A platform for unit tests: records what the core shows and draws, answers dialogs from a
// script and keeps a fake clock that only sleeping advances.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "host/host_platform.h"

struct TFake_Platform : THost_Platform {
    std::vector<std::string> Boxes;       // texts of message boxes and questions, in order
    std::vector<std::string> Errors;      // editor texts of shown errors
    std::vector<std::string> Editor;      // texts sent to the editor
    std::string Printed;                  // echo of printed texts, lines ended by "\n"
    std::deque<bool> Answers;             // Yes/No answers; Yes when empty
    uint32_t Clock = 1000;                // fake milliseconds
    int Terminate_Code = -1;              // first termination request, -1 none

    void Process_Messages() override {}
    void Sleep_Ms(int32_t Ms) override { Clock += static_cast<uint32_t>(Ms); }
    uint32_t Tick_Count() override { return Clock; }
    std::string Date_Text() override { return "01/02/2026"; }
    std::string Time_Text() override { return "10:20:30"; }
    void Message_Box(const std::string& Text) override { Boxes.push_back(Text); }
    bool Ask_Yes_No(const std::string& Text) override
    {
        Boxes.push_back(Text);
        if (Answers.empty()) return true;
        bool A = Answers.front();
        Answers.pop_front();
        return A;
    }
    void Show_Error(const std::string&, const std::string& Editor_Text) override
    {
        Errors.push_back(Editor_Text);
    }
    void Send_To_Editor(const std::string& Text) override { Editor.push_back(Text); }
    void Request_Terminate(int Code) override
    {
        if (Terminate_Code < 0) Terminate_Code = Code;
    }
    void Show_Main_Form() override {}
    void Set_Main_Form_Geometry(int32_t, int32_t, int32_t, int32_t) override {}
    void Set_Main_Form_Caption(const std::string&) override {}
    void Reset_Main_Canvas() override {}
    void Draw_Main_Text(int32_t, int32_t, const std::string&) override {}
    int32_t Main_Text_Width(const std::string& Text) override
    {
        return 6 * static_cast<int32_t>(Text.size());
    }
    void Echo_Print(const std::string& Text, bool Stay_On_Line) override
    {
        Printed += Text;
        if (!Stay_On_Line) Printed += "\n";
    }
    int32_t Screen_Width() override { return 1024; }
    int32_t Screen_Height() override { return 768; }
    std::string Clipboard_Text() override { return std::string(); }
};
