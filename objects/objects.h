// GUI objects: the object table, the kinds, the designations, the standard check of an
// object-number parameter, creation, deletion and re-parenting, and the statements that set
// the common properties of objects. Widgets are reached through TObjects_Platform
// (objects/objects_platform.h); the table here holds numbers and plain data only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct TForm1;
struct TFunction_Entry;
enum class TGrid_Line : int32_t;

// Kind codes of objects (visible to programs through OBJECT_TYPE). Codes 30, 44 and 45 are
// never given to an object.
enum TObject_Kind : int32_t {
    Kind_Form0 = 0, Kind_Scene3d = 1, Kind_Button = 2, Kind_Edit = 3, Kind_Memo = 4,
    Kind_Combo = 5, Kind_Alpha = 6, Kind_Form = 7, Kind_List = 8, Kind_Picture = 9,
    Kind_Check = 10, Kind_Option = 11, Kind_Main_Menu = 12, Kind_Sub_Menu = 13, Kind_Sound = 14,
    Kind_Movie = 15, Kind_Track_Bar = 16, Kind_Open_Dialog = 17, Kind_Save_Dialog = 18,
    Kind_Scroll_Bar = 19, Kind_Progress_Bar = 20, Kind_Spin = 21, Kind_Grid = 22,
    Kind_Container = 23, Kind_Memo_Rich = 24, Kind_Button_Picture = 25, Kind_Dlist = 26,
    Kind_Scene2d = 27, Kind_Timer = 28, Kind_Panel = 29, Kind_Main_Menu_Pop = 31,
    Kind_Container_Option = 32, Kind_Open_Dialog_Pic = 33, Kind_Save_Dialog_Pic = 34,
    Kind_Shape = 35, Kind_Hviewer = 36, Kind_Serial = 37, Kind_Led1 = 38, Kind_Digit1 = 39,
    Kind_Switch1 = 40, Kind_Image = 41, Kind_Container_Tab = 42, Kind_Tab = 43,
    Kind_Synedit = 46, Kind_Chart = 47, Kind_Form2d = 48,
};
constexpr int32_t Kind_Codes = 49;  // codes run from 0 to 48

// A set of kinds, one bit per code; commands list the kinds they accept in one.
using TKind_Set = uint64_t;
constexpr TKind_Set Kinds(std::initializer_list<int32_t> Codes)
{
    TKind_Set Set = 0;
    for (int32_t Code : Codes) Set |= TKind_Set(1) << Code;
    return Set;
}
constexpr bool In_Set(TKind_Set Set, int32_t Kind)
{
    return Kind >= 0 && Kind < 64 && (Set >> Kind & 1) != 0;
}
constexpr TKind_Set All_Kinds = ~TKind_Set(0);
// The kinds that can receive new objects and be PARENT targets of ordinary controls.
constexpr TKind_Set Container_Kinds = Kinds({Kind_Form0, Kind_Form, Kind_Container, Kind_Panel, Kind_Tab});

// Kinds without a window of their own: menus, dialogs, DLIST, TIMER, SOUND, SERIAL, IMAGE,
// and FORM2D, which has no component at all.
constexpr TKind_Set Windowless_Kinds = Kinds({Kind_Main_Menu, Kind_Sound, Kind_Open_Dialog,
                                              Kind_Save_Dialog, Kind_Dlist, Kind_Timer,
                                              Kind_Main_Menu_Pop, Kind_Open_Dialog_Pic,
                                              Kind_Save_Dialog_Pic, Kind_Serial, Kind_Image,
                                              Kind_Form2d});
// Kinds that are shown or hidden, enabled or disabled: the main window, every kind with a
// window, and menu items.
constexpr TKind_Set Visible_Kinds = All_Kinds & ~Windowless_Kinds;
// Kinds with a hint, a cursor and a size: those of Visible_Kinds but menu items.
constexpr TKind_Set Pointed_Kinds = Visible_Kinds & ~Kinds({Kind_Sub_Menu});
// Kinds a program places and sizes itself: a page belongs to its page control.
constexpr TKind_Set Placed_Kinds = Pointed_Kinds & ~Kinds({Kind_Tab});
// Kinds with a caption, and kinds whose whole text a program sets and reads.
constexpr TKind_Set Caption_Kinds =
    Kinds({Kind_Form0, Kind_Button, Kind_Alpha, Kind_Form, Kind_Check, Kind_Option,
           Kind_Sub_Menu, Kind_Container, Kind_Button_Picture, Kind_Panel,
           Kind_Container_Option, Kind_Digit1, Kind_Switch1, Kind_Tab});
