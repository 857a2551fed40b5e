// The fast evaluation path. It runs the very same reduction passes, in the same order and on
// the same type letters, as the literal engine, but numbers travel as values instead of
// texts: a pass result is kept as the number its 15-digit text would read back as, and a
// text is written only where one is needed (a function argument, the final token). Scans of
// expression texts are cached. Results, errors, messages and the order of side effects are
// those of the literal engine; the test suite runs every program both ways.
#include "expressions/expressions.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "execute/execute.h"
#include "host/form1.h"
#include "values/values.h"

namespace {

constexpr size_t None = std::string::npos;

// One token: its text, its number, or both.
struct TSlot {
    std::string Text;
    long double Value = 0;
    bool Has_Text = false;
    bool Has_Value = false;
};

// The tokens of one evaluation. Local to the call, so an evaluation started by an event
// while a dialog function waits cannot disturb this one.
struct TTokens {
    std::vector<TSlot> Slots;
    std::string Letters;
};

const std::string& Text_Of(TForm1& F, TSlot& S)
{
    if (!S.Has_Text) {
        S.Text = Format_Number(F, S.Value);
        S.Has_Text = true;
    }
    return S.Text;
}

// The number of an N token; a text the reader rejects throws, as in the literal engine.
long double Number_Of(TForm1& F, TSlot& S)
{
    if (!S.Has_Value) {
        S.Value = Read_Number(F, S.Text);
        S.Has_Value = true;
    }
    return S.Value;
}

TSlot Number_Slot(long double X)
{
    TSlot S;
    if (std::isfinite(X)) {
        S.Value = Canonical_Number(X);
        S.Has_Value = true;
    } else {
        S.Text = std::isnan(X) ? "NAN" : X < 0 ? "-INF" : "INF";
        S.Has_Text = true;
    }
    return S;
}

TSlot Text_Slot(std::string Text)
{
    TSlot S;
    S.Text = std::move(Text);
    S.Has_Text = true;
    return S;
}

void Replace(TForm1& F, TTokens& T, size_t P, size_t Count, TSlot Result, char Letter)
{
    auto First = T.Slots.begin() + static_cast<std::ptrdiff_t>(P);
    T.Slots.erase(First + 1, First + static_cast<std::ptrdiff_t>(Count));
    T.Slots[P] = std::move(Result);
    T.Letters.replace(P, Count, 1, Letter);
    F.Pass_Changed = true;
}

// --- Scanning and substitution ---

struct TScan {
    bool Ok = false;
    std::vector<std::string> Tokens;
    std::string Letters;
};

// The scan of a text depends on nothing else, so each distinct text is scanned once.
const TScan& Scan(TForm1& F, const std::string& Text)
{
    static std::unordered_map<std::string, TScan> Cache;
    auto Found = Cache.find(Text);
    if (Found != Cache.end()) return Found->second;
    if (Cache.size() > 50000) Cache.clear();  // a program that builds endless texts
    TScan S;
    std::vector<std::string> Saved_Tokens;
    std::string Saved_Letters;
    Saved_Tokens.swap(F.Token_List);
    Saved_Letters.swap(F.Type_String);
    S.Ok = Scan_Tokens(F, Text);
    S.Tokens.swap(F.Token_List);
    S.Letters.swap(F.Type_String);
    Saved_Tokens.swap(F.Token_List);
    Saved_Letters.swap(F.Type_String);
    return Cache.emplace(Text, std::move(S)).first->second;
}

// The tokenizer's substitutions, on slots; false after a bad character.
bool Tokenize(TForm1& F, const std::string& Text, TTokens& T)
{
    const TScan& S = Scan(F, Text);
    if (!S.Ok) {
        Set_Expression_Error(F, "Sequence error, bad character",
                             "Erreur dans la s\xE9quence, mauvais caract\xE8re");
        // The tokens scanned before the bad character are left, as the literal engine does.
        T.Letters = S.Letters;
        for (const std::string& Token : S.Tokens) T.Slots.push_back(Text_Slot(Token));
        return false;
    }
    T.Letters = S.Letters;
    T.Slots.reserve(S.Tokens.size());
    for (const std::string& Token : S.Tokens) T.Slots.push_back(Text_Slot(Token));
    // ADR(name): the storage address, written as the literal engine writes it.
    for (size_t J = 0; J + 2 < T.Letters.size(); ++J) {
        if (T.Letters[J] != 'F' || T.Letters[J + 1] != '(' || Upper_Case(T.Slots[J].Text) != "ADR") continue;
        std::string Address;
        if (!Variable_Address(F, T.Slots[J + 2].Text, Address)) continue;
        T.Slots[J + 2] = Text_Slot(Address);
        T.Letters[J + 2] = 'N';
    }
    // Variables, left to right: system variables are computed at this moment.
    for (size_t I = 0; I < T.Slots.size(); ++I) {
        if (T.Letters[I] != 'V') continue;
        const std::string& Name = T.Slots[I].Text;
        switch (Variable_Kind(F, Name)) {
        case Kind_Integer: {
            TSlot S2;
            S2.Value = Get_Integer_Value(F, Name);
            S2.Has_Value = true;
            T.Slots[I] = std::move(S2);
            T.Letters[I] = 'N';
            break;
        }
        case Kind_String:
            T.Slots[I] = Text_Slot(Get_String_Value(F, Name));
            T.Letters[I] = 'T';
            break;
        case Kind_Real:
            T.Slots[I] = Number_Slot(Get_Real_Value(F, Name));
            T.Letters[I] = 'N';
            break;
        default:
            break;
        }
    }
    for (size_t I = 0; I < T.Slots.size(); ++I) {
        TSlot& S2 = T.Slots[I];
        if (T.Letters[I] == 'T' && S2.Text.size() >= 2 && S2.Text.front() == '"' && S2.Text.back() == '"')
            S2.Text = S2.Text.substr(1, S2.Text.size() - 2);
        if (T.Letters[I] == 'N' && S2.Has_Text) Localize_Number(F, S2.Text);
    }
    // A system variable that cannot be read (FILE_FIND_NEXT$ first) ends the evaluation.
    return !F.Expression_Error;
}

// --- The arithmetic passes ---

void Division(TForm1& F, TTokens& T)
{
    size_t P = T.Letters.find("N/N");
    if (P == None) return;
    long double A, B;
    auto Readable = [&](TSlot& S, long double& X) {
        if (S.Has_Value) {
            X = S.Value;
            return true;
        }
        return Try_Read_Number(F, S.Text, X);
    };
    if (!Readable(T.Slots[P], A) || !Readable(T.Slots[P + 2], B)) {
        Set_Expression_Error(F, "Error when dividing", "Erreur pendant la division");
        return;
    }
    Replace(F, T, P, 3, Number_Slot(A / B), 'N');
}

void Multiplication(TForm1& F, TTokens& T)
{
    size_t P = T.Letters.find("N*N");
    if (P == None) return;
    long double A = Number_Of(F, T.Slots[P]), B = Number_Of(F, T.Slots[P + 2]);
    Replace(F, T, P, 3, Number_Slot(A * B), 'N');
}

void Additive(TForm1& F, TTokens& T, char Op)
{
    bool Inverted;
    size_t P = Find_Additive_Position(T.Letters, Op, Inverted);
    if (P == None) return;
    long double A = Number_Of(F, T.Slots[P]), B = Number_Of(F, T.Slots[P + 2]);
    bool Add = (Op == '+') != Inverted;
    Replace(F, T, P, 3, Number_Slot(Add ? A + B : A - B), 'N');
}

void Function_Call(TForm1& F, TTokens& T, const TFunction_Pass_Info& Pass)
{
    size_t P = T.Letters.find(Pass.Pattern);
    if (P == None) return;
    const TFunction_Entry* E = Find_Function(Pass.Family, Upper_Case(T.Slots[P].Text), Pass.Arguments);
    if (E == nullptr || E->Result != Pass.Result) return;
    std::vector<std::string> Args;
    for (size_t I = 0; I < Pass.Arguments.size(); ++I) Args.push_back(Text_Of(F, T.Slots[P + 2 + 2 * I]));
    std::string Value;
    if (!E->Handler(F, Args, Value)) return;
    Replace(F, T, P, Pass.Pattern.size(), Text_Slot(std::move(Value)), Pass.Result);
}

// An index token read by the strict integer reader: a computed number is an integer text
// exactly when it is whole and below 1E15; the reader then takes it when it fits 32 bits.
int32_t Index_Of(TForm1& F, TSlot& S)
{
    if (!S.Has_Text && S.Value == std::floor(S.Value) && std::fabs(S.Value) <= 2147483647.0L)
        return static_cast<int32_t>(S.Value);
    return Read_Strict_Integer(Text_Of(F, S));
}

void Array_Element(TForm1& F, TTokens& T, int Count)
{
    static const char* const Patterns[] = {"", "V(N)", "V(N,N)", "V(N,N,N)"};
    const std::string Pattern = Patterns[Count];
    size_t P = T.Letters.find(Pattern);
    if (P == None) return;
    int32_t Index = Find_Variable(F, T.Slots[P].Text);
    if (Index == 0) return;
    int32_t Indexes[3] = {0, 0, 0};
    for (int D = 0; D < Count; ++D) Indexes[D] = Index_Of(F, T.Slots[P + 2 + 2 * static_cast<size_t>(D)]);
    if (!Check_Index(F, Index, Count, Indexes[0], Indexes[1], Indexes[2])) {
        Set_Expression_Error(F, "Index overflow", "D\xE9passement d'indice");
        return;
    }
    const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    if (Dimensions_Of_Kind(V.Kind) != Count) return;
    size_t Offset = Element_Offset(V, Indexes[0], Indexes[1], Indexes[2]);
    switch (Element_Type_Of_Kind(V.Kind)) {
    case 0: {
        TSlot S;
        S.Value = V.Int_Elements[Offset];
        S.Has_Value = true;
        Replace(F, T, P, Pattern.size(), std::move(S), 'N');
        break;
    }
    case 1:
        Replace(F, T, P, Pattern.size(), Text_Slot(V.Str_Elements[Offset]), 'T');
        break;
    default:
        Replace(F, T, P, Pattern.size(), Number_Slot(V.Real_Elements[Offset]), 'N');
        break;
    }
}

void Parentheses(TForm1& F, TTokens& T)
{
    size_t P = Numeric_Parenthesis_Position(T.Letters);
    if (P == None) return;
    TSlot Inner = std::move(T.Slots[P + 1]);
    Replace(F, T, P, 3, std::move(Inner), 'N');
}

void Concatenation(TForm1& F, TTokens& T)
{
    size_t P = T.Letters.find("T+T");
    if (P == None) return;
    std::string Value = T.Slots[P].Text + T.Slots[P + 2].Text;
    Replace(F, T, P, 3, Text_Slot(std::move(Value)), 'T');
}

void Arithmetic_Loop(TForm1& F, TTokens& T)
{
    F.Expression_Error = false;
    F.Pass_Changed = true;
    while (F.Pass_Changed && !F.Expression_Error) {
        F.Pass_Changed = false;
        Division(F, T);
        Multiplication(F, T);
        Additive(F, T, '+');
        Additive(F, T, '-');
        for (const TFunction_Pass_Info& Pass : Function_Pass_List()) Function_Call(F, T, Pass);
        Array_Element(F, T, 1);
        Array_Element(F, T, 2);
        Array_Element(F, T, 3);
        Parentheses(F, T);
        Concatenation(F, T);
    }
}

// --- The logic passes ---

void Put_Truth(TForm1& F, TTokens& T, size_t P, size_t Count, bool Value)
{
    Replace(F, T, P, Count, Text_Slot(Value ? "T" : "F"), 'L');
}

void Numeric_Comparison(TForm1& F, TTokens& T)
{
    size_t P = T.Letters.find("NCN");
    if (P == None) return;
    double A = static_cast<double>(Number_Of(F, T.Slots[P]));
    double B = static_cast<double>(Number_Of(F, T.Slots[P + 2]));
    const std::string& Op = T.Slots[P + 1].Text;
    bool Result;
    if (Op == "=") Result = A == B;
    else if (Op == "<") Result = A < B;
    else if (Op == ">") Result = A > B;
    else if (Op == "<=" || Op == "=<") Result = A <= B;
    else if (Op == ">=" || Op == "=>") Result = A >= B;
    else if (Op == "<>" || Op == "><") Result = A != B;
    else return;
    Put_Truth(F, T, P, 3, Result);
}

void Text_Comparison(TForm1& F, TTokens& T)
{
    size_t P = T.Letters.find("TCT");
    if (P == None) return;
    const std::string& Op = T.Slots[P + 1].Text;
    bool Equal = T.Slots[P].Text == T.Slots[P + 2].Text;
    if (Op == "=") Put_Truth(F, T, P, 3, Equal);
    else if (Op == "<>" || Op == "><") Put_Truth(F, T, P, 3, !Equal);
}

void Connective(TForm1& F, TTokens& T, const char* Word, bool Is_And)
{
    size_t P = T.Letters.find("LVL");
    if (P == None || Upper_Case(T.Slots[P + 1].Text) != Word) return;
    bool A = T.Slots[P].Text == "T", B = T.Slots[P + 2].Text == "T";
    Put_Truth(F, T, P, 3, Is_And ? (A && B) : (A || B));
}

size_t Word_Call(TTokens& T, bool Want_Not)
{
    for (size_t P = T.Letters.find("V(L)"); P != None; P = T.Letters.find("V(L)", P + 1))
        if ((Upper_Case(T.Slots[P].Text) == "NOT") == Want_Not) return P;
    return None;
}

void Unwrap(TForm1& F, TTokens& T, size_t P)
{
    TSlot Inner = std::move(T.Slots[P + 1]);
    Replace(F, T, P, 3, std::move(Inner), 'L');
}

void Logical_Parentheses(TForm1& F, TTokens& T)
{
    const std::string& TS = T.Letters;
    if (TS.size() > 2 && TS.compare(0, 3, "(L)") == 0) return Unwrap(F, T, 0);
    if (TS.size() < 4) return;
    size_t P = Word_Call(T, false);
    if (P != None) return Unwrap(F, T, P + 1);
    if (TS.compare(0, 4, "((L)") == 0) return Unwrap(F, T, 1);
    if ((P = TS.find("((L)")) != None) return Unwrap(F, T, P + 1);
    if ((P = TS.find("(L))")) != None) return Unwrap(F, T, P);
}

void Logic_Loop(TForm1& F, TTokens& T)
{
    F.Expression_Error = false;
    F.Pass_Changed = true;
    while (F.Pass_Changed && !F.Expression_Error) {
        F.Pass_Changed = false;
        Numeric_Comparison(F, T);
        Text_Comparison(F, T);
        Connective(F, T, "AND", true);
        Connective(F, T, "OR", false);
        size_t P = Word_Call(T, true);
        if (P != None) Put_Truth(F, T, P, 4, T.Slots[P + 2].Text != "T");
        Logical_Parentheses(F, T);
    }
}

// The numeric and logical entry points localise the number tokens once more: a literal such
// as 1.2.3 then has both points turned into commas.
void Localize_Again(TForm1& F, TTokens& T)
{
    for (size_t I = 0; I < T.Slots.size(); ++I)
        if (T.Letters[I] == 'N' && T.Slots[I].Has_Text) Localize_Number(F, T.Slots[I].Text);
}

// Leaves the final tokens where the callers of the literal engine find them.
void Publish(TForm1& F, TTokens& T)
{
    F.Token_List.clear();
    for (TSlot& S : T.Slots) F.Token_List.push_back(Text_Of(F, S));
    F.Type_String = T.Letters;
}

}  // namespace

