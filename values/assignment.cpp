// Assignment lines (target = expression) and Resolve_Target, the parser of a variable
// reference shared by the input statements and FREE.
#include "values/values.h"

#include <cmath>

#include "errors/errors.h"
#include "execute/execute.h"
#include "expressions/expressions.h"
#include "state/form1.h"

namespace {

// 0-based position of the first comma outside parentheses (depth counted), npos when none.
size_t Index_Comma(const std::string& Text)
{
    int Depth = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '(') ++Depth;
        else if (Text[I] == ')') --Depth;
        else if (Text[I] == ',' && Depth == 0) return I;
    }
    return std::string::npos;
}

}  // namespace

bool Cut_Index_Texts(const std::string& Text, int Count, std::string Parts[3])
{
    std::string Rest = Text;
    for (int D = 0; D < Count - 1; ++D) {
        size_t C = Index_Comma(Rest);
        if (C == std::string::npos) return false;
        Parts[D] = Rest.substr(0, C);
        Rest = Rest.substr(C + 1);
    }
    Parts[Count - 1] = Rest;
    return true;
}

namespace {

// Evaluates and stores the right side into entry Index (element Offset for arrays).
void Store_Value(TForm1& F, int32_t Index, size_t Offset, const std::string& Expression)
{
    Tableau_Variables* V = &F.Variables.Entries[static_cast<size_t>(Index)];
    bool Array = V->Kind >= Kind_Int_Array1;
    switch (Element_Type_Of_Kind(V->Kind)) {
    case 0: {
        double X = Evaluate_Numeric(F, Expression);
        if (F.Expression_Error) { Report_Error(F, 29); return; }  // arithmetic expression
        V = &F.Variables.Entries[static_cast<size_t>(Index)];
        int32_t N = Round_To_Int32(X);
        if (Array) V->Int_Elements[Offset] = N; else V->Integer_Value = N;
        return;
    }
    case 1: {
        std::string S = Evaluate_String(F, Expression);
        if (F.Expression_Error) { Report_Error(F, 52); return; }  // string expression
        V = &F.Variables.Entries[static_cast<size_t>(Index)];
        if (Array) V->Str_Elements[Offset] = S; else V->String_Value = S;
        return;
    }
    default: {
        double X = Evaluate_Numeric(F, Expression);
        if (F.Expression_Error) { Report_Error(F, 29); return; }
        V = &F.Variables.Entries[static_cast<size_t>(Index)];
        if (Array) V->Real_Elements[Offset] = X; else V->Real_Value = X;
        return;
    }
    }
}

}  // namespace

int64_t Round_To_Int64(double Value)
{
    // Beyond the 64-bit range (and for infinities and NaN) the conversion gives the integer
    // indefinite value.
    if (!(Value >= -9223372036854775808.0 && Value < 9223372036854775808.0)) return INT64_MIN;
    return std::llrint(Value);  // nearest, halves to even (default rounding mode)
}

int32_t Round_To_Int32(double Value)
{
    // The low 32 bits; those of the integer indefinite value are 0.
    uint64_t Bits = static_cast<uint64_t>(Round_To_Int64(Value));
    return static_cast<int32_t>(static_cast<uint32_t>(Bits));
}

size_t Assignment_Equals(const std::string& Line)
{
    bool Inside = false;
    for (size_t I = 0; I < Line.size(); ++I) {
        if (Line[I] == '"') Inside = !Inside;
        else if (Line[I] == '=' && !Inside) return I;
    }
    return std::string::npos;
}