constexpr TKind_Set Text_Kinds =
    Kinds({Kind_Edit, Kind_Memo, Kind_Combo, Kind_Spin, Kind_Memo_Rich, Kind_Synedit});
// Kinds whose items or lines the item commands and queries reach. SYNEDIT and CHART join
// when they can be created (SYNEDIT as lines; CHART takes its points through ITEM_ADD).
constexpr TKind_Set Item_Kinds =
    Kinds({Kind_Memo, Kind_Combo, Kind_List, Kind_Memo_Rich, Kind_Dlist});
// Kinds with a list of items (one item may hold line ends) rather than lines of a text.
constexpr TKind_Set List_Kinds = Kinds({Kind_Combo, Kind_List, Kind_Dlist});
// Kinds whose text the selection and editing statements reach (SYNEDIT joins them).
constexpr TKind_Set Edited_Kinds =
    Kinds({Kind_Edit, Kind_Memo, Kind_Combo, Kind_Spin, Kind_Memo_Rich});
// Kinds with a range and a position (SPIN: its value).
constexpr TKind_Set Range_Kinds =
    Kinds({Kind_Track_Bar, Kind_Scroll_Bar, Kind_Progress_Bar, Kind_Spin});

// Highest object number a program can create.
constexpr int32_t Highest_Object_Number = 9999;

// One object of the table, by number. In use while Number equals its own index; entry 0,
// the main window, always is.
struct TObject_Entry {
    int32_t Kind = 0;     // kind code; 0 for FORM0 and for a free entry
    int32_t Number = 0;   // the entry's own index while the object exists, 0 when free
    int32_t Parent = -1;  // the command target at creation, changed by PARENT; -1 none
    // Program-line indexes of the labels bound to the object's events; -1 = none.
    int32_t Click_Line = -1, Double_Click_Line = -1, Close_Line = -1, Change_Line = -1;
    int32_t Timer_Line = -1, Activate_Line = -1, Show_Line = -1, Mouse_Move_Line = -1;
    int32_t Mouse_Up_Line = -1, Mouse_Down_Line = -1, Key_Up_Line = -1, Key_Down_Line = -1;
    int32_t Receive_Line = -1, Resize_Line = -1, Move_Line = -1;
    int32_t Clicked = 0, Double_Clicked = 0;  // set by the events, cleared when read
    int32_t Mouse_X = 0, Mouse_Y = 0;         // last pointer position over the object
    // Button flags (1 after a release / press; "left" is any button but the right one) and
    // the positions of those events. The four flags survive creation: only reading clears them.
    int32_t Right_Up = 0, Right_Down = 0, Left_Up = 0, Left_Down = 0;
    int32_t Right_Up_X = 0, Right_Up_Y = 0, Right_Down_X = 0, Right_Down_Y = 0;
    int32_t Left_Up_X = 0, Left_Up_Y = 0, Left_Down_X = 0, Left_Down_Y = 0;
    int32_t Received_Count = 0;  // bytes delivered with the last receive event
    // Widget events bound by ON_ statements, one bit per TEvent_Kind; those the kind binds
    // at creation are not listed. OFF_ statements leave them bound.
    uint32_t Events_Bound = 0;
    bool Sorted = false;  // SORT_ON: items added or inserted go to their sorted place
};

// The object table and the designations that statements and system variables read.
// What a file-dialog object (OPEN_DIALOG and the others) proposes the next time it is shown.
struct TFile_Dialog_Settings {
    std::string File_Name;  // FILE_DIALOG, then the last file chosen
    std::string Directory;  // DIR_DIALOG
    std::string Filter;     // FILTER
};

struct TObject_State {
    std::vector<TObject_Entry> Table = std::vector<TObject_Entry>(36);  // indexed by number
    int32_t Capacity = 35;           // highest number the table holds now; grows within a run
    int32_t Object_Count = 0;        // created objects in existence (FORM0 not counted)
    int32_t Kind_Count[Kind_Codes] = {};  // objects of each kind in existence
    int32_t Command_Target = 0;      // receives new objects
    int32_t Target_2D = 0;           // drawing target
    int32_t Input_Source = 0;        // INPUT source number
    int32_t Input_Source_Kind = 0;   // its kind
    int32_t Target_3D = 0;           // 3D scene target
    int32_t Sprite_Target = 0;       // 2D scene target
    int32_t Synedit_Target = 6;      // which part of a SYNEDIT the colour and font commands set
    int32_t Button_Picture_Target = 1;  // the button (1) or its glyph (2)
    int32_t Sprite_Count = 0;        // sprites in existence
    int32_t Object3D_Count = 0;      // 3D objects in existence
    bool Create_Visible = true;      // new controls appear at once
    bool Close_Refused = false;      // CLOSE_INACTIVE: the main window refuses to close
    std::map<int32_t, TFile_Dialog_Settings> Dialogs;  // by number, for the file dialogs
};

