// Widgets for unit tests: each object is a record of properties and texts, and every call
// that creates, destroys, re-parents or acts is logged as a short line. Items and lines are
// the record's Lines, kept apart from its Text; the selection works on its Text.
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "objects/objects_platform.h"

struct TFake_Objects_Platform : TObjects_Platform {
    struct TWidget {
        int32_t Kind = 0;
        int32_t Parent = 0;
        std::map<TProperty, int32_t> Properties;
        std::map<TText_Property, std::string> Texts;
        std::vector<std::string> Lines;  // items or lines (appended, inserted), drawn texts
    };
    std::map<int32_t, TWidget> Widgets;  // by object number; 0 is the main window
    std::vector<std::string> Log;        // "create 12 2 in 0", "destroy 12", "parent 3 5", ...

    TFake_Objects_Platform() { Widgets[0] = TWidget(); }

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
        if (Property != TText_Property::Selected) {
            W.Texts[Property] = Text;
            return;
        }
        const size_t Start = static_cast<size_t>(W.Properties[TProperty::Selection_Start]);
        const size_t Length = static_cast<size_t>(W.Properties[TProperty::Selection_Length]);
        W.Texts[TText_Property::Text].replace(Start, Length, Text);
        W.Properties[TProperty::Selection_Start] = static_cast<int32_t>(Start + Text.size());
        W.Properties[TProperty::Selection_Length] = 0;
    }
    std::string Get_Text(int32_t Number, TText_Property Property) override
    {
        TWidget& W = Widgets[Number];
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
    int32_t Window_Id(int32_t Number) override
    {
        auto It = Window_Ids.find(Number);
        return It == Window_Ids.end() ? 0 : It->second;
    }
    void Set_Application_Title(const std::string& Title) override { Application_Title = Title; }
    void Draw_Text(int32_t Number, int32_t X, int32_t Y, const std::string& Text) override
    {
        Widgets[Number].Lines.push_back(std::to_string(X) + "," + std::to_string(Y) + ":" + Text);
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
        if (Index < 0 || static_cast<size_t>(Index) > Lines.size())
            throw std::out_of_range("item");
        Lines.insert(Lines.begin() + Index, Text);
    }
    void Delete_Item(int32_t Number, int32_t Index) override
    {
        std::vector<std::string>& Lines = Widgets[Number].Lines;
        if (Index < 0 || static_cast<size_t>(Index) >= Lines.size())
            throw std::out_of_range("item");
        Lines.erase(Lines.begin() + Index);
    }
    std::vector<std::string> Items(int32_t Number) override { return Widgets[Number].Lines; }
    void Set_Items(int32_t Number, const std::vector<std::string>& Items) override
    {
        Widgets[Number].Lines = Items;
        Widgets[Number].Properties[TProperty::Item_Index] = -1;
        ++Items_Set;
    }
    // The fonts a test installs, and how many times every item was replaced at once.
    std::vector<std::string> Fonts = {"Serif", "Sans", "Mono"};
    int32_t Items_Set = 0;
    std::vector<std::string> Font_Names() override { return Fonts; }
};
