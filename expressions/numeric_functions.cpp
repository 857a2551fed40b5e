// The numeric functions: mathematics, text searches and the numeric W(T) functions.
#include "expressions/expressions.h"

const std::vector<TFunction_Entry>& Numeric_Functions()
{
    static const std::vector<TFunction_Entry> Rows;
    return Rows;
}
