// Standard streams of headless runs: conversion between the interpreter's 8-bit texts
// and UTF-8, and the one-line dialog protocol.
#include "host/qt/console_io.h"

#include <cstdio>
#include <cstdlib>

#include "host/host.h"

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

void Write_Console_Output(const std::string& Text, bool Stay_On_Line)
{
    std::string Utf8 = Cp1252_To_Utf8(Text);
    if (!Stay_On_Line)
        Utf8 += '\n';
    std::fwrite(Utf8.data(), 1, Utf8.size(), stdout);
    std::fflush(stdout);
}

void Write_Console_Error(const std::string& Text)
{
    std::string Utf8 = Cp1252_To_Utf8(Flatten_Line_Breaks(Text));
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
