// Errors: the bilingual catalogue, reporting, the error trap and the trace file.
#pragma once

#include <cstdint>
#include <string>

struct TForm1;

// One row of a catalogue. Texts are Windows-1252 bytes.
struct TError_Text {
    int32_t Number;
    const char* English;
    const char* French;
    bool Detail;  // the text is followed directly by Expression_Error_Text
};

// --- Catalogue -------------------------------------------------------------------------
// Row of run-time error N, or nullptr when the catalogue has no such number.
const TError_Text* Find_Run_Time_Error(int32_t N);
// Row of structure error N, or nullptr.
const TError_Text* Find_Structure_Error(int32_t N);
// Both tables, for checks that they stay complete and in step.
const TError_Text* Run_Time_Errors(int32_t& Count);
const TError_Text* Structure_Errors(int32_t& Count);
// Picks the English or French text of a pair by F.Error_Language.
const char* Localized(const TForm1& F, const char* English, const char* French);

// --- Reporting -------------------------------------------------------------------------
// Reports run-time error N: sets Error_Message, writes the trace, then jumps to the trap label
// or shows the error, raises Error_Flag and asks the application to end. Always true.
bool Report_Error(TForm1& F, int32_t N);
// Reports structure error N (line "-1", no trace line). Always true.
bool Report_Structure_Error(TForm1& F, int32_t N);
// Reports structure error N as if no trap were set: for limits no trap label can help with.
// Always true.
bool Report_Untrappable_Structure_Error(TForm1& F, int32_t N);

// --- Trace -----------------------------------------------------------------------------
// Writes one trace line (date + "|" + time + Text) when the trace is on.
void Write_Trace(TForm1& F, const std::string& Text);
// Writes the closing line and closes the trace file (trace off afterwards).
void Close_Trace(TForm1& F, const std::string& Closing_Text);

// --- Statements ------------------------------------------------------------------------
void Execute_On_Error_Goto(TForm1& F);  // 56
void Execute_Off_Error_Goto(TForm1& F);
void Execute_Error_English(TForm1& F);
void Execute_Error_French(TForm1& F);
