// The object table through whole programs on fake widgets: numbers, the creation protocol,
// deletion of trees, re-parenting and the errors of each, in the order the checks run.
#include <gtest/gtest.h>

#include "support/test_form.h"

namespace {

struct Table_Case {
    const char* Name;
    const char* Program;
    const char* Printed;  // what PRINT wrote, lines ended by "\n"
    const char* Error;    // editor text of the error that ended the run, "" for none
};

TEST(Object_Table, Programs)
{
    const Table_Case Cases[] = {
        {"numbers", "BUTTON 9999\nPRINT OBJECT_TYPE(9999)\nPRINT OBJECT_EXISTS(0.4)\nBUTTON 0\n",
         "2\n1\n", "4/(47) OBJECT number out of range"},
        {"too high", "BUTTON 10000\n", "", "1/(47) OBJECT number out of range"},
        {"not a number", "BUTTON 1+\n", "",
         "1/(46) Not correct expression in OBJECT number : "},
        {"twice", "EDIT 5\nEDIT 5\n", "", "2/(62) OBJECT already defined"},
        {"range before rounding", "DELETE -0.4\n", "", "1/(47) OBJECT number out of range"},
        {"delete main window", "DELETE 0\n", "", "1/(84) FORM0 cannot be deleted"},
        {"delete missing", "DELETE 3\n", "", "1/(51) OBJECT does not exist (Not Created)"},
        {"delete command target", "FORM 3\nCOMMAND_TARGET_IS 3\nDELETE 3\n", "",
         "3/(86) OBJECT is a COMMAND TARGET and cannot be deleted"},
        {"command target kind", "BUTTON 3\nCOMMAND_TARGET_IS 3\n", "",
         "2/(50) Not successful command for this kind of OBJECT"},
        {"father of itself", "PANEL 3\nPARENT 3,3\n", "", "2/(88) An OBJECT cannot be father of itself"},
        {"tab under a panel", "PANEL 3\nTAB 4\nPARENT 4,3\n", "", "3/(89) Impossible to link"},
        {"form has no parent", "FORM 3\nPANEL 4\nPARENT 3,4\n", "",
         "3/(50) Not successful command for this kind of OBJECT"},
        {"timer ignores parent", "PANEL 3\nTIMER 4\nPARENT 4,3\nPRINT OBJECT_EXISTS(4)\n", "1\n", ""},
        {"one menu per form", "MAIN_MENU 1\nMAIN_MENU 2\n", "",
         "2/(187) Only one MAIN_MENU or one MAIN_MENU_POP per FORM"},
        {"menu on a panel", "PANEL 3\nCOMMAND_TARGET_IS 3\nMAIN_MENU 1\n", "",
         "3/(207) Impossible action on the command target OBJECT"},
        {"item on a panel", "PANEL 3\nCOMMAND_TARGET_IS 3\nSUB_MENU 1\nPRINT OBJECT_EXISTS(1)\n", "",
         "3/(50) Not successful command for this kind of OBJECT"},
        {"menus of two forms",
         "MAIN_MENU 1\nFORM 5\nCOMMAND_TARGET_IS 5\nMAIN_MENU 2\nPRINT NUMBER_OBJECTS\n", "3\n", ""},
    };
    for (const Table_Case& Case : Cases) {
        TTest_Form T;
        T.Run(Case.Program);
        EXPECT_EQ(T.Platform.Printed, Case.Printed) << Case.Name;
        const std::string Error = T.Platform.Errors.empty() ? "" : T.Platform.Errors.back();
        EXPECT_EQ(Error, Case.Error) << Case.Name;
    }
}

// A FORM takes every object created into it, at any depth, and frees their numbers; a
// TIMER made while the form was the command target belongs to the main window.
TEST(Object_Table, Deleting_A_Form_Deletes_Its_Tree)
{
    TTest_Form T;
    T.Run("FORM 1\nCOMMAND_TARGET_IS 1\nPANEL 2\nCOMMAND_TARGET_IS 2\nBUTTON 3\nTIMER 4\n"
          "COMMAND_TARGET_IS 0\nEDIT 5\nPRINT NUMBER_OBJECTS\nDELETE 1\nPRINT NUMBER_OBJECTS\n"
          "PRINT OBJECT_EXISTS(3) + OBJECT_EXISTS(4) * 10 + OBJECT_EXISTS(5) * 100\nBUTTON 3\n");
    EXPECT_EQ(T.Platform.Printed, "5\n2\n110\n");
    EXPECT_TRUE(T.Platform.Errors.empty());
    const std::vector<std::string>& Log = T.Objects_Platform.Log;
    auto At = [&](const std::string& Line) {
        return std::find(Log.begin(), Log.end(), Line) - Log.begin();
    };
    EXPECT_EQ(Log[0], "create 1 7 in 0");
    EXPECT_LT(At("destroy 3"), At("destroy 2"));  // children go first
    EXPECT_LT(At("destroy 2"), At("destroy 1"));
    EXPECT_EQ(At("destroy 4"), static_cast<long>(Log.size()));
    EXPECT_EQ(T.Objects_Platform.Widgets[5].Properties[TProperty::Width], 121);
}

// A deleted item's sub-items stay objects, detached; a deleted menu takes its items.
TEST(Object_Table, Menus_Keep_Or_Take_Their_Items)
{
    TTest_Form T;
    T.Run("MAIN_MENU 1\nSUB_MENU 2\nSUB_MENU 3\nSUB_MENU 4\nPARENT 2,1\nPARENT 3,2\nPARENT 4,1\n"
          "DELETE 2\nPRINT OBJECT_EXISTS(3)\nDELETE 1\nPRINT OBJECT_EXISTS(3) + OBJECT_EXISTS(4)\n"
          "CREATE_HIDE\nFORM 6\n");
    EXPECT_EQ(T.Platform.Printed, "1\n1\n");
    EXPECT_EQ(T.Objects_Platform.Log.back(), "create 6 7 in 0 hidden");
    EXPECT_NE(std::find(T.Objects_Platform.Log.begin(), T.Objects_Platform.Log.end(), "parent 3 -1"),
              T.Objects_Platform.Log.end());
}

}  // namespace
