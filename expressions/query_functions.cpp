// Queries of things other subsystems own: GUI objects, 3D objects, sprites, the loaded DLL,
// the parallel port, the spreadsheet application and the LIBRARY slots. Each applies the
// number checks of its kind. Objects answer from their widgets through the objects platform,
// and from the state their events leave.
#include "expressions/function_support.h"

#include <iterator>

#include "objects/objects.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Highest number the 3D table can hold at run start; it does not exist yet.
constexpr double Object3D_Capacity = 25;

// The range check of object numbers, on the value before rounding (NaN is out of range).
bool Object_In_Range(const TForm1& F, double X)
{
    return X >= 0 && X <= F.Objects.Capacity;
}

bool Fail_Object_Range(TForm1& F)
{
    Set_Expression_Error(F, "OBJECT number out of range", "Num\xE9ro d'OBJET hors limites");
    return false;
}

bool Fail_Object_Missing(TForm1& F)
{
    Set_Expression_Error(F, "OBJECT does not exist (not created)",
                         "L'OBJET n'existe pas (pas cr\xE9\xE9)");
    return false;
}

} // namespace

bool Fail_Object_Kind(TForm1& F)
{
    Set_Expression_Error(F, "Not successful function for this kind of OBJECT",
                         "Fonction non applicable pour ce type d'OBJET");
    return false;
}

bool Check_Object_Number(TForm1& F, const std::string& Arg, int32_t& N)
{
    double X = Number_Arg(F, Arg);
    if (!Object_In_Range(F, X)) return Fail_Object_Range(F);
    N = Round_To_Int32(X);
    if (!Object_Exists(F, N)) return Fail_Object_Missing(F);
    return true;
}

bool Check_Served_Object(TForm1& F, const std::string& Arg, TKind_Set Served, int32_t& N)
{
    if (!Check_Object_Number(F, Arg, N)) return false;
    if (!In_Set(Served, Object_Kind(F, N))) return Fail_Object_Kind(F);
    return true;
}

namespace {

// Queries of properties that are not served yet (SERIAL_READ$ and others):
// the number checks, then the failure of a kind the function does not serve.
bool Object_Query(TForm1& F, const TArgs& A, std::string&)
{
    int32_t N;
    if (!Check_Object_Number(F, A[0], N)) return false;
    return Fail_Object_Kind(F);
}

// LEFT, SHOW, POSITION and the other queries of one widget property. Truth queries answer
// 1 or 0; the Negated ones (INACTIVE, HIDE) the reverse of their property.
template <TProperty Property, TKind_Set Served, bool Negated = false>
bool Property_Query(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Served, N)) return false;
    const int32_t Value = F.Objects_Platform->Get_Property(N, Property);
    if (Property == TProperty::Visible || Property == TProperty::Enabled ||
        Property == TProperty::Checked)
        Put_Integer(R, (Value != 0) != Negated ? 1 : 0);
    else
        Put_Integer(R, Value);
    return true;
}

// TEXT$ and CAPTION$.
template <TText_Property Property, TKind_Set Served>
bool Text_Query(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Served, N)) return false;
    R = F.Objects_Platform->Get_Text(N, Property);
    return true;
}

// Shows a file dialog: the chosen file, "_" when the person cancels.
bool File_Name_Query(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Dialog_Kinds, N)) return false;
    if (!Run_File_Dialog(F, N, R)) R.assign(1, '_');
    return true;
}

// The parent's number, -1 for none (the main window, timers, lists without a window).
bool Parent_Query(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Object_Number(F, A[0], N)) return false;
    Put_Integer(R, F.Objects.Table[static_cast<size_t>(N)].Parent);
    return true;
}

// The id of the native window the object shows in (menus: their own), from the platform.
bool Handle(TForm1& F, const TArgs& A, std::string& R)
{
    constexpr TKind_Set Served = Visible_Kinds | Kinds({Kind_Main_Menu, Kind_Main_Menu_Pop});
    int32_t N;
    if (!Check_Served_Object(F, A[0], Served, N)) return false;
    Put_Integer(R, F.Objects_Platform->Window_Id(N));
    return true;
}

