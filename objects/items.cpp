// Items and lines of lists and texts as programs number them, from 1: the one place where
// that numbering meets the widgets' own, from 0. Also the sort order of lists and the sorted
// place of a new item, so that every platform sorts alike.
#include "objects/objects.h"

#include <algorithm>

#include "expressions/expressions.h"
#include "objects/objects_platform.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// What one item costs a widget beside its text: the item object, its place in the list and
// the UTF-16 and UTF-8 copies the conversions make of the text on its way.
constexpr uint64_t Item_Overhead = 96;
constexpr uint64_t Copies_Per_Byte = 4;

// The widget's index of item I of the language.
int32_t Widget_Index(int32_t I)
{
    return I - 1;
}
// The language's number of the widget's item Index (-1, no item, becomes 0).
int32_t Language_Item(int32_t Index)
{
    return Index + 1;
}

// The widget's index at which Text keeps a sorted list of Count items sorted: after the
// items equal to it. A binary search reads only a few items of a long list.
int32_t Sorted_Place(TForm1& F, int32_t N, int32_t Count, const std::string& Text)
{
    int32_t Low = 0, High = Count;
    while (Low < High) {
        const int32_t Middle = Low + (High - Low) / 2;
        if (Item_Before(Text, F.Objects_Platform->Item(N, Middle)))
            High = Middle;
        else
            Low = Middle + 1;
    }
    return Low;
}

// A letter of Windows-1252 as its lower-case letter without accent (a ligature or a letter
// of its own as the nearest plain letter); any other byte as itself.
unsigned char Base_Letter(unsigned char C)
{
    // The letters from 0xC0 to 0xFF, capitals and small ones alike.
    static const char Bases[] = "aaaaaaaceeeeiiiidnooooo*ouuuuyts"
                                "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    if (C >= 'A' && C <= 'Z') return static_cast<unsigned char>(C + 32);
    if (C >= 0xC0 && C != 0xD7 && C != 0xF7) return static_cast<unsigned char>(Bases[C - 0xC0]);
    switch (C) {
    case 0x8A:
    case 0x9A:
        return 's'; // S, s with caron
    case 0x8C:
    case 0x9C:
        return 'o'; // OE, oe
    case 0x8E:
    case 0x9E:
        return 'z'; // Z, z with caron
    case 0x9F:
        return 'y'; // Y with diaeresis
    default:
        return C;
    }
}

bool Keeps_Sorted(const TForm1& F, int32_t N)
{
    return F.Objects.Table[static_cast<size_t>(N)].Sorted;
}

} // namespace

bool Item_Before(const std::string& A, const std::string& B)
{
    // Three keys, each deciding only where the ones before it tie: the letters without
    // accents or case, then the letters with their accents, then the bytes themselves.
    for (unsigned char (*Key)(unsigned char) : {Base_Letter, Lower_Letter}) {
        const size_t Length = std::min(A.size(), B.size());
        for (size_t I = 0; I < Length; ++I) {
            const unsigned char X = Key(static_cast<unsigned char>(A[I]));
            const unsigned char Y = Key(static_cast<unsigned char>(B[I]));
            if (X != Y) return X < Y;
        }
        if (A.size() != B.size()) return A.size() < B.size();
    }
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
        return static_cast<unsigned char>(X) < static_cast<unsigned char>(Y);
    });
}

int32_t Item_Count(TForm1& F, int32_t N)
{
    return F.Objects_Platform->Item_Count(N);
}

bool Read_Item(TForm1& F, int32_t N, int32_t I, std::string& Text)
{
    if (I < 1 || I > Item_Count(F, N)) return false;
    Text = F.Objects_Platform->Item(N, Widget_Index(I));
    return true;
}

int32_t Selected_Item(TForm1& F, int32_t N)
{
    const int32_t Index = F.Objects_Platform->Get_Property(N, TProperty::Item_Index);
    return Index < 0 ? 0 : Language_Item(Index);
}

void Select_Item(TForm1& F, int32_t N, int32_t I)
{
    const int32_t Kind = Object_Kind(F, N);
    if (Kind == Kind_List || Kind == Kind_Combo) {
        F.Objects_Platform->Set_Property(N, TProperty::Item_Index, Widget_Index(I));
        return;
    }
    if (Kind != Kind_Memo) return;
    // The selection counts each line end as the two characters CR LF.
    int64_t Start = 0;
    for (int32_t Line = 0; Line < Widget_Index(I); ++Line)
        Start += static_cast<int64_t>(F.Objects_Platform->Item(N, Line).size()) + 2;
    const std::string Text = F.Objects_Platform->Item(N, Widget_Index(I));
    F.Objects_Platform->Set_Property(N, TProperty::Selection_Start,
                                     static_cast<int32_t>(std::min<int64_t>(Start, INT32_MAX)));
    F.Objects_Platform->Set_Property(
        N, TProperty::Selection_Length,
        static_cast<int32_t>(std::min<size_t>(Text.size(), INT32_MAX)));
}

bool Items_Fit(TForm1& F, uint64_t Count, uint64_t Bytes)
{
    if (Bytes > F.Memory.Limit / Copies_Per_Byte || Count > F.Memory.Limit / Item_Overhead)
        return false;
    return Memory_Fits(F, Count * Item_Overhead + Bytes * Copies_Per_Byte);
}

void Add_Item(TForm1& F, int32_t N, const std::string& Text)
{
    if (!Keeps_Sorted(F, N)) {
        F.Objects_Platform->Append_Line(N, Text);
        return;
    }
    const int32_t Count = Item_Count(F, N);
    F.Objects_Platform->Insert_Item(N, Sorted_Place(F, N, Count, Text), Text);
}

void Insert_Item(TForm1& F, int32_t N, int32_t I, const std::string& Text)
{
    const int32_t Count = Item_Count(F, N);
    const int32_t Index = Keeps_Sorted(F, N) ? Sorted_Place(F, N, Count, Text) : Widget_Index(I);
    F.Objects_Platform->Insert_Item(N, Index, Text);
}

void Delete_Item(TForm1& F, int32_t N, int32_t I)
{
    F.Objects_Platform->Delete_Item(N, Widget_Index(I));
}

void Replace_Items(TForm1& F, int32_t N, std::vector<std::string> Items)
{
    if (Keeps_Sorted(F, N)) std::stable_sort(Items.begin(), Items.end(), Item_Before);
    F.Objects_Platform->Set_Items(N, Items);
}
