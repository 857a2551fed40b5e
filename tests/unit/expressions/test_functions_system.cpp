// Dialog functions against scripted answers, the object, 3D, sprite and device queries with
// their number checks, PEEK confined to variable storage, files, disks and serial ports;
// and the function table itself.
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "expressions/expressions.h"
#include "support/function_case.h"
#include "support/test_form.h"
#include "values/values.h"

namespace {

using Case = TFunction_Case;

// Every row must carry the letter its name gets from the tokenizer, or it can never be
// called; and no name may have two rows for one argument pattern.
TEST(Function_Table, Rows_Match_The_Name_Lists)
{
    // A fresh form supplies the name classifier that each table row is checked against.
    TTest_Form T;
    std::set<std::string> Seen;
    for (const TFunction_Entry& E : Function_Table()) {
        // Classify_Name must give the row's own family letter for its name; a row whose letter
        // differs from the tokenizer's can never be reached by a call.
        EXPECT_EQ(Classify_Name(T.F, E.Name), E.Family) << E.Name;
        // Only the two result letters 'N' and 'T' are accepted.
        EXPECT_TRUE(E.Result == 'N' || E.Result == 'T') << E.Name;
        // The key joins family, name, '(' and pattern, so family 'F', name "AB" and pattern "C"
        // give "FAB(C", kept apart from name "A" with pattern "BC", which gives "FA(BC"; insert's
        // .second is false for a key already present, which fails the second row.
        EXPECT_TRUE(Seen.insert(std::string(1, E.Family) + E.Name + "(" + E.Pattern).second)
            << "twice: " << E.Name << " " << E.Pattern;
    }
}

// Each of the eight message functions is called three times against the scripted answers 1, 2 and
// 0; the dialog kind, the Yes/No flag and the text are then checked.
TEST(Dialog_Functions, Message_Boxes)
{
    // One row per function: its name, the dialog kind it must show and whether it must offer
    // Yes/No.
    struct Box {
        const char* Name;
        TMessage_Kind Kind;
        bool Yes_No;
    };
    const Box Boxes[] = {
        {"MESSAGE_CONFIRMATION_OK", TMessage_Kind::Confirmation, false},
        {"MESSAGE_CONFIRMATION_YES_NO", TMessage_Kind::Confirmation, true},
        {"MESSAGE_ERROR_OK", TMessage_Kind::Error, false},
        {"MESSAGE_ERROR_YES_NO", TMessage_Kind::Error, true},
        {"MESSAGE_INFORMATION_OK", TMessage_Kind::Information, false},
        {"MESSAGE_INFORMATION_YES_NO", TMessage_Kind::Information, true},
        {"MESSAGE_WARNING_OK", TMessage_Kind::Warning, false},
        {"MESSAGE_WARNING_YES_NO", TMessage_Kind::Warning, true},
    };
    for (const Box& B : Boxes) {
        // A fresh form per box, so the platform's records hold only this box's calls and the size
        // check can demand exactly 3.
        TTest_Form T;
        // Answers 1 (OK / Yes), 2 (No) and 0 (closed); an OK box knows only OK or not.
        T.Platform.Dialog_Answers = {1, 2, 0};
        // For example MESSAGE_ERROR_OK("Sure?").
        const std::string Call = std::string(B.Name) + "(\"Sure?\")";
        EXPECT_EQ(Evaluate_String(T.F, Call), "1") << B.Name;
        // The second answer, 2, comes back as 2 from a Yes/No box but as 0 from an OK box.
        EXPECT_EQ(Evaluate_String(T.F, Call), B.Yes_No ? "2" : "0") << B.Name;
        EXPECT_EQ(Evaluate_String(T.F, Call), "0") << B.Name;
        // ASSERT rather than EXPECT, because the indexing at [0] below needs a recorded dialog.
        ASSERT_EQ(T.Platform.Dialog_Kinds.size(), 3u);
        EXPECT_EQ(T.Platform.Dialog_Kinds[0], B.Kind) << B.Name;
        EXPECT_EQ(T.Platform.Dialog_Yes_No[0], B.Yes_No) << B.Name;
        // The text reaches the dialog without its quotes.
        EXPECT_EQ(T.Platform.Boxes[0], "Sure?");
    }
}

TEST(Dialog_Functions, Input_Boxes_And_Message_Text)
{
    TTest_Form T;
    // The answers are taken one per input dialog, in order: "Bob", two cancels (std::nullopt) and
    // an empty text; the fifth dialog finds none left.
    T.Platform.Typed = {std::string("Bob"), std::nullopt, std::nullopt, std::string("")};
    EXPECT_EQ(Evaluate_String(T.F, "MESSAGE_INPUT(\"Cap\",\"Name?\",\"def\")"), "1");
    EXPECT_EQ(Evaluate_String(T.F, "MESSAGE_TEXT$"), "Bob");
    // The query records caption, prompt and default joined by '|'.
    EXPECT_EQ(T.Platform.Queries.at(0), "Cap|Name?|def");
    // Cancelled: 0, and the text held is the default.
    EXPECT_EQ(Evaluate_String(T.F, "MESSAGE_INPUT(\"Cap\",\"Name?\",\"def\")"), "0");
    EXPECT_EQ(Evaluate_String(T.F, "MESSAGE_TEXT$"), "def");
    // On a cancel MESSAGE_INPUT$ returns the default itself, here "d", so the sum gives "d!".
    EXPECT_EQ(Evaluate_String(T.F, "MESSAGE_INPUT$(\"c\",\"p\",\"d\")+\"!\""), "d!");
    // A typed empty answer is returned as it is, not replaced by the default.
    EXPECT_EQ(Evaluate_String(T.F, "MESSAGE_INPUT$(\"c\",\"p\",\"d\")"), "");
    // No scripted answer left: the default is confirmed.
    EXPECT_EQ(Evaluate_String(T.F, "MESSAGE_INPUT$(\"c\",\"p\",\"d\")"), "d");
    EXPECT_FALSE(T.F.Expression_Error);
}

// While a dialog is open an event handler may evaluate expressions of its own.
struct TReentrant_Platform : TFake_Platform {
    // Must point at the form under test before any dialog opens, because both overrides
    // dereference it.
    TForm1* Form = nullptr;
    // Runs a nested text evaluation on the same form, then lets the base class record and answer
    // the dialog.
    int Message_Dialog(TMessage_Kind Kind, const std::string& Text, bool Yes_No) override
    {
        Evaluate_String(*Form, "\"x\"+\"y\"");
        return TFake_Platform::Message_Dialog(Kind, Text, Yes_No);
    }
    bool Input_Query(const std::string& Caption, const std::string& Prompt,
                     std::string& Value) override
    {
        Evaluate_Numeric(*Form, "LEN(\"zz\")");
        return TFake_Platform::Input_Query(Caption, Prompt, Value);
    }
};

TEST(Dialog_Functions, Evaluations_During_The_Dialog_Leave_The_Call_Intact)
{
    TTest_Form T;
    TReentrant_Platform Platform;
    Platform.Form = &T.F;
    // The form's dialogs now go through the reentrant platform.
    T.F.Platform = &Platform;
    // The box returns 1, so the result is 11 only if the pending 1+ and *10 survive the nested
    // evaluation of "x"+"y".
    EXPECT_EQ(Evaluate_String(T.F, "1+MESSAGE_WARNING_OK(\"a\")*10"), "11");
    // With no scripted answer the default "abc" is confirmed, so LEN gives 3 and the sum 4,
    // despite the nested LEN inside the dialog.
    EXPECT_EQ(Evaluate_String(T.F, "LEN(MESSAGE_INPUT$(\"c\",\"p\",\"abc\"))+1"), "4");
    EXPECT_FALSE(T.F.Expression_Error);
    // Platform is destroyed before T, so the form is pointed back at its own fake first.
    T.F.Platform = &T.Platform;
}

TEST(Dialog_Functions, Diagnostics_Show_Their_Arguments)
{
    TTest_Form T;
    // The result joins the formatted arguments "0.25" and "1E20"; the box shows the name, then one
    // "\n\rPn=" line for each argument.
    EXPECT_EQ(Evaluate_String(T.F, "FTESTRR$(1/4,1E20)"), "0.251E20");
    EXPECT_EQ(T.Platform.Boxes.back(), "FTESTRR$\n\rP1=0.25\n\rP2=1E20");
    // 0-2 is evaluated before the call, so P2 shows -2 and the result is "1", "-2" and "3" joined.
    EXPECT_EQ(Evaluate_String(T.F, "FTESTIII$(1,0-2,3)"), "1-23");
    EXPECT_EQ(T.Platform.Boxes.back(), "FTESTIII$\n\rP1=1\n\rP2=-2\n\rP3=3");
    EXPECT_EQ(Evaluate_String(T.F, "FTESTI$(7)"), "7");
    EXPECT_EQ(Evaluate_String(T.F, "FTESTR$(2.5)"), "2.5");
    EXPECT_EQ(Evaluate_String(T.F, "FTESTII$(7,8)"), "78");
    EXPECT_EQ(Evaluate_String(T.F, "FTESTRRR$(1,2,3)"), "123");
    size_t Shown = T.Platform.Boxes.size();
    // An integer parameter given 2.5 throws EConversion_Error instead of setting the expression
    // error.
    EXPECT_THROW(Evaluate_String(T.F, "FTESTI$(2.5)"), EConversion_Error);
    EXPECT_EQ(T.Platform.Boxes.size(), Shown); // nothing shown for a rejected argument
}

TEST(Query_Functions, Number_Checks_Of_Each_Kind)
{
    const char* const Range = "OBJECT number out of range";
    const char* const Missing = "OBJECT does not exist (not created)";
    // OBJECT_EXISTS and OBJECT_TYPE answer 0 or -1 for any number, negative or far out, without
    // failing. The other object functions check the range on the value as given: 35.4 and -0.5 are
    // out of range, while 35 passes that check and then fails as not created.
    const Case Cases[] = {
        {"OBJECT_EXISTS(0)", "1", nullptr},
        {"OBJECT_EXISTS(0.4)", "1", nullptr},
        {"OBJECT_EXISTS(3)", "0", nullptr},
        {"OBJECT_EXISTS(99)", "0", nullptr},
        {"OBJECT_EXISTS(0-1)", "0", nullptr},
        {"OBJECT_TYPE(0)", "0", nullptr},
        {"OBJECT_TYPE(3)", "-1", nullptr},
        {"OBJECT_TYPE(99)", "-1", nullptr},
        {"WIDTH(99)", nullptr, Range},
        {"WIDTH(0-0.5)", nullptr, Range},
        {"CLICKED(35.4)", nullptr, Range},
        {"CLICKED(35)", nullptr, Missing},
        {"WIDTH(3)", nullptr, Missing},
        {"MOUSE_X_POSITION(1)", nullptr, Missing},
        {"POSITION(0)", nullptr, "Not successful function for this kind of OBJECT"},
        {"OBJECT_INTERNAL(5)", "-1", nullptr},
        {"OBJECT_INTERNAL(36)", nullptr, Range},
        {"O3D_OBJECT_EXISTS(1)", "0", nullptr},
        {"SPRITE_EXISTS(3)", "0", nullptr},
        {"O3D_X_POSITION(26)", nullptr, "3D OBJECT number out of range"},
        {"O3D_Z_ROTATE(1)", nullptr, "3D OBJECT does not exist (not created)"},
        {"O3D_COLLISION(1,2)", nullptr, "3D OBJECT does not exist (not created)"},
        {"SPRITE_X_POSITION(21)", nullptr, "SPRITE number out of range"},
        {"SPRITE_Y_POSITION(0)", nullptr, "SPRITE does not exist (not created)"},
        {"DLL_CALL0(\"f\")", nullptr, "No DLL loaded"},
        {"DLL_CALL3(\"f\",1,2,3)", nullptr, "No DLL loaded"},
        {"DLL_CALL6(\"f\",1,2,3,4,5,6)", nullptr, "No DLL loaded"},
        {"PARALLEL_INP(888)", nullptr, "Parallel port is not ON"},
        {"EXCEL_READ$(\"A1\")", nullptr, "Excel not running"},
        {"EXCEL_READ_MATRIX_FORMULA$(1,2)", nullptr, "Excel not running"},
    };
    TTest_Form T;
    for (const Case& C : Cases)
        Check(T, C);
    // Error language 2 switches the failure texts, and WIDTH(3) is checked again in it.
    T.F.Error_Language = 2;
    Check(T, {"WIDTH(3)", nullptr, "L'OBJET n'existe pas (pas cr\xE9\xE9)"});
}

// The bytes of a variable's storage as PEEK must read them, most significant first.
uint64_t Stored_Value(const void* Address, size_t Width)
{
    // Width may be at most 8, the size of this buffer.
    unsigned char Bytes[8];
    std::memcpy(Bytes, Address, Width);
    uint64_t Value = 0;
    for (size_t I = 0; I < Width; ++I)
        Value = Value << 8 | Bytes[I];
    return Value;
}

TEST(System_Functions, Peek_Reads_Only_Variable_Storage)
{
    TTest_Form T;
    // T% has the elements 0 to 3, which fill 16 bytes; the offsets 15 and 16 below rely on this.
    // T%(3)=-1 makes all its bytes 0xFF.
    T.Run("DIM A%, B, T%(3)\nA%=258\nB=1.5\nT%(1)=65\nT%(3)=-1\nEND");
    ASSERT_TRUE(T.Platform.Errors.empty());
    const Tableau_Variables& A =
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "A%"))];
    const Tableau_Variables& B =
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "B"))];
    const Tableau_Variables& Array =
        T.F.Variables.Entries[static_cast<size_t>(Find_Variable(T.F, "T%"))];
    // ADR must return the address of the integer field itself, as decimal text.
    const std::string Int_At = std::to_string(reinterpret_cast<uintptr_t>(&A.Integer_Value));
    const auto* Elements = reinterpret_cast<const unsigned char*>(Array.Int_Elements.data());

    EXPECT_EQ(Evaluate_String(T.F, "ADR(A%)"), Int_At);
    // Stored_Value reads in memory order, so these expectations hold whatever the byte order of
    // the machine.
    EXPECT_EQ(Evaluate_String(T.F, "PEEK32(ADR(A%))"),
              std::to_string(Stored_Value(&A.Integer_Value, 4)));
    EXPECT_EQ(Evaluate_String(T.F, "PEEK16(ADR(A%)+2)"),
              std::to_string(Stored_Value(reinterpret_cast<const char*>(&A.Integer_Value) + 2, 2)));
    // +7 is the last byte of the 8-byte real.
    EXPECT_EQ(Evaluate_String(T.F, "PEEK(ADR(B)+7)"),
              std::to_string(Stored_Value(reinterpret_cast<const char*>(&B.Real_Value) + 7, 1)));
    EXPECT_EQ(Evaluate_String(T.F, "PEEK32(ADR(T%)+4)"),
              std::to_string(Stored_Value(Elements + 4, 4)));
    // The last byte of T%(3), whose bytes are all 255.
    EXPECT_EQ(Evaluate_String(T.F, "PEEK(ADR(T%)+15)"), "255");
    // A literal address equal to ADR(A%) reads the same byte as ADR does.
    EXPECT_EQ(Evaluate_String(T.F, "PEEK(" + Int_At + ")"),
              std::to_string(Stored_Value(&A.Integer_Value, 1)));

    // Past the end of a storage, across it, or anywhere else: a failure, never a read.
    for (const char* Text :
         {"PEEK(ADR(A%)+4)", "PEEK32(ADR(A%)+1)", "PEEK16(ADR(T%)+15)", "PEEK(ADR(T%)+16)",
          "PEEK(0)", "PEEK(12345)", "PEEK(0-1)", "PEEK(1.5)", "PEEK(ADR(A%)-1)"}) {
        // Cleared first, so the text compared is the one this call sets.
        T.F.Expression_Error_Text.clear();
        Evaluate_String(T.F, Text);
        // Offsets 4 and 16 lie one past the ends of A% and T%; PEEK32 at +1 and PEEK16 at +15
        // start inside the storage but run past its end.
        EXPECT_TRUE(T.F.Expression_Error) << Text;
        EXPECT_EQ(T.F.Expression_Error_Text, "Error in function") << Text;
    }
}

