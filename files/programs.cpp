// The clipboard, starting other programs and documents, and mail through a mailto link.
#include "files/files.h"

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "state/form1.h"
#include "state/state.h"

namespace {

bool Text_Parameter(TForm1& F, int I, std::string& Text)
{
    Text = Evaluate_String(F, F.P[I]);
    if (F.Expression_Error) {
        Report_Error(F, 52);  // Not correct string expression
        return false;
    }
    return true;
}

// "program|parameters": the text before the first "|" is the program, the rest its parameters.
void Split_Command(const std::string& Command, std::string& Program, std::string& Parameters)
{
    size_t Bar = Command.find('|');
    Program = Command.substr(0, Bar);
    Parameters = Bar == std::string::npos ? std::string() : Command.substr(Bar + 1);
}

// Percent-encodes a text for a mailto link, so that "&", "?" or "#" in a subject or body
// cannot end it early. The 8-bit text goes out as UTF-8.
std::string Url_Encode(const std::string& Text)
{
    static const char Hex[] = "0123456789ABCDEF";
    std::string Out;
    for (char C : Cp1252_To_Utf8(Text)) {
        unsigned char B = static_cast<unsigned char>(C);
        bool Plain = (B >= 'A' && B <= 'Z') || (B >= 'a' && B <= 'z') || (B >= '0' && B <= '9') ||
                     B == '-' || B == '_' || B == '.' || B == '~';
        if (Plain) {
            Out += C;
        } else {
            Out += '%';
            Out += Hex[B >> 4];
            Out += Hex[B & 15];
        }
    }
    return Out;
}

}  // namespace

void Execute_Clipboard_String_Copy(TForm1& F)
{
    std::string Text;
    if (!Text_Parameter(F, 1, Text)) return;
    F.Files_Platform->Set_Clipboard_Text(Text);
}

void Execute_Execute(TForm1& F)
{
    std::string Command, Program, Parameters;
    if (!Text_Parameter(F, 1, Command)) return;
    Split_Command(Command, Program, Parameters);
    F.Platform->Process_Messages();
    // Whether the program started is not checked: EXECUTE never fails once evaluated.
    F.Files_Platform->Start_Program(Program, Parameters, false);
    F.Platform->Process_Messages();
}

void Execute_Execute_Wait(TForm1& F)
{
    std::string Command, Program, Parameters;
    if (!Text_Parameter(F, 1, Command)) return;
    Split_Command(Command, Program, Parameters);
    if (!F.Files_Platform->Start_Program(Program, Parameters, true)) {
        Report_Error(F, 97);  // Impossible to execute
        F.Platform->Process_Messages();
    }
}

void Execute_Mail_Send(TForm1& F)
{
    std::string Address, Subject, Body;
    if (!Text_Parameter(F, 1, Address) || !Text_Parameter(F, 2, Subject) || !Text_Parameter(F, 3, Body))
        return;
    if (Address.empty() || Address.find('@') == std::string::npos) {
        Report_Error(F, 126);  // No valid mail address
        return;
    }
    std::string Link = "mailto:" + Cp1252_To_Utf8(Address) + "?subject=" + Url_Encode(Subject) +
                       "&body=" + Url_Encode(Body);
    if (!F.Files_Platform->Open_Link(Link)) Report_Error(F, 127);  // Impossible to send mail
}

// Recognised with its four parameters; it has nothing to send.
void Execute_Message_Send(TForm1&) {}
