// Widgets for unit tests: each object is a record of properties and texts, and every call
// that creates, destroys, re-parents or acts is logged as a short line.
#pragma once

#include <map>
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
        std::vector<std::string> Lines;  // appended lines or items, drawn texts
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
        Widgets[Number].Properties[Property] = Value;
    }
    int32_t Get_Property(int32_t Number, TProperty Property) override
    {
        const auto& P = Widgets[Number].Properties;
        auto It = P.find(Property);
        return It == P.end() ? 0 : It->second;
    }
    void Set_Text(int32_t Number, TText_Property Property, const std::string& Text) override
    {
        Widgets[Number].Texts[Property] = Text;
    }
    std::string Get_Text(int32_t Number, TText_Property Property) override
    {
        return Widgets[Number].Texts[Property];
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
};
