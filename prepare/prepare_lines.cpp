// From source lines to prepared statements: trimming, cutting at statement colons and the
// rewriting of a one-line IF into a block IF, with the source line number of each entry. The
// source lines are taken over (left empty).
// A source line is cut in place: what is left after a cut is never copied, so a line of
// many statements is prepared in time linear in its length.
#include "prepare/prepare.h"

#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "errors/errors.h"
#include "execute/execute.h"
#include "state/form1.h"

namespace {

bool Is_Blank(char C) { return static_cast<unsigned char>(C) <= ' '; }

char Upper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

void Report_Unclosed_String(TForm1& F, const std::string& Text)
{
    F.Error_Flag = true;
    std::string Line = std::to_string(F.Current_Line + 1);
    // The line is quoted whole only while it is short: a binary file read as a program
    // would fill the message with thousands of bytes.
    constexpr size_t Longest_Quote = 200;
    const std::string Quote =
        Text.size() > Longest_Quote ? Text.substr(0, Longest_Quote) + "..." : Text;
    std::string Message = std::string(Localized(F, "Not correct string expression. Line : ",
                                                "Expression string incorrecte. Ligne : ")) +
                          Line + "\n\r" + Quote;
    // Only embedded runs show it; the editor is told nothing. Either way the run ends.
    if (F.Embedded_Program) F.Platform->Show_Error(Message, Message);
    F.Platform->Request_Terminate(1);
}

// What is left of one source line: Work from Start on. A one-line IF rewrites Work in
// place: its THEN becomes a statement colon and ":END_IF" closes the line.
struct TLine_Rest {
    std::string Work;
    size_t Start = 0;

    size_t Size() const { return Work.size() - Start; }
    void Trim()
    {
        while (Start < Work.size() && Is_Blank(Work[Start])) ++Start;
        while (Work.size() > Start && Is_Blank(Work.back())) Work.pop_back();
    }
    // THEN at offset At (from Start) becomes ":   ", and the line gets its END_IF.
    void Rewrite_If(size_t At)
    {
        Work.replace(Start + At, 4, ":   ");
        Work += ":END_IF";
    }
    // The next Length characters as a statement; the rest starts From characters on.
    std::string Take(size_t Length, size_t From)
    {
        std::string Statement = Work.substr(Start, Length);
        Start += From;
        return Statement;
    }
};

enum class TCut { Whole, Cut, Unclosed };

// Cuts the first statement off Rest (trimmed, not empty) into Statement. Whole when the rest
// is one statement (left in Rest), Unclosed when the walk to a statement colon ended inside
// a string.
TCut Cut_Statement(TLine_Rest& Rest, std::string& Statement)
{
    const std::string& W = Rest.Work;
    const size_t L = Rest.Size();
    size_t First_Colon = W.find(':', Rest.Start);
    if (First_Colon != std::string::npos) {
        if (First_Colon - Rest.Start == L - 1) return TCut::Whole;  // a label line such as NAME:
        // The walk keeps what it passed, upper case with strings blanked: a REM word or a
        // THEN before the colon is looked for there only.
        std::string Passed;
        bool Inside = false;
        for (size_t I = 0; I < L; ++I) {
            char C = W[Rest.Start + I];
            if (C == '"') {
                Inside = !Inside;
            } else if (Inside) {
                C = ' ';
            } else if (C == ':') {
                if (Find_Word(Passed, "REM ") != std::string::npos) return TCut::Whole;  // a comment's colon
                size_t T = Passed.find(" THEN ");
                if (T != std::string::npos) {
                    Rest.Rewrite_If(T + 1);
                    Statement = Rest.Take(T + 1, T + 2);  // up to the colon that replaced THEN
                } else {
                    Statement = Rest.Take(I, I + 1);
                }
                return TCut::Cut;
            } else {
                C = Upper(C);
            }
            Passed += C;
        }
        if (Inside) return TCut::Unclosed;
    }
    // No statement colon: a THEN outside strings still makes a block IF.
    std::string M;
    M.reserve(L);
    bool Inside = false;
    for (size_t I = 0; I < L; ++I) {
        char C = W[Rest.Start + I];
        if (C == '"') Inside = !Inside;
        M += Inside ? ' ' : Upper(C);
    }
    size_t T = M.find(" THEN ");
    if (T == std::string::npos) return TCut::Whole;
    Rest.Rewrite_If(T + 1);
    Statement = Rest.Take(T, T + 2);
    return TCut::Cut;
}

}  // namespace

void Prepare_Lines(TForm1& F)
{
    // The prepared lines are written over the source lines already taken, so that a long
    // program is not held in two tables of lines. A line cut into several statements can
    // get ahead of the lines still to take: its statements wait in Pending until there is
    // room, and whatever still waits at the end goes after the rest.
    std::vector<std::string> Lines = std::move(F.Source_Lines);
    F.Source_Lines.clear();
    std::deque<std::pair<int32_t, std::string>> Pending;
    size_t Written = 0;
    auto Write_Up_To = [&](size_t Free_End) {
        for (; !Pending.empty() && Written < Free_End; Pending.pop_front()) {
            F.Line_Numbers.push_back(Pending.front().first);
            Lines[Written++] = std::move(Pending.front().second);
        }
    };
    auto Finish = [&] {
        Lines.resize(Written);
        for (auto& [Number, Statement] : Pending) {
            F.Line_Numbers.push_back(Number);
            Lines.push_back(std::move(Statement));
        }
        if (F.Program_Lines.empty()) F.Program_Lines = std::move(Lines);
        else F.Program_Lines.insert(F.Program_Lines.end(), std::make_move_iterator(Lines.begin()),
                                    std::make_move_iterator(Lines.end()));
    };
    F.Last_Line = static_cast<int32_t>(Lines.size()) - 1;
    F.Line_Numbers.reserve(F.Line_Numbers.size() + Lines.size());
    for (F.Current_Line = 0; F.Current_Line <= F.Last_Line; ++F.Current_Line) {
        // Each source line is taken, not copied; its place is free from here on.
        TLine_Rest Rest;
        const size_t Taken = static_cast<size_t>(F.Current_Line);
        Rest.Work = std::move(Lines[Taken]);
        const int32_t Number = F.Current_Line + 1;
        for (;;) {
            Rest.Trim();
            if (Rest.Size() == 0) break;
            std::string Statement;
            TCut Cut = Cut_Statement(Rest, Statement);
            if (Cut == TCut::Unclosed) {
                Report_Unclosed_String(F, Rest.Work.substr(Rest.Start));
                Finish();
                return;
            }
            if (Cut == TCut::Whole && Rest.Start == 0) Statement = std::move(Rest.Work);  // the line as it is
            else if (Cut == TCut::Whole) Statement = Rest.Take(Rest.Size(), Rest.Size());
            else Statement = Trim(Statement);
            if (!Statement.empty()) {
                Pending.emplace_back(Number, std::move(Statement));
                Write_Up_To(Taken + 1);
            }
            if (Cut == TCut::Whole) break;
        }
    }
    Finish();
}