// --- The table ---------------------------------------------------------------------------
// Deletes every object of the previous run and resets the table and designations, keeping
// FORM0 (run start).
void Reset_Objects(TForm1& F);
// True when object N exists (N = 0 always does).
bool Object_Exists(const TForm1& F, int32_t N);
// The entry of existing object N, or nullptr (a number out of range or not in use).
TObject_Entry* Existing_Entry(TForm1& F, int32_t N);
// Kind code of object N, or -1 for a number out of range or not in use (OBJECT_TYPE).
int32_t Object_Kind(const TForm1& F, int32_t N);

// --- The standard check of an object-number parameter ------------------------------------
// Evaluates Text and tests its range (0 .. capacity, before rounding). False after error 46
// (with the text appended) or 47.
bool Object_Number(TForm1& F, const std::string& Text, double& X);
// Rounds X (halves to even) into N and tests existence (51), then, for N > 0, that the
// object's kind is in Accepted (50). False after the error.
bool Existing_Object(TForm1& F, double X, TKind_Set Accepted, int32_t& N);
// Both steps for a command whose only parameter is Text. False after 46, 47, 51 or 50.
bool Check_Object(TForm1& F, const std::string& Text, TKind_Set Accepted, int32_t& N);
// Existing_Object for a command that acts on the main window only when Served holds
// Kind_Form0: 50 for it otherwise. False after 51 or 50.
bool Served_Object(TForm1& F, double X, TKind_Set Served, int32_t& N);
// Both steps of Served_Object for a command whose only parameter is Text: 46, 47, 51, 50.
bool Check_Served(TForm1& F, const std::string& Text, TKind_Set Served, int32_t& N);
// Reads a numeric value parameter: false after error 29 with the text appended.
bool Value_Parameter(TForm1& F, const std::string& Text, double& X);
// A number as an integer value: rounded, halves to even; beyond the 32-bit range the nearest
// end instead of the wrapped low bits, so a huge size or index never turns negative or small.
// NaN gives 0.
int32_t Saturated_Value(double X);

// --- Creation and deletion ---------------------------------------------------------------
// The creation statement of a kind: P1 is the new number (46, 47, 62; menus 187, 207;
// SUB_MENU 50). Creates the widget under the command target and enters the object.
void Create_Object(TForm1& F, int32_t Kind);
template <int32_t Kind>
void Execute_Create(TForm1& F) { Create_Object(F, Kind); }
// Deletes object N and, for containers and menus, what belongs to it (no checks).
void Delete_Object(TForm1& F, int32_t N);
// Deletes every object, in increasing order of number (DELETE_ALL and run start).
void Delete_All_Objects(TForm1& F);

