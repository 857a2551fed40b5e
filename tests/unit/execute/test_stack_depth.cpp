// The interpreter's own stack must not grow with the depth of a program: GOSUB, SUB and FNC
// recursion, nested blocks and deeply nested expressions are all kept in the interpreter's
// tables, so a hostile program meets the language's limits and errors, never a stack overflow.
// Each program runs at a shallow and at a deep nesting on a thread whose stack is painted
// beforehand; the deep run may not touch noticeably more of it than the shallow one.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>

#include <cstring>
#include <functional>
#include <string>

#include "expressions/expressions.h"
#include "support/test_form.h"

namespace {

constexpr size_t Thread_Stack = size_t(16) << 20;
constexpr unsigned char Paint = 0xA5;

void* Run_Work(void* Work)
{
    (*static_cast<std::function<void()>*>(Work))();
    return nullptr;
}

// Reads the raw stack of a finished thread, redzones included, so the address sanitizer must
// not check these reads.
__attribute__((no_sanitize("address"))) size_t Untouched_Bytes(const unsigned char* Stack)
{
    size_t N = 0;
    while (N < Thread_Stack && Stack[N] == Paint) ++N;
    return N;
}

// Bytes of stack Work used, measured from the deepest byte it wrote.
size_t Stack_Used_By(std::function<void()> Work)
{
    void* Memory = mmap(nullptr, Thread_Stack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Memory == MAP_FAILED) return SIZE_MAX;
    std::memset(Memory, Paint, Thread_Stack);
    pthread_attr_t Attributes;
    pthread_attr_init(&Attributes);
    pthread_attr_setstack(&Attributes, Memory, Thread_Stack);
    pthread_t Thread;
    const bool Started = pthread_create(&Thread, &Attributes, Run_Work, &Work) == 0;
    pthread_attr_destroy(&Attributes);
    if (Started) pthread_join(Thread, nullptr);
    const size_t Used = Started ? Thread_Stack - Untouched_Bytes(static_cast<unsigned char*>(Memory)) : SIZE_MAX;
    munmap(Memory, Thread_Stack);
    return Used;
}

std::string Repeat(const std::string& Text, int Times)
{
    std::string R;
    for (int I = 0; I < Times; ++I) R += Text;
    return R;
}

// Pattern once for each level, # replaced by the level: 1 to Times, or Times down to 1.
std::string Counted(const std::string& Pattern, int Times, bool Down = false)
{
    std::string R;
    for (int I = 1; I <= Times; ++I) {
        std::string Line = Pattern;
        for (size_t P = Line.find('#'); P != std::string::npos; P = Line.find('#'))
            Line.replace(P, 1, std::to_string(Down ? Times + 1 - I : I));
        R += Line;
    }
    return R;
}

struct TDepth_Case {
    const char* Name;
    std::function<std::string(int)> Program;  // the program at a nesting depth
    std::function<std::string(int)> Printed;  // what it prints
};

const TDepth_Case Depth_Cases[] = {
    {"GOSUB recursion",
     [](int N) {
         return "DIM D\nLABEL DOWN\nGOSUB DOWN\nPRINT D\nEND\nDOWN:\nD = D + 1\nIF D < " + std::to_string(N) +
                " THEN GOSUB DOWN\nRETURN\n";
     },
     [](int N) { return std::to_string(N) + "\n"; }},
    {"SUB recursion",
     [](int N) {
         return "LABEL MAIN\nGOTO MAIN\nSUB R(K%)\nIF K% < " + std::to_string(N) +
                "\nR(K% + 1)\nELSE\nPRINT K%\nEND_IF\nEND_SUB\nMAIN:\nR(1)\n";
     },
     [](int N) { return std::to_string(N) + "\n"; }},
    {"FNC recursion",
     [](int N) {
         return "DIM V\nLABEL MAIN\nGOTO MAIN\nFNC F(K)\nIF K < " + std::to_string(N) +
                "\nV = F(K + 1)\nRESULT V\nELSE\nRESULT K\nEND_IF\nEND_FNC\nMAIN:\nPRINT F(1)\n";
     },
     [](int N) { return std::to_string(N) + "\n"; }},
    {"nested FNC calls",
     [](int N) {
         return "LABEL MAIN\nGOTO MAIN\nFNC F(K)\nRESULT K + 1\nEND_FNC\nMAIN:\nPRINT " + Repeat("F(", N) + "0" +
                Repeat(")", N) + "\n";
     },
     [](int N) { return std::to_string(N) + "\n"; }},
    {"nested parentheses",
     [](int N) { return "PRINT " + Repeat("(", N) + "2" + Repeat(")", N) + "\n"; },
     [](int) { return std::string("2\n"); }},
    {"nested functions",
     [](int N) { return "PRINT " + Repeat("ABS(", N) + "0-3" + Repeat(")", N) + "\n"; },
     [](int) { return std::string("3\n"); }},
    {"nested text functions",
     [](int N) { return "PRINT " + Repeat("LEFT$(", N) + "\"xyz\"" + Repeat(", 2)", N) + "\n"; },
     [](int) { return std::string("xy\n"); }},
    {"nested indexes",
     [](int N) { return "DIM A(3)\nA(1) = 1\nPRINT " + Repeat("A(", N) + "1" + Repeat(")", N) + "\n"; },
     [](int) { return std::string("1\n"); }},
    {"long sum",
     [](int N) { return "PRINT 1" + Repeat(" + 1", N - 1) + "\n"; },
     [](int N) { return std::to_string(N) + "\n"; }},
    {"nested block IFs",
     [](int N) { return Repeat("IF 1 = 1\n", N) + "PRINT \"in\"\n" + Repeat("END_IF\n", N); },
     [](int) { return std::string("in\n"); }},
    {"nested WHILEs",
     [](int N) {
         return "DIM W(" + std::to_string(N) + ")\n" + Counted("WHILE W(#) < 1\nW(#) = 1\n", N) + "PRINT \"in\"\n" +
                Repeat("END_WHILE\n", N);
     },
     [](int) { return std::string("in\n"); }},
    {"nested FORs",
     [](int N) { return Counted("DIM I#\n", N) + Counted("FOR I# = 1 TO 1\n", N) + "PRINT \"in\"\n" + Counted("NEXT I#\n", N, true); },
     [](int) { return std::string("in\n"); }},
};

// A recursion of small frames, for checking that the gauge sees one.
__attribute__((noinline)) int Recurse(int Levels)
{
    volatile char Frame[64];
    Frame[0] = static_cast<char>(Levels);
    return Levels == 0 ? Frame[0] : Recurse(Levels - 1) + Frame[0];
}

TEST(Stack_Depth, Does_Not_Follow_Program_Depth)
{
    EXPECT_GT(Stack_Used_By([] { Recurse(1000); }), size_t(64 * 1024));
    constexpr int Shallow = 5, Deep = 900;
    for (bool Reference : {false, true}) {
        for (const TDepth_Case& Case : Depth_Cases) {
            SCOPED_TRACE(std::string(Case.Name) + (Reference ? " (literal engine)" : ""));
            size_t Used[2] = {0, 0};
            int Index = 0;
            for (int Depth : {Shallow, Deep}) {
                std::string Printed;
                std::vector<std::string> Errors;
                Used[Index++] = Stack_Used_By([&] {
                    Set_Reference_Mode(Reference);
                    TTest_Form T;
                    T.Run(Case.Program(Depth));
                    Set_Reference_Mode(false);
                    Printed = T.Platform.Printed;
                    Errors = T.Platform.Errors;
                });
                EXPECT_EQ(Printed, Case.Printed(Depth)) << "depth " << Depth;
                EXPECT_TRUE(Errors.empty()) << "depth " << Depth << ": " << (Errors.empty() ? "" : Errors[0]);
            }
            // 64 KiB is less than 80 bytes a level: no recursive call has frames that small,
            // least of all under the sanitizers.
            EXPECT_LT(Used[1], Used[0] + 64 * 1024) << "shallow " << Used[0] << " bytes, deep " << Used[1];
        }
    }
}

}  // namespace
