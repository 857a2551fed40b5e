// The system variables: registered at every run start like ordinary entries, but computed
// each time they are read.
#include "values/values.h"

#include <unistd.h>

#include <ctime>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "files/files.h"
#include "state/form1.h"
#include "state/state.h"

namespace {

// ORDER SYSTEM_VARIABLES: registration order; entries 1 to 55 of every run. The object
// numbers of the last mouse events come last, so that the others keep their entries.
const char* const System_Names[] = {
    "CLIPBOARD_STRING_PASTE$", "DATE$", "DATE_DAY", "DATE_MONTH", "DATE_YEAR", "DIR_CURRENT$",
    "ENVIRONMENT$", "ERROR_LINE", "ERROR_NUMBER", "ERROR_TYPE$", "FILE_FIND_FIRST$",
    "FILE_FIND_NEXT$", "MESSAGE_TEXT$", "NUMBER_TICKS", "NUMBER_VARIABLES", "PARAM_NUMBER", "PI",
    "SCREEN_X", "SCREEN_Y", "SYSTEM$", "TIME$", "TIME_HOUR", "TIME_MINUTE", "TIME_SECOND",
    "VERSION$", "HANDLE_APPLICATION", "USER_EVENT_LPARAM", "USER_EVENT_WPARAM", "INKEY$",
    "KEY_DOWN_CODE", "KEY_DOWN_SPECIAL", "KEY_UP_CODE", "KEY_UP_SPECIAL", "SCANCODE",
    "NUMBER_CHANGE", "NUMBER_EVENTS", "NUMBER_CLICK", "NUMBER_DOUBLE_CLICK", "NUMBER_ACTIVATE",
    "NUMBER_SHOW", "NUMBER_CURRENT_LINE", "NUMBER_KEY_DOWN", "NUMBER_KEY_UP", "NUMBER_OBJECTS",
    "NUMBER_PRINT_TARGET", "NUMBER_2D_TARGET", "NUMBER_COMMAND_TARGET", "NUMBER_INPUT_SOURCE",
    "NUMBER_SPRITES", "NUMBER_SPRITE_TARGET", "NUMBER_3D_OBJECTS", "NUMBER_3D_TARGET",
    "NUMBER_MOUSE_DOWN", "NUMBER_MOUSE_MOVE", "NUMBER_MOUSE_UP",
};
constexpr int32_t System_Count = static_cast<int32_t>(std::size(System_Names));
// The names fill entries 1 to 55 of every run, and Program_Variable_Count subtracts this count, so
// adding or removing a name changes the count of program variables every program sees.
static_assert(System_Count == 55);

// True when Name is one of the system variables (the common case, an ordinary variable,
// is answered by one hash lookup).
bool Is_System_Name(const std::string& Name)
{
    // The set is built on the first call and holds views into System_Names, which lives for the
    // whole program; Name is viewed as a string_view for the lookup, so nothing is copied.
    static const std::unordered_set<std::string_view> Names(std::begin(System_Names), std::end(System_Names));
    return Names.count(Name) != 0;
}

// localtime_r fills a local struct rather than a shared static one; each date or time field calls
// Now again, so two fields read one after the other come from two separate instants.
std::tm Now()
{
    std::time_t T = std::time(nullptr);
    std::tm Local{};
    localtime_r(&T, &Local);
    return Local;
}

}  // namespace

bool Is_System_Variable_Name(const std::string& Upper) { return Is_System_Name(Upper); }

// Each entry goes at Next_Free_Variable, so the names land on entries 1 to 55 only when the table
// was just reset to Next_Free_Variable 1.
void Declare_System_Variables(TForm1& F)
{
    for (const char* Name : System_Names) {
        std::string_view N(Name);
        // A trailing "$" makes the entry a string and every other name a real: "DATE$" is
        // Kind_String, "DATE_DAY" is Kind_Real.
        Declare_Scalar(F, Name, N.back() == '$' ? Kind_String : Kind_Real);
    }
}

