// A platform for unit tests: records what the core shows and draws, answers dialogs from a
// script and keeps a fake clock that only sleeping advances.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/host_platform.h"

struct TFake_Platform : THost_Platform {
    std::vector<std::string> Boxes;       // texts of message boxes and questions, in order
    std::vector<std::string> Errors;      // editor texts of shown errors
    std::vector<std::string> Editor;      // texts sent to the editor
    std::string Printed;                  // echo of printed texts, lines ended by "\n"
    std::deque<bool> Answers;             // Yes/No answers; Yes when empty
    std::vector<TMessage_Kind> Dialog_Kinds;  // kind of each Message_Dialog, in order
    std::vector<bool> Dialog_Yes_No;      // whether each Message_Dialog had Yes and No
    std::deque<int> Dialog_Answers;       // Message_Dialog results (1, 2, 0); 1 when empty
    std::vector<std::string> Queries;     // "CAPTION|PROMPT|DEFAULT" of each input box
    std::deque<std::optional<std::string>> Typed;  // input box answers; empty one = cancel;
                                                   // the default is confirmed when none left
    uint32_t Clock = 1000;                // fake milliseconds
    int Terminate_Code = -1;              // first termination request, -1 none

    // Stands in for the widgets while a statement lets messages through: a test raises its
    // events here. Messages counts the calls.
    std::function<void(int Messages)> On_Messages;
    int Messages = 0;

    void Process_Messages() override
    {
        ++Messages;
        if (On_Messages) On_Messages(Messages);
    }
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
    int Message_Dialog(TMessage_Kind Kind, const std::string& Text, bool Yes_No) override
    {
        Boxes.push_back(Text);
        Dialog_Kinds.push_back(Kind);
        Dialog_Yes_No.push_back(Yes_No);
        if (Dialog_Answers.empty()) return 1;
        int A = Dialog_Answers.front();
        Dialog_Answers.pop_front();
        return A;
    }
    bool Input_Query(const std::string& Caption, const std::string& Prompt,
                     std::string& Value) override
    {
        Queries.push_back(Caption + "|" + Prompt + "|" + Value);
        if (Typed.empty()) return true;
        std::optional<std::string> A = Typed.front();
        Typed.pop_front();
        if (!A) return false;
        Value = *A;
        return true;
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
    std::deque<std::string> Console_Lines;  // lines of standard input for INPUT
    bool Keyboard_From_Console = true;      // false: INPUT waits for keys typed on the main window
    bool Console_Keyboard() override { return Keyboard_From_Console; }
    bool Read_Console_Input(std::string& Line) override
    {
        if (Console_Lines.empty()) return false;
        Line = Console_Lines.front();
        Console_Lines.pop_front();
        return true;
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
