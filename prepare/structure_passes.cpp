// The structure passes that pair IF/ELSE/END_IF, FOR/NEXT, WHILE/END_WHILE, REPEAT/UNTIL and
// SELECT/CASE/END_SELECT before the run. Handlers only look these pairs up.
#include "prepare/prepare.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "errors/errors.h"
#include "execute/execute.h"
#include "expressions/expressions.h"
#include "state/form1.h"

namespace {

bool Starts(const std::string& U, const char* Prefix) { return U.rfind(Prefix, 0) == 0; }

int32_t Index_Of(size_t I) { return static_cast<int32_t>(I); }

// The partner of every opening line (0 for other lines and for an opening line without
// one): the first closing line after it at its own depth, where lines that open add a level
// and lines that close take one off. One walk with a stack of the open lines.
template <typename TOpens, typename TCloses>
std::vector<int32_t> Partners(const TBlock_Lines& U, TOpens Opens, TCloses Closes)
{
    std::vector<int32_t> Partner(U.size(), 0);
    std::vector<size_t> Open;
    for (size_t J = 0; J < U.size(); ++J) {
        if (Opens(U[J])) {
            Open.push_back(J);
        } else if (Closes(U[J]) && !Open.empty()) {
            Partner[Open.back()] = Index_Of(J);
            Open.pop_back();
        }
    }
    return Partner;
}

// Counts lines of both kinds and reports the imbalance; false when an error was reported.
template <typename TOpens, typename TCloses>
bool Counts_Balance(TForm1& F, const TBlock_Lines& U, TOpens Opens, TCloses Closes,
                    int32_t More_Closing, int32_t More_Opening)
{
    int32_t Open = 0, Close = 0;
    for (const std::string& L : U.Texts) {
        if (Opens(L)) ++Open;
        else if (Closes(L)) ++Close;
    }
    if (Close > Open) { Report_Structure_Error(F, More_Closing); return false; }
    if (Open > Close) { Report_Structure_Error(F, More_Opening); return false; }
    return true;
}

bool Is_For(const std::string& U) { return U.size() > 5 && Starts(U, "FOR "); }
bool Is_Next(const std::string& U) { return U.size() > 5 && Starts(U, "NEXT "); }
bool Is_While(const std::string& U) { return U.size() > 3 && Starts(U, "WHILE "); }
bool Is_End_While(const std::string& U) { return U == "END_WHILE"; }
bool Is_Repeat(const std::string& U) { return U == "REPEAT"; }
bool Is_Until(const std::string& U) { return U.size() > 3 && Starts(U, "UNTIL "); }
bool Is_Select(const std::string& U) { return U.size() > 3 && Starts(U, "SELECT "); }
bool Is_Case(const std::string& U) { return U.size() > 3 && Starts(U, "CASE "); }
bool Is_End_Select(const std::string& U) { return U == "END_SELECT"; }

// The open-IF message: shown in a box in embedded mode, sent to the editor otherwise.
void Report_Open_If(TForm1& F, const std::string& Number, const std::string& Text)
{
    std::string Words = Localized(F, "IF without corresponding END_IF", "IF sans END_IF correspondant");
    if (F.Editor_Mode && !F.Embedded_Program)
        F.Platform->Send_To_Editor(Number + "/" + Words);
    else
        F.Platform->Message_Box(Words + Localized(F, ". Line : ", ". Ligne : ") + Number + "\n\r" + Text);
    F.Platform->Request_Terminate(1);
}

}  // namespace

size_t Then_Outside_Strings(const std::string& Upper)
{
    if (Upper.find(" THEN ") == std::string::npos) return 0;
    std::string Masked = Upper;
    bool Inside = false;
    for (char& C : Masked) {
        if (C == '"') {
            // An opening quote is masked with the string, the closing one is kept.
            if (!Inside) C = ' ';
            Inside = !Inside;
        } else if (Inside) {
            C = ' ';
        }
    }
    size_t T = Masked.find(" THEN ");
    return T == std::string::npos ? 0 : T + 1;
}

bool Is_Block_If(const std::string& Upper)
{
    return Upper.size() > 3 && Starts(Upper, "IF ") && Then_Outside_Strings(Upper) == 0;
}