int32_t Program_Variable_Count(TForm1& F)
{
    // Next_Free_Variable - 1 entries are in use, and the first 55 are system variables: with
    // Next_Free_Variable at 60, 59 entries are used and 4 belong to the program.
    return F.Variables.Next_Free_Variable - 1 - System_Count;
}

bool System_String_Value(TForm1& F, const std::string& Name, std::string& Value)
{
    // The checks for an empty name and a missing "$" cost less than the hash lookup; false sends
    // Get_String_Value on to the variable table.
    if (Name.empty() || Name.back() != '$' || !Is_System_Name(Name)) return false;
    if (Name == "TIME$") Value = F.Platform->Time_Text();
    else if (Name == "DATE$") Value = F.Platform->Date_Text();
    else if (Name == "DIR_CURRENT$") {
        char Buffer[4096];
        // When getcwd fails, for instance on a path longer than the buffer, the result is empty.
        std::string Path = getcwd(Buffer, sizeof Buffer) != nullptr ? std::string(Buffer) : std::string();
        // When the path cannot be converted to CP1252, its UTF-8 bytes are returned unchanged.
        if (!Utf8_To_Cp1252(Path, Value)) Value = Path;
    } else if (Name == "FILE_FIND_FIRST$") Value = File_Find_First(F);
    else if (Name == "FILE_FIND_NEXT$") {
        // A failing search still counts as handled: the expression error is set, the value is
        // empty and the function returns true.
        if (!File_Find_Next(F, Value)) {
            Set_Expression_Error(F, "Use FILE_FIND_FIRST$ before FILE_FIND_NEXT$",
                                 "Utiliser FILE_FIND_FIRST$ avant FILE_FIND_NEXT$");
            Value.clear();
        }
    } else if (Name == "INKEY$") {
        // Pending messages are processed first, so that keys pressed since the last reading are
        // already in Key_Text.
        F.Platform->Process_Messages();
        // The oldest key waiting; the others wait for the next reading.
        Value = F.Events.Key_Text.substr(0, 1);
        // On an empty Key_Text, substr gives an empty value and nothing is erased.
        if (!F.Events.Key_Text.empty()) F.Events.Key_Text.erase(0, 1);
    } else if (Name == "ERROR_TYPE$") Value = F.Error_Message;
    else if (Name == "MESSAGE_TEXT$") Value = F.Message_Text;
    else if (Name == "CLIPBOARD_STRING_PASTE$") Value = F.Platform->Clipboard_Text();
    else if (Name == "VERSION$") Value = "0.9.29i9";
    else if (Name == "ENVIRONMENT$") Value = "CLASSIC";
    // Programs test this to pick their conventions; "\" paths keep working here, so the
    // answer stays the one they were written for.
    else if (Name == "SYSTEM$") Value = "WINDOWS";
    else return false;
    return true;
}

