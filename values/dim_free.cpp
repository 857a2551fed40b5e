// DIM and FREE: declaring scalars and arrays of one to three dimensions, and removing them.
#include "values/values.h"

#include <algorithm>

#include "errors/errors.h"
#include "execute/execute.h"
#include "expressions/expressions.h"
#include "state/form1.h"

namespace {

// Bytes one element of a kind takes in its array (the text of a string element aside).
double Element_Bytes(int32_t Kind)
{
    switch (Element_Type_Of_Kind(Kind)) {
    case 0: return sizeof(int32_t);
    case 1: return sizeof(std::string);
    default: return sizeof(double);
    }
}

// Kind from the last character of the name and the number of dimensions (0 for scalars).
int32_t Kind_For(const std::string& Name, int Dimensions)
{
    char Last = Name.back();
    int32_t Type = Last == '%' ? 1 : Last == '$' ? 2 : 3;
    return Type + 3 * Dimensions;
}

// Checks a declared name: legal, not a parameter of the owner (DIM_LOCAL), not declared yet.
// Name becomes the stored name (with the owner's prefix); false when an error was reported.
bool Check_New_Name(TForm1& F, std::string& Name, const TLocal_Owner* Owner)
{
    if (!Is_Legal_Name(Name)) { Report_Error(F, 27); return false; }  // Illegal variable name
    if (Owner != nullptr) {
        // The name goes into the next entry, if it is declared.
        F.Variables.First_Local = std::min(F.Variables.First_Local, F.Variables.Next_Free_Variable);
        Name = Owner->Prefix + Name;
        for (const std::string& P : *Owner->Parameters)
            if (P == Name) { Report_Error(F, 154); return false; }  // already a parameter
    }
    if (Find_Variable(F, Name) != 0) { Report_Error(F, 35); return false; }  // already defined
    return true;
}

// Declares one array item NAME(u1[,u2[,u3]]); false when an error was reported.
bool Declare_Array_Item(TForm1& F, const std::string& Item, const TLocal_Owner* Owner)
{
    size_t Open = Item.find('(');
    if (Open == std::string::npos) { Report_Error(F, 27); return false; }  // illegal name
    std::string Name = Item.substr(0, Open);
    std::string Bare = Name;
    if (!Check_New_Name(F, Name, Owner)) return false;
    size_t Close = Item.find(')', Open);
    std::string Bounds = Trim(Item.substr(Open + 1, Close - Open - 1));
    int Commas = 0;
    for (char C : Bounds) Commas += C == ',';
    if (Commas > 2) { Report_Error(F, 36); return false; }  // too many dimensions
    int Dimensions = Commas + 1;
    int32_t Kind = Kind_For(Name, Dimensions);
    if ((Kind == Kind_Int_Array1 || Kind == Kind_Real_Array2) && Is_Function_Name(F, Bare)) {
        Report_Error(F, 37);  // Used name is a function name
        return false;
    }
    int32_t Upper[3] = {0, 0, 0};
    double Elements = 1.0;
    std::string Rest = Bounds;
    for (int D = 0; D < Dimensions; ++D) {
        size_t Comma = Rest.find(',');
        std::string Part = Trim(Rest.substr(0, Comma));
        Rest = Comma == std::string::npos ? std::string() : Rest.substr(Comma + 1);
        double X = Evaluate_Numeric(F, Part);
        if (F.Expression_Error) { Report_Error(F, 38); return false; }  // array size
        // A negative bound would leave no room for index 0; it is refused as a bad size.
        if (X >= 2147483647.0) { Report_Error(F, 38); return false; }
        Upper[D] = Round_To_Int32(X);
        if (Upper[D] < 0) { Report_Error(F, 38); return false; }
        Elements *= static_cast<double>(Upper[D]) + 1.0;
    }
    // An array the memory budget cannot hold is refused instead of exhausting the machine.
    double Bytes = Elements * Element_Bytes(Kind);
    if (Bytes > static_cast<double>(F.Memory.Limit) || !Memory_Fits(F, static_cast<uint64_t>(Bytes))) {
        Report_Error(F, 39);  // Allowed capacity of array is exceeded
        return false;
    }
    Declare_Array(F, Name, Kind, Upper);
    return true;
}

bool Declare_Scalar_Item(TForm1& F, const std::string& Item, const TLocal_Owner* Owner)
{
    std::string Name = Item;
    if (!Check_New_Name(F, Name, Owner)) return false;
    Declare_Scalar(F, Name, Kind_For(Name, 0));
    return true;
}

}  // namespace

void Declare_List(TForm1& F, const std::string& Declarations, const TLocal_Owner* Owner)
{
    const std::string List = Declarations;  // a copy: an item's sizes may cut texts into F.P
    std::string Item;
    size_t Position = List.empty() ? std::string::npos : 0;
    while (Next_Dim_Item(List, Position, Item)) {
        if (Item.empty()) {
            Report_Error(F, 27);
            return;
        }
        bool Ok = Item.back() == ')' ? Declare_Array_Item(F, Item, Owner)
                                     : Declare_Scalar_Item(F, Item, Owner);
        if (!Ok) return;
    }
}

// DIM item, item, ...: the items before a failing one stay declared.
void Execute_Dim(TForm1& F) { Declare_List(F, F.P[1], nullptr); }

// FREE reference: an indexed reference within bounds frees the whole array.
void Execute_Free(TForm1& F)
{
    TTarget Target;
    if (!Resolve_Target(F, F.P[1], Target)) {
        Report_Error(F, 28);  // Not defined variable (DIM)
        return;
    }
    Free_Variable(F, Target.Index);
}
