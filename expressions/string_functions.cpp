// The string functions: text manipulation and number-to-text conversions.
#include "expressions/expressions.h"

const std::vector<TFunction_Entry>& String_Functions()
{
    static const std::vector<TFunction_Entry> Rows;
    return Rows;
}
