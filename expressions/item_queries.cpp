// Queries of the items of lists and the lines and selections of texts: COUNT, ITEM_INDEX,
// ITEM_INDEX$, ITEM_READ$, SELECT_READ$, the CARET_ positions, FIND and REPLACE. Items are
// numbered from 1 here as in the statements; objects/items.cpp turns the numbers into the
// widgets' own.
#include "expressions/function_support.h"

#include "objects/objects.h"
#include "objects/objects_platform.h"
#include "state/form1.h"

namespace {

// The kinds with a selected item; a group of options tells which of them is chosen.
constexpr TKind_Set Chosen_Kinds = Kinds({Kind_Combo, Kind_List, Kind_Container_Option});

bool Count(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Item_Kinds, N)) return false;
    Put_Integer(R, Item_Count(F, N));
    return true;
}

// The selected item from 1, 0 when none.
bool Item_Index(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Chosen_Kinds, N)) return false;
    Put_Integer(R, Selected_Item(F, N));
    return true;
}

// The text of the selected item, empty when none.
bool Item_Index_Text(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Kinds({Kind_Combo, Kind_List}), N)) return false;
    R.clear();
    Read_Item(F, N, Selected_Item(F, N), R);
    return true;
}

// Item I, a strict integer: 0 or below fails, and so does a number past the last item.
bool Item_Read(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Item_Kinds, N)) return false;
    const int32_t I = Read_Strict_Integer(A[1]);
    if (I <= 0) return Fail_Not_Positive(F);
    if (!Read_Item(F, N, I, R)) return Fail_In_Function(F);
    return true;
}

bool Select_Read(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Edited_Kinds, N)) return false;
    R = F.Objects_Platform->Get_Text(N, TText_Property::Selected);
    return true;
}

bool Caret_Position(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Edited_Kinds, N)) return false;
    Put_Integer(R, F.Objects_Platform->Get_Property(N, TProperty::Selection_Start));
    return true;
}

// The caret's column (Line false) or line, both from 0.
template <bool Line> bool Caret_Place(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Edited_Kinds, N)) return false;
    int32_t Line_Number, Column;
    Caret_Line_And_Column(F, N, Line_Number, Column);
    Put_Integer(R, Line ? Line_Number : Column);
    return true;
}

// The position argument of FIND and REPLACE, from 1.
bool Start_Position(TForm1& F, const std::string& Arg, int32_t& From)
{
    const double X = Number_Arg(F, Arg);
    if (!(X >= 1)) {
        Set_Expression_Error(F, "Position must be greater than or equal to 1",
                             "La position doit \xEAtre sup\xE9rieure ou \xE9gale \xE0 1");
        return false;
    }
    From = Saturated_Value(X);
    return true;
}

// FIND(t, o, p): the occurrence found is selected.
bool Find(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N, From;
    if (!Check_Served_Object(F, A[1], Edited_Kinds, N)) return false;
    if (!Start_Position(F, A[2], From)) return false;
    Put_Integer(R, Find_In_Text(F, N, A[0], From, nullptr));
    return true;
}

// REPLACE(t, u, o, p): the occurrence found is replaced by u.
bool Replace(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N, From;
    if (!Check_Served_Object(F, A[2], Edited_Kinds, N)) return false;
    if (!Start_Position(F, A[3], From)) return false;
    Put_Integer(R, Find_In_Text(F, N, A[0], From, &A[1]));
    return true;
}

} // namespace

const std::vector<TFunction_Entry>& Item_Query_Functions()
{
    static const std::vector<TFunction_Entry> Rows = {
        {'F', "COUNT", "N", 'N', Count},
        {'F', "ITEM_INDEX", "N", 'N', Item_Index},
        {'F', "CARET_POSITION", "N", 'N', Caret_Position},
        {'F', "CARET_X_POSITION", "N", 'N', Caret_Place<false>},
        {'F', "CARET_Y_POSITION", "N", 'N', Caret_Place<true>},
        {'F', "FIND", "TNN", 'N', Find},
        {'F', "REPLACE", "TTNN", 'N', Replace},
        {'W', "ITEM_INDEX$", "N", 'T', Item_Index_Text},
        {'W', "SELECT_READ$", "N", 'T', Select_Read},
        {'W', "ITEM_READ$", "NN", 'T', Item_Read},
    };
    return Rows;
}