TEST(System_Functions, Files_Disks_And_Ports)
{
    namespace fs = std::filesystem;
    // The process id keeps parallel runs in separate directories.
    const fs::path Dir = fs::temp_directory_path() / ("velmora_fn_" + std::to_string(getpid()));
    fs::create_directories(Dir);
    std::ofstream(Dir / "f.txt") << "x";
    // Back joins the directory to the file with a backslash, a separator that FILE_EXISTS must
    // also accept.
    const std::string D = Dir.string(), Back = D + "\\f.txt";
    TTest_Form T;
    // FILE_EXISTS is 0 for a directory and DIR_EXISTS is 0 for a file; spaces round a disk letter
    // are ignored; the serial numbers 0, -1 and 1E300 answer 0 without failing.
    const std::string Cases[][2] = {
        {"FILE_EXISTS(\"" + D + "/f.txt\")", "1"},
        {"FILE_EXISTS(\"" + Back + "\")", "1"},
        {"FILE_EXISTS(\"" + D + "\")", "0"},
        {"FILE_EXISTS(\"" + D + "/none\")", "0"},
        {"FILE_EXISTS(\"\")", "0"},
        {"DIR_EXISTS(\"" + D + "\")", "1"},
        {"DIR_EXISTS(\"" + D + "/f.txt\")", "0"},
        {"DIR_EXISTS(\"\")", "0"},
        {"DISK_EXISTS(\"C\")", "1"},
        {"DISK_EXISTS(\" C \")", "1"},
        {"HANDLE_FORM(\"VELMORA\")", "0"},
        {"SERIAL_PORT_EXISTS(0)", "0"},
        {"SERIAL_PORT_EXISTS(0-1)", "0"},
        {"SERIAL_PORT_EXISTS(1E300)", "0"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(Evaluate_String(T.F, C[0]), C[1]) << C[0];
        EXPECT_FALSE(T.F.Expression_Error) << C[0];
    }
    // The directory is removed here because none of the remaining checks use it.
    fs::remove_all(Dir);

    // A lowercase letter, two letters, an empty text or a digit is not a disk name, so each call
    // fails.
    for (const char* Text : {"DISK_EXISTS(\"c\")", "DISK_EXISTS(\"CD\")", "DISK_EXISTS(\"\")",
                             "DISK_KILO_FREE(\"1\")"}) {
        Evaluate_String(T.F, Text);
        EXPECT_TRUE(T.F.Expression_Error) << Text;
        EXPECT_EQ(T.F.Expression_Error_Text, "Error in function") << Text;
    }
    double Size = Evaluate_Numeric(T.F, "DISK_KILO_SIZE(\"C\")");
    double Free = Evaluate_Numeric(T.F, "DISK_KILO_FREE(\"C\")");
    EXPECT_GT(Size, 0);
    EXPECT_LE(Free, Size);
    // Q is expected to be absent only when neither /mnt/q nor /media/q exists.
    if (!fs::exists("/mnt/q") && !fs::exists("/media/q")) {
        EXPECT_EQ(Evaluate_String(T.F, "DISK_EXISTS(\"Q\")"), "0");
        Evaluate_String(T.F, "DISK_KILO_SIZE(\"Q\")");
        EXPECT_TRUE(T.F.Expression_Error);
    }
    // COM1 is the first serial device, when this machine lets it open.
    int Handle = open("/dev/ttyS0", O_RDWR | O_NOCTTY | O_NONBLOCK);
    // Only whether the device opens matters, so it is closed at once.
    if (Handle >= 0) close(Handle);
    EXPECT_EQ(Evaluate_String(T.F, "SERIAL_PORT_EXISTS(1)"), Handle >= 0 ? "1" : "0");
}

} // namespace