bool System_Real_Value(TForm1& F, const std::string& Name, double& Value)
{
    // Names ending in "$" also pass this filter; they match no branch below and end at the final
    // return false.
    if (!Is_System_Name(Name)) return false;
    const TEvent_State& E = F.Events;
    const TObject_State& O = F.Objects;
    if (Name == "PI") Value = 3.141592653589793;
    else if (Name == "DATE_DAY") Value = Now().tm_mday;
    else if (Name == "DATE_MONTH") Value = Now().tm_mon + 1;
    else if (Name == "DATE_YEAR") Value = Now().tm_year + 1900;
    else if (Name == "TIME_HOUR") Value = Now().tm_hour;
    else if (Name == "TIME_MINUTE") Value = Now().tm_min;
    else if (Name == "TIME_SECOND") Value = Now().tm_sec;
    else if (Name == "NUMBER_TICKS") Value = F.Platform->Tick_Count();
    else if (Name == "NUMBER_VARIABLES") Value = Program_Variable_Count(F);
    else if (Name == "PARAM_NUMBER") Value = static_cast<double>(F.Params.size());
    else if (Name == "SCREEN_X") Value = F.Platform->Screen_Width();
    else if (Name == "SCREEN_Y") Value = F.Platform->Screen_Height();
    else if (Name == "HANDLE_APPLICATION") Value = static_cast<double>(getpid());
    else if (Name == "ERROR_NUMBER") Value = F.Error_Number;
    else if (Name == "ERROR_LINE") {
        // Before any trapped error the text is empty; it reads as 0.
        long double X = 0;
        // The number is read as a long double and narrowed to double; text that fails to read
        // gives 0.
        Value = Try_Read_Number(F, F.Error_Line_Text, X) ? static_cast<double>(X) : 0.0;
    } else if (Name == "USER_EVENT_LPARAM" || Name == "USER_EVENT_WPARAM") {
        // The values of the innermost user-event handler that runs.
        if (E.User_Events.empty()) {
            // No frame is active: the error is set, yet the read counts as handled and yields 0.
            Set_Expression_Error(F, "No active user event treatment",
                                 "Pas de traitement utilisateur actif");
            Value = 0;
        } else {
            const TUser_Event_Frame& U = E.User_Events.back();
            Value = Name == "USER_EVENT_LPARAM" ? U.LParam : U.WParam;
        }
    } else if (Name == "KEY_DOWN_CODE") Value = E.Key_Down_Code;
    else if (Name == "KEY_DOWN_SPECIAL") Value = E.Key_Down_Special;
    else if (Name == "KEY_UP_CODE") Value = E.Key_Up_Code;
    else if (Name == "KEY_UP_SPECIAL") Value = E.Key_Up_Special;
    else if (Name == "SCANCODE") Value = F.Platform->Highest_Key_Down();
    else if (Name == "NUMBER_CHANGE") Value = E.Number_Change;
    else if (Name == "NUMBER_EVENTS") Value = E.Event_Counter;
    else if (Name == "NUMBER_CLICK") Value = E.Number_Click;
    else if (Name == "NUMBER_DOUBLE_CLICK") Value = E.Number_Double_Click;
    else if (Name == "NUMBER_ACTIVATE") Value = E.Number_Activate;
    else if (Name == "NUMBER_SHOW") Value = E.Number_Show;
    else if (Name == "NUMBER_KEY_DOWN") Value = E.Number_Key_Down;
    else if (Name == "NUMBER_KEY_UP") Value = E.Number_Key_Up;
    else if (Name == "NUMBER_MOUSE_DOWN") Value = E.Number_Mouse_Down;
    else if (Name == "NUMBER_MOUSE_MOVE") Value = E.Number_Mouse_Move;
    else if (Name == "NUMBER_MOUSE_UP") Value = E.Number_Mouse_Up;
    else if (Name == "NUMBER_CURRENT_LINE") {
        size_t L = static_cast<size_t>(F.Current_Line);
        // Current_Line is a 0-based position in Line_Numbers, and the sign test runs before the
        // cast value is used as an index: with Current_Line 2 and Line_Numbers {10, 20, 30}, the
        // value is 30; a negative or out-of-range position gives 0.
        Value = F.Current_Line >= 0 && L < F.Line_Numbers.size() ? F.Line_Numbers[L] : 0;
    } else if (Name == "NUMBER_OBJECTS") Value = O.Object_Count;
    else if (Name == "NUMBER_PRINT_TARGET") Value = F.Print.Target;
    else if (Name == "NUMBER_2D_TARGET") Value = O.Target_2D;
    else if (Name == "NUMBER_COMMAND_TARGET") Value = O.Command_Target;
    else if (Name == "NUMBER_INPUT_SOURCE") Value = O.Input_Source;
    else if (Name == "NUMBER_SPRITES") Value = O.Sprite_Count;
    else if (Name == "NUMBER_SPRITE_TARGET") Value = O.Sprite_Target;
    else if (Name == "NUMBER_3D_OBJECTS") Value = O.Object3D_Count;
    else if (Name == "NUMBER_3D_TARGET") Value = O.Target_3D;
    else return false;
    // Only a matching branch reaches this line.
    return true;
}
