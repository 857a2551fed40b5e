// Widgets for unit tests: each object is a record of properties and texts, and every call
// that creates, destroys, re-parents or acts is logged as a short line. Items and lines are
// the record's Lines, kept apart from its Text; the selection works on its Text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "objects/objects_platform.h"

// Keeps one TWidget record per object number in Widgets, starting with record 0, and answers every
// objects-platform call from it. Creating, destroying, re-parenting, acting and loading pictures
// append lines to Log; the other setters change the record without logging. Most calls reach the
// record through operator[], so a number that was never created gets a default record on first
// use; Window_Id and Picture_Bytes look up without adding one. Grid calls keep Cells, Heights and
// Widths the same shape, and item calls share Lines with drawn text.
struct TFake_Objects_Platform : TObjects_Platform {
    struct TWidget {
        int32_t Kind = 0;
        int32_t Parent = 0;
        std::map<TProperty, int32_t> Properties;
        std::map<TText_Property, std::string> Texts;
        std::vector<std::string> Lines;  // items or lines (appended, inserted), drawn texts
        // GRID: cells by row, then column; properties; row heights and column widths.
        std::vector<std::vector<std::string>> Cells =
            std::vector<std::vector<std::string>>(5, std::vector<std::string>(5));
        // Row_Height and Column_Width here are the sizes that new rows and columns get from
        // Set_Grid and Insert_Line. Set_Grid also records Rows and Columns here, but Get_Grid
        // answers those from Cells and Widths.
        std::map<TGrid_Property, int32_t> Grid = {
            {TGrid_Property::Fixed_Rows, 1}, {TGrid_Property::Fixed_Columns, 1},
            {TGrid_Property::Row_Height, 24}, {TGrid_Property::Column_Width, 64},
            {TGrid_Property::Current_Row, 1}, {TGrid_Property::Current_Column, 1}};
        // These hold one size per row and one per column; Line_At adds them up, and the length of
        // Widths is the column count.
        std::vector<int32_t> Heights = std::vector<int32_t>(5, 24);
        std::vector<int32_t> Widths = std::vector<int32_t>(5, 64);
    };
    std::map<int32_t, TWidget> Widgets;  // by object number; 0 is the main window
    std::vector<std::string> Log;        // "create 12 2 in 0", "destroy 12", "parent 3 5", ...

    // Record 0 has no properties, so unlike created widgets its Visible and Item_Index read as 0.
    TFake_Objects_Platform() { Widgets[0] = TWidget(); }

