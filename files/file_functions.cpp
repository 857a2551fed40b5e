// The functions that read the file tables.
#include "expressions/expressions.h"
#include "files/files.h"

const std::vector<TFunction_Entry>& File_Functions()
{
    static const std::vector<TFunction_Entry> Rows;
    return Rows;
}
