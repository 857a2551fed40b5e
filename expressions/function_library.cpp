// The function library: the handlers of every function, gathered from the subsystems that
// own them, looked up by name and argument pattern.
#include "expressions/expressions.h"

#include "files/files.h"
#include "graphics/graphics.h"
#include "objects/objects.h"

const std::vector<TFunction_Entry>& Function_Table()
{
    static const std::vector<TFunction_Entry> Table = [] {
        std::vector<TFunction_Entry> All;
        for (const std::vector<TFunction_Entry>* Part :
             {&Numeric_Functions(), &String_Functions(), &File_Functions(), &Grid_Functions(),
              &Graphics_Functions()})
            All.insert(All.end(), Part->begin(), Part->end());
        return All;
    }();
    return Table;
}