double Fast_Evaluate_Numeric(TForm1& F, const std::string& Text)
{
    F.Expression_Error = false;
    TTokens T;
    bool Scanned = Tokenize(F, Trim(Text), T);
    if (Scanned) {
        Localize_Again(F, T);
        Arithmetic_Loop(F, T);
    }
    Publish(F, T);
    if (!Scanned || F.Expression_Error) return 0;
    if (T.Slots.size() != 1) {
        F.Expression_Error = true;
        return 0;
    }
    return static_cast<double>(Number_Of(F, T.Slots[0]));
}

std::string Fast_Evaluate_String(TForm1& F, const std::string& Text)
{
    F.Expression_Error = false;
    TTokens T;
    bool Scanned = Tokenize(F, Text, T);
    if (Scanned) Arithmetic_Loop(F, T);
    Publish(F, T);
    if (!Scanned || F.Expression_Error) return std::string();
    if (T.Slots.size() != 1) {
        F.Expression_Error = true;
        return std::string();
    }
    std::string Result = F.Token_List[0];
    if (Result.size() > 2 && Result.front() == '"' && Result.back() == '"')
        Result = Result.substr(1, Result.size() - 2);
    return Result;
}

bool Fast_Evaluate_Logical(TForm1& F, const std::string& Text)
{
    F.Expression_Error = false;
    TTokens T;
    bool Scanned = Tokenize(F, Text, T);
    if (Scanned) {
        Localize_Again(F, T);
        Arithmetic_Loop(F, T);
        Logic_Loop(F, T);
    }
    Publish(F, T);
    if (!Scanned || F.Expression_Error) return false;
    if (T.Slots.size() != 1 || (F.Token_List[0] != "T" && F.Token_List[0] != "F")) {
        F.Expression_Error = true;
        return false;
    }
    return F.Token_List[0] == "T";
}

bool Reference_Mode()
{
    static const bool Reference = [] {
        const char* Value = std::getenv("VELMORA_REFERENCE");
        return Value != nullptr && Value[0] != '\0' && Value[0] != '0';
    }();
    return Reference;
}
