// THost_Platform for the Qt application: the real main window, message boxes and clock in
// a windowed run, and standard input, output and error for the dialogs of a headless run.
#pragma once

#include <optional>

#include "state/host_platform.h"
#include "host/qt/editor_link.h"
#include "host/qt/main_window.h"
#include "events/qt/key_state.h"

struct TForm1;

class TQt_Platform : public THost_Platform {
public:
    // Creates the main window (hidden, with its first caption and geometry). A QApplication
    // must exist already.
    TQt_Platform(TForm1& Form, bool Headless);

    TMain_Window& Main_Window() { return Window; }
    // Texts for the editor go through Link once it is set; before that they are dropped.
    void Set_Editor_Link(TEditor_Link* Link) { Editor_Link = Link; }
    bool Is_Headless() const { return Headless; }
    bool Console_Keyboard() override { return Headless; }
    int32_t Highest_Key_Down() override { return Keys.Highest_Down(); }
    bool Read_Console_Input(std::string& Line) override;
    // The code of the first termination request, if any was made.
    std::optional<int> Terminate_Code() const { return Exit_Code; }

    void Process_Messages() override;
    void Sleep_Ms(int32_t Ms) override;
    uint32_t Tick_Count() override;
    std::string Date_Text() override;
    std::string Time_Text() override;

    void Message_Box(const std::string& Text) override;
    bool Ask_Yes_No(const std::string& Text) override;
    int Message_Dialog(TMessage_Kind Kind, const std::string& Text, bool Yes_No) override;
    bool Input_Query(const std::string& Caption, const std::string& Prompt,
                     std::string& Value) override;
    void Show_Error(const std::string& Box_Text, const std::string& Editor_Text) override;
    bool File_Dialog(const TFile_Dialog_Request& Request, std::string& Chosen) override;
    void Send_To_Editor(const std::string& Text) override;
    void Request_Terminate(int Exit_Code) override;

    void Show_Main_Form() override;
    void Set_Main_Form_Geometry(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override;
    void Set_Main_Form_Caption(const std::string& Caption) override;
    void Reset_Main_Canvas() override;
    void Draw_Main_Text(int32_t X, int32_t Y, const std::string& Text) override;
    int32_t Main_Text_Width(const std::string& Text) override;
    void Echo_Print(const std::string& Text, bool Stay_On_Line) override;

    int32_t Screen_Width() override;
    int32_t Screen_Height() override;
    std::string Clipboard_Text() override;
    bool Bundled_File(const std::string& Name, std::string& Bytes) override;

private:
    TForm1& F;
    const bool Headless;
    TMain_Window Window;
    TKey_State Keys;
    TEditor_Link* Editor_Link = nullptr;
    std::optional<int> Exit_Code;
};
