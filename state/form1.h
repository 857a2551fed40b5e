// TForm1: the one owner of all interpreter state. Procedures of every folder take it as
// their first parameter; the single instance is created by the program's main.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "events/events.h"
#include "execute/execute.h"
#include "files/files.h"
#include "files/files_platform.h"
#include "graphics/canvas_platform.h"
#include "graphics/sprite_platform.h"
#include "graphics/sprites.h"
#include "state/host_platform.h"
#include "objects/objects.h"
#include "objects/objects_platform.h"
#include "prepare/prepare.h"
#include "textio/textio.h"
#include "values/values.h"

// Line index past any program: TERMINATE and CHAIN end Run_Lines with it.
constexpr int32_t Line_Past_End = 9999999;

struct TForm1 {
    THost_Platform* Platform = nullptr;         // window, dialogs, clock, editor link
    TFiles_Platform* Files_Platform = nullptr;  // clipboard, programs, links
    TObjects_Platform* Objects_Platform = nullptr;  // the widgets of numbered objects
    TCanvas_Platform* Canvas_Platform = nullptr;    // their drawing surfaces
    TSprite_Platform* Sprite_Platform = nullptr;    // the sprites of SCENE2D objects

    // --- Program text and the run position ---
    std::vector<std::string> Source_Lines;   // program text as received, one entry per line
    std::vector<std::string> Program_Lines;  // prepared statements, trimmed, never empty
    std::vector<int32_t> Line_Numbers;       // parallel: 1-based source line number
    int32_t Current_Line = 0;   // index of the line being executed (jumps store index - 1)
    int32_t Last_Line = -1;     // Program_Lines count - 1 during a run
    std::string Current_Text;   // line being executed; upper-cased by the dispatcher
    std::string Written_Line;   // the same line with its letter case, for literals
    int32_t Command_Code = 0;   // code of the recognised keyword
    std::string P[7];           // parameter texts P1..P6 in P[1]..P[6]; P[0] unused
    bool Param_Error = false;   // a split prelude found too few parts
    size_t Then_Position = 0;   // one-line IF: 1-based position of " THEN " in the line
    bool Re_Execute = false;    // run Current_Text once more on the same line
    // Fast path: the prepared form per program line, made when a line runs a second time
    // (a line that runs once keeps nothing), and which lines have run once.
    std::vector<std::unique_ptr<TLine_Memo>> Line_Memo;
    std::vector<bool> Line_Run_Once;
    // The compiled form of each line (owned by its memo), side by side: the compiled loop
    // reads one pointer a line.
    std::vector<TCompiled_Line*> Compiled_Lines;
    int64_t Messages_Tick = 0;          // when a loop test last let messages through
    int32_t Messages_Stride = 1;        // calls between readings of the clock, and those
    int32_t Messages_Skip = 0;          // left before the next one
    int32_t User_Waits = 0;             // statements now waiting for the person (PAUSE, WAIT,
                                        // INPUT, a dialog, a loop test): user actions play

    // --- Host flags ---
    bool Embedded_Program = false;     // program came from the interpreter's own file
    bool Run_Requested = false;        // the next Timer1 tick starts Run_Program
    bool Source_Received = false;      // a run of an editor's text is in progress
    bool Terminate_Requested = false;  // TERMINATE: close when Run_Lines returns
    bool Editor_Mode = false;          // an editor link was asked for (errors go there)
    bool Exception_Seen = false;       // a run was abandoned by an unhandled exception
    int64_t Statement_Budget = -1;     // statements the run may still start; negative: no
                                       // limit. Only the fuzzer sets one, to end endless loops
    std::vector<std::string> Params;   // the program's command-line parameters
    std::string Program_File;          // the program file as started (PARAM_VALUE$(0))
    std::string Message_Text;          // text held by the message and input functions

