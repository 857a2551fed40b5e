// Standard input, output and error of headless runs: UTF-8 on the outside, 8-bit
// (Windows-1252) texts inside, and the one-line form every headless dialog takes.
#pragma once

#include <optional>
#include <string>

// Replaces each line break in Text (CR LF, LF CR, LF or CR) by one "|", so a message
// always fits on one output line.
std::string Flatten_Line_Breaks(const std::string& Text);

// Writes an 8-bit text to standard output as UTF-8, then a line feed unless Stay_On_Line.
// Texts wait in a block that goes out when full, after at most 50 ms, before anything goes
// to standard error or is read from standard input, and at the end (a terminal gets each
// text at once, and the first text of a run goes out at once); so standard output and error
// keep their relative order. A failed write asks the run to stop (Request_Stop), says so
// once on standard error unless the reader has gone (a closed pipe), and leaves its error
// number for Console_Output_Failure; nothing more is written to standard output after it.
void Write_Console_Output(const std::string& Text, bool Stay_On_Line);
// Writes a UTF-8 text and a line feed to standard output, as Write_Console_Output does.
void Write_Console_Utf8_Line(const std::string& Utf8);
// Sends out what waits in the block now, with the failure handling above.
void Flush_Console_Output();
// Sends it out when it has waited 50 ms: called while the program runs on or waits.
void Flush_Console_Output_If_Due();
// The error number of the first failed write to standard output, 0 while none failed.
int Console_Output_Failure();
// Writes an 8-bit text and a line feed to standard error as UTF-8 (line breaks flattened,
// other control characters shown as "?", so a message stays one readable line).
void Write_Console_Error(const std::string& Text);

// Text with each line break flattened and every other control character but TAB as "?".
std::string Printable_Message(const std::string& Text);

// Reads the next line of standard input (without its CR LF / LF), converted to 8-bit
// ("?" for characters outside the code page). Empty optional at end of input.
std::optional<std::string> Read_Console_Line();

// A dialog in a headless run: writes "[dialog] TEXT" to standard error and returns the next
// input line as the answer, or an empty optional when input has ended (the caller applies
// the dialog's default).
std::optional<std::string> Console_Dialog(const std::string& Text);
