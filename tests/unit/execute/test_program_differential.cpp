// Whole programs through the default path (compiled lines, fast evaluation) against the
// literal engine: random loops of assignments, IF blocks, one-line IFs, WHILE and REPEAT
// loops, SELECT, the EXIT statements, GOSUB, SUB calls, FNC calls (recursive ones too), READ
// with RESTORE, PRINT and text files written and read back over variables of every kind must
// print the same, report the same errors and leave the same variables. The loops run each line
// often enough to be compiled, and the values change from pass to pass, so compiled lines meet
// errors and hand over mid-run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <random>
#include <string>

#include "expressions/expressions.h"
#include "expressions/fast_engine.h"
#include "support/test_form.h"
#include "values/values.h"

namespace {

class TProgram_Generator {
public:
    explicit TProgram_Generator(uint64_t Seed) : Random(Seed) {}

    std::string Program()
    {
        std::string P =
            "DIM A, B, C, N%, K, J0, J1, J2, S$, T$, R(5), I%(3), M$(2)\n"
            "LABEL ADD_ONE, NUMBERS, TEXTS\n"
            "A = 2.5\nB = 0 - 3\nC = 1/3\nN% = 7\nS$ = \"ab\"\nT$ = \"x\"\n"
            "FILE_OPEN_WRITE 1, \"" + File_Name() + "\"\n"
            "FOR K = 1 TO 5\n";
        int Count = 3 + Pick(6);
        for (int I = 0; I < Count; ++I) P += Statement(0);
        // What the loop wrote is read back line by line and printed.
        P += "NEXT K\n"
             "FILE_CLOSE 1\nFILE_OPEN_READ 1, \"" + File_Name() + "\"\n"
             "WHILE FILE_EOF(1) = 0\nFILE_READLN 1, M$(" + (Pick(2) ? "1" : "2") + ")\nPRINT M$(1); M$(2)\nEND_WHILE\n"
             "FILE_CLOSE 1\n"
             "PRINT A; \" \"; B; \" \"; C; \" \"; N%; \" \"; S$; \" \"; T$; \" \"; R(1); \" \"; I%(2); \" \"; M$(1)\n"
             "END\n"
             "ADD_ONE:\nC = C + 1\nRETURN\n"
             "SUB TWICE(P, Q$)\nB = B + P * 2\nT$ = LEFT$(Q$ + T$, 12)\nEND_SUB\n"
             "FNC SQ(P)\nDIM_LOCAL W, V%(2)\nW = P * P\nV%(1) = 1\nRESULT W - C + V%(1)\nEND_FNC\n"
             "FNC CAP(P)\nIF P > 50\nRESULT 50\nEXIT_FNC\nEND_IF\nRESULT P + 1\nEND_FNC\n"
             "FNC TAG$(Q$)\nRESULT LEFT$(Q$ + \"!\", 6)\nEND_FNC\n"
             "FNC DOWN%(P)\nIF P < 1\nRESULT 0\nELSE\nRESULT DOWN%(P - 1) + 2\nEND_IF\nEND_FNC\n"
             "NUMBERS:\nDATA 4, 2.5, 1/3, 1E3\nDATA 0.1, 7\nTEXTS:\nDATA \"x y\", \"ab\", 12\n";
        return P;
    }

    // The scratch file the programs write and read, one per test process.
    static std::string File_Name()
    {
        static const std::string Name =
            (std::filesystem::temp_directory_path() / ("velmora_differential_" + std::to_string(getpid()) + ".txt")).string();
        return Name;
    }

private:
    std::mt19937_64 Random;

    int Pick(int N) { return static_cast<int>(Random() % static_cast<uint64_t>(N)); }

    template <size_t N> const char* One_Of(const char* const (&List)[N]) { return List[Pick(static_cast<int>(N))]; }

    std::string Number(int Depth = 0)
    {
        static const char* const Atoms[] = {"A", "B", "C", "N%", "K", "1", "2", "0.5", "3.25", "1000", "7",
                                            "R(K)", "I%(2)", "LEN(S$)", "0.1", "1E15", "-2", "2.50", "1E3"};
        static const char* const Operators[] = {" + ", " - ", " * ", " / ", "+", "-"};
        switch (Depth > 2 ? 0 : Pick(6)) {
        case 0: case 1: return One_Of(Atoms);
        case 2: return Number(Depth + 1) + One_Of(Operators) + Number(Depth + 1);
        case 3: return "(" + Number(Depth + 1) + ")";
        case 4: return std::string(Pick(2) ? "INT(" : "ABS(") + Number(Depth + 1) + ")";
        default: return "R(" + Position() + ")";
        }
    }

