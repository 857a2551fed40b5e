// Standard streams of headless runs: conversion between the interpreter's 8-bit texts
// and UTF-8, and the one-line dialog protocol.
#include "host/qt/console_io.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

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

// Standard output is written in blocks: a write call per PRINT would cost more than the
// PRINT itself. What waits in the block goes out when the block is full, when it has waited
// longer than Most_Delay_Ns, before anything is written to standard error or read from
// standard input, and at the end of the run. A terminal gets every text at once, and the
// first text goes out at once too: output that cannot be written at all stops the run at
// its first PRINT.
constexpr int64_t Most_Delay_Ns = 50'000'000;
constexpr size_t Block_Size = 64 << 10;

struct TOutput_Block {
    bool Ready = false;
    bool Terminal = false;
    bool Tried = false;  // the first text has been sent out
    int64_t Waiting_Since = -1;  // coarse clock of the first byte waiting; -1: none
};

TOutput_Block Block;

int64_t Coarse_Now()
{
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &Now);
    return static_cast<int64_t>(Now.tv_sec) * 1000000000 + Now.tv_nsec;
}

void Prepare_Block()
{
    if (Block.Ready)
        return;
    Block.Ready = true;
    Block.Terminal = isatty(fileno(stdout)) != 0;
    if (!Block.Terminal)
        std::setvbuf(stdout, nullptr, _IOFBF, Block_Size);
}

// A failed write asks the run to stop and is said once on standard error, unless the reader
// went away (a closed pipe ends the run quietly, as with other tools); nothing is written
// after it.
void Note_Output_Failure()
{
    const int Error = errno != 0 ? errno : EIO;
    Output_Failure.store(Error);
    Request_Stop();
    if (Error != EPIPE)
        std::fprintf(stderr, "velmora: cannot write standard output: %s\n",
                     std::strerror(Error));
}

void Write_Standard_Output(const char* Bytes, size_t Size, bool Line_Feed)
{
    if (Output_Failure.load() != 0)
        return;
    Prepare_Block();
    errno = 0;
    bool Written = std::fwrite(Bytes, 1, Size, stdout) == Size;
    if (Written && Line_Feed)
        Written = std::fputc('\n', stdout) != EOF;
    if (!Written) {
        Note_Output_Failure();
        return;
    }
    if (Block.Terminal || !Block.Tried) {
        Block.Tried = true;
        Flush_Console_Output();
        return;
    }
    const int64_t Now = Coarse_Now();
    if (Block.Waiting_Since < 0)
        Block.Waiting_Since = Now;
    else if (Now - Block.Waiting_Since >= Most_Delay_Ns)
        Flush_Console_Output();
}

}  // namespace

void Flush_Console_Output()
{
    Block.Waiting_Since = -1;
    if (Output_Failure.load() != 0)
        return;
    errno = 0;
    // A flush elsewhere (before a child program starts) may have failed: its error shows here.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
        Note_Output_Failure();
}

void Flush_Console_Output_If_Due()
{
    if (Block.Waiting_Since >= 0 && Coarse_Now() - Block.Waiting_Since >= Most_Delay_Ns)
        Flush_Console_Output();
}

void Write_Console_Output(const std::string& Text, bool Stay_On_Line)
{
    // ASCII, as most printed text is, is its own UTF-8.
    if (Is_Ascii(Text)) {
        Write_Standard_Output(Text.data(), Text.size(), !Stay_On_Line);
        return;
    }
    const std::string Utf8 = Cp1252_To_Utf8(Text);
    Write_Standard_Output(Utf8.data(), Utf8.size(), !Stay_On_Line);
}

void Write_Console_Utf8_Line(const std::string& Utf8)
{
    Write_Standard_Output(Utf8.data(), Utf8.size(), true);
}

int Console_Output_Failure() { return Output_Failure.load(); }

void Write_Console_Error(const std::string& Text)
{
    std::string Utf8 = Cp1252_To_Utf8(Printable_Message(Text));
    Utf8 += '\n';
    // Whatever the program printed before this message must appear before it.
    Flush_Console_Output();
    std::fwrite(Utf8.data(), 1, Utf8.size(), stderr);
    std::fflush(stderr);
}

std::optional<std::string> Read_Console_Line()
{
    // A prompt printed before the read is seen before the answer is awaited.
    Flush_Console_Output();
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
