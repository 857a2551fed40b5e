// Host and run control: source intake, the run sequence, the main loop and the statements
// that control the run as a whole.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct TForm1;

// --- Start-up and source intake --------------------------------------------------------
// Start-up of the interpreter state (tables, separator probe, language, random seed).
void Form_Create(TForm1& F);
// Splits program text into lines (CR LF, LF or CR end a line), decoded by
// Decode_Program_Text first.
std::vector<std::string> Split_Source_Text(const std::string& Bytes);
// Program text as the interpreter's 8-bit text: a leading byte order mark is dropped, each
// valid UTF-8 sequence becomes its Windows-1252 character ("?" when the code page lacks it),
// and every other byte is taken as the 8-bit character it already is.
std::string Decode_Program_Text(const std::string& Bytes);
// Converts UTF-8 to Windows-1252 ("?" for what it cannot hold); false when Bytes is not
// valid UTF-8.
bool Utf8_To_Cp1252(const std::string& Bytes, std::string& Out);
std::string Cp1252_To_Utf8(const std::string& Bytes);
// Takes a program text from the editor (WM_COPYDATA, dwData 40). Ignored while a source
// is being run or when Data_Kind is not 40.
void On_Source_Received(TForm1& F, uint32_t Data_Kind, const std::string& Bytes);
// Timer1 tick: starts Run_Program when a run was requested.
void Timer1_Timer(TForm1& F);

// --- Run sequence ----------------------------------------------------------------------
void Run_Program(TForm1& F);
void Init_Analyseur_De_Ligne(TForm1& F);
void Run_Lines(TForm1& F);
// Counts the statement about to run against F.Statement_Budget (1, plus the square of its
// length / 4096 for long lines); true, without counting, when the budget left cannot pay
// for it: the run then ends as after END. Always false without a budget (the fuzzer alone sets one).
bool Statement_Budget_Spent(TForm1& F);
// Handler of unhandled exceptions: its two message boxes; the run is abandoned.
void Gestion_Erreurs_Externes(TForm1& F, const std::string& Message);

// --- Run-control statements ------------------------------------------------------------
void Execute_End(TForm1& F);
void Execute_Stop(TForm1& F);       // 61
void Execute_Terminate(TForm1& F);
void Execute_Chain(TForm1& F);      // 52, 99
void Execute_Wait(TForm1& F);       // 29, 57
void Execute_Pause(TForm1& F);      // 29, 57
void Execute_Trace_On(TForm1& F);   // 52, 146
void Execute_Trace_Off(TForm1& F);  // 147

// --- Stopping from outside -------------------------------------------------------------
// The one piece of state a signal handler or the timeout thread may touch.
extern std::atomic<bool> Stop_Flag;
// Asks the running program to stop after its current statement (a termination signal, the
// --timeout limit); a long evaluation or preparation is cut short, and the statement it
// belongs to ends without a message. Safe to call from a signal handler or another thread.
void Request_Stop();
// True once a stop was requested; the run loop and the waiting statements test it.
inline bool Stop_Requested() { return Stop_Flag.load(std::memory_order_relaxed); }