    std::string Text(int Depth = 0)
    {
        static const char* const Atoms[] = {"S$", "T$", "\"q\"", "M$(1)", "\"\"", "STR$(K)"};
        switch (Depth > 1 ? 0 : Pick(4)) {
        case 0: return One_Of(Atoms);
        case 1: return Text(Depth + 1) + " + " + Text(Depth + 1);
        case 2: return "MID$(" + Text(Depth + 1) + ", " + Position() + ", 2)";
        default: return "LEFT$(" + Text(Depth + 1) + ", " + Position() + ")";
        }
    }

    // Mostly a valid position, sometimes any number (which may fail the function).
    std::string Position() { return Pick(6) == 0 ? Number(2) : Pick(2) ? "K" : "INT(ABS(N%) / 2)"; }

    std::string Condition()
    {
        static const char* const Comparisons[] = {" = ", " < ", " > ", " <> ", " >= "};
        switch (Pick(4)) {
        case 0: return Number(1) + One_Of(Comparisons) + Number(1);
        case 1: return Text(1) + (Pick(2) ? " = " : " <> ") + Text(1);
        case 2: return Number(2) + " > " + Number(2) + (Pick(2) ? " AND " : " OR ") + "K < 3";
        default: return "NOT (" + Number(2) + " = " + Number(2) + ")";
        }
    }

    std::string Statement(int Depth)
    {
        static const char* const Numeric_Targets[] = {"A", "B", "C", "N%", "R(K)", "I%(INT(K / 2))", "R(N% - 5)"};
        static const char* const Text_Targets[] = {"S$", "T$", "M$(INT(K / 3))"};
        // READ cuts an index at its first ")": mostly targets it reads into, one it refuses.
        static const char* const Read_Targets[] = {"A", "C", "N%", "R(K)", "R(N% - 5)", "I%(K - 2)", "I%(INT(K / 2))"};
        switch (Depth > 1 ? Pick(3) : Pick(17)) {
        case 0: case 1: return std::string(One_Of(Numeric_Targets)) + " = " + Number() + "\n";
        case 2: return std::string(One_Of(Text_Targets)) + " = LEFT$(" + Text() + ", 10)\n";
        case 3: return "IF " + Condition() + " THEN " + One_Of(Numeric_Targets) + " = " + Number() + "\n";
        case 4: return "IF " + Condition() + "\n" + Statement(Depth + 1) + "ELSE\n" + Statement(Depth + 1) + "END_IF\n";
        case 5: {
            // Each nesting level counts with its own variable, so every loop ends.
            const std::string J = "J" + std::to_string(Depth);
            return J + " = 0\nWHILE " + J + " < 3 AND (" + Condition() + ")\n" + J + " = " + J + " + 1\n" +
                   Statement(Depth + 1) + "END_WHILE\n";
        }
        case 6: return "GOSUB ADD_ONE\n";
        case 7: return "TWICE(" + Number(1) + ", " + Text(1) + ")\n";
        // User functions inside expressions: call lines, RESULT, EXIT_FNC and recursion.
        case 9: return std::string(One_Of(Numeric_Targets)) + " = SQ(" + Number(1) + ") + CAP( SQ(" + Number(2) + "))\n";
        case 10: return std::string(One_Of(Text_Targets)) + " = TAG$(" + Text(1) + ") + STR$( DOWN%(" + (Pick(2) ? "K" : "K + 2") + "))\n";
        case 11: {
            std::string S = "SELECT " + Number(1) + "\n";
            for (const char* Value : {"1", "7", "0", "3", "-2"})
                if (Pick(3) != 0) S += std::string("CASE ") + Value + "\n" + Statement(Depth + 1);
            return S + "END_SELECT\n";
        }
        case 12: {
            // Each nesting level counts with its own variable, so every loop ends.
            const std::string J = "J" + std::to_string(Depth);
            return J + " = 0\nREPEAT\n" + J + " = " + J + " + 1\nIF " + Condition() + "\nEXIT_REPEAT\nEND_IF\n" +
                   Statement(Depth + 1) + "UNTIL " + J + " > 2 OR (" + Condition() + ")\n";
        }
        // DATA read from the start, from a label, across lines, and a text into a number.
        case 14:
            return std::string(Pick(2) ? "RESTORE\n" : "RESTORE_LABEL NUMBERS\n") + "READ " + One_Of(Read_Targets) +
                   "\nREAD " + One_Of(Read_Targets) + "\n";
        case 15:
            return std::string(Pick(8) ? "RESTORE_LABEL TEXTS\n" : "") + "READ " + One_Of(Text_Targets) + "\nREAD " +
                   One_Of(Text_Targets) + "\n";
        case 13: {
            const std::string J = "J" + std::to_string(Depth);
            return "FOR " + J + " = 1 TO 3\n" + Statement(Depth + 1) + "IF " + Condition() + "\nEXIT_FOR\nEND_IF\nNEXT " + J +
                   "\n" + J + " = 0\nWHILE " + J + " < 3\n" + J + " = " + J + " + 1\nIF " + Condition() +
                   "\nEXIT_WHILE\nEND_IF\nEND_WHILE\n";
        }
        case 16: return std::string(Pick(2) ? "FILE_WRITELN 1, " : "FILE_WRITE 1, ") + Text() + "\n";
        default: {
            // Items of both kinds, after ";" or ","; a trailing ";" keeps the line open.
            std::string S = "PRINT " + Number();
            if (Pick(2)) S += std::string(Pick(2) ? "; " : ", ") + Text();
            if (Pick(3) == 0) S += ";";
            return S + "\n";
        }
        }
    }
};

struct TRun_Result {
    std::string Printed;
    std::vector<std::string> Errors, Boxes;
};

TRun_Result Run_Program_Text(const std::string& Source, bool Reference)
{
    Set_Reference_Mode(Reference);
    TTest_Form T;
    T.Run(Source);
    Set_Reference_Mode(false);
    return TRun_Result{T.Platform.Printed, T.Platform.Errors, T.Platform.Boxes};
}

uint64_t Seed()
{
    const char* Text = std::getenv("VELMORA_DIFFERENTIAL_SEED");
    return Text ? std::strtoull(Text, nullptr, 10) : 20261212;
}

int Programs()
{
    const char* Text = std::getenv("VELMORA_DIFFERENTIAL_CASES");
    return Text ? std::atoi(Text) / 10 : 2000;
}

void Check_Programs(uint64_t Generator_Seed, int Count)
{
    TProgram_Generator Generator(Generator_Seed);
    int Finished = 0;
    for (int I = 0; I < Count; ++I) {
        const std::string Source = Generator.Program();
        TRun_Result Literal = Run_Program_Text(Source, true);
        TRun_Result Default = Run_Program_Text(Source, false);
        ASSERT_EQ(Literal.Printed, Default.Printed) << Source;
        ASSERT_EQ(Literal.Errors, Default.Errors) << Source;
        ASSERT_EQ(Literal.Boxes, Default.Boxes) << Source;
        if (Literal.Errors.empty() && Literal.Boxes.empty()) {
            ++Finished;
            ASSERT_NE(Literal.Printed.find('\n'), std::string::npos) << Source;  // the final PRINT
        }
    }
    // Most programs must run to their end, or the loops would compile little.
    EXPECT_GT(Finished, Count / 4);
    std::filesystem::remove(TProgram_Generator::File_Name());
}

TEST(Differential, Programs_Run_The_Same_Both_Ways) { Check_Programs(Seed() + 3, Programs()); }

// The same with every token list reduced on the pattern index, plans and replays included.
TEST(Differential, Programs_Run_The_Same_With_Indexed_Reduction)
{
    size_t Threshold = Set_Long_Reduction_Threshold(0);
    Check_Programs(Seed() + 7, Programs() / 2);
    Set_Long_Reduction_Threshold(Threshold);
}

}  // namespace

