// Standard streams of headless runs: conversion between the interpreter's 8-bit texts
// and UTF-8, and the one-line dialog protocol.
#include "host/qt/console_io.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/host.h"
#include "state/state.h"

std::string Flatten_Line_Breaks(const std::string& Text)
{
    std::string Out;
    Out.reserve(Text.size());
    for (size_t I = 0; I < Text.size(); ++I) {
        char C = Text[I];
        if (C != '\r' && C != '\n') {
            Out += C;
            continue;
        }
        // A break is one character or a CR LF / LF CR pair; "\n\n" stays two breaks.
        if (I + 1 < Text.size()) {
            char Next = Text[I + 1];
            if ((Next == '\r' || Next == '\n') && Next != C)
                ++I;
        }
        Out += '|';
    }
    return Out;
}

namespace {

std::atomic<int> Output_Failure{0};

}  // namespace

std::string Printable_Message(const std::string& Text)
{
    std::string Out = Flatten_Line_Breaks(Text);
    for (char& C : Out) {
        const unsigned char B = static_cast<unsigned char>(C);
        if ((B < 0x20 && C != '\t') || B == 0x7F)
            C = '?';
    }
    return Out;
}

namespace {

// Writes bytes to standard output at once. A failed write asks the run to stop and is said
// once on standard error, unless the reader went away (a closed pipe ends the run quietly,
// as with other tools); nothing is written after it.
void Write_Standard_Output(const std::string& Bytes)
{
    if (Output_Failure.load() != 0)
        return;
    errno = 0;
    const size_t Written = std::fwrite(Bytes.data(), 1, Bytes.size(), stdout);
    if (std::fflush(stdout) == 0 && Written == Bytes.size())
        return;
    const int Error = errno != 0 ? errno : EIO;
    Output_Failure.store(Error);
    Request_Stop();
    if (Error != EPIPE)
        std::fprintf(stderr, "velmora: cannot write standard output: %s\n",
                     std::strerror(Error));
}

}  // namespace

void Write_Console_Output(const std::string& Text, bool Stay_On_Line)
{
    Write_Standard_Output(Cp1252_To_Utf8(Text) + (Stay_On_Line ? "" : "\n"));
}

void Write_Console_Utf8_Line(const std::string& Utf8) { Write_Standard_Output(Utf8 + "\n"); }

int Console_Output_Failure() { return Output_Failure.load(); }

void Write_Console_Error(const std::string& Text)
{
    std::string Utf8 = Cp1252_To_Utf8(Printable_Message(Text));
    Utf8 += '\n';
    // Whatever the program printed before this message must appear before it.
    std::fflush(stdout);
    std::fwrite(Utf8.data(), 1, Utf8.size(), stderr);
    std::fflush(stderr);
}

std::optional<std::string> Read_Console_Line()
{
    char* Buffer = nullptr;
    size_t Capacity = 0;
    ssize_t Length = getline(&Buffer, &Capacity, stdin);
    if (Length < 0) {
        std::free(Buffer);
        return std::nullopt;
    }
    std::string Line(Buffer, static_cast<size_t>(Length));
    std::free(Buffer);
    while (!Line.empty() && (Line.back() == '\n' || Line.back() == '\r'))
        Line.pop_back();
    std::string Text;
    // Input that is not UTF-8 is taken as already being 8-bit text.
    if (!Utf8_To_Cp1252(Line, Text))
        Text = Line;
    return Text;
}

std::optional<std::string> Console_Dialog(const std::string& Text)
{
    Write_Console_Error("[dialog] " + Text);
    return Read_Console_Line();
}
