// The logic loop of the reduction engine: comparisons, AND, OR, NOT and logical parentheses.
// AND and OR share one level and apply left to right.
#include "expressions/expressions.h"

#include "execute/execute.h"
#include "state/form1.h"
#include "state/state.h"

namespace {

constexpr size_t None = std::string::npos;

void Put_Truth(TForm1& F, size_t P, size_t Count, bool Value)
{
    Replace_Tokens(F, P, Count, Value ? "T" : "F", 'L');
}

void Numeric_Comparison(TForm1& F)
{
    size_t P = F.Type_String.find("NCN");
    if (P == None) return;
    double A = static_cast<double>(Read_Number(F, F.Token_List[P]));
    double B = static_cast<double>(Read_Number(F, F.Token_List[P + 2]));
    bool Result;
    if (!Compare_Numbers(F.Token_List[P + 1], A, B, Result)) return;  // such as "==": it stays
    Put_Truth(F, P, 3, Result);
}

void Text_Comparison(TForm1& F)
{
    size_t P = F.Type_String.find("TCT");
    if (P == None) return;
    bool Result;
    if (Compare_Texts(F.Token_List[P + 1], F.Token_List[P], F.Token_List[P + 2], Result))
        Put_Truth(F, P, 3, Result);
}

// AND / OR: only the first L V L counts; another word in its middle blocks this pass.
void Connective(TForm1& F, const char* Word, bool Is_And)
{
    size_t P = F.Type_String.find("LVL");
    if (P == None || Upper_Case(F.Token_List[P + 1]) != Word) return;
    bool A = F.Token_List[P] == "T", B = F.Token_List[P + 2] == "T";
    Put_Truth(F, P, 3, Is_And ? (A && B) : (A || B));
}

// Position of the first V(L) whose word is (or is not) NOT.
size_t Find_Word_Call(TForm1& F, bool Want_Not)
{
    for (size_t P = F.Type_String.find("V(L)"); P != None; P = F.Type_String.find("V(L)", P + 1))
        if ((Upper_Case(F.Token_List[P]) == "NOT") == Want_Not) return P;
    return None;
}

void Negation(TForm1& F)
{
    size_t P = Find_Word_Call(F, true);
    if (P == None) return;
    Put_Truth(F, P, 4, F.Token_List[P + 2] != "T");
}

// Removes the parentheses around the L at P + 1.
void Unwrap(TForm1& F, size_t P)
{
    std::string Value = F.Token_List[P + 1];
    Replace_Tokens(F, P, 3, Value, 'L');
}

// One rewrite per call, the first rule that applies.
void Logical_Parentheses(TForm1& F)
{
    const std::string& TS = F.Type_String;
    if (TS.size() > 2 && TS.compare(0, 3, "(L)") == 0) return Unwrap(F, 0);
    if (TS.size() < 4) return;
    size_t P = Find_Word_Call(F, false);
    if (P != None) return Unwrap(F, P + 1);
    if (TS.compare(0, 4, "((L)") == 0) return Unwrap(F, 1);
    if ((P = TS.find("((L)")) != None) return Unwrap(F, P + 1);
    if ((P = TS.find("(L))")) != None) return Unwrap(F, P);
}

}  // namespace

bool Compare_Numbers(const std::string& Op, double A, double B, bool& Result)
{
    if (Op == "=") Result = A == B;
    else if (Op == "<") Result = A < B;
    else if (Op == ">") Result = A > B;
    else if (Op == "<=" || Op == "=<") Result = A <= B;
    else if (Op == ">=" || Op == "=>") Result = A >= B;
    else if (Op == "<>" || Op == "><") Result = A != B;
    else return false;
    return true;
}

bool Compare_Texts(const std::string& Op, const std::string& A, const std::string& B, bool& Result)
{
    // Texts are compared byte for byte and have no order: only equality.
    if (Op == "=") Result = A == B;
    else if (Op == "<>" || Op == "><") Result = !(A == B);
    else return false;
    return true;
}

void Logical_Passes(TForm1& F)
{
    Numeric_Passes(F);
    F.Expression_Error = false;  // the message of the arithmetic loop stays
    F.Pass_Changed = true;
    while (F.Pass_Changed && !F.Expression_Error) {
        if (Stop_Requested()) {  // as in the arithmetic loop
            F.Expression_Error = true;
            break;
        }
        F.Pass_Changed = false;
        Numeric_Comparison(F);
        Text_Comparison(F);
        Connective(F, "AND", true);
        Connective(F, "OR", false);
        Negation(F);
        Logical_Parentheses(F);
    }
}
