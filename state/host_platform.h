// The window, dialogs, clock and editor link as the core sees them. The Qt side implements
// this for the real window and for headless runs; unit tests use a fake.
#pragma once

#include <cstdint>
#include <string>

// The kinds of message box a program can show; each has its own icon.
enum class TMessage_Kind { Confirmation, Error, Information, Warning };

// What a file dialog shows: its kind, the file name it proposes, the folder it opens in and
// its file-type filter ("description|pattern|description|pattern...", patterns separated by
// ";"); empty texts leave the platform's defaults.
struct TFile_Dialog_Request {
    bool Save = false;     // a save dialog, an open dialog otherwise
    bool Picture = false;  // the picture dialogs, which preview the chosen image
    std::string File_Name;
    std::string Directory;
    std::string Filter;
};

// Every text crossing this interface is an 8-bit (Windows-1252) byte string.
struct THost_Platform {
    virtual ~THost_Platform() = default;

    // Lets the application handle pending window messages (events may run nested).
    virtual void Process_Messages() = 0;
    // Blocks for Ms milliseconds without handling messages.
    virtual void Sleep_Ms(int32_t Ms) = 0;
    // Milliseconds since the system started, wrapping at 32 bits.
    virtual uint32_t Tick_Count() = 0;
    // Current local date and time as "DD/MM/YYYY" and "HH:MM:SS" (trace lines, DATE$, TIME$).
    virtual std::string Date_Text() = 0;
    virtual std::string Time_Text() = 0;

    // Message box with one OK button (information style).
    virtual void Message_Box(const std::string& Text) = 0;
    // Warning box with Yes and No; returns true for Yes.
    virtual bool Ask_Yes_No(const std::string& Text) = 0;
    // Message box of the given kind (its icon) with an OK button, or with Yes and No buttons
    // when Yes_No. Returns 1 for OK or Yes, 2 for No, 0 when the box was closed otherwise.
    virtual int Message_Dialog(TMessage_Kind Kind, const std::string& Text, bool Yes_No) = 0;
    // Input box titled Caption with Prompt above an edit field that starts with Value.
    // True when confirmed, with the typed text in Value; false when cancelled (Value kept).
    virtual bool Input_Query(const std::string& Caption, const std::string& Prompt,
                             std::string& Value) = 0;
    // Shows an untrapped error. Box_Text is what a message box shows; Editor_Text is the
    // "LINE/(N) MESSAGE" form that headless runs write to standard error.
    virtual void Show_Error(const std::string& Box_Text, const std::string& Editor_Text) = 0;
    // Delivers one text to the connected editor; dropped when none is connected.
    virtual void Send_To_Editor(const std::string& Text) = 0;
    // Asks the application to end once control is back in its message loop.
    virtual void Request_Terminate(int Exit_Code) = 0;

    // The main window (object 0).
    virtual void Show_Main_Form() = 0;
    virtual void Set_Main_Form_Geometry(int32_t Left, int32_t Top, int32_t Width, int32_t Height) = 0;
    virtual void Set_Main_Form_Caption(const std::string& Caption) = 0;
    // Resets the main form's canvas: button-face brush, solid black pen of width 1, and wipes
    // what was drawn on it.
    virtual void Reset_Main_Canvas() = 0;
    // Draws Text at (X, Y) on the main window's canvas with its font and brush.
    virtual void Draw_Main_Text(int32_t X, int32_t Y, const std::string& Text) = 0;
    // Width in pixels of Text in the main window's canvas font.
    virtual int32_t Main_Text_Width(const std::string& Text) = 0;
    // Copy of a printed text for headless runs (written to standard output there).
    virtual void Echo_Print(const std::string& Text, bool Stay_On_Line) = 0;
    // Keyboard input of a headless run: true when INPUT from the keyboard reads lines of
    // standard input instead of keys typed on the main window.
    virtual bool Console_Keyboard() = 0;
    // The next line of standard input (8-bit), or false once input has ended.
    virtual bool Read_Console_Input(std::string& Line) = 0;

    virtual int32_t Screen_Width() = 0;
    virtual int32_t Screen_Height() = 0;
    virtual std::string Clipboard_Text() = 0;
    // The bytes of the data file Name when the running program carries a copy of it (a
    // bundle's resource named like the file without its folders, in upper case); false when
    // it carries none, and the file itself is to be read.
    virtual bool Bundled_File(const std::string& Name, std::string& Bytes)
    {
        (void)Name;
        (void)Bytes;
        return false;
    }
    // Shows the file dialog of Request; true with the chosen file's full name in Chosen, false
    // when the person cancels. A platform without dialogs cancels every one.
    virtual bool File_Dialog(const TFile_Dialog_Request& Request, std::string& Chosen)
    {
        (void)Request;
        (void)Chosen;
        return false;
    }
    // The highest virtual key code (mouse buttons included) the person holds down now, 0
    // when none; a platform without a keyboard has none down.
    virtual int32_t Highest_Key_Down() { return 0; }
};