// No drawing context is handed out on this system: the canvas of a form or picture has the
// handle 0, "none".
bool Handle_Canvas(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Kinds({Kind_Form0, Kind_Form, Kind_Picture}), N))
        return false;
    Put_Integer(R, 0);
    return true;
}

// The window id of the program's own window (the main window or a FORM) whose caption is
// the argument; 0 when none has it. Windows of other programs are not searched.
bool Handle_Form(TForm1& F, const TArgs& A, std::string& R)
{
    for (int32_t N = 0; N <= F.Objects.Capacity; ++N) {
        if (!In_Set(Kinds({Kind_Form0, Kind_Form}), Object_Kind(F, N))) continue;
        if (F.Objects_Platform->Get_Text(N, TText_Property::Caption) != A[0]) continue;
        Put_Integer(R, F.Objects_Platform->Window_Id(N));
        return true;
    }
    Put_Integer(R, 0);
    return true;
}

// CLICKED, DOUBLE_CLICKED and the four MOUSE_ button flags: 1 after such an event on the
// object, and 0 again once read.
template <int32_t TObject_Entry::*Flag>
bool Event_Flag(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Object_Number(F, A[0], N)) return false;
    int32_t& Value = F.Objects.Table[static_cast<size_t>(N)].*Flag;
    Put_Integer(R, Value);
    Value = 0;
    return true;
}

// The pointer positions the mouse events left on the object.
template <int32_t TObject_Entry::*Position>
bool Event_Position(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Object_Number(F, A[0], N)) return false;
    Put_Integer(R, F.Objects.Table[static_cast<size_t>(N)].*Position);
    return true;
}

bool Object_Exists_Query(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    Put_Integer(R, Object_In_Range(F, X) && Object_Exists(F, Round_To_Int32(X)) ? 1 : 0);
    return true;
}

// The kind code, -1 for a number out of range or not in use.
bool Object_Type(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    bool Exists = Object_In_Range(F, X) && Object_Exists(F, Round_To_Int32(X));
    Put_Integer(R, Exists ? Object_Kind(F, Round_To_Int32(X)) : -1);
    return true;
}

// The control's address, for DLL code: -1 when the object does not exist. No code of a
// program can use a control's address on this system (no DLL is called, PEEK reads only
// variables), so an existing object answers 0, the null address, and none is given away.
bool Object_Internal(TForm1& F, const TArgs& A, std::string& R)
{
    double X = Number_Arg(F, A[0]);
    if (!Object_In_Range(F, X)) return Fail_Object_Range(F);
    Put_Integer(R, Object_Exists(F, Round_To_Int32(X)) ? 0 : -1);
    return true;
}

// --- 3D objects and sprites: none can be created yet ---
bool Check_Object3D_Number(TForm1& F, const std::string& Arg)
{
    double X = Number_Arg(F, Arg);
    if (!(X >= 0 && X <= Object3D_Capacity))
        Set_Expression_Error(F, "3D OBJECT number out of range",
                             "Num\xE9ro d'OBJET 3D hors limites");
    else
        Set_Expression_Error(F, "3D OBJECT does not exist (not created)",
                             "L'OBJET 3D n'existe pas (pas cr\xE9\xE9)");
    return false;
}

bool Object3D_Query(TForm1& F, const TArgs& A, std::string&)
{
    for (const std::string& Arg : A)
        if (!Check_Object3D_Number(F, Arg)) return false;
    return true;
}

// O3D_OBJECT_EXISTS never fails: 0 for every number.
bool Never_Exists(TForm1& F, const TArgs& A, std::string& R)
{
    Number_Arg(F, A[0]);
    Put_Integer(R, 0);
    return true;
}

// --- Devices and other programs that cannot be in use ---
bool Dll_Call(TForm1& F, const TArgs&, std::string&)
{
    Set_Expression_Error(F, "No DLL loaded",
                         "Pas de DLL charg\xE9"
                         "e");
    return false;
}