void If_Pass(TForm1& F)
{
    TBlock_Lines U = Block_Lines(F, {"IF ", "ELSE", "END_IF"});
    F.Blocks.Ifs.assign(1, TIf_Entry());
    int32_t Ifs = 0, Elses = 0, End_Ifs = 0;
    bool Open = false;
    std::string Open_Number, Open_Text;
    for (size_t I = 0; I < U.size(); ++I) {
        F.Current_Line = Index_Of(I);
        if (Is_Block_If(U[I])) {
            if (!Open && Ifs == End_Ifs) {
                Open = true;
                Open_Number = std::to_string(F.Line_Numbers[I]);
                Open_Text = F.Program_Lines[I];
            }
            ++Ifs;
        } else if (U[I] == "ELSE") {
            if (++Elses > Ifs) { Report_Error(F, 210); return; }  // ELSE without IF
        } else if (U[I] == "END_IF") {
            if (++End_Ifs > Ifs) { Report_Error(F, 211); return; }  // END_IF without IF
            if (End_Ifs == Ifs) Open = false;
        }
    }
    if (Open) Report_Open_If(F, Open_Number, Open_Text);
    if (End_Ifs > Ifs) { Report_Structure_Error(F, 5); return; }
    if (Ifs > End_Ifs) { Report_Structure_Error(F, 6); return; }
    if (Elses > Ifs) { Report_Structure_Error(F, 7); return; }
    if (Elses > End_Ifs) { Report_Structure_Error(F, 8); return; }

    // One walk with a stack of the open IFs. Nesting counts the block IF lines as the count
    // walk does: a " THEN " inside a string literal leaves a line a block IF. The last ELSE
    // at an IF's own level is its ELSE.
    std::vector<size_t> Open_Ifs;
    for (size_t J = 0; J < U.size(); ++J) {
        if (Is_Block_If(U[J])) {
            TIf_Entry E;
            E.If_Line = Index_Of(J);
            Open_Ifs.push_back(F.Blocks.Ifs.size());
            F.Blocks.Ifs.push_back(E);
        } else if (Open_Ifs.empty()) {
            continue;
        } else if (U[J] == "ELSE") {
            F.Blocks.Ifs[Open_Ifs.back()].Else_Line = Index_Of(J);
        } else if (U[J] == "END_IF") {
            F.Blocks.Ifs[Open_Ifs.back()].End_If_Line = Index_Of(J);
            Open_Ifs.pop_back();
        }
    }
}

void For_Pass(TForm1& F)
{
    TBlock_Lines U = Block_Lines(F, {"FOR ", "NEXT "});
    F.Blocks.Fors.assign(1, Tableau_Boucles_For());
    if (!Counts_Balance(F, U, Is_For, Is_Next, 9, 10)) return;
    std::vector<int32_t> Next = Partners(U, Is_For, Is_Next);
    for (size_t I = 0; I < U.size(); ++I) {
        if (!Is_For(U[I])) continue;
        Tableau_Boucles_For E;
        E.For_Line = Index_Of(I);
        E.Next_Line = Next[I];
        F.Blocks.Fors.push_back(E);
    }
}

void While_Pass(TForm1& F)
{
    TBlock_Lines U = Block_Lines(F, {"WHILE ", "END_WHILE"});
    F.Blocks.Whiles.assign(1, TWhile_Entry());
    if (!Counts_Balance(F, U, Is_While, Is_End_While, 12, 13)) return;
    std::vector<int32_t> End = Partners(U, Is_While, Is_End_While);
    for (size_t I = 0; I < U.size(); ++I) {
        if (!Is_While(U[I])) continue;
        TWhile_Entry E;
        E.While_Line = E.Loop_Back_Line = Index_Of(I);
        E.End_While_Line = End[I];
        F.Blocks.Whiles.push_back(E);
    }
    if (F.Blocks.Fncs.size() <= 1) return;
    // A condition that reads result variables must loop back to their call lines.
    for (size_t W = 1; W < F.Blocks.Whiles.size(); ++W) {
        TWhile_Entry& E = F.Blocks.Whiles[W];
        const std::string& Line = U[static_cast<size_t>(E.While_Line)];
        if (Line.find('\xA7') == std::string::npos) continue;
        for (const std::string& V : F.Blocks.Result_Variables) {
            if (Line.find(V) == std::string::npos) continue;
            F.Platform->Message_Box("On a un appel de FNC dans la condition d'un WHILE : " + V);
            --E.Loop_Back_Line;
        }
    }
}