// --- Property statements -----------------------------------------------------------------
// The statements that set one common property of object P1. ORDER PROPERTY_COMMANDS: the
// rows of objects/property_commands.cpp follow this order.
enum TProperty_Command : int32_t {
    Command_Left, Command_Top, Command_Width, Command_Height,
    Command_Show, Command_Hide, Command_Active, Command_Inactive, Command_Set_Focus,
    Command_Full_Space, Command_Caption, Command_Text, Command_Hint, Command_Hint_Hide,
    Command_Color, Command_Font_Size, Command_Font_Name, Command_Font_Bold,
    Command_Font_Bold_Off, Command_Font_Italic, Command_Font_Italic_Off, Command_Font_Underline,
    Command_Font_Underline_Off, Command_Font_Strike, Command_Font_Strike_Off,
    Command_Font_Color, Command_Cursor_Default, Command_Cursor_Arrow, Command_Cursor_Cross,
    Command_Cursor_Beam, Command_Cursor_Hourglass, Command_Cursor_Noparking,
    Command_Cursor_Help, Command_Cursor_Point, Command_Cursor_Hide, Command_Border_Hide,
    Command_Border_Small, Command_Border_Normal, Command_Minimize, Command_Maximize,
    Command_Normal, Command_To_Foreground, Command_To_Background, Command_Min, Command_Max,
    Command_Position, Command_Vertical, Command_Horizontal, Command_Mark_On, Command_Mark_Off,
    Command_Secret_On, Command_Secret_Off,
};
constexpr int32_t Property_Command_Count = Command_Secret_Off + 1;
// Runs property statement C on object P1 with its values in P2..P4. Checks in this order:
// 46, 47, the values (29 a number, 52 a text; 73 a font size below 1, 75 a colour component
// outside 0..255), 51, then 50 for a kind the statement does not serve (the main window
// included). COLOR alone tests existence (51) before its colour values.
void Execute_Property_Command(TForm1& F, TProperty_Command C);
template <TProperty_Command C>
void Execute_Property(TForm1& F) { Execute_Property_Command(F, C); }
void Execute_Show_All(TForm1& F);          // every object SHOW serves, no errors
void Execute_Hide_All(TForm1& F);
void Execute_Close_Active(TForm1& F);      // the user may close the main window again
void Execute_Close_Inactive(TForm1& F);    // its closing is refused from now on
void Execute_Application_Title(TForm1& F); // 52
void Execute_Display(TForm1& F);           // lets pending messages through

// --- File dialogs ------------------------------------------------------------------------
// The four kinds of file-dialog object.
constexpr TKind_Set Dialog_Kinds =
    Kinds({Kind_Open_Dialog, Kind_Save_Dialog, Kind_Open_Dialog_Pic, Kind_Save_Dialog_Pic});
void Execute_File_Dialog(TForm1& F);  // 46, 47, 52, 51, 50: the file name proposed
void Execute_Dir_Dialog(TForm1& F);   // the same checks: the folder it opens in
void Execute_Filter(TForm1& F);       // 46, 47, 51, 50, 52: the file-type filter
// Shows file-dialog object N (which must be one): true with the chosen file in Chosen, which
// the dialog then proposes the next time; false when the person cancels.
bool Run_File_Dialog(TForm1& F, int32_t N, std::string& Chosen);

// --- Contents to and from files, and the clipboard ----------------------------------------
// P1 is the object, P2 the file name: 46, 47, 52, 51, then 50 for a kind the statement does
// not serve. A file the program carries with it is read before one of that name on disk.
// FILE_LOAD: the lines of a text file become the items or lines of a list or memo; PICTURE
// (.BMP or .JPG, else 140), IMAGE and BUTTON_PICTURE take the image. 99 when it cannot be
// read, is no image, or does not fit the memory budget.
void Execute_File_Load(TForm1& F);
void Execute_File_Add(TForm1& F);
// The bytes of file Name: the program's own copy when it carries one (Bundled), else the
// file's. False when neither can be read, or the file is larger than the memory budget admits.
bool Content_Bytes(TForm1& F, const std::string& Name, std::string& Bytes, bool& Bundled);   // appends the lines (MEMO, MEMO_RICH, LIST, COMBO, DLIST); 99
// The items or lines, each ended by CR LF, or the picture (JPEG, PNG or bitmap after the
// name's extension); 105 when the file cannot be written, which then keeps its old content.
void Execute_File_Save(TForm1& F);
void Execute_Clipboard_Copy(TForm1& F);   // MEMO, PICTURE, IMAGE: 46, 47, 51, 50
void Execute_Clipboard_Cut(TForm1& F);    // MEMO
void Execute_Clipboard_Paste(TForm1& F);  // MEMO, LIST (one item; 206), PICTURE, IMAGE

// --- Table statements --------------------------------------------------------------------
void Execute_Delete(TForm1& F);             // 46, 47, 84, 51, 85, 86, 87
void Execute_Delete_All(TForm1& F);
void Execute_Parent(TForm1& F);             // 46, 47, 51, 50, 88, 89
void Execute_Command_Target_Is(TForm1& F);  // 46, 47, 51, 50
void Execute_Create_Show(TForm1& F);
void Execute_Create_Hide(TForm1& F);