bool Try_Assignment(TForm1& F, const std::string& Upper, const std::string& Written)
{
    size_t P = Assignment_Equals(Upper);
    if (P == std::string::npos) return false;
    std::string Target = Trim(Upper.substr(0, P));
    std::string Expression = Written.substr(P + 1);

    if (!Target.empty() && Target.back() == ')') {
        size_t Q = Target.find('(');
        if (Q == std::string::npos) { Report_Error(F, 27); return true; }  // illegal name
        std::string Name = Target.substr(0, Q);
        if (!Is_Legal_Name(Name)) { Report_Error(F, 27); return true; }
        int32_t Index = Find_Variable(F, Name);
        if (Index == 0) { Report_Error(F, 28); return true; }  // not defined variable
        int32_t Kind = F.Variables.Entries[static_cast<size_t>(Index)].Kind;
        int Count = Dimensions_Of_Kind(Kind);
        if (Count == 0) return false;  // a scalar with an index: try the other line forms
        std::string Parts[3];
        if (!Cut_Index_Texts(Target.substr(Q + 1, Target.size() - Q - 2), Count, Parts)) {
            Report_Error(F, 31);  // Not correct expression in variable index of array
            return true;
        }
        int32_t Indexes[3] = {0, 0, 0};
        for (int D = 0; D < Count; ++D) {
            double X = Evaluate_Numeric(F, Parts[D]);
            if (F.Expression_Error) { Report_Error(F, 29); return true; }
            Indexes[D] = Round_To_Int32(X);
        }
        Index = Find_Variable(F, Name);  // an index may have run a function with a dialog
        if (!Check_Index(F, Index, Count, Indexes[0], Indexes[1], Indexes[2])) {
            Report_Error(F, 30);  // Array index overflow or underflow
            return true;
        }
        const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
        Store_Value(F, Index, Element_Offset(V, Indexes[0], Indexes[1], Indexes[2]), Expression);
        return true;
    }

    if (!Is_Legal_Name(Target)) return false;
    int32_t Index = Find_Variable(F, Target);
    if (Index == 0) { Report_Error(F, 28); return true; }
    if (F.Variables.Entries[static_cast<size_t>(Index)].Kind > Kind_Real) return false;
    Store_Value(F, Index, 0, Expression);
    return true;
}

bool Resolve_Target(TForm1& F, const std::string& Text, TTarget& Target)
{
    std::string T = Trim(Text);
    Target = TTarget();
    auto Fail = [&](const char* English, const char* French) {
        Target.Message = Localized(F, English, French);
        return false;
    };
    bool Indexed = !T.empty() && T.back() == ')';
    size_t P = T.find('(');
    if (Indexed && P == std::string::npos)
        return Fail("Illegal variable name", "Nom de variable incorrect");
    Target.Name = Upper_Case(Indexed ? T.substr(0, P) : T);
    if (!Is_Legal_Name(Target.Name))
        return Fail("Illegal variable name", "Nom de variable incorrect");
    Target.Index = Find_Variable(F, Target.Name);
    if (Target.Index == 0)
        return Fail("Not defined variable (DIM)", "Variable non d\xE9" "clar\xE9" "e (DIM)");
    Target.Kind = F.Variables.Entries[static_cast<size_t>(Target.Index)].Kind;
    if (!Indexed) return true;

    int Count = Dimensions_Of_Kind(Target.Kind);
    if (Count == 0) return false;  // a scalar written with an index: no message
    size_t Close = T.find(')', P);  // an index holding parentheses is cut at the first ")"
    std::string Parts[3];
    if (!Cut_Index_Texts(T.substr(P + 1, Close - P - 1), Count, Parts))
        return Fail("Not correct expression in variable index of array",
                    "Expression incorrecte dans une variable indexant un tableau");
    int32_t Indexes[3] = {0, 0, 0};
    for (int D = 0; D < Count; ++D) {
        double X = Evaluate_Numeric(F, Parts[D]);
        if (F.Expression_Error) {
            Target.Message = std::string(Localized(F, "Not correct expression : ",
                                                   "Expression incorrecte : ")) +
                             F.Expression_Error_Text;
            return false;
        }
        Indexes[D] = Round_To_Int32(X);
    }
    Target.I = Indexes[0];
    Target.J = Indexes[1];
    Target.K = Indexes[2];
    Target.Index = Find_Variable(F, Target.Name);
    if (!Check_Index(F, Target.Index, Count, Target.I, Target.J, Target.K))
        return Fail("Array index overflow or underflow", "Indice de tableau hors limites");
    return true;
}