namespace {

// A process that runs program after program (an editor link, CHAIN) keeps the scanned texts
// of the current run only.
TEST(Scan_Cache, Holds_The_Texts_Of_One_Run)
{
    TTest_Form T;
    std::string Source = "DIM I, X\nFOR I = 1 TO 3\n";
    for (int K = 0; K < 50; ++K) Source += "X = X + I * " + std::to_string(K) + "\n";
    Source += "NEXT I\nEND\n";
    T.Run(Source);
    const size_t One_Run = Cached_Scans();
    EXPECT_GE(One_Run, 50u);  // the 50 right-hand sides (plain numbers are never scanned)
    T.Run("DIM Y\nY = 2 + 3\nEND\n");
    EXPECT_LT(Cached_Scans(), 5u);
    T.Run(Source);
    EXPECT_EQ(Cached_Scans(), One_Run);
}

// A short text is kept from its second scan on, a text of 1 KB or more from its first: the
// lines of a long program that run once keep no scans, a long expression is scanned once.
TEST(Scan_Cache, Keeps_Short_Texts_Seen_Twice_And_Long_Ones_At_Once)
{
    TTest_Form T;
    T.Run("DIM X\nX = 1\nEND\n");
    Forget_Scans();
    Fast_Evaluate_Numeric(T.F, "X + 1");
    EXPECT_EQ(Cached_Scans(), 0u);
    Fast_Evaluate_Numeric(T.F, "X + 1");
    EXPECT_EQ(Cached_Scans(), 1u);
    std::string Long = "X";
    while (Long.size() < 1024) Long += " + 1";
    EXPECT_EQ(Fast_Evaluate_Numeric(T.F, Long), 1 + (Long.size() - 1) / 4);
    EXPECT_EQ(Cached_Scans(), 2u);
    std::string Almost = "X";
    while (Almost.size() + 4 < 1024) Almost += " + 2";
    Fast_Evaluate_Numeric(T.F, Almost);
    EXPECT_EQ(Cached_Scans(), 2u);
}

}  // namespace