// --- Grids -------------------------------------------------------------------------------
// Cells, rows and columns of a GRID are numbered from 1 here and in the language; these are
// the only procedures that turn them into the widget's numbers from 0. Indexes outside the
// grid read as "" or 0 and write nothing.
int32_t Grid_Count(TForm1& F, int32_t N, TGrid_Line Line);  // rows or columns
std::string Read_Grid_Cell(TForm1& F, int32_t N, int64_t Row, int64_t Column);
void Write_Grid_Cell(TForm1& F, int32_t N, int64_t Row, int64_t Column, const std::string& Text);
int32_t Grid_Line_Size(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index);  // pixels
void Set_Grid_Line_Size(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index, int32_t Pixels);
// Inserts an empty row (column) before Index, 1 .. count + 1, or deletes row Index.
void Insert_Grid_Line(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index);
void Delete_Grid_Line(TForm1& F, int32_t N, TGrid_Line Line, int64_t Index);
int32_t Grid_Line_At(TForm1& F, int32_t N, TGrid_Line Line, int32_t Pixel);  // 0: none
int32_t Grid_Current(TForm1& F, int32_t N, TGrid_Line Line);  // the selected cell; 0: none
// A grid holds at most this many cells, and at most Grid_Line_Limit rows or columns.
constexpr int64_t Grid_Cell_Limit = 4000000;
constexpr int64_t Grid_Line_Limit = 1000000;

// The grid file: the row count R and the column count C, then R x C cell texts row by row,
// one per line, every line ended by CR LF.
struct TGrid_File {
    int32_t Rows = 0, Columns = 0;
    std::vector<std::string> Cells;  // R x C texts, row by row
};
std::string Format_Grid_File(const TGrid_File& Grid);
// Reads a grid file. A line ends at LF, a CR before it dropped; a last line without LF
// counts. False, with the reason in Why, when a count is not a decimal integer of 0 or more
// or fewer than R x C cell lines follow; lines after them are ignored.
bool Parse_Grid_File(const std::string& Bytes, TGrid_File& Grid, std::string& Why);
// Writes Bytes under Path through a new file in the same folder that then takes its name,
// so the target holds either its old content or all of the new. False with the reason.
bool Replace_File(const std::string& Path, const std::string& Bytes, std::string& Why);

// The check of P1 of every grid statement: 46, 47, 51, then 50 for any other kind and for
// the main window. False after the error.
bool Check_Grid(TForm1& F, int32_t& N);
// The grid statements: P1 is a GRID (46, 47, 51, 50), then their own errors.
void Execute_Grid_Row(TForm1& F);             // 29, 79, 206
void Execute_Grid_Column(TForm1& F);          // 29, 79, 206
void Execute_Grid_Row_Fixed(TForm1& F);       // 29, 176, 159
void Execute_Grid_Column_Fixed(TForm1& F);    // 29, 176, 159
void Execute_Grid_Row_Height(TForm1& F);      // 29, 79
void Execute_Grid_Column_Width(TForm1& F);    // 29, 79
void Execute_Grid_One_Row_Height(TForm1& F);  // 29, 79
void Execute_Grid_One_Column_Width(TForm1& F);  // 29, 79
void Execute_Grid_Write(TForm1& F);           // 29, 79, 52
void Execute_Grid_Clear(TForm1& F);           // 29, 79
void Execute_Grid_Row_Delete(TForm1& F);      // 29, 79, 158
void Execute_Grid_Column_Delete(TForm1& F);   // 29, 79, 158
void Execute_Grid_Row_Insert(TForm1& F);      // 29, 79, 160, 206
void Execute_Grid_Column_Insert(TForm1& F);   // 29, 79, 160, 206
void Execute_Grid_Row_Sizing_On(TForm1& F);
void Execute_Grid_Row_Sizing_Off(TForm1& F);
void Execute_Grid_Column_Sizing_On(TForm1& F);
void Execute_Grid_Column_Sizing_Off(TForm1& F);
void Execute_Grid_Fixed_Color(TForm1& F);     // 29, 75
// GRID_SAVE and GRID_LOAD: a file that cannot be written, read or understood ends the run
// as an unexpected error, the grid and the file unchanged; so does saving an area with a
// line break in one of its cells, which the file could not give back.
void Execute_Grid_Save(TForm1& F);            // 29, 79, 52, 206
void Execute_Grid_Load(TForm1& F);            // 52
// The grid queries GRID_READ$, GRID_ROW, GRID_ONE_COLUMN_WIDTH ... as function rows.
const std::vector<TFunction_Entry>& Grid_Functions();

