// Argument readers, result writers and common failure messages of the function library.
#include "expressions/function_support.h"

#include "state/form1.h"

// Read_Number's error cases reach the caller unchanged; only a value it returns is narrowed to
// double.
double Number_Arg(const TForm1& F, const std::string& Arg)
{
    return static_cast<double>(Read_Number(F, Arg));
}

void Put_Number(const TForm1& F, std::string& Result, double Value)
{
    // Result is replaced, not appended to.
    Result = Format_Number(F, Value);
}

void Put_Integer(std::string& Result, int64_t Value)
{
    // Plain decimal with no number format applied, unlike Put_Number: -42 gives "-42".
    Result = std::to_string(Value);
}

bool Fail_In_Function(TForm1& F)
{
    // In each Fail_ helper the English message comes first and the French one second.
    Set_Expression_Error(F, "Error in function", "Erreur dans une fonction");
    return false;
}

bool Fail_Negative(TForm1& F)
{
    // Accented letters are written as hex escapes, so each one is a single byte in the message.
    Set_Expression_Error(F, "Function call with negative value",
                         "Appel interdit d'une fonction avec valeur n\xE9gative");
    return false;
}

bool Fail_Not_Positive(TForm1& F)
{
    // Sqr also uses this message, but only for negative values; it accepts 0.
    Set_Expression_Error(F, "Function call with negative or zero value",
                         "Appel interdit d'une fonction avec valeur n\xE9gative ou nulle");
    return false;
}

bool Fail_Above_255(TForm1& F)
{
    Set_Expression_Error(F, "Function call with value greater than 255",
                         "Appel interdit d'une fonction avec valeur sup\xE9rieure \xE0 255");
    return false;
}

bool Fail_Invalid_Character(TForm1& F)
{
    Set_Expression_Error(F, "Function call with invalid character",
                         "Appel d'une fonction avec caract\xE8re invalide");
    return false;
}
