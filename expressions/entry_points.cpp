// The three evaluation entry points and the statements that set the decimal separator and
// the angle unit.
#include "expressions/expressions.h"

#include "execute/execute.h"
#include "state/form1.h"

namespace {

void Clear_Tokens(TForm1& F)
{
    F.Token_List.clear();
    F.Type_String.clear();
    F.Expression_Error = false;
}

void Localize_All(TForm1& F)
{
    for (size_t I = 0; I < F.Token_List.size(); ++I)
        if (F.Type_String[I] == 'N') Localize_Number(F, F.Token_List[I]);
}

}  // namespace

double Evaluate_Numeric(TForm1& F, const std::string& Text)
{
    return Reference_Mode() ? Literal_Evaluate_Numeric(F, Text) : Fast_Evaluate_Numeric(F, Text);
}

std::string Evaluate_String(TForm1& F, const std::string& Text)
{
    return Reference_Mode() ? Literal_Evaluate_String(F, Text) : Fast_Evaluate_String(F, Text);
}

bool Evaluate_Logical(TForm1& F, const std::string& Text)
{
    return Reference_Mode() ? Literal_Evaluate_Logical(F, Text) : Fast_Evaluate_Logical(F, Text);
}

double Literal_Evaluate_Numeric(TForm1& F, const std::string& Text)
{
    Clear_Tokens(F);
    Tokenize_Expression(F, Trim(Text));
    if (F.Expression_Error) return 0;
    Localize_All(F);
    Numeric_Passes(F);
    if (F.Expression_Error) return 0;
    if (F.Token_List.size() != 1) {
        F.Expression_Error = true;  // leftovers: the detail text stays as it was
        return 0;
    }
    // A text or an undeclared name left alone is not a number: the reader throws.
    return static_cast<double>(Read_Number(F, F.Token_List[0]));
}

std::string Literal_Evaluate_String(TForm1& F, const std::string& Text)
{
    Clear_Tokens(F);
    Tokenize_Expression(F, Text);
    if (F.Expression_Error) return std::string();
    Numeric_Passes(F);
    if (F.Expression_Error) return std::string();
    return String_Result(F);
}

bool Literal_Evaluate_Logical(TForm1& F, const std::string& Text)
{
    Clear_Tokens(F);
    Tokenize_Expression(F, Text);
    if (F.Expression_Error) return false;
    Localize_All(F);
    Logical_Passes(F);
    if (F.Expression_Error) return false;
    return Logical_Result(F);
}

std::string String_Result(TForm1& F)
{
    if (F.Token_List.size() != 1) {
        F.Expression_Error = true;
        return std::string();
    }
    std::string Result = F.Token_List[0];
    if (Result.size() > 2 && Result.front() == '"' && Result.back() == '"')
        Result = Result.substr(1, Result.size() - 2);
    return Result;
}

bool Logical_Result(TForm1& F)
{
    // The check is on the token text: a text literal "T" is true as well.
    if (F.Token_List.size() != 1 || (F.Token_List[0] != "T" && F.Token_List[0] != "F")) {
        F.Expression_Error = true;
        return false;
    }
    return F.Token_List[0] == "T";
}

void Execute_Separator_Is_Point(TForm1& F) { F.Decimal_Separator = '.'; }

void Execute_Separator_Is_Comma(TForm1& F) { F.Decimal_Separator = ','; }

void Execute_Degrees(TForm1& F) { F.Degrees = true; }

void Execute_Radians(TForm1& F) { F.Degrees = false; }
