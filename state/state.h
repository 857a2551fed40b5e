// The ground every folder stands on, beside the state owner (state/form1.h) and the platform
// interfaces: the stop request, and the conversions between the interpreter's 8-bit
// (Windows-1252) texts and UTF-8.
#pragma once

#include <atomic>
#include <string>
#include <vector>

// --- Program text ----------------------------------------------------------------------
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
// True when every byte is below 0x80: such a text is its own UTF-8 (and Latin-1).
bool Is_Ascii(const std::string& Text);

// --- Stopping from outside -------------------------------------------------------------
// The one piece of state a signal handler or the timeout thread may touch.
extern std::atomic<bool> Stop_Flag;
// Asks the running program to stop after its current statement (a termination signal, the
// --timeout limit); a long evaluation or preparation is cut short, and the statement it
// belongs to ends without a message. Safe to call from a signal handler or another thread.
void Request_Stop();
// True once a stop was requested; the run loop and the waiting statements test it.
inline bool Stop_Requested() { return Stop_Flag.load(std::memory_order_relaxed); }
