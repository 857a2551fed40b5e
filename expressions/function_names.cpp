// The names the tokenizer classifies as functions, and the tables of function handlers
// that the reduction passes dispatch to by name and argument pattern.
#include "expressions/expressions.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "state/form1.h"

namespace {

// ORDER FUNCTION_NAMES: names of numeric functions (type letter F).
const char* const Numeric_Function_Names[] = {
    "ABS", "ACOS", "ADR", "ASIN", "ATN", "BIN_AND", "BIN_OR", "BIN_XOR", "CARET_POSITION",
    "CARET_X_POSITION", "CARET_Y_POSITION", "COLOR_PIXEL_BLUE", "COLOR_PIXEL_GREEN",
    "COLOR_PIXEL_RED", "CURVE_ANGLE", "CURVE_VALUE", "COUNT", "COS", "DEGREE_TO_RADIAN",
    "DISK_EXISTS", "DISK_KILO_FREE", "DISK_KILO_SIZE", "DLL_CALL0", "DLL_CALL1", "DLL_CALL2",
    "DLL_CALL3", "DLL_CALL4", "DLL_CALL5", "DLL_CALL6", "EVEN", "EXP", "FILE_EOF", "FILEBIN_POS",
    "FILEBIN_READ", "FILEBIN_SIZE", "FIND", "FRAC", "HCOS", "HIDE", "HANDLE", "HANDLE_CANVAS",
    "HEIGHT", "HEIGHT_CLIENT", "HSIN", "HTAN", "ITEM_INDEX", "INACTIVE", "INSTR", "INSTR_LAST",
    "INSTR_RIGHT", "INSTR_POS", "INT", "LEFT", "LOG", "LOG10", "LOG2", "MESSAGE_CONFIRMATION_OK",
    "MESSAGE_CONFIRMATION_YES_NO", "MESSAGE_ERROR_OK", "MESSAGE_ERROR_YES_NO",
    "MESSAGE_INFORMATION_OK", "MESSAGE_INFORMATION_YES_NO", "MESSAGE_INPUT", "MESSAGE_WARNING_OK",
    "MESSAGE_WARNING_YES_NO", "MOD", "MOUSE_LEFT_DOWN", "MOUSE_LEFT_UP", "MOUSE_RIGHT_DOWN",
    "MOUSE_RIGHT_UP", "MOUSE_X_LEFT_DOWN", "MOUSE_X_LEFT_UP", "MOUSE_X_POSITION",
    "MOUSE_X_RIGHT_DOWN", "MOUSE_X_RIGHT_UP", "MOUSE_Y_LEFT_DOWN", "MOUSE_Y_LEFT_UP",
    "MOUSE_Y_POSITION", "MOUSE_Y_RIGHT_DOWN", "MOUSE_Y_RIGHT_UP", "ODD", "PARALLEL_INP", "PEEK",
    "PEEK16", "PEEK32", "POWER", "RADIAN_TO_DEGREE", "REPLACE", "RND", "SGN", "SHOW", "SIN",
    "SQR", "TAN", "TOP", "WIDTH", "WIDTH_CLIENT", "WRAP_VALUE", "ACTIVE", "CHECKED",
    "CHECKED_OPTION", "CLICKED", "DOUBLE_CLICKED", "GRID_COLUMN", "GRID_COLUMN_FIXED",
    "GRID_COLUMN_WIDTH", "GRID_ONE_COLUMN_WIDTH", "GRID_ONE_ROW_HEIGHT", "GRID_ROW",
    "GRID_ROW_FIXED", "GRID_ROW_HEIGHT", "GRID_X_TO_COLUMN", "GRID_Y_TO_ROW", "MAX", "MIN",
    "OBJECT_EXISTS", "OBJECT_INTERNAL", "OBJECT_TYPE", "PARENT", "POSITION", "SERIAL_PORT_EXISTS",
    "TEXT_HEIGHT", "TEXT_WIDTH", "SPRITE_EXISTS", "SPRITE_X_POSITION", "SPRITE_Y_POSITION",
    "O3D_COLLISION", "O3D_OBJECT_EXISTS", "O3D_OBJECT_TYPE", "O3D_X_POSITION", "O3D_X_ROTATE",
    "O3D_X_SCALE", "O3D_Y_POSITION", "O3D_Y_ROTATE", "O3D_Y_SCALE", "O3D_Z_POSITION",
    "O3D_Z_ROTATE", "O3D_Z_SCALE",
};

// Names of string functions (type letter W); several return numbers.
const char* const String_Function_Names[] = {
    "ASC", "DIR_EXISTS", "FILE_EXISTS", "HANDLE_FORM", "HEX", "LABEL", "LEN", "NUMERIC", "VAL",
    "VARIABLE", "CAPTION$", "CHR$", "EXCEL_READ$", "EXCEL_READ_FORMULA$", "EXCEL_READ_MATRIX$",
    "EXCEL_READ_MATRIX_FORMULA$", "FILEBIN_HEXA_READ$", "FILE_EXTRACT_EXTENSION$",
    "FILE_EXTRACT_DISK$", "FILE_EXTRACT_NAME$", "FILE_EXTRACT_PATH$", "FILE_READ$",
    "FILE_READLN$", "FTESTI$", "FTESTII$", "FTESTIII$", "FTESTR$", "FTESTRR$", "FTESTRRR$",
    "HEX$", "INSERT$", "ITEM_READ$", "ITEM_INDEX$", "LIBRARY$", "LOWER$", "LEFT$", "LTRIM$",
    "MESSAGE_INPUT$", "MID$", "PARAM_VALUE$", "REVERSE$", "RIGHT$", "RIGHT_POS$", "RTRIM$",
    "SELECT_READ$", "STRING$", "STR$", "TEXT$", "TRIM$", "UPPER$", "FILE_NAME$", "GRID_READ$",
    "SERIAL_READ$",
};

// Both name tables as hash sets of string_view. The views point into the string literals of the
// arrays, which last for the whole run, so no text is copied.
struct TName_Sets {
    std::unordered_set<std::string_view> Numeric, String;
    TName_Sets()
    {
        // A name written twice in one array is stored once.
        for (const char* N : Numeric_Function_Names) Numeric.insert(N);
        for (const char* N : String_Function_Names) String.insert(N);
    }
};

// Built on the first call only; every later call returns the same sets.
const TName_Sets& Names()
{
    static const TName_Sets S;
    return S;
}

}  // namespace