// --- Items and lines (objects/items.cpp) -------------------------------------------------
// Items and lines are numbered from 1 by programs and from 0 by the widgets: the functions
// here take the program's numbers and are the one place where the numbering changes. N is
// an existing object of Item_Kinds.
int32_t Item_Count(TForm1& F, int32_t N);
// Item I of N into Text; false when I is not within 1 .. count.
bool Read_Item(TForm1& F, int32_t N, int32_t I, std::string& Text);
// The selected item of a LIST, COMBO or CONTAINER_OPTION, 0 when none.
int32_t Selected_Item(TForm1& F, int32_t N);
// Selects item I (1 .. count) of a LIST or COMBO, line I of a MEMO: from the start of the
// line (the lines before it counted with 2 for each line end) over its length.
void Select_Item(TForm1& F, int32_t N, int32_t I);
// Whether Count more items of Bytes bytes in all fit the memory budget (the widget's copies
// and bookkeeping counted); reports nothing.
bool Items_Fit(TForm1& F, uint64_t Count, uint64_t Bytes);
// Adds Text as the last item or line (PRINT and ITEM_ADD); a sorted list puts it at its
// sorted place, after the items equal to it.
void Add_Item(TForm1& F, int32_t N, const std::string& Text);
// Inserts Text so that it becomes item I (1 .. count + 1); a sorted list puts it at its
// sorted place instead.
void Insert_Item(TForm1& F, int32_t N, int32_t I, const std::string& Text);
// Deletes item I (1 .. count).
void Delete_Item(TForm1& F, int32_t N, int32_t I);
// Replaces every item by Items, sorted first when N keeps its items sorted.
void Replace_Items(TForm1& F, int32_t N, std::vector<std::string> Items);
// The sort order of lists: letters compared without regard to case (Windows-1252 letters
// too), then, for texts equal so, byte by byte. True when A goes before B.
bool Item_Before(const std::string& A, const std::string& B);

// --- Item statements (objects/item_commands.cpp) ------------------------------------------
// Every one checks P1 as the standard check does: 46, 47, the values (29 a number, 52 a
// text), 51, then 50 for a kind it does not serve (the main window always).
void Execute_Item_Add(TForm1& F);       // 52; 206 when the item does not fit in memory
// 29, 52; 191 for a position below 1, 206 past count + 1 or when it does not fit in memory
void Execute_Item_Insert(TForm1& F);
void Execute_Item_Delete(TForm1& F);    // 29; 191 below 1, 206 past the count
void Execute_Item_Select(TForm1& F);    // 48 (the position), 191 below 1, 206 past the count
void Execute_Clear(TForm1& F);
void Execute_Sort(TForm1& F);           // 206 when the copy it sorts does not fit in memory
void Execute_Sort_On(TForm1& F);        // the same
void Execute_Sort_Off(TForm1& F);
void Execute_Font_Names_Add(TForm1& F);  // 206 when the names do not fit in memory
void Execute_Font_Names_Load(TForm1& F); // the same
// P2 is checked as P1 (46, 47, 51); 223 copying an object on itself, 224 for a destination
// the source's kind cannot be copied into; 206 when the copy does not fit in memory.
void Execute_Content_Copy(TForm1& F);

// --- Text statements (objects/text_commands.cpp) ------------------------------------------
void Execute_Select_Text(TForm1& F);    // 29, 79 (a start or length below 1)
void Execute_Select_Delete(TForm1& F);
void Execute_Text_Insert(TForm1& F);    // 29, 52
void Execute_Text_Delete(TForm1& F);    // 29
void Execute_Caret_Position(TForm1& F); // 29, 125 (a negative position)
// BAR_NONE, BAR_HORIZONTAL, BAR_VERTICAL, BAR_BOTH: the scroll bars shown, one bit each.
void Execute_Scroll_Bars(TForm1& F, int32_t Bars);
template <int32_t Bars>
void Execute_Bars(TForm1& F) { Execute_Scroll_Bars(F, Bars); }
// The caret of N (an Edited_Kinds object) as its line and column, both from 0, in the text
// TEXT$ reads.
void Caret_Line_And_Column(TForm1& F, int32_t N, int32_t& Line, int32_t& Column);
// The first occurrence of What in the text of N at or after position From (from 1), selected;
// its position from 1, or 0 when there is none (What empty included). Replacement: when not
// null, the occurrence is replaced by it instead of being selected.
int32_t Find_In_Text(TForm1& F, int32_t N, const std::string& What, int32_t From,
                     const std::string* Replacement);

// --- Menus (objects/menu_commands.cpp) ---------------------------------------------------
void Execute_Checked_Menu(TForm1& F);   // 46, 47, 51, 50 for either object
void Execute_Drop_Down(TForm1& F);
