// The arithmetic loop of the reduction engine: the four operators with their context rules,
// the function passes, array elements, parentheses and concatenation. Precedence is nothing
// but the order of these passes.
#include "expressions/expressions.h"

#include "execute/execute.h"
#include "expressions/function_support.h"
#include "state/form1.h"
#include "state/state.h"
#include "values/values.h"

namespace {

constexpr size_t None = std::string::npos;

long double Number_At(TForm1& F, size_t I) { return Read_Number(F, F.Token_List[I]); }

void Put_Number(TForm1& F, size_t P, size_t Count, long double Value)
{
    Replace_Tokens(F, P, Count, Format_Number(F, Value), 'N');
}

void Division(TForm1& F)
{
    size_t P = F.Type_String.find("N/N");
    if (P == None) return;
    long double A, B;
    // The only guarded operator: an unreadable operand (such as INF) is an error message,
    // not an exception.
    if (!Try_Read_Number(F, F.Token_List[P], A) || !Try_Read_Number(F, F.Token_List[P + 2], B)) {
        Set_Expression_Error(F, "Error when dividing", "Erreur pendant la division");
        return;
    }
    Put_Number(F, P, 3, A / B);
}

void Multiplication(TForm1& F)
{
    size_t P = F.Type_String.find("N*N");
    if (P == None) return;
    Put_Number(F, P, 3, Number_At(F, P) * Number_At(F, P + 2));
}

// Position of the sum or difference to reduce by the context rules, and whether it follows a
// leading minus (then the operation is inverted so x - b + c stays x - (b - c)).
}  // namespace

size_t Find_Additive_Position(const std::string& TS, char Op, bool& Inverted)
{
    // The context patterns, in their search order, built once for "+" and for "-".
    struct TPatterns {
        std::string Core;
        std::vector<std::string> Plain, After_Minus;
        explicit TPatterns(char O) : Core{'N', O, 'N'}
        {
            for (char L : {'+', '(', ','})
                for (char T : {'+', '-', ')', ','}) Plain.push_back(L + Core + T);
            for (char T : {'+', '-', ')', ','}) After_Minus.push_back('-' + Core + T);
        }
    };
    static const TPatterns Plus('+'), Minus('-');
    const TPatterns& P = Op == '+' ? Plus : Minus;
    const std::string& Core = P.Core;
    const size_t C = TS.size();
    Inverted = false;
    if (C == 3 && TS == Core) return 0;
    if (C > 3 && TS.compare(0, 3, Core) == 0 && TS[3] != '*' && TS[3] != '/') return 0;
    if (C > 3 && TS.compare(C - 3, 3, Core) == 0) {
        char Before = TS[C - 4];
        if (Before == '-') {
            Inverted = true;
            return C - 3;
        }
        if (Before != '*' && Before != '/') return C - 3;
    }
    if (C < 5) return None;
    for (const std::string& Pattern : P.Plain) {
        size_t Q = TS.find(Pattern);
        if (Q != None) return Q + 1;
    }
    for (const std::string& Pattern : P.After_Minus) {
        size_t Q = TS.find(Pattern);
        if (Q != None) {
            Inverted = true;
            return Q + 1;
        }
    }
    return None;
}

namespace {

void Addition(TForm1& F)
{
    bool Inverted;
    size_t P = Find_Additive_Position(F.Type_String, '+', Inverted);
    if (P == None) return;
    long double A = Number_At(F, P), B = Number_At(F, P + 2);
    Put_Number(F, P, 3, Inverted ? A - B : A + B);
}

void Subtraction(TForm1& F)
{
    bool Inverted;
    size_t P = Find_Additive_Position(F.Type_String, '-', Inverted);
    if (P == None) return;
    long double A = Number_At(F, P), B = Number_At(F, P + 2);
    Put_Number(F, P, 3, Inverted ? A + B : A - B);
}

// One function pass: the first call of Family with these argument letters. A call whose
// name belongs to another pass is left for that pass.
void Function_Pass(TForm1& F, const TFunction_Pass_Info& Pass)
{
    size_t P = F.Type_String.find(Pass.Pattern);
    if (P == None) return;
    const TFunction_Entry* E = Find_Function(Pass.Family, Upper_Case(F.Token_List[P]), Pass.Arguments);
    if (E == nullptr || E->Result != Pass.Result) return;
    std::vector<std::string> Args;
    for (size_t I = 0; I < Pass.Arguments.size(); ++I) Args.push_back(F.Token_List[P + 2 + 2 * I]);
    std::string Value;
    if (!E->Handler(F, Args, Value)) return;
    Replace_Tokens(F, P, Pass.Pattern.size(), Value, Pass.Result);
}

void Array_Element(TForm1& F, int Count)
{
    static const char* const Patterns[] = {"", "V(N)", "V(N,N)", "V(N,N,N)"};
    std::string Pattern = Patterns[Count];
    size_t P = F.Type_String.find(Pattern);
    if (P == None) return;
    int32_t Index = Find_Variable(F, F.Token_List[P]);
    if (Index == 0) return;
    int32_t Indexes[3] = {0, 0, 0};
    for (int D = 0; D < Count; ++D)
        Indexes[D] = Read_Strict_Integer(F.Token_List[P + 2 + 2 * static_cast<size_t>(D)]);
    if (!Check_Index(F, Index, Count, Indexes[0], Indexes[1], Indexes[2])) {
        Set_Expression_Error(F, "Index overflow", "D\xE9passement d'indice");
        return;
    }
    const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    if (Dimensions_Of_Kind(V.Kind) != Count) return;  // no element of that shape
    size_t Offset = Element_Offset(V, Indexes[0], Indexes[1], Indexes[2]);
    switch (Element_Type_Of_Kind(V.Kind)) {
    case 0:
        Replace_Tokens(F, P, Pattern.size(), std::to_string(V.Int_Elements[Offset]), 'N');
        break;
    case 1: {
        std::string S = V.Str_Elements[Offset];
        Replace_Tokens(F, P, Pattern.size(), S, 'T');
        break;
    }
    default:
        Put_Number(F, P, Pattern.size(), V.Real_Elements[Offset]);
        break;
    }
}

void Parentheses(TForm1& F)
{
    size_t P = Numeric_Parenthesis_Position(F.Type_String);
    if (P == None) return;
    std::string Value = F.Token_List[P + 1];
    Replace_Tokens(F, P, 3, Value, 'N');
}

void Concatenation(TForm1& F)
{
    size_t P = F.Type_String.find("T+T");
    if (P == None) return;
    if (!Concatenation_Fits(F, F.Token_List[P].size(), F.Token_List[P + 2].size())) return;
    std::string Value = F.Token_List[P] + F.Token_List[P + 2];
    Replace_Tokens(F, P, 3, Value, 'T');
}

}  // namespace