// Gives 'F' for a numeric function name, 'W' for a string function name and 'V' for anything else,
// including an empty name. The match is exact, so the caller must pass the name in upper case:
// "CHR$" gives 'W' but "chr$" gives 'V'. F is not read.
char Classify_Name(TForm1& F, const std::string& Upper_Name)
{
    (void)F;  // library functions declared by the program classify as F as well
    // The std::string converts to a string_view key for the lookup. Numeric is tried first, so a
    // name placed in both arrays would classify as 'F'.
    if (Names().Numeric.count(Upper_Name)) return 'F';
    if (Names().String.count(Upper_Name)) return 'W';
    return 'V';
}

// True for both the 'F' and the 'W' families.
bool Is_Function_Name(TForm1& F, const std::string& Upper_Name)
{
    return Classify_Name(F, Upper_Name) != 'V';
}

// Returns the row whose family, name and argument letters all match exactly, or nullptr. A known
// name with another pattern also gives nullptr: FIND with "TNN" is found under "F:FIND:TNN", but
// FIND with "TN" is not found.
const TFunction_Entry* Find_Function(char Family, const std::string& Name, const std::string& Pattern)
{
    // Keyed "F:NAME:NN": family, name and argument letters.
    static const std::unordered_map<std::string, const TFunction_Entry*> Rows = [] {
        std::unordered_map<std::string, const TFunction_Entry*> Map;
        // The pointers point into the static vector of Function_Table, which is not changed after
        // it is built, so they stay valid. emplace keeps an existing key, so on a repeated triple
        // the earlier row in Function_Table's order wins.
        for (const TFunction_Entry& E : Function_Table())
            Map.emplace(std::string(1, E.Family) + ":" + E.Name + ":" + E.Pattern, &E);  // first row wins
        return Map;
    }();
    // The key is built the same way as at construction, so case and argument letters must match
    // exactly.
    auto Found = Rows.find(std::string(1, Family) + ":" + Name + ":" + Pattern);
    return Found == Rows.end() ? nullptr : Found->second;
}