    // --- Errors and trace ---
    uint8_t Error_Language = 1;        // 1 English, 2 French; survives runs
    bool Error_Flag = false;           // stop flag of Run_Lines
    bool Expression_Error = false;     // the last evaluation failed
    std::string Expression_Error_Text; // detail of the last failure; cleared at run start only
    std::string Error_Message;         // text of the last error (ERROR_TYPE$)
    int32_t Error_Number = 0;          // number of the last trapped error (ERROR_NUMBER)
    std::string Error_Line_Text;       // source line of the last trapped error, "-1" structure
    bool Error_Trap_On = false;        // ON_ERROR_GOTO active
    int32_t Error_Trap_Line = 0;       // program line index of the trap label
    bool Trace_On = false;             // TRACE is active and Trace_File is open
    std::FILE* Trace_File = nullptr;   // the trace output

    // --- Block structure, calls and DATA ---
    TStructure_Tables Blocks;           // pairs found by the structure passes
    int32_t Sub_Depth = 0;              // active SUB calls
    int32_t Fnc_Depth = 0;              // active FNC calls
    std::vector<int32_t> Sub_Returns;   // call line of each active SUB call
    std::vector<int32_t> Fnc_Returns;   // call line of each active FNC call
    std::vector<int32_t> Sub_Entries;   // table entries of the active SUB calls, in call order
    std::vector<int32_t> Fnc_Entries;   // table entries of the active FNC calls
    std::vector<bool> Call_Kinds;       // true for an FNC call, false for a SUB call
    std::vector<std::string> Saved_Result_Variables;  // per active FNC call: the name before it
    int32_t Active_Sub_Index = 0;       // table entry of Active_Sub_Name
    int32_t Active_Fnc_Index = 0;       // table entry of Active_Fnc_Name
    bool Data_Found = false;            // a DATA line exists after the last set-up's start
    int32_t First_Data_Line = 0;        // DATA line found by the last set-up
    int32_t Current_Data_Line = 0;      // DATA line being read
    size_t Data_Item = 0;               // its next item
    // The items of each DATA line read so far, cut once, and what they compile to.
    std::unordered_map<int32_t, std::shared_ptr<TData_Items>> Data_Items;

    // --- Labels ---
    std::vector<Tableau_Labels> Label_Table;  // entries 1 .. Label_Count - 1 in use
    int32_t Label_Count = 1;                  // index of the next free entry
    int32_t Label_Capacity = 40;              // grows by the table rule
    std::unordered_map<std::string, int32_t> Label_Index;  // declared name -> its entry
    // The label lines of the program by name (upper case, without the colon): the line, or
    // -2 when several lines carry the name. Built for Label_Lines_For program lines.
    std::unordered_map<std::string, int32_t> Label_Lines;
    size_t Label_Lines_For = ~size_t(0);

    // --- Values ---
    TVariable_Table Variables;
    TMemory_Budget Memory;          // what growing data may still allocate; survives runs
    bool Sub_Active = false;        // a SUB call is running: its locals are visible
    std::string Active_Sub_Name;
    bool Fnc_Active = false;        // an FNC call is running
    std::string Active_Fnc_Name;

    // --- Expressions ---
    std::vector<std::string> Token_List;  // tokens of the expression being reduced
    std::string Type_String;              // one type letter per token
    bool Pass_Changed = false;            // a pass rewrote something in this cycle
    char Decimal_Separator = '.';         // "." or ","; survives runs
    bool Point_Accepted = true;           // start-up probe: the reader accepts "0.5"
    bool Degrees = false;                 // trigonometry in degrees (radians at run start)
    std::mt19937_64 Random;               // RND's generator; seeded from the clock at start-up

    // --- Other subsystems ---
    TPrint_State Print;
    TInput_State Input;
    TFile_Tables Files;
    TFind_State Find;
    TObject_State Objects;
    TSprite_State Sprites;
    TEvent_State Events;
};

// Marks a statement's wait for the person for as long as it lasts (see User_Waits).
struct TUser_Wait {
    TForm1& F;
    explicit TUser_Wait(TForm1& Form) : F(Form) { ++F.User_Waits; }
    ~TUser_Wait() { --F.User_Waits; }
    TUser_Wait(const TUser_Wait&) = delete;
    TUser_Wait& operator=(const TUser_Wait&) = delete;
};