bool Concatenation_Fits(TForm1& F, size_t Left_Length, size_t Right_Length)
{
    if (Text_Fits(F, static_cast<uint64_t>(Left_Length) + Right_Length)) return true;
    return Fail_In_Function(F);
}

size_t Numeric_Parenthesis_Position(const std::string& TS)
{
    if (TS.compare(0, 3, "(N)") == 0) return 0;
    if (TS.size() < 4) return None;
    static const char* const Contexts[] = {"((N)", "+(N)", "-(N)", "*(N)", "/(N)", ",(N)", "C(N)"};
    for (const char* Context : Contexts) {
        size_t Q = TS.find(Context);
        if (Q != None) return Q + 1;
    }
    return None;
}

TFunction_Pass_Info::TFunction_Pass_Info(char F, const char* A, char R) : Family(F), Arguments(A), Result(R)
{
    Pattern = std::string(1, F) + '(';
    for (size_t I = 0; I < Arguments.size(); ++I) {
        if (I > 0) Pattern += ',';
        Pattern += Arguments[I];
    }
    Pattern += ')';
}

const std::vector<TFunction_Pass_Info>& Function_Pass_List()
{
    // Numeric functions, library calls, the numeric results of string arguments, then the
    // string functions.
    static const std::vector<TFunction_Pass_Info> Passes = [] {
        std::vector<TFunction_Pass_Info> All;
        for (const char* A : {"N", "NN", "NNN", "T", "TT", "TN", "TTT", "TTN", "TTNN", "TNN"})
            All.emplace_back('F', A, 'N');
        for (const char* A : {"TNNN", "TNNNN", "TNNNNN", "TNNNNNN"}) All.emplace_back('F', A, 'N');
        All.emplace_back('W', "T", 'N');
        for (const char* A : {"N", "T", "TN", "TTN", "TTT", "NT", "NN", "NNN", "TNN"})
            All.emplace_back('W', A, 'T');
        return All;
    }();
    return Passes;
}

void Replace_Tokens(TForm1& F, size_t Position, size_t Count, const std::string& Token, char Letter)
{
    auto First = F.Token_List.begin() + static_cast<std::ptrdiff_t>(Position);
    F.Token_List.erase(First + 1, First + static_cast<std::ptrdiff_t>(Count));
    F.Token_List[Position] = Token;
    F.Type_String.replace(Position, Count, 1, Letter);
    F.Pass_Changed = true;
}

void Numeric_Passes(TForm1& F)
{
    F.Expression_Error = false;
    F.Pass_Changed = true;
    Substitute_Addresses(F);
    Substitute_Variables(F);
    while (F.Pass_Changed && !F.Expression_Error) {
        // A cycle reduces a long expression by a step or two only: a stop request must
        // not wait for the thousands of cycles a hostile line may take.
        if (Stop_Requested()) {
            F.Expression_Error = true;
            break;
        }
        F.Pass_Changed = false;
        // Every pass of a cycle runs, even after an earlier one failed.
        Division(F);
        Multiplication(F);
        Addition(F);
        Subtraction(F);
        for (const TFunction_Pass_Info& Pass : Function_Pass_List()) Function_Pass(F, Pass);
        Array_Element(F, 1);
        Array_Element(F, 2);
        Array_Element(F, 3);
        Parentheses(F);
        Concatenation(F);
    }
}
