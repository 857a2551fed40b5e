// The statements on the items of lists and the lines of texts: adding, inserting, deleting
// and selecting one, emptying, sorting, the names of the installed fonts, and copying the
// content of one object into another.
#include "objects/objects.h"

#include <algorithm>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "objects/objects_platform.h"
#include "state/form1.h"

namespace {

// The kinds each statement serves.
constexpr TKind_Set Select_Kinds = Kinds({Kind_Memo, Kind_Combo, Kind_List, Kind_Memo_Rich});
constexpr TKind_Set Font_Name_Kinds = Kinds({Kind_Memo, Kind_Combo, Kind_List, Kind_Dlist});
constexpr TKind_Set Copy_Sources =
    Kinds({Kind_Edit, Kind_Memo, Kind_Combo, Kind_List, Kind_Memo_Rich, Kind_Dlist});

// A text parameter: false after 52.
bool Text_Parameter(TForm1& F, const std::string& Text, std::string& Value)
{
    Value = Evaluate_String(F, Text);
    if (F.Expression_Error) return Report_Error(F, 52), false; // string expression
    return true;
}

// The byte count of a list of texts.
uint64_t Bytes_Of(const std::vector<std::string>& Texts)
{
    uint64_t Bytes = 0;
    for (const std::string& Text : Texts)
        Bytes += Text.size();
    return Bytes;
}

// Item I of a statement must lie within 1 .. Last: false after 206 otherwise. The lower
// bound was checked with the values (191).
bool Within(TForm1& F, int32_t I, int32_t Last)
{
    if (I > Last) return Report_Error(F, 206), false; // Size of object overflow
    return true;
}

// Whether the copy of a source of kind Source can go into an object of kind Destination.
bool Copies_Into(int32_t Source, int32_t Destination)
{
    switch (Source) {
    case Kind_Edit:
        return Destination == Kind_Edit || Destination == Kind_Combo;
    case Kind_Memo:
    case Kind_Memo_Rich:
        return Destination == Kind_Memo || Destination == Kind_Memo_Rich;
    case Kind_Combo:
        return Destination == Kind_Combo;
    case Kind_List:
    case Kind_Dlist:
        return Destination == Kind_List || Destination == Kind_Dlist;
    default:
        return false;
    }
}

// An item position as a statement takes it: rounded, and at least 1. False after 191.
bool Positive_Position(TForm1& F, double Position, int32_t& I)
{
    I = Saturated_Value(Position);
    if (I < 1) return Report_Error(F, 191), false; // Value must be positive
    return true;
}

} // namespace

void Execute_Item_Add(TForm1& F)
{
    double X;
    if (!Object_Number(F, F.P[1], X)) return; // 46, 47
    std::string Text;
    if (!Text_Parameter(F, F.P[2], Text)) return; // 52
    int32_t N;
    if (!Served_Object(F, X, Item_Kinds, N)) return; // 51, 50
    if (!Items_Fit(F, 1, Text.size())) {
        Report_Error(F, 206); // Size of object overflow: no memory left for it
        return;
    }
    Add_Item(F, N, Text);
}

void Execute_Item_Insert(TForm1& F)
{
    double X, Position;
    if (!Object_Number(F, F.P[1], X)) return;          // 46, 47
    if (!Value_Parameter(F, F.P[2], Position)) return; // 29
    std::string Text;
    if (!Text_Parameter(F, F.P[3], Text)) return; // 52
    int32_t I;
    if (!Positive_Position(F, Position, I)) return; // 191
    int32_t N;
    if (!Served_Object(F, X, Item_Kinds, N)) return; // 51, 50
    if (!Within(F, I, Item_Count(F, N) + 1)) return; // 206
    if (!Items_Fit(F, 1, Text.size())) {
        Report_Error(F, 206); // Size of object overflow: no memory left for it
        return;
    }
    Insert_Item(F, N, I, Text);
}

void Execute_Item_Delete(TForm1& F)
{
    double X, Position;
    if (!Object_Number(F, F.P[1], X)) return;          // 46, 47
    if (!Value_Parameter(F, F.P[2], Position)) return; // 29
    int32_t I;
    if (!Positive_Position(F, Position, I)) return; // 191
    int32_t N;
    if (!Served_Object(F, X, Item_Kinds, N)) return; // 51, 50
    if (!Within(F, I, Item_Count(F, N))) return;     // 206
    Delete_Item(F, N, I);
}

