// Text output: the print target, PRINT and the print routine.
#pragma once

#include <cstdint>
#include <string>

struct TForm1;

// Print position and line advance on canvas targets.
struct TPrint_State {
    int32_t Target = 0;            // object number of the print target; 0 is the main window
    int32_t Target_Kind = 0;       // its kind (FORM for the main window)
    double X = 0.0, Y = 0.0;       // position of the next text, pixels
    int32_t Line_Height = 7;       // fixed part of the line advance
    double Line_Spacing = 7.0;     // second part of the line advance
};

// Resets print state for a new run (main window, position 0, 0).
void Clear_Print(TForm1& F);
// Prints one finished text on the print target; a false Stay_On_Line ends the line.
void Imprime(TForm1& F, const std::string& Text, bool Stay_On_Line);
// PRINT with items: 29, 52.
void Execute_Print(TForm1& F);
// PRINT alone: ends the line.
void Execute_Print_Empty(TForm1& F);
