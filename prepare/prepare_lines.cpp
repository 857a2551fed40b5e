// From source lines to prepared statements: trimming, cutting at statement colons and the
// rewriting of a one-line IF into a block IF, with the source line number of each entry.
#include "prepare/prepare.h"

#include "errors/errors.h"
#include "execute/execute.h"
#include "state/form1.h"

namespace {

// " THEN " at 1-based position T becomes ":   " and ":END_IF" closes the line, so the
// later cuts give IF cond / statements / END_IF on separate entries.
void Rewrite_If(std::string& Text, size_t T)
{
    Text.replace(T, 4, ":   ");
    Text += ":END_IF";
}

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

}  // namespace

bool Split_Statement(TForm1& F, std::string& Text)
{
    F.Split_Pending = false;
    if (Text.empty()) return true;
    std::string U = Upper_Case(Text);
    size_t L = U.size();

    size_t First_Colon = Text.find(':');
    if (First_Colon != std::string::npos) {
        if (First_Colon == L - 1) return true;  // a label line such as NAME:
        bool Inside = false;
        for (size_t I = 1; I <= L; ++I) {
            char& C = U[I - 1];
            if (C == '"') {
                Inside = !Inside;
            } else if (Inside) {
                C = ' ';
            } else if (C == ':') {
                size_t R = Find_Word(U, "REM ");
                if (R != std::string::npos && R + 1 < I) return true;  // colon inside a comment
                size_t T = U.find(" THEN ");
                size_t Cut = I;
                if (T != std::string::npos && T + 1 < I) {
                    Rewrite_If(Text, T + 1);
                    Cut = T + 2;  // the colon that replaced THEN
                }
                F.Split_Pending = true;
                F.Split_Remainder = Text.substr(Cut);
                Text = Text.substr(0, Cut - 1);
                return true;
            }
        }
        if (Inside) return false;
    }

    std::string M = Upper_Case(Text);
    bool Inside = false;
    for (char& C : M) {
        if (C == '"') Inside = !Inside;
        if (Inside) C = ' ';
    }
    size_t T = M.find(" THEN ");
    if (T != std::string::npos) {
        size_t Pos = T + 1;  // 1-based position of the blank before THEN
        Rewrite_If(Text, Pos);
        F.Split_Pending = true;
        F.Split_Remainder = Text.substr(Pos + 1);
        Text = Text.substr(0, Pos - 1);
    }
    return true;
}

void Prepare_Lines(TForm1& F)
{
    F.Current_Line = 0;
    F.Last_Line = static_cast<int32_t>(F.Source_Lines.size()) - 1;
    if (F.Last_Line < 0) return;
    F.Current_Text = F.Source_Lines[0];
    while (F.Current_Line <= F.Last_Line) {
        if (!F.Current_Text.empty()) {
            F.Current_Text = Trim(F.Current_Text);
            std::string Before = F.Current_Text;
            if (!Split_Statement(F, F.Current_Text)) {
                Report_Unclosed_String(F, Before);
                return;
            }
            if (F.Split_Pending) F.Current_Text = Trim(F.Current_Text);
            if (!F.Current_Text.empty()) {
                F.Line_Numbers.push_back(std::to_string(F.Current_Line + 1));
                F.Program_Lines.push_back(F.Current_Text);
            }
            if (F.Split_Pending) {
                F.Current_Text = F.Split_Remainder;
                continue;  // the same source line goes on
            }
        }
        ++F.Current_Line;
        if (F.Current_Line > F.Last_Line) break;
        F.Current_Text = F.Source_Lines[static_cast<size_t>(F.Current_Line)];
    }
}
