// The function library: handlers of the numeric and string functions by name and pattern.
#include "expressions/expressions.h"

const std::vector<TFunction_Entry>& Function_Table()
{
    // The numeric and string functions join this table as the library is built; until a
    // name has a row, its calls stay unreduced and the evaluation fails.
    static const std::vector<TFunction_Entry> Table;
    return Table;
}