void Execute_Item_Select(TForm1& F)
{
    double X;
    if (!Object_Number(F, F.P[1], X)) return; // 46, 47
    const double Position = Evaluate_Numeric(F, F.P[2]);
    if (F.Expression_Error) {
        Report_Error(F, 48); // Not correct expression
        return;
    }
    int32_t I;
    if (!Positive_Position(F, Position, I)) return; // 191
    int32_t N;
    if (!Served_Object(F, X, Select_Kinds, N)) return; // 51, 50
    if (Object_Kind(F, N) == Kind_Memo_Rich) return;   // accepted, nothing is selected
    if (!Within(F, I, Item_Count(F, N))) return;       // 206
    Select_Item(F, N, I);
}

void Execute_Clear(TForm1& F)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], Item_Kinds, N)) return; // 46, 47, 51, 50
    Replace_Items(F, N, {});
    // A combo box is emptied whole, the text of its field too.
    if (Object_Kind(F, N) == Kind_Combo) F.Objects_Platform->Set_Text(N, TText_Property::Text, "");
}

// SORT, SORT_ON: the items in order now; a list already in order is left as it is.
void Sort_Items(TForm1& F, bool Keep_Sorted)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], List_Kinds, N)) return; // 46, 47, 51, 50
    std::vector<std::string> Items = F.Objects_Platform->Items(N);
    if (!std::is_sorted(Items.begin(), Items.end(), Item_Before)) {
        if (!Items_Fit(F, Items.size(), Bytes_Of(Items))) {
            Report_Error(F, 206); // Size of object overflow: no memory left for the copy
            return;
        }
        std::stable_sort(Items.begin(), Items.end(), Item_Before);
        F.Objects_Platform->Set_Items(N, Items);
    }
    F.Objects.Table[static_cast<size_t>(N)].Sorted = Keep_Sorted;
}

// Sorting is switched on and off again: later additions are not sorted.
void Execute_Sort(TForm1& F)
{
    Sort_Items(F, false);
}

void Execute_Sort_On(TForm1& F)
{
    Sort_Items(F, true);
}

void Execute_Sort_Off(TForm1& F)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], List_Kinds, N)) return; // 46, 47, 51, 50
    F.Objects.Table[static_cast<size_t>(N)].Sorted = false;
}

// FONT_NAMES_ADD, FONT_NAMES_LOAD: the names after the items there are, or in their place.
void Font_Names(TForm1& F, bool Replace)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], Font_Name_Kinds, N)) return; // 46, 47, 51, 50
    std::vector<std::string> Names = F.Objects_Platform->Font_Names();
    if (!Items_Fit(F, Names.size(), Bytes_Of(Names))) {
        Report_Error(F, 206); // Size of object overflow: no memory left for them
        return;
    }
    if (Replace) {
        Replace_Items(F, N, std::move(Names));
        return;
    }
    for (const std::string& Name : Names)
        Add_Item(F, N, Name);
}

void Execute_Font_Names_Add(TForm1& F)
{
    Font_Names(F, false);
}

void Execute_Font_Names_Load(TForm1& F)
{
    Font_Names(F, true);
}

void Execute_Content_Copy(TForm1& F)
{
    double X, Y;
    if (!Object_Number(F, F.P[1], X)) return; // 46, 47
    if (!Object_Number(F, F.P[2], Y)) return; // 46, 47
    int32_t Source, Destination;
    if (!Served_Object(F, X, Copy_Sources, Source)) return;     // 51, 50
    if (!Existing_Object(F, Y, All_Kinds, Destination)) return; // 51
    if (Source == Destination) {
        Report_Error(F, 223); // An OBJECT cannot be copied on itself
        return;
    }
    const int32_t Kind = Object_Kind(F, Source);
    if (!Copies_Into(Kind, Object_Kind(F, Destination))) {
        Report_Error(F, 224); // Impossible to copy on the object
        return;
    }
    TObjects_Platform& P = *F.Objects_Platform;
    if (In_Set(Kinds({Kind_List, Kind_Dlist}), Kind)) {
        std::vector<std::string> Items = P.Items(Source);
        if (!Items_Fit(F, Items.size(), Bytes_Of(Items))) {
            Report_Error(F, 206); // Size of object overflow: no memory left for the copy
            return;
        }
        Replace_Items(F, Destination, std::move(Items));
        return;
    }
    const std::string Text = P.Get_Text(Source, TText_Property::Text);
    if (!Items_Fit(F, 1, Text.size())) {
        Report_Error(F, 206); // Size of object overflow: no memory left for the copy
        return;
    }
    P.Set_Text(Destination, TText_Property::Text, Text);
}