    // An existing record under the same number is replaced whole, losing its texts, lines and
    // grid. A hidden widget logs as "create 12 2 in 0 hidden".
    void Create(int32_t Number, int32_t Kind, int32_t Owner, bool Visible) override
    {
        TWidget W;
        W.Kind = Kind;
        W.Parent = Owner;
        W.Properties[TProperty::Visible] = Visible ? 1 : 0;
        W.Properties[TProperty::Item_Index] = -1;  // no item selected
        Widgets[Number] = W;
        Log.push_back("create " + std::to_string(Number) + " " + std::to_string(Kind) + " in " +
                      std::to_string(Owner) + (Visible ? "" : " hidden"));
    }
    // Only the record is removed; widgets whose Parent names it keep that number.
    void Destroy(int32_t Number) override
    {
        Widgets.erase(Number);
        Log.push_back("destroy " + std::to_string(Number));
    }
    void Set_Parent(int32_t Number, int32_t Parent) override
    {
        Widgets[Number].Parent = Parent;
        Log.push_back("parent " + std::to_string(Number) + " " + std::to_string(Parent));
    }
    // With Text "hello", a Selection_Start of 7 is stored as 5 and the length drops to 0. Then,
    // with a start of 2, a Selection_Length of 9 is stored as 3. The start must be set before the
    // length, because a new start discards the length. Every other property is stored as given.
    void Set_Property(int32_t Number, TProperty Property, int32_t Value) override
    {
        TWidget& W = Widgets[Number];
        // The selection stays within the text, and a new start empties it.
        const int32_t Length = static_cast<int32_t>(W.Texts[TText_Property::Text].size());
        if (Property == TProperty::Selection_Start) {
            Value = std::clamp(Value, 0, Length);
            W.Properties[TProperty::Selection_Length] = 0;
        } else if (Property == TProperty::Selection_Length) {
            Value = std::clamp(Value, 0, Length - W.Properties[TProperty::Selection_Start]);
        }
        W.Properties[Property] = Value;
    }
    int32_t Get_Property(int32_t Number, TProperty Property) override
    {
        const auto& P = Widgets[Number].Properties;
        auto It = P.find(Property);
        return It == P.end() ? 0 : It->second;
    }
    void Set_Text(int32_t Number, TText_Property Property, const std::string& Text) override
    {
        TWidget& W = Widgets[Number];
        // Every text except Selected is stored as given; changing Text leaves the selection
        // numbers as they were.
        if (Property != TText_Property::Selected) {
            W.Texts[Property] = Text;
            return;
        }
        // Selected replaces the selected span and leaves the caret after the new text: Text
        // "hello" with start 1 and length 3, set to "EY", becomes "hEYo" with start 3 and length
        // 0.
        const size_t Start = static_cast<size_t>(W.Properties[TProperty::Selection_Start]);
        const size_t Length = static_cast<size_t>(W.Properties[TProperty::Selection_Length]);
        W.Texts[TText_Property::Text].replace(Start, Length, Text);
        W.Properties[TProperty::Selection_Start] = static_cast<int32_t>(Start + Text.size());
        W.Properties[TProperty::Selection_Length] = 0;
    }
    std::string Get_Text(int32_t Number, TText_Property Property) override
    {
        TWidget& W = Widgets[Number];
        // Reading Selected returns the span: "hello" with start 1 and length 3 gives "ell".
        if (Property != TText_Property::Selected) return W.Texts[Property];
        return W.Texts[TText_Property::Text].substr(
            static_cast<size_t>(W.Properties[TProperty::Selection_Start]),
            static_cast<size_t>(W.Properties[TProperty::Selection_Length]));
    }
    void Act(int32_t Number, TObject_Action Action) override
    {
        Log.push_back("act " + std::to_string(Number) + " " +
                      std::to_string(static_cast<int32_t>(Action)));
    }
    // Window ids and the application title, as tests set and read them.
    std::map<int32_t, int32_t> Window_Ids;
    std::string Application_Title;
    // An id the test never set reads as 0.
    int32_t Window_Id(int32_t Number) override
    {
        auto It = Window_Ids.find(Number);
        return It == Window_Ids.end() ? 0 : It->second;
    }
    void Set_Application_Title(const std::string& Title) override { Application_Title = Title; }
    void Draw_Text(int32_t Number, int32_t X, int32_t Y, const std::string& Text) override
    {
        // Drawn texts share Lines with items, stored as "X,Y:Text", so they count in Item_Count
        // and Items.
        Widgets[Number].Lines.push_back(std::to_string(X) + "," + std::to_string(Y) + ":" + Text);
    }
    // Grids: a row of cells per row; Line_At counts rows (columns) of their recorded sizes.
    void Set_Grid(int32_t Number, TGrid_Property Property, int32_t Value) override
    {
        TWidget& W = Widgets[Number];
        // Rows and Columns resize both the cells and the size list. New rows get one empty cell
        // per width, and new lines take the current Row_Height or Column_Width, so going from 5 to
        // 7 rows adds two rows of height 24 by default. Row_Height and Column_Width overwrite
        // every existing size and also become the default for later lines.
        const size_t Count = static_cast<size_t>(Value);
        if (Property == TGrid_Property::Rows) {
            W.Cells.resize(Count, std::vector<std::string>(W.Widths.size()));
            W.Heights.resize(Count, W.Grid[TGrid_Property::Row_Height]);
        } else if (Property == TGrid_Property::Columns) {
            for (auto& Row : W.Cells) Row.resize(Count);
            W.Widths.resize(Count, W.Grid[TGrid_Property::Column_Width]);
        } else if (Property == TGrid_Property::Row_Height) {
            W.Heights.assign(W.Heights.size(), Value);
        } else if (Property == TGrid_Property::Column_Width) {
            W.Widths.assign(W.Widths.size(), Value);
        }
        W.Grid[Property] = Value;
    }
    int32_t Get_Grid(int32_t Number, TGrid_Property Property) override
    {
        // Rows and Columns come from the shapes of Cells and Widths; any other property not yet
        // set reads as 0, because operator[] inserts it.
        TWidget& W = Widgets[Number];
        if (Property == TGrid_Property::Rows) return static_cast<int32_t>(W.Cells.size());
        if (Property == TGrid_Property::Columns) return static_cast<int32_t>(W.Widths.size());
        return W.Grid[Property];
    }
    void Set_Cell(int32_t Number, int32_t Row, int32_t Column, const std::string& Text) override
    {
        // at() throws std::out_of_range for a row or column outside the grid, including negative
        // ones, which convert to huge size_t values.
        Widgets[Number].Cells.at(static_cast<size_t>(Row)).at(static_cast<size_t>(Column)) = Text;
    }
    std::string Get_Cell(int32_t Number, int32_t Row, int32_t Column) override
    {
        return Widgets[Number].Cells.at(static_cast<size_t>(Row)).at(static_cast<size_t>(Column));
    }
    std::vector<int32_t>& Sizes(int32_t Number, TGrid_Line Line)
    {
        // Returns a reference into the record, so Set_Line_Size writes through it.
        return Line == TGrid_Line::Row ? Widgets[Number].Heights : Widgets[Number].Widths;
    }
    void Set_Line_Size(int32_t Number, TGrid_Line Line, int32_t Index, int32_t Pixels) override
    {
        Sizes(Number, Line).at(static_cast<size_t>(Index)) = Pixels;
    }
    int32_t Get_Line_Size(int32_t Number, TGrid_Line Line, int32_t Index) override
    {
        return Sizes(Number, Line).at(static_cast<size_t>(Index));
    }
    void Insert_Line(int32_t Number, TGrid_Line Line, int32_t Index) override
    {
        TWidget& W = Widgets[Number];
        const auto At = static_cast<std::ptrdiff_t>(Index);
        if (Line == TGrid_Line::Row) {
            // A new row has one empty cell per column and the current default height; a new column
            // puts an empty cell into every row. An Index equal to the count appends.
            W.Cells.insert(W.Cells.begin() + At, std::vector<std::string>(W.Widths.size()));
            W.Heights.insert(W.Heights.begin() + At, W.Grid[TGrid_Property::Row_Height]);
        } else {
            for (auto& Row : W.Cells) Row.insert(Row.begin() + At, std::string());
            W.Widths.insert(W.Widths.begin() + At, W.Grid[TGrid_Property::Column_Width]);
        }
    }
    void Delete_Line(int32_t Number, TGrid_Line Line, int32_t Index) override
    {
        TWidget& W = Widgets[Number];
        const auto At = static_cast<std::ptrdiff_t>(Index);
        // Removes the row or column from the cells and from its size list together, so their
        // shapes stay matched.
        if (Line == TGrid_Line::Row) {
            W.Cells.erase(W.Cells.begin() + At);
            W.Heights.erase(W.Heights.begin() + At);
        } else {
            for (auto& Row : W.Cells) Row.erase(Row.begin() + At);
            W.Widths.erase(W.Widths.begin() + At);
        }
    }
    int32_t Line_At(int32_t Number, TGrid_Line Line, int32_t Pixel) override
    {
        int32_t Edge = 0;
        const std::vector<int32_t>& S = Sizes(Number, Line);
        for (size_t I = 0; I < S.size(); ++I) {
            Edge += S[I];
            if (Pixel < Edge) return static_cast<int32_t>(I);
        }
        return -1;
    }
    void Append_Line(int32_t Number, const std::string& Text) override
    {
        Widgets[Number].Lines.push_back(Text);
    }
    int32_t Item_Count(int32_t Number) override
    {
        return static_cast<int32_t>(Widgets[Number].Lines.size());
    }
    std::string Item(int32_t Number, int32_t Index) override
    {
        return Widgets[Number].Lines.at(static_cast<size_t>(Index));
    }
    void Insert_Item(int32_t Number, int32_t Index, const std::string& Text) override
    {
        std::vector<std::string>& Lines = Widgets[Number].Lines;
        // Index may equal the count, which appends; any index outside 0..count throws
        // std::out_of_range.
        if (Index < 0 || static_cast<size_t>(Index) > Lines.size())
            throw std::out_of_range("item");
        Lines.insert(Lines.begin() + Index, Text);
    }
    void Delete_Item(int32_t Number, int32_t Index) override
    {
        std::vector<std::string>& Lines = Widgets[Number].Lines;
        // Only existing indices 0..count-1 are accepted.
        if (Index < 0 || static_cast<size_t>(Index) >= Lines.size())
            throw std::out_of_range("item");
        Lines.erase(Lines.begin() + Index);
    }
    std::vector<std::string> Items(int32_t Number) override { return Widgets[Number].Lines; }
    void Set_Items(int32_t Number, const std::vector<std::string>& Items) override
    {
        // Replacing every item clears the selected index to -1 and counts the call in Items_Set,
        // which separates a wholesale replacement from item-by-item changes.
        Widgets[Number].Lines = Items;
        Widgets[Number].Properties[TProperty::Item_Index] = -1;
        ++Items_Set;
    }
    // The fonts a test installs, and how many times every item was replaced at once.
    std::vector<std::string> Fonts = {"Serif", "Sans", "Mono"};
    int32_t Items_Set = 0;
    std::vector<std::string> Font_Names() override { return Fonts; }
    // Pictures: the bytes loaded last, by object, given back as the saved picture.
    std::map<int32_t, std::string> Pictures;
    bool Load_Picture(int32_t Number, const std::string& Bytes, bool Onto_Surface) override
    {
        // Empty bytes fail without storing or logging. Otherwise the bytes replace any earlier
        // picture of the object, and the log reads "picture 4 onto" when the picture is loaded
        // onto the surface.
        if (Bytes.empty()) return false;
        Pictures[Number] = Bytes;
        Log.push_back("picture " + std::to_string(Number) + (Onto_Surface ? " onto" : ""));
        return true;
    }
    bool Picture_Bytes(int32_t Number, const std::string& Format, std::string& Bytes) override
    {
        auto It = Pictures.find(Number);
        if (It == Pictures.end()) return false;
        // The saved bytes are the stored ones behind the format and a colon: format "png" with
        // stored "xyz" gives "png:xyz". An object with no picture returns false and leaves Bytes
        // untouched.
        Bytes = Format + ":" + It->second;
        return true;
    }
};
