// PRINT and Imprime: building one text from the item list and putting it on the print
// target at the print position.
#include "textio/textio.h"

#include <cmath>

#include "errors/errors.h"
#include "execute/execute.h"
#include "expressions/expressions.h"
#include "objects/objects.h"
#include "objects/objects_platform.h"
#include "state/form1.h"

namespace {

bool Is_Name_Character(char C)
{
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
}

// An item is a text when it starts with a quote, or when a "$" comes before any character
// that is not part of a name; otherwise it is numeric.
bool Is_Text_Item(const std::string& Item)
{
    if (Item.size() <= 1) return false;
    if (Item[0] == '"') return true;
    if (Item[0] >= '0' && Item[0] <= '9') return false;
    for (size_t I = 1; I < Item.size(); ++I) {
        char C = Item[I];
        if (C == '%') return false;
        if (C == '$') return true;
        if (!Is_Name_Character(C)) return false;
    }
    return false;
}

}  // namespace

void Clear_Print(TForm1& F)
{
    F.Print = TPrint_State();
    F.Print.Target_Kind = Kind_Form;
}

void Imprime(TForm1& F, const std::string& Text, bool Stay_On_Line)
{
    TPrint_State& P = F.Print;
    const int32_t X = static_cast<int32_t>(std::lrint(P.X)), Y = static_cast<int32_t>(std::lrint(P.Y));
    // A target deleted with its container (the designation is not re-checked) prints nothing
    // and touches no widget.
    const bool Exists = Object_Exists(F, P.Target) && Object_Kind(F, P.Target) == P.Target_Kind;
    // Printing into a window lets the messages through first, as often as a loop test does.
    if (P.Target == 0) {
        if (Messages_Due(F)) F.Platform->Process_Messages();
        F.Platform->Draw_Main_Text(X, Y, Text);
        F.Platform->Echo_Print(Text, Stay_On_Line);
    } else if (P.Target_Kind == Kind_Form || P.Target_Kind == Kind_Picture) {
        if (Messages_Due(F)) F.Platform->Process_Messages();
        // A handler run by those messages may have deleted the target.
        if (Exists && Object_Exists(F, P.Target)) {
            F.Objects_Platform->Draw_Text(P.Target, X, Y, Text);
            F.Platform->Echo_Print(Text, Stay_On_Line);
        }
    } else {
        // Text objects: the position is neither used nor moved, and the line never stays open.
        if (!Exists) return;
        if (P.Target_Kind == Kind_Edit) F.Objects_Platform->Set_Text(P.Target, TText_Property::Text, Text);
        else Add_Item(F, P.Target, Text);  // at its sorted place in a sorted list
        return;
    }
    if (Stay_On_Line) {
        P.X += F.Platform->Main_Text_Width(Text);
    } else {
        P.X = 0;
        P.Y += P.Line_Height + P.Line_Spacing;
    }
}

std::vector<TPrint_Item> Print_Items(const std::string& Written_Line, bool& Stay_On_Line)
{
    std::vector<TPrint_Item> Items;
    std::string Rest = Written_Line.substr(6);
    int Separator;
    do {
        Rest = Trim_Left(Rest);
        std::string Item;
        Separator = Extrait_Gauche_PRINT(Rest, Item);
        if (Separator == 2 && Rest.empty()) Separator = -1;  // a trailing ";" keeps the line open
        // A list ending in "," leaves an empty last item: it prints nothing.
        if (Item.empty() && Separator == 0) break;
        const bool Text = Is_Text_Item(Item);
        Items.push_back({std::move(Item), Text});
    } while (Separator == 1 || Separator == 2);
    Stay_On_Line = Separator == -1;
    return Items;
}

void Execute_Print(TForm1& F)
{
    bool Stay_On_Line;
    std::string Out;
    for (const TPrint_Item& Item : Print_Items(F.Written_Line, Stay_On_Line)) {
        if (Item.Is_Text) {
            std::string Text = Evaluate_String(F, Item.Text);
            if (F.Expression_Error) { Report_Error(F, 52); return; }  // string expression
            Out += Text;
        } else {
            Evaluate_Numeric(F, Item.Text);
            if (F.Expression_Error) { Report_Error(F, 29); return; }  // arithmetic expression
            Out += F.Token_List[0];  // the number exactly as the reduction wrote it
        }
    }
    Imprime(F, Out, Stay_On_Line);
}

void Execute_Print_Empty(TForm1& F) { Imprime(F, std::string(), false); }