bool Parallel_Inp(TForm1& F, const TArgs&, std::string&)
{
    Set_Expression_Error(F, "Parallel port is not ON", "Le port parall\xE8le n'est pas ouvert");
    return false;
}

bool Excel_Read(TForm1& F, const TArgs&, std::string&)
{
    Set_Expression_Error(F, "Excel not running", "Excel non d\xE9marr\xE9");
    return false;
}

// Every slot is empty until libraries can be declared; numbers past the slots read as
// empty slots too, never outside them.
bool Library(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N = Read_Strict_Integer(A[0]);
    if (N < 0) return Fail_Negative(F);
    if (N > 10000) {
        Set_Expression_Error(F, "Function call with value greater than 10000",
                             "Appel interdit d'une fonction avec valeur sup\xE9rieure \xE0 10000");
        return false;
    }
    R.assign(1, '_');
    return true;
}

} // namespace

const std::vector<TFunction_Entry>& Query_Functions()
{
    static const std::vector<TFunction_Entry> Rows = [] {
        std::vector<TFunction_Entry> All = {
            {'F', "OBJECT_EXISTS", "N", 'N', Object_Exists_Query},
            {'F', "OBJECT_TYPE", "N", 'N', Object_Type},
            {'F', "OBJECT_INTERNAL", "N", 'N', Object_Internal},
            {'F', "O3D_OBJECT_EXISTS", "N", 'N', Never_Exists},
            {'F', "O3D_COLLISION", "NN", 'N', Object3D_Query},
            {'F', "PARALLEL_INP", "N", 'N', Parallel_Inp},
            {'W', "EXCEL_READ$", "T", 'T', Excel_Read},
            {'W', "EXCEL_READ_FORMULA$", "T", 'T', Excel_Read},
            {'W', "EXCEL_READ_MATRIX$", "NN", 'T', Excel_Read},
            {'W', "EXCEL_READ_MATRIX_FORMULA$", "NN", 'T', Excel_Read},
            {'W', "LIBRARY$", "N", 'T', Library},
            {'F', "CLICKED", "N", 'N', Event_Flag<&TObject_Entry::Clicked>},
            {'F', "DOUBLE_CLICKED", "N", 'N', Event_Flag<&TObject_Entry::Double_Clicked>},
            {'F', "MOUSE_LEFT_DOWN", "N", 'N', Event_Flag<&TObject_Entry::Left_Down>},
            {'F', "MOUSE_LEFT_UP", "N", 'N', Event_Flag<&TObject_Entry::Left_Up>},
            {'F', "MOUSE_RIGHT_DOWN", "N", 'N', Event_Flag<&TObject_Entry::Right_Down>},
            {'F', "MOUSE_RIGHT_UP", "N", 'N', Event_Flag<&TObject_Entry::Right_Up>},
            {'F', "MOUSE_X_LEFT_DOWN", "N", 'N', Event_Position<&TObject_Entry::Left_Down_X>},
            {'F', "MOUSE_X_LEFT_UP", "N", 'N', Event_Position<&TObject_Entry::Left_Up_X>},
            {'F', "MOUSE_X_RIGHT_DOWN", "N", 'N', Event_Position<&TObject_Entry::Right_Down_X>},
            {'F', "MOUSE_X_RIGHT_UP", "N", 'N', Event_Position<&TObject_Entry::Right_Up_X>},
            {'F', "MOUSE_Y_LEFT_DOWN", "N", 'N', Event_Position<&TObject_Entry::Left_Down_Y>},
            {'F', "MOUSE_Y_LEFT_UP", "N", 'N', Event_Position<&TObject_Entry::Left_Up_Y>},
            {'F', "MOUSE_Y_RIGHT_DOWN", "N", 'N', Event_Position<&TObject_Entry::Right_Down_Y>},
            {'F', "MOUSE_Y_RIGHT_UP", "N", 'N', Event_Position<&TObject_Entry::Right_Up_Y>},
            {'F', "MOUSE_X_POSITION", "N", 'N', Event_Position<&TObject_Entry::Mouse_X>},
            {'F', "MOUSE_Y_POSITION", "N", 'N', Event_Position<&TObject_Entry::Mouse_Y>},
            {'F', "LEFT", "N", 'N', Property_Query<TProperty::Left, Pointed_Kinds>},
            {'F', "TOP", "N", 'N', Property_Query<TProperty::Top, Pointed_Kinds>},
            {'F', "WIDTH", "N", 'N', Property_Query<TProperty::Width, Pointed_Kinds>},
            {'F', "HEIGHT", "N", 'N', Property_Query<TProperty::Height, Pointed_Kinds>},
            {'F', "WIDTH_CLIENT", "N", 'N', Property_Query<TProperty::Client_Width, Pointed_Kinds>},
            {'F', "HEIGHT_CLIENT", "N", 'N',
             Property_Query<TProperty::Client_Height, Pointed_Kinds>},
            {'F', "ACTIVE", "N", 'N', Property_Query<TProperty::Enabled, Visible_Kinds>},
            {'F', "INACTIVE", "N", 'N', Property_Query<TProperty::Enabled, Visible_Kinds, true>},
            {'F', "SHOW", "N", 'N', Property_Query<TProperty::Visible, Visible_Kinds>},
            {'F', "HIDE", "N", 'N', Property_Query<TProperty::Visible, Visible_Kinds, true>},
            {'F', "CHECKED", "N", 'N',
             Property_Query<TProperty::Checked, Kinds({Kind_Check, Kind_Sub_Menu})>},
            {'F', "CHECKED_OPTION", "N", 'N',
             Property_Query<TProperty::Checked, Kinds({Kind_Option})>},
            {'F', "POSITION", "N", 'N', Property_Query<TProperty::Position, Range_Kinds>},
            {'F', "HANDLE", "N", 'N', Handle},
            {'F', "HANDLE_CANVAS", "N", 'N', Handle_Canvas},
            {'F', "PARENT", "N", 'N', Parent_Query},
            {'W', "HANDLE_FORM", "T", 'N', Handle_Form},
            {'W', "TEXT$", "N", 'T', Text_Query<TText_Property::Text, Text_Kinds>},
            {'W', "CAPTION$", "N", 'T', Text_Query<TText_Property::Caption, Caption_Kinds>},
        };
        // Queries with more arguments, and the object texts; the object number comes first
        // unless the row says otherwise.
        const TFunction_Entry More_Object_Queries[] = {
            {'W', "FILE_NAME$", "N", 'T', File_Name_Query},
            {'W', "SERIAL_READ$", "N", 'T', Object_Query},
        };
        All.insert(All.end(), std::begin(More_Object_Queries), std::end(More_Object_Queries));
        All.insert(All.end(), Item_Query_Functions().begin(), Item_Query_Functions().end());
        // clang-format off
        static const char* const Object3D_Queries[] = {
            "O3D_OBJECT_TYPE", "O3D_X_POSITION", "O3D_Y_POSITION", "O3D_Z_POSITION", "O3D_X_SCALE",
            "O3D_Y_SCALE", "O3D_Z_SCALE", "O3D_X_ROTATE", "O3D_Y_ROTATE", "O3D_Z_ROTATE"};
        // clang-format on
        for (const char* Name : Object3D_Queries)
            All.push_back({'F', Name, "N", 'N', Object3D_Query});
        // DLL_CALL0(name) .. DLL_CALL6(name, a1, .. a6)
        static const char* const Dll_Names[] = {"DLL_CALL0", "DLL_CALL1", "DLL_CALL2", "DLL_CALL3",
                                                "DLL_CALL4", "DLL_CALL5", "DLL_CALL6"};
        static const char* const Dll_Patterns[] = {"T",     "TN",     "TNN",    "TNNN",
                                                   "TNNNN", "TNNNNN", "TNNNNNN"};
        for (size_t I = 0; I < 7; ++I)
            All.push_back({'F', Dll_Names[I], Dll_Patterns[I], 'N', Dll_Call});
        return All;
    }();
    return Rows;
}
