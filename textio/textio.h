// Text output: the print target, PRINT and the print routine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TForm1;

// Print position and line advance on canvas targets.
struct TPrint_State {
    int32_t Target = 0;            // object number of the print target; 0 is the main window
    int32_t Target_Kind = 0;       // its kind (FORM for the main window)
    double X = 0.0, Y = 0.0;       // position of the next text, pixels
    int32_t Line_Height = 7;       // fixed part of the line advance
    double Line_Spacing = 7.0;     // second part of the line advance
};

// The options and source of INPUT.
struct TInput_State {
    bool Mark = false;     // print "?" after the prompt (or alone)
    bool Redo = false;     // an empty answer asks again (keyboard only)
    bool Visible = true;   // typed characters are echoed on the print target
};

// Resets print state for a new run (main window, position 0, 0).
void Clear_Print(TForm1& F);
// Prints one finished text on the print target; a false Stay_On_Line ends the line.
void Imprime(TForm1& F, const std::string& Text, bool Stay_On_Line);
// PRINT with items: 29, 52.
void Execute_Print(TForm1& F);
// The items of a PRINT line as its statement cuts them: each item's text and whether it is a
// text item (otherwise numeric); Stay_On_Line after a trailing ";".
struct TPrint_Item {
    std::string Text;
    bool Is_Text = false;
};
std::vector<TPrint_Item> Print_Items(const std::string& Written_Line, bool& Stay_On_Line);
// PRINT alone: ends the line.
void Execute_Print_Empty(TForm1& F);

// --- Print targets ---------------------------------------------------------------------
void Execute_Print_Target_Is(TForm1& F);  // 46, 47, 51, 50
void Execute_Print_Locate(TForm1& F);     // 29
void Execute_Print_X_Locate(TForm1& F);   // 29
void Execute_Print_Y_Locate(TForm1& F);   // 29
void Execute_Print_Clear(TForm1& F);
void Execute_Cls(TForm1& F);              // 50

// --- Input, message boxes and modal forms ------------------------------------------------
// Resets the input options for a new run (mark off, redo off, visible on, keyboard source).
void Reset_Input(TForm1& F);
void Execute_Input(TForm1& F);            // 48, 28, 29, 52
void Execute_Input_Source_Is(TForm1& F);  // 46, 47, 51, 50
void Execute_Input_Mark_On(TForm1& F);
void Execute_Input_Mark_Off(TForm1& F);
void Execute_Input_Redo_On(TForm1& F);
void Execute_Input_Redo_Off(TForm1& F);
void Execute_Input_Visible_On(TForm1& F);
void Execute_Input_Visible_Off(TForm1& F);
void Execute_Message(TForm1& F);          // 52
void Execute_Show_Modal(TForm1& F);       // 46, 47, 51, 50
