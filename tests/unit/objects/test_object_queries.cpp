// The object queries of the function library on fake widgets: what a statement set reads
// back, the kinds each query serves, and the designations read as system variables.
#include <gtest/gtest.h>

#include "support/function_case.h"
#include "support/test_form.h"

namespace {

const char* const Kind_Failure = "Not successful function for this kind of OBJECT";

TEST(Object_Queries, Read_Back_What_Statements_Set)
{
    TTest_Form T;
    // Objects stay after the program ends; the queries below read them.
    T.Run("BUTTON 1\nLEFT 1,10\nTOP 1,20\nWIDTH 1,30\nHEIGHT 1,40\nINACTIVE 1\nHIDE 1\n"
          "EDIT 2\nTEXT 2,\"typed\"\nCAPTION 0,\"Main\"\nCHECK 3\nMARK_ON 3\nOPTION 4\n"
          "SPIN 5\nPOSITION 5,7\nTRACK_BAR 6\nPOSITION 6,3\nPANEL 7\nCOMMAND_TARGET_IS 7\n"
          "ALPHA 8\nCOMMAND_TARGET_IS 0\nTIMER 9\nTAB 10\nSUB_MENU 11\nMARK_ON 11\n"
          "LEFT 0,50\n");
    ASSERT_TRUE(T.Platform.Errors.empty()) << T.Platform.Errors.back();
    T.Objects_Platform.Set_Property(1, TProperty::Client_Width, 26);
    T.Objects_Platform.Set_Property(10, TProperty::Width, 120);
    T.Objects_Platform.Window_Ids[1] = 4711;
    const TFunction_Case Cases[] = {
        {"LEFT(1)", "10", nullptr},
        {"TOP(1)", "20", nullptr},
        {"WIDTH(1)", "30", nullptr},
        {"HEIGHT(1)", "40", nullptr},
        {"WIDTH_CLIENT(1)", "26", nullptr},
        {"LEFT(0)", "50", nullptr},
        {"WIDTH(10)", "120", nullptr},  // a page cannot be sized, but its size can be read
        {"ACTIVE(1)", "0", nullptr},
        {"INACTIVE(1)", "1", nullptr},
        {"SHOW(1)", "0", nullptr},
        {"HIDE(1)", "1", nullptr},
        {"SHOW(2)", "1", nullptr},
        {"HIDE(11)", "0", nullptr},
        {"TEXT$(2)", "typed", nullptr},
        {"CAPTION$(0)", "Main", nullptr},
        {"CHECKED(3)", "1", nullptr},
        {"CHECKED(11)", "1", nullptr},
        {"CHECKED_OPTION(4)", "0", nullptr},
        {"POSITION(5)", "7", nullptr},
        {"POSITION(6)", "3", nullptr},
        {"PARENT(8)", "7", nullptr},
        {"PARENT(7)", "0", nullptr},
        {"PARENT(0)", "-1", nullptr},
        {"PARENT(9)", "-1", nullptr},  // a timer belongs to no container
        {"HANDLE(1)", "4711", nullptr},
        {"HANDLE_CANVAS(0)", "0", nullptr},
        {"OBJECT_INTERNAL(1)", "0", nullptr},
        {"OBJECT_INTERNAL(12)", "-1", nullptr},
        // Kinds a query does not serve, the main window among them.
        {"TEXT$(0)", nullptr, Kind_Failure},
        {"CAPTION$(2)", nullptr, Kind_Failure},
        {"LEFT(9)", nullptr, Kind_Failure},
        {"LEFT(11)", nullptr, Kind_Failure},
        {"SHOW(9)", nullptr, Kind_Failure},
        {"CHECKED(4)", nullptr, Kind_Failure},
        {"CHECKED_OPTION(3)", nullptr, Kind_Failure},
        {"POSITION(0)", nullptr, Kind_Failure},
        {"HANDLE(9)", nullptr, Kind_Failure},
        {"HANDLE_CANVAS(1)", nullptr, Kind_Failure},
        // Range, then existence, for every query.
        {"LEFT(36)", nullptr, "OBJECT number out of range"},
        {"TEXT$(0-0.4)", nullptr, "OBJECT number out of range"},
        {"PARENT(12)", nullptr, "OBJECT does not exist (not created)"},
        {"CAPTION$(12)", nullptr, "OBJECT does not exist (not created)"},
    };
    for (const TFunction_Case& C : Cases)
        Check(T, C);
    T.F.Error_Language = 2;
    Check(T, {"TEXT$(0)", nullptr, "Fonction non applicable pour ce type d'OBJET"});
}

// HANDLE_FORM finds the program's own windows by their captions, and nothing else.
TEST(Object_Queries, Handle_Form_Finds_Windows_By_Caption)
{
    TTest_Form T;
    T.Run("FORM 3\nCAPTION 3,\"Tools\"\nBUTTON 4\nCAPTION 4,\"Go\"\nCAPTION 0,\"Main\"\n");
    T.Objects_Platform.Window_Ids = {{0, 11}, {3, 33}, {4, 44}};
    const TFunction_Case Cases[] = {
        {"HANDLE_FORM(\"Tools\")", "33", nullptr},
        {"HANDLE_FORM(\"Main\")", "11", nullptr},
        {"HANDLE_FORM(\"Go\")", "0", nullptr},
        {"HANDLE_FORM(\"tools\")", "0", nullptr},
    };
    for (const TFunction_Case& C : Cases)
        Check(T, C);
}

TEST(Object_Queries, Designations_As_System_Variables)
{
    TTest_Form T;
    T.Run("PRINT NUMBER_COMMAND_TARGET; NUMBER_OBJECTS\nFORM 2\nPANEL 5\nCOMMAND_TARGET_IS 2\n"
          "PRINT NUMBER_COMMAND_TARGET; NUMBER_OBJECTS\nDELETE 5\nPRINT NUMBER_OBJECTS\n");
    EXPECT_EQ(T.Platform.Printed, "00\n22\n1\n");
    T.Run("PRINT NUMBER_COMMAND_TARGET\n");
    EXPECT_EQ(T.Platform.Printed, "00\n22\n1\n0\n");
}

}  // namespace