void Repeat_Pass(TForm1& F)
{
    TBlock_Lines U = Block_Lines(F, {"REPEAT", "UNTIL "});
    F.Blocks.Repeats.assign(1, TRepeat_Entry());
    int32_t Repeats = 0, Untils = 0;
    std::vector<int32_t> Until = Partners(U, Is_Repeat, Is_Until);
    for (size_t I = 0; I < U.size(); ++I) {
        if (Is_Until(U[I])) ++Untils;
        if (!Is_Repeat(U[I])) continue;
        ++Repeats;
        TRepeat_Entry E;
        E.Repeat_Line = Index_Of(I);
        E.Until_Line = Until[I];
        F.Blocks.Repeats.push_back(E);
    }
    if (Untils > Repeats) Report_Structure_Error(F, 16);
    else if (Repeats > Untils) Report_Structure_Error(F, 17);
}

void Select_Pass(TForm1& F)
{
    TBlock_Lines U = Block_Lines(F, {"SELECT ", "CASE ", "END_SELECT"});
    F.Blocks.Selects.assign(1, TSelect_Entry());
    if (!Counts_Balance(F, U, Is_Select, Is_End_Select, 18, 19)) return;
    // One walk with a stack of the open SELECTs: a CASE belongs to the innermost one. A
    // SELECT's first bad CASE ends its list; the first SELECT (by line) with one is reported.
    std::vector<size_t> Open;
    std::vector<int32_t> Errors(1, 0);
    std::vector<std::unordered_set<int32_t>> Values(1);  // by SELECT: its case values so far
    F.Blocks.Case_Ends.clear();
    for (size_t J = 0; J < U.size(); ++J) {
        if (Is_Select(U[J])) {
            TSelect_Entry E;
            E.Select_Line = Index_Of(J);
            Open.push_back(F.Blocks.Selects.size());
            F.Blocks.Selects.push_back(E);
            Errors.push_back(0);
            Values.emplace_back();
        } else if (Open.empty()) {
            continue;
        } else if (Is_End_Select(U[J])) {
            F.Blocks.Selects[Open.back()].End_Select_Line = Index_Of(J);
            Open.pop_back();
        } else if (Is_Case(U[J]) && Errors[Open.back()] == 0) {
            TSelect_Entry& E = F.Blocks.Selects[Open.back()];
            std::string Text = U[J].substr(5);
            int32_t Value = 0;
            bool Ok = !Text.empty();
            if (Ok) {
                try {
                    Value = Read_Strict_Integer(Text);
                } catch (const EConversion_Error&) {
                    Ok = false;
                }
            }
            if (!Ok) {
                Errors[Open.back()] = 22;  // Error in Value after CASE
                continue;
            }
            if (!Values[Open.back()].insert(Value).second) {
                Errors[Open.back()] = 23;  // Two CASE with the Same value
                continue;
            }
            E.Case_Lines.push_back(Index_Of(J));
            E.Case_Values.push_back(Value);
        }
    }
    for (size_t I = 1; I < Errors.size(); ++I) {
        if (Errors[I] == 0) continue;
        F.Blocks.Selects.resize(I + 1);
        Report_Structure_Error(F, Errors[I]);
        return;
    }
    // A CASE reached at the end of the lines before it goes to its END_SELECT: by line.
    for (size_t I = 1; I < F.Blocks.Selects.size(); ++I)
        for (int32_t Line : F.Blocks.Selects[I].Case_Lines)
            F.Blocks.Case_Ends.emplace_back(Line, F.Blocks.Selects[I].End_Select_Line);
    std::sort(F.Blocks.Case_Ends.begin(), F.Blocks.Case_Ends.end());
}

TBlock_Lines Block_Lines(const TForm1& F, std::initializer_list<std::string_view> Starts)
{
    TBlock_Lines Lines;
    for (const std::string& L : F.Program_Lines) {
        size_t First = 0;
        while (First < L.size() && static_cast<unsigned char>(L[First]) <= ' ') ++First;
        bool Kept = false;
        for (std::string_view Start : Starts) {
            if (L.size() - First < Start.size()) continue;
            size_t K = 0;
            while (K < Start.size()) {
                char C = L[First + K];
                if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
                if (C != Start[K]) break;
                ++K;
            }
            if ((Kept = K == Start.size())) break;
        }
        if (!Kept) {
            Lines.Add(-1);
            continue;
        }
        Lines.Add(static_cast<int32_t>(Lines.Texts.size()));
        Lines.Texts.push_back(Upper_Case(Trim(L)));
    }
    return Lines;
}
