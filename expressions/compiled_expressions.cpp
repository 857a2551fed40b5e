// Expressions compiled from the plans the fast path records. A plan lists, for one text and
// one set of variable kinds, every rewrite the passes made; played out on symbols instead of
// tokens it becomes a short list of operations on registers. Running that list gives what
// the passes give (every result goes through Canonical_Number, as a pass result does) but
// skips tokens, searches and texts.
//
// Only operations without effects are compiled: loads, arithmetic, elements, parentheses,
// concatenation, comparisons, connectives and functions whose result depends on their
// arguments alone. So whenever a value would lead anywhere else (a non-finite result, an
// index out of range, a failing function, a conversion failure), the run simply stops and
// the caller evaluates the text with the engine, which then does exactly what it always
// does: nothing has happened yet that it could do differently.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "expressions/expressions.h"
#include "expressions/fast_engine.h"
#include "expressions/fifteen_digits.h"
#include "expressions/token_list.h"
#include "state/form1.h"
#include "state/state.h"
#include "values/values.h"

namespace {

enum class TCode : uint8_t {
    Load_Integer, Load_Real, Load_String,  // a variable's value into a register
    Divide, Multiply, Add, Subtract,
    Element,                               // an array element
    Concatenate,
    Int, Abs, Len, Left, Right, Mid,       // the hottest functions, done in place
    Int_Of_Quotient,                       // INT(a / b) when nothing else reads a / b
    Call_Number,                           // a function of one number with a number form
    Call,                                  // any other function without effects
    Compare_Numbers, Compare_Texts, And, Or, Not,
};

// The most arguments a direct form takes.
constexpr size_t Max_Direct_Arguments = 3;

enum class TCompare : uint8_t { Equal, Less, Greater, Less_Equal, Greater_Equal, Different };

struct TVariable_Slot {
    uint32_t Name = 0;   // in the expression's names
    int32_t Entry = 0;   // the name's variable entry, as resolved
};

struct TInstruction {
    TCode Code;
    uint8_t Detail = 0;  // comparison, element dimensions, argument count of a call, the place
                         // in a running sum
    uint32_t Target = 0;
    uint32_t Args[3] = {0, 0, 0};  // registers
    union {
        uint32_t First_Call_Arg = 0;  // Call: its registers in Call_Args
        uint32_t Plain_Indexes;       // Element: bit D when index D is a computed number
    };
    // Loads and elements name a variable, calls a function: 32 bytes an instruction.
    union {
        TVariable_Slot Variable{};
        const TFunction_Entry* Function;
    };
};

// What is known of a register when the plan is played out.
struct TRegister_Info {
    char Letter = 'N';
    bool Carries_Text = false;  // a literal or a function result: its text is what a
                                // function argument or an index reads, not the number
    bool Literal = false;
    bool Strict_Ok = false;     // literal: its text reads as a strict integer...
    int32_t Strict = 0;         // ...giving this
};

// A number keeps a whole number below 1E15, or a short binary fraction, as the double it
// exactly is, so that such arithmetic stays off the slower extended format; any other number
// as the extended-precision value a pass leaves.
struct TNumber {
    long double Number = 0;  // when neither Whole nor Short
    double Exact = 0;        // when Whole or Short; truth values as 0 or 1
    bool Whole = false;      // a whole number below 1E15
    bool Short = false;      // a binary fraction of at most 15 digits (its own canonical form)
    int8_t Scale = 0;        // the scale of the last number rounded here, the next one's guess

    bool In_Double() const { return Whole || Short; }
    long double Value() const { return In_Double() ? static_cast<long double>(Exact) : Number; }
    double Value_As_Double() const { return In_Double() ? Exact : static_cast<double>(Number); }
    void Set_Whole(double X)
    {
        Exact = X + 0.0;  // no negative zero: "0" reads back positive
        Whole = true;
        Short = false;
    }
    void Set_Short(double X)
    {
        Exact = X;
        Whole = false;
        Short = true;
    }
    void Set_Extended(long double X)
    {
        Number = X;
        Whole = Short = false;
    }
};

// A register: a number, a text, or a number with the text it carries. The texts lie in a
// table of their own (TCompiled_Expression::Texts, by register), so that the numbers of an
// expression take few cache lines.
struct TRegister : TNumber {};

struct TName {
    std::string Upper;
    int32_t Kind = 0;   // the kind the plan was built for (0: no such variable)
    int32_t Index = 0;  // where it was found at Epoch
};

// Functions whose result depends on their arguments (and the angle unit or separator) alone.
bool Without_Effects(const std::string& Name)
{
    static const std::unordered_set<std::string> Names = {
        "ABS", "ACOS", "ASIN", "ATN", "COS", "SIN", "TAN", "HCOS", "HSIN", "HTAN", "EXP", "LOG",
        "LOG10", "LOG2", "SQR", "INT", "FRAC", "SGN", "EVEN", "ODD", "DEGREE_TO_RADIAN",
        "RADIAN_TO_DEGREE", "WRAP_VALUE", "MAX", "MIN", "MOD", "POWER", "BIN_AND", "BIN_OR",
        "BIN_XOR", "CURVE_VALUE", "CURVE_ANGLE", "INSTR", "INSTR_LAST", "INSTR_RIGHT",
        "INSTR_POS", "LEN", "ASC", "VAL", "NUMERIC", "HEX", "LEFT$", "RIGHT$", "RIGHT_POS$",
        "MID$", "INSERT$", "STRING$", "UPPER$", "LOWER$", "TRIM$", "LTRIM$", "RTRIM$",
        "REVERSE$", "STR$", "CHR$", "HEX$", "FILE_EXTRACT_DISK$", "FILE_EXTRACT_PATH$",
        "FILE_EXTRACT_NAME$", "FILE_EXTRACT_EXTENSION$"};
    return Names.count(Name) != 0;
}

bool Comparison_Of(const std::string& Op, TCompare& C)
{
    if (Op == "=") C = TCompare::Equal;
    else if (Op == "<") C = TCompare::Less;
    else if (Op == ">") C = TCompare::Greater;
    else if (Op == "<=" || Op == "=<") C = TCompare::Less_Equal;
    else if (Op == ">=" || Op == "=>") C = TCompare::Greater_Equal;
    else if (Op == "<>" || Op == "><") C = TCompare::Different;
    else return false;
    return true;
}

}  // namespace

// The quick form of the commonest small expressions: at most four operands (variables,
// elements of one index, literals) and at most three of + - *, the last of which may be a
// comparison instead. While every value on the way is a whole number below 1E15 (the
// operands as read, the results as computed), the form computes exactly what the code does,
// from the variables alone, without touching code or registers; otherwise the code runs.
struct TQuick_Operand {
    enum : uint8_t { Literal, Integer, Real, Integer_Element, Real_Element };
    uint8_t Kind = Literal;
    uint8_t Index_Kind = Literal;  // an element's index: Literal, Integer or Real
    uint16_t Load = 0;             // the instruction the operand's entry is copied from
    uint16_t Index_Load = 0;       // the one of an element's index variable
    int32_t Entry = 0, Index_Entry = 0;
    double Value = 0;              // a literal's value, or an element's literal index
};

struct TQuick_Op {
    TCode Code = TCode::Add;
    uint8_t Detail = 0;     // a comparison's kind
    uint8_t A = 0, B = 0;   // values: the operands, then the results of the operations
};

struct TQuick_Form {
    uint8_t Operands = 0;   // none: no quick form
    uint8_t Ops = 0;
    uint8_t Result = 0;     // the value the form gives
    TQuick_Operand Operand[4];
    TQuick_Op Op[3];
};

// The tables of a form. Of a finished form, the code and the registers lie in the arena of
// compiled forms just after the form itself, and everything else in a second arena: a loop
// through thousands of compiled statements then reads, for each, one short stretch of memory.
struct TExpression_Tables {
    std::pmr::vector<TInstruction> Code;
    std::pmr::vector<TRegister> Registers;
    std::pmr::vector<std::string> Texts;        // by register: texts, and the text a number carries
    std::pmr::vector<uint32_t> Computed_Texts;  // registers whose texts each run writes
    std::pmr::vector<TRegister_Info> Info;
    std::pmr::vector<uint32_t> Call_Args;
    std::vector<TName> Names;
    std::vector<std::string> Call_Texts;  // reused argument texts of calls

    TExpression_Tables() = default;
    TExpression_Tables(const TExpression_Tables& Built, std::pmr::memory_resource* Hot, std::pmr::memory_resource* Cold)
        : Code(Built.Code, Hot), Registers(Built.Registers, Hot), Texts(Built.Texts, Cold),
          Computed_Texts(Built.Computed_Texts, Cold), Info(Built.Info, Cold), Call_Args(Built.Call_Args, Cold),
          Names(Built.Names)
    {
    }
};

// What a run reads is the form itself (its quick form too, when it has one) and, of its
// tables, the code and the registers; the rest is reached through Tables.
struct TCompiled_Expression {
    char Entry = 'N';
    char Separator = '.';
    bool Resolved = false;
    bool In_Arena = false;
    bool Constant = false;             // a literal alone: no names, no code
    bool Has_Computed_Texts = false;
    uint32_t Result = 0;
    uint64_t Epoch = 0;
    uint64_t Scope = 0;
    // Of a finished form, whose tables no longer change: its code and registers.
    TInstruction* First = nullptr;
    TInstruction* Last = nullptr;
    TRegister* Regs = nullptr;
    TExpression_Tables* Tables;  // a builder's own; a finished form's in the arenas
    TQuick_Form Quick;

    TCompiled_Expression() : Tables(new TExpression_Tables) {}
    TCompiled_Expression(const TCompiled_Expression& Built, std::pmr::memory_resource* Hot,
                         std::pmr::memory_resource* Cold);
    TCompiled_Expression(const TCompiled_Expression&) = delete;
    TCompiled_Expression& operator=(const TCompiled_Expression&) = delete;
    ~TCompiled_Expression();
    void Finish();  // the tables no longer change: the fields read from them are set
};

namespace {

// The arenas of finished forms and compiled lines: the hot one holds what runs read, in the
// order the forms were made, the cold one the rest. Freed forms leave their room unused;
// both are emptied when something is placed there and no finished form or line is left.
struct TForm_Arena {
    std::pmr::monotonic_buffer_resource Hot{64 << 10};
    std::pmr::monotonic_buffer_resource Cold{64 << 10};
    size_t Live = 0;  // finished forms and lines not yet destroyed
};

TForm_Arena& Form_Arena()
{
    static TForm_Arena Arena;
    return Arena;
}

// Emptied only here, never while an object is being destroyed: its shared count still lies
// in the arena then.
TForm_Arena& Arena_To_Fill()
{
    TForm_Arena& Arena = Form_Arena();
    if (Arena.Live == 0) {
        Arena.Hot.release();
        Arena.Cold.release();
    }
    return Arena;
}

}  // namespace

TCompiled_Expression::TCompiled_Expression(const TCompiled_Expression& Built, std::pmr::memory_resource* Hot,
                                           std::pmr::memory_resource* Cold)
    : Entry(Built.Entry), Separator(Built.Separator), Resolved(Built.Resolved), In_Arena(true),
      Result(Built.Result), Epoch(Built.Epoch), Scope(Built.Scope), Quick(Built.Quick)
{
    // Made here, after the form: the code and registers follow it in the hot arena.
    void* Place = Cold->allocate(sizeof(TExpression_Tables), alignof(TExpression_Tables));
    Tables = new (Place) TExpression_Tables(*Built.Tables, Hot, Cold);
    Finish();
    Compiled_Arena_Enter();
}

void TCompiled_Expression::Finish()
{
    Constant = Tables->Code.empty() && Tables->Names.empty();
    Has_Computed_Texts = !Tables->Computed_Texts.empty();
    First = Tables->Code.data();
    Last = First + Tables->Code.size();
    Regs = Tables->Registers.data();
}

TCompiled_Expression::~TCompiled_Expression()
{
    if (!In_Arena) {
        delete Tables;
        return;
    }
    Tables->~TExpression_Tables();  // its room stays in the arena
    Compiled_Arena_Leave();
}

std::pmr::memory_resource& Compiled_Arena() { return Arena_To_Fill().Hot; }

void Compiled_Arena_Enter() { ++Form_Arena().Live; }

void Compiled_Arena_Leave() { --Form_Arena().Live; }

namespace {

// The finished form of Built, in the arenas.
std::shared_ptr<TCompiled_Expression> Into_Arena(const TCompiled_Expression& Built)
{
    TForm_Arena& Arena = Arena_To_Fill();
    return std::allocate_shared<TCompiled_Expression>(
        std::pmr::polymorphic_allocator<TCompiled_Expression>(&Arena.Hot), Built, &Arena.Hot, &Arena.Cold);
}

}  // namespace

namespace {

// --- Building ---

// Registers and names are numbered in 32 bits: a text that would need more stays with the
// ordinary evaluation.
constexpr size_t Register_Numbers = size_t{UINT32_MAX};

// Instructions from which a finished form stays where it was built.
constexpr size_t Form_Kept_As_Built = 4096;

// A symbol of the played-out plan: a register, or a token left as it was.
struct TSymbol {
    int64_t Register = -1;
    size_t Token = 0;
};

struct TBuilder {
    TCompiled_Expression& E;
    const TTokens& T;
    // Symbols and letters by token number; List holds the ones left, in order, and turns
    // the positions of the plan into token numbers.
    std::vector<TSymbol> Symbols;
    std::string Letters;
    TToken_List List;
    // Each name of the text has one entry in Names, however often it is written: by the
    // scan's number of the name, 1 + its place in Names, or 0 before it is met.
    const TScan& S;
    std::vector<uint32_t> Name_Numbers;

    size_t Size() const { return List.Size(); }
    char Letter(size_t P) const { return P < Size() ? Letters[List.At(P)] : '\0'; }
    TSymbol& Symbol(size_t P) { return Symbols[List.At(P)]; }

    uint32_t New_Register(char Letter)
    {
        E.Tables->Registers.emplace_back();
        E.Tables->Texts.emplace_back();
        TRegister_Info I;
        I.Letter = Letter;
        E.Tables->Info.push_back(I);
        return static_cast<uint32_t>(E.Tables->Registers.size() - 1);
    }

    // The register at symbol P, which must hold a Letter.
    bool Operand(size_t P, char Letter, uint32_t& Register) const
    {
        if (P >= Size()) return false;
        const uint32_t K = List.At(P);
        if (Letters[K] != Letter || Symbols[K].Register < 0) return false;
        Register = static_cast<uint32_t>(Symbols[K].Register);
        return true;
    }

    bool Matches(size_t P, const std::string& Pattern) const
    {
        if (P + Pattern.size() > Size()) return false;
        uint32_t K = List.At(P);
        for (char C : Pattern) {
            if (Letters[K] != C) return false;
            K = List.Next(K);
        }
        return true;
    }

    void Replace(size_t P, size_t Count, TSymbol Result, char Letter)
    {
        const uint32_t K = List.At(P);
        for (size_t I = 1; I < Count; ++I) List.Remove(List.Next(K));
        Symbols[K] = Result;
        Letters[K] = Letter;
    }

    uint32_t Emit(TInstruction I, char Letter)
    {
        I.Target = New_Register(Letter);
        E.Tables->Code.push_back(I);
        return I.Target;
    }

    std::string Name_At(size_t P) const { return Upper_Of(T.Slots[Symbols[List.At(P)].Token]); }

    bool Arithmetic(int Pass, size_t P, bool Inverted);
    bool Function(int Pass, size_t P);
    bool Element(int Count, size_t P);
    bool Logic(int Pass, size_t P);
};

bool TBuilder::Arithmetic(int Pass, size_t P, bool Inverted)
{
    if (Pass <= 3) {
        static const char Ops[] = {'/', '*', '+', '-'};
        uint32_t A, B;
        if (!Operand(P, 'N', A) || !Operand(P + 2, 'N', B) || Letter(P + 1) != Ops[Pass]) return false;
        TInstruction I;
        if (Pass == 0) I.Code = TCode::Divide;
        else if (Pass == 1) I.Code = TCode::Multiply;
        else I.Code = ((Pass == 2) != Inverted) ? TCode::Add : TCode::Subtract;
        I.Args[0] = A;
        I.Args[1] = B;
        Replace(P, 3, TSymbol{Emit(I, 'N'), 0}, 'N');
        return true;
    }
    if (Pass < Element_Pass()) return Function(Pass, P);
    if (Pass < Parentheses_Pass()) return Element(Pass - Element_Pass() + 1, P);
    if (Pass == Parentheses_Pass()) {
        if (!Matches(P, "(N)")) return false;
        Replace(P, 3, Symbol(P + 1), 'N');
        return true;
    }
    uint32_t A, B;
    if (!Operand(P, 'T', A) || !Operand(P + 2, 'T', B) || Letter(P + 1) != '+') return false;
    TInstruction I;
    I.Code = TCode::Concatenate;
    I.Args[0] = A;
    I.Args[1] = B;
    Replace(P, 3, TSymbol{Emit(I, 'T'), 0}, 'T');
    return true;
}

bool TBuilder::Function(int Pass, size_t P)
{
    const TFunction_Pass_Info& Info = Function_Pass_List()[static_cast<size_t>(Pass - First_Function_Pass)];
    if (!Matches(P, Info.Pattern)) return false;
    std::string Name = Name_At(P);
    const TFunction_Entry* Entry = Find_Function(Info.Family, Name, Info.Arguments);
    if (Entry == nullptr || Entry->Result != Info.Result || !Without_Effects(Name)) return false;
    TInstruction I;
    size_t Count = Info.Arguments.size();
    std::vector<uint32_t> Args(Count);
    for (size_t K = 0; K < Count; ++K)
        if (!Operand(P + 2 + 2 * K, Info.Arguments[K], Args[K])) return false;
    const std::string& A = Info.Arguments;
    if (Name == "INT" && A == "N") I.Code = TCode::Int;
    else if (Name == "ABS" && A == "N") I.Code = TCode::Abs;
    else if (Name == "LEN" && A == "T") I.Code = TCode::Len;
    else if (Name == "LEFT$" && A == "TN") I.Code = TCode::Left;
    else if (Name == "RIGHT$" && A == "TN") I.Code = TCode::Right;
    else if (Name == "MID$" && A == "TNN") I.Code = TCode::Mid;
    else if (Entry->Number != nullptr && A == "N") I.Code = TCode::Call_Number;
    else I.Code = TCode::Call;
    // A literal count or position that is no strict integer fails the function: such a plan
    // was never recorded clean, but nothing is compiled that could not run.
    if (I.Code == TCode::Left || I.Code == TCode::Right || I.Code == TCode::Mid)
        for (size_t K = 1; K < Count; ++K)
            if (E.Tables->Info[Args[K]].Literal && !E.Tables->Info[Args[K]].Strict_Ok) return false;
    if (I.Code == TCode::Call_Number) I.Function = Entry;
    if (I.Code == TCode::Call) {
        I.Function = Entry;
        I.Detail = static_cast<uint8_t>(Count);
        I.First_Call_Arg = static_cast<uint32_t>(E.Tables->Call_Args.size());
        E.Tables->Call_Args.insert(E.Tables->Call_Args.end(), Args.begin(), Args.end());
    } else {
        for (size_t K = 0; K < Count; ++K) I.Args[K] = Args[K];
    }
    uint32_t Target = Emit(I, Info.Result);
    // Results of the general call keep their text; the ones done in place or by a direct
    // form are written by the number format or as plain integers, which their value
    // reproduces.
    if (I.Code == TCode::Call && Info.Result == 'N' && Entry->Direct == nullptr) E.Tables->Info[Target].Carries_Text = true;
    if (I.Code == TCode::Call && Entry->Direct != nullptr && Count > Max_Direct_Arguments) return false;
    Replace(P, Info.Pattern.size(), TSymbol{Target, 0}, Info.Result);
    return true;
}

bool TBuilder::Element(int Count, size_t P)
{
    static const char* const Patterns[] = {"V(N)", "V(N,N)", "V(N,N,N)"};
    if (!Matches(P, Patterns[Count - 1]) || Symbol(P).Register >= 0) return false;
    // The name: its position among the names of the text gives its guarded entry.
    const uint32_t Name = S.Name_Of[Symbols[List.At(P)].Token];
    if (Name == 0 || Name_Numbers[Name - 1] == 0) return false;
    const size_t Which = Name_Numbers[Name - 1] - 1;
    if (Dimensions_Of_Kind(E.Tables->Names[Which].Kind) != Count) return false;
    TInstruction I;
    I.Code = TCode::Element;
    I.Detail = static_cast<uint8_t>(Count);
    I.Variable.Name = static_cast<uint32_t>(Which);
    for (int D = 0; D < Count; ++D) {
        if (!Operand(P + 2 + 2 * static_cast<size_t>(D), 'N', I.Args[D])) return false;
        if (E.Tables->Info[I.Args[D]].Literal && !E.Tables->Info[I.Args[D]].Strict_Ok) return false;
    }
    char Letter = Element_Type_Of_Kind(E.Tables->Names[Which].Kind) == 1 ? 'T' : 'N';
    Replace(P, 2 + 2 * static_cast<size_t>(Count), TSymbol{Emit(I, Letter), 0}, Letter);
    return true;
}

bool TBuilder::Logic(int Pass, size_t P)
{
    TInstruction I;
    uint32_t A, B;
    switch (Pass) {
    case 0:
    case 1: {
        char L = Pass == 0 ? 'N' : 'T';
        if (!Operand(P, L, A) || !Operand(P + 2, L, B) || Letter(P + 1) != 'C') return false;
        TCompare C;
        if (!Comparison_Of(T.Slots[Symbol(P + 1).Token].Text, C)) return false;
        // Texts have no order: only equality compares them.
        if (Pass == 1 && C != TCompare::Equal && C != TCompare::Different) return false;
        I.Code = Pass == 0 ? TCode::Compare_Numbers : TCode::Compare_Texts;
        I.Detail = static_cast<uint8_t>(C);
        break;
    }
    case 2:
    case 3:
        if (!Operand(P, 'L', A) || !Operand(P + 2, 'L', B) || !Matches(P, "LVL")) return false;
        if (Name_At(P + 1) != (Pass == 2 ? "AND" : "OR")) return false;
        I.Code = Pass == 2 ? TCode::And : TCode::Or;
        break;
    case 4:
        if (!Matches(P, "V(L)") || Name_At(P) != "NOT" || !Operand(P + 2, 'L', A)) return false;
        I.Code = TCode::Not;
        I.Args[0] = A;
        Replace(P, 4, TSymbol{Emit(I, 'L'), 0}, 'L');
        return true;
    default:
        if (!Matches(P, "(L)")) return false;
        Replace(P, 3, Symbol(P + 1), 'L');
        return true;
    }
    I.Args[0] = A;
    I.Args[1] = B;
    Replace(P, 3, TSymbol{Emit(I, 'L'), 0}, 'L');
    return true;
}

// The initial symbols: literals become constant registers, variables loads (in token order,
// as the tokenizer substitutes them), everything else stays a token.
bool Load_Symbols(TForm1& F, TBuilder& B, const TScan& S)
{
    TCompiled_Expression& E = B.E;
    const TTokens& T = B.T;
    B.Letters = T.Letters;
    // About a register a token (loads, literals, results): the tables are reserved at once
    // rather than copied as they grow.
    E.Tables->Registers.reserve(T.Slots.size());
    E.Tables->Texts.reserve(T.Slots.size());
    E.Tables->Info.reserve(T.Slots.size());
    E.Tables->Code.reserve(T.Slots.size());
    B.Symbols.reserve(T.Slots.size());
    B.Name_Numbers.assign(S.Upper_Table.size(), 0);
    // The register of the first load of each name, by its place in Names: as a number, as
    // a text. A name written twice is read once: nothing can change it in between.
    std::vector<std::array<int64_t, 2>> Loaded;
    for (size_t I = 0; I < T.Slots.size(); ++I) {
        TSymbol Symbol{-1, I};
        const TSlot& Slot = T.Slots[I];
        char Letter = T.Letters[I];
        if (S.Letters[I] == 'V') {
            uint32_t& Place = B.Name_Numbers[S.Name_Of[I] - 1];
            if (Place == 0) {
                TName N;
                N.Upper = Upper_Name(S, I);
                N.Index = Find_Variable_Upper(F, N.Upper);
                N.Kind = N.Index == 0 ? Kind_None : F.Variables.Entries[static_cast<size_t>(N.Index)].Kind;
                E.Tables->Names.push_back(N);
                Loaded.push_back({-1, -1});
                Place = static_cast<uint32_t>(E.Tables->Names.size());
            }
            const uint32_t Number = Place - 1;
            const TName& N = E.Tables->Names[Number];
            if (Letter == 'N' || Letter == 'T') {
                int64_t& Register = Loaded[Number][Letter == 'T' ? 1 : 0];
                if (Register < 0) {
                    TInstruction Load;
                    Load.Code = N.Kind == Kind_Integer ? TCode::Load_Integer
                              : N.Kind == Kind_Real    ? TCode::Load_Real
                                                       : TCode::Load_String;
                    if ((Letter == 'T') != (N.Kind == Kind_String)) return false;
                    Load.Variable.Name = Number;
                    Register = B.Emit(Load, Letter);
                }
                Symbol.Register = Register;
            }
        } else if (Letter == 'N') {
            if (!Slot.Has_Value) return false;  // unreadable: reading it throws
            uint32_t R = B.New_Register('N');
            E.Tables->Registers[R].Set_Extended(Slot.Value);
            if (Whole_Below_1E15(Slot.Value)) E.Tables->Registers[R].Set_Whole(static_cast<double>(Slot.Value));
            else if (Short_Binary_Fraction(Slot.Value)) E.Tables->Registers[R].Set_Short(static_cast<double>(Slot.Value));
            E.Tables->Texts[R] = Slot.Text;
            TRegister_Info& Info = E.Tables->Info[R];
            Info.Carries_Text = Info.Literal = true;
            try {
                Info.Strict = Read_Strict_Integer(Slot.Text);
                Info.Strict_Ok = true;
            } catch (const EConversion_Error&) {
                Info.Strict_Ok = false;
            }
            Symbol.Register = R;
        } else if (Letter == 'T') {
            uint32_t R = B.New_Register('T');
            E.Tables->Texts[R] = Slot.Text;
            E.Tables->Info[R].Literal = true;
            Symbol.Register = R;
        }
        B.Symbols.push_back(Symbol);
    }
    B.List.Build(B.Symbols.size());
    return true;
}

// A pass that found its pattern but left it because of the name there (a function of
// another pass, a word other than its connective) reads nothing: nothing to compile.
bool Declined_By_Name(const TBuilder& B, const TOp& Op)
{
    const size_t P = Op.Position;
    if (!Op.Logic && Op.Pass >= First_Function_Pass && Op.Pass < Element_Pass()) {
        const TFunction_Pass_Info& Info = Function_Pass_List()[static_cast<size_t>(Op.Pass - First_Function_Pass)];
        if (!B.Matches(P, Info.Pattern)) return false;
        const TFunction_Entry* Entry = Find_Function(Info.Family, B.Name_At(P), Info.Arguments);
        return Entry == nullptr || Entry->Result != Info.Result;
    }
    if (Op.Logic && (Op.Pass == 2 || Op.Pass == 3))
        return B.Matches(P, "LVL") && B.Name_At(P + 1) != (Op.Pass == 2 ? "AND" : "OR");
    return false;
}

bool Play_Out(TBuilder& B, const std::vector<TOp>& Plan)
{
    for (const TOp& Op : Plan) {
        if (Stop_Requested()) return false;  // a long text: the ordinary evaluation ends it
        if (Op.Position >= B.Size()) return false;
        if (B.E.Tables->Registers.size() > Register_Numbers || B.E.Tables->Names.size() > Register_Numbers) return false;
        if (Op.Declined) {
            if (!Declined_By_Name(B, Op)) return false;
            continue;
        }
        bool Done = Op.Logic ? B.Logic(Op.Pass, Op.Position) : B.Arithmetic(Op.Pass, Op.Position, Op.Extra);
        if (!Done) return false;
    }
    return true;
}

// The registers an instruction reads.
// Calls Read(register) for each register instruction I reads.
template <typename TRead> void For_Each_Read(const TCompiled_Expression& E, const TInstruction& I, TRead Read)
{
    switch (I.Code) {
    case TCode::Load_Integer: case TCode::Load_Real: case TCode::Load_String: return;
    case TCode::Int: case TCode::Abs: case TCode::Len: case TCode::Not: case TCode::Call_Number:
        Read(I.Args[0]);
        return;
    case TCode::Mid:
        for (uint32_t R : I.Args) Read(R);
        return;
    case TCode::Element:
        for (int D = 0; D < I.Detail; ++D) Read(I.Args[D]);
        return;
    case TCode::Call:
        for (size_t K = 0; K < I.Detail; ++K) Read(E.Tables->Call_Args[I.First_Call_Arg + K]);
        return;
    default:
        Read(I.Args[0]);
        Read(I.Args[1]);
        return;
    }
}

// How many instructions read each register, the result counting as one.
std::vector<int> Uses_Of(const TCompiled_Expression& E)
{
    std::vector<int> Uses(E.Tables->Registers.size(), 0);
    for (const TInstruction& I : E.Tables->Code) For_Each_Read(E, I, [&Uses](uint32_t R) { ++Uses[R]; });
    ++Uses[E.Result];
    return Uses;
}

// INT of a quotient that nothing else reads needs the rounded quotient only when it lies
// close to a whole number: the two become one instruction that rounds only then.
void Fuse_Int_Of_Quotient(TCompiled_Expression& E)
{
    std::pmr::vector<TInstruction>& Code = E.Tables->Code;
    if (std::none_of(Code.begin(), Code.end(), [](const TInstruction& I) { return I.Code == TCode::Int; })) return;
    const std::vector<int> Uses = Uses_Of(E);
    // The instruction each register comes from (a register is the target of one at most).
    std::vector<size_t> Made_By(E.Tables->Registers.size(), Code.size());
    for (size_t K = 0; K < Code.size(); ++K) Made_By[Code[K].Target] = K;
    std::vector<bool> Gone(Code.size(), false);
    bool Fused = false;
    for (TInstruction& I : Code) {
        if (I.Code != TCode::Int || Uses[I.Args[0]] != 1) continue;
        const size_t D = Made_By[I.Args[0]];
        if (D == Code.size() || Code[D].Code != TCode::Divide) continue;
        I.Code = TCode::Int_Of_Quotient;
        I.Args[0] = Code[D].Args[0];
        I.Args[1] = Code[D].Args[1];
        Gone[D] = Fused = true;
    }
    if (!Fused) return;
    // The quotients fused away go, the rest keep their order: one pass, whatever their count.
    size_t Kept = 0;
    for (size_t K = 0; K < Code.size(); ++K)
        if (!Gone[K]) Code[Kept++] = Code[K];
    Code.resize(Kept);
}

// The Detail of a sum or difference that goes on from the one just before it (its first
// operand is that one's result, which nothing else reads), and of the first of such a run:
// the run goes as one running sum.
constexpr uint8_t Running_Sum = 1, Running_Sum_Head = 2;

bool Sum_Or_Difference(TCode C) { return C == TCode::Add || C == TCode::Subtract; }

// The Detail of a concatenation whose left text nothing else reads: it takes that text over
// and appends to it, so that a chain of joins costs the length of its result, not its square.
constexpr uint8_t Takes_Left = 1;

void Mark_Taken_Texts(TCompiled_Expression& E, const std::vector<int>& Uses)
{
    for (TInstruction& I : E.Tables->Code)
        if (I.Code == TCode::Concatenate && Uses[I.Args[0]] == 1 && !E.Tables->Info[I.Args[0]].Literal)
            I.Detail = Takes_Left;
}

void Mark_Running_Sums(TCompiled_Expression& E, const std::vector<int>& Uses)
{
    for (size_t K = 1; K < E.Tables->Code.size(); ++K) {
        TInstruction& I = E.Tables->Code[K];
        const TInstruction& Before = E.Tables->Code[K - 1];
        if (Sum_Or_Difference(I.Code) && Sum_Or_Difference(Before.Code) && I.Args[0] == Before.Target &&
            I.Args[1] != Before.Target && Uses[Before.Target] == 1) {
            I.Detail = Running_Sum;
            if (Before.Detail != Running_Sum) E.Tables->Code[K - 1].Detail = Running_Sum_Head;
        }
    }
}

// An element's index that is a computed number (no literal, no text carried) is read from
// its register alone, without the register's other tables.
void Mark_Plain_Indexes(TCompiled_Expression& E)
{
    for (TInstruction& I : E.Tables->Code) {
        if (I.Code != TCode::Element) continue;
        I.Plain_Indexes = 0;
        for (int D = 0; D < I.Detail; ++D) {
            const TRegister_Info& Info = E.Tables->Info[I.Args[D]];
            if (!Info.Literal && !Info.Carries_Text && Info.Letter == 'N') I.Plain_Indexes |= 1u << D;
        }
    }
}

// --- Running ---

// Loads and elements read their entry from the instruction itself, one memory step less.
void Copy_Entries(TCompiled_Expression& E)
{
    for (TInstruction& I : E.Tables->Code)
        if (I.Code == TCode::Load_Integer || I.Code == TCode::Load_Real || I.Code == TCode::Load_String ||
            I.Code == TCode::Element)
            I.Variable.Entry = E.Tables->Names[I.Variable.Name].Index;
    for (size_t K = 0; K < E.Quick.Operands; ++K) {
        TQuick_Operand& O = E.Quick.Operand[K];
        if (O.Kind != TQuick_Operand::Literal) O.Entry = E.Tables->Code[O.Load].Variable.Entry;
        if (O.Index_Kind != TQuick_Operand::Literal) O.Index_Entry = E.Tables->Code[O.Index_Load].Variable.Entry;
    }
}

// The quick form of E, when its code is one (see TQuick_Form); left empty otherwise.
void Make_Quick(TCompiled_Expression& E)
{
    const TExpression_Tables& T = *E.Tables;
    TQuick_Form Q;
    if (T.Code.size() > 8) return;
    // What each register is for the quick form: a value number, or none.
    std::vector<int> Value(T.Registers.size(), -1);
    auto Plain_Literal = [&T](uint32_t R) {
        return T.Info[R].Literal && T.Info[R].Letter == 'N' && T.Registers[R].Whole;
    };
    // A simple operand of an operation or an element's index: a literal or a variable. An
    // index reads a literal as the strict integer its text is, when it is one.
    auto Operand = [&](uint32_t R, TQuick_Operand& O, bool Index) {
        if (Plain_Literal(R)) {
            if (Index && !T.Info[R].Strict_Ok) return false;
            O.Kind = TQuick_Operand::Literal;
            O.Value = Index ? T.Info[R].Strict : T.Registers[R].Exact;
            return true;
        }
        for (size_t K = 0; K < T.Code.size(); ++K) {
            const TInstruction& I = T.Code[K];
            if (I.Target != R || (I.Code != TCode::Load_Integer && I.Code != TCode::Load_Real)) continue;
            O.Kind = I.Code == TCode::Load_Integer ? TQuick_Operand::Integer : TQuick_Operand::Real;
            O.Load = static_cast<uint16_t>(K);
            return true;
        }
        return false;
    };
    auto Take = [&](uint32_t R) {
        if (Value[R] >= 0) return true;
        if (Q.Operands == std::size(Q.Operand)) return false;
        TQuick_Operand& O = Q.Operand[Q.Operands];
        if (!Operand(R, O, false)) {
            // An element of one index, itself a literal or a variable.
            size_t K = 0;
            while (K < T.Code.size() && T.Code[K].Target != R) ++K;
            if (K == T.Code.size() || T.Code[K].Code != TCode::Element || T.Code[K].Detail != 1) return false;
            const int Type = Element_Type_Of_Kind(T.Names[T.Code[K].Variable.Name].Kind);
            if (Type == 1) return false;
            TQuick_Operand Index;
            if (!Operand(T.Code[K].Args[0], Index, true)) return false;
            O.Kind = Type == 0 ? TQuick_Operand::Integer_Element : TQuick_Operand::Real_Element;
            O.Load = static_cast<uint16_t>(K);
            O.Index_Kind = Index.Kind;
            O.Index_Load = Index.Load;
            O.Value = Index.Value;
        }
        Value[R] = Q.Operands++;
        return true;
    };
    // The operations, in order; every other instruction is a load or an element an operand
    // reads.
    size_t Loads = 0;
    for (const TInstruction& I : T.Code) {
        if (I.Code == TCode::Load_Integer || I.Code == TCode::Load_Real || I.Code == TCode::Element) {
            ++Loads;
            continue;
        }
        const bool Arithmetic = I.Code == TCode::Add || I.Code == TCode::Subtract || I.Code == TCode::Multiply;
        if (!Arithmetic && I.Code != TCode::Compare_Numbers) return;
        // A comparison's truth is no operand: it can only be the last operation.
        if (Q.Ops == std::size(Q.Op) || (I.Code == TCode::Compare_Numbers && &I != &T.Code.back())) return;
        if (!Take(I.Args[0]) || !Take(I.Args[1])) return;
        TQuick_Op& Op = Q.Op[Q.Ops];
        Op.Code = I.Code;
        Op.Detail = I.Code == TCode::Compare_Numbers ? I.Detail : 0;
        Op.A = static_cast<uint8_t>(Value[I.Args[0]]);
        Op.B = static_cast<uint8_t>(Value[I.Args[1]]);
        Value[I.Target] = static_cast<int>(std::size(Q.Operand)) + Q.Ops++;
    }
    if (Q.Ops == 0 && !Take(E.Result)) return;
    if (Value[E.Result] < 0) return;
    // Every load and element is an operand's, or an operand's index: none is left over.
    size_t Used = 0;
    for (size_t K = 0; K < Q.Operands; ++K) {
        const TQuick_Operand& O = Q.Operand[K];
        if (O.Kind != TQuick_Operand::Literal) ++Used;
        if (O.Kind >= TQuick_Operand::Integer_Element && O.Index_Kind != TQuick_Operand::Literal) ++Used;
    }
    if (Used != Loads) return;
    Q.Result = static_cast<uint8_t>(Value[E.Result]);
    E.Quick = Q;
}

// The form's entries are those of the variables as they are now.
bool Resolved_Now(const TForm1& F, const TCompiled_Expression& E)
{
    return E.Resolved && E.Epoch == F.Variables.Epoch && E.Scope == F.Variables.Scope;
}

bool Resolve(TForm1& F, TCompiled_Expression& E)
{
    if (Resolved_Now(F, E)) return true;
    for (TName& N : E.Tables->Names) {
        int32_t Index = Find_Variable_Upper(F, N.Upper);
        int32_t Kind = Index == 0 ? Kind_None : F.Variables.Entries[static_cast<size_t>(Index)].Kind;
        if (Kind != N.Kind) return false;
        N.Index = Index;
    }
    Copy_Entries(E);
    E.Epoch = F.Variables.Epoch;
    E.Scope = F.Variables.Scope;
    E.Resolved = true;
    return true;
}

// A whole number below 1E15 read from X; false for any other.
[[gnu::always_inline]] inline bool Whole_Value(double X, double& W)
{
    if (!(X > -1e15 && X < 1e15) || static_cast<double>(static_cast<int64_t>(X)) != X) return false;
    W = X + 0.0;  // no negative zero, as a register holds it
    return true;
}

// A number the strict reader takes as an index or a count when it is written as a plain
// integer (a whole number, or a text that carries one).
[[gnu::always_inline]] inline bool In_Index_Range(double X) { return X >= -2147483647.0 && X <= 2147483647.0; }

// An exact double that is whole below 1E15 or a short binary fraction is its own canonical
// form and stays a double; false for any other. Both are told by the count of bits after
// the point, read from D's bits (as Short_Binary_Fraction_Double reads it), so that most
// other numbers are turned away at once.
[[gnu::always_inline]] inline bool Put_In_Double(TNumber& R, double D)
{
    // A register that held a whole number mostly holds one again: converting to an integer
    // and back tells it at once. The value stored is D itself (without a negative zero),
    // so that what reads the register next does not wait for the two conversions.
    if (double W; R.Whole && Whole_Value(D, W)) {
        R.Set_Whole(W);
        return true;
    }
    uint64_t Bits;
    __builtin_memcpy(&Bits, &D, sizeof Bits);
    const int Biased = static_cast<int>((Bits >> 52) & 0x7ff);
    const uint64_t Mantissa = (Bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int Fraction_Bits = 52 - (Biased - 1023) - __builtin_ctzll(Mantissa);
    if (Fraction_Bits > 15) {  // zero aside, a long fraction (or a subnormal number)
        if (D != 0) return false;
    } else if (Fraction_Bits >= 1) {
        if (!Short_Binary_Fraction_Double(D)) return false;
        R.Set_Short(D);
        return true;
    }
    // Whole (zero included); INF and NAN fail the bound.
    if (!(D > -1e15 && D < 1e15)) return false;
    R.Set_Whole(D);
    return true;
}

// X rounded to its 15 digits, kept in extended precision; false when X is INF or NAN. The
// results of one instruction mostly keep their decimal exponent from run to run: the rounding
// tries the last one's scale first. Inline, as the callers below: a long double passed to a
// function goes through memory, which costs more than the rounding.
[[gnu::always_inline]] inline bool Put_Rounded(TNumber& R, long double X)
{
    long double Canonical;
    if (!Canonical_At_Scale(X, R.Scale, Canonical)) return false;
    // A result below the least normal number shows as its digits, which read back as 0:
    // the engine keeps that text.
    if (__builtin_expect(Canonical == 0, 0) && X != 0) return false;
    R.Set_Extended(Canonical);
    return true;
}

// A pass result as the engine keeps it; false when it would be a text (INF, NAN).
[[gnu::always_inline]] inline bool Put(TNumber& R, long double X)
{
    // One conversion serves both quick cases: a number that is exactly a double is whole
    // (below 1E15) or a short binary fraction, or needs the digits.
    double D = static_cast<double>(X);
    if (static_cast<long double>(D) == X && Put_In_Double(R, D)) return true;
    return Put_Rounded(R, X);
}

// A number in double precision: a real variable or element, a function's result.
[[gnu::always_inline]] inline bool Put_Double(TNumber& R, double X)
{
    return Put_In_Double(R, X) || Put_Rounded(R, X);
}

// A product or quotient X of A and B: looked at for a whole number or a short fraction when
// both are (an operand in extended precision seldom gives one), rounded otherwise.
[[gnu::always_inline]] inline bool Put_Result(TNumber& Out, const TNumber& A, const TNumber& B, long double X)
{
    return A.In_Double() && B.In_Double() ? Put(Out, X) : Put_Rounded(Out, X);
}

// A sum, difference or product of two whole numbers below 1E15 is computed exactly in double
// precision when its result is below 1E15 again (a larger true result cannot round below
// it), and is then its own canonical form. Anything else goes the extended way.
template <TCode Op> [[gnu::always_inline]] inline bool Arithmetic(TNumber& Out, const TNumber& A, const TNumber& B)
{
    if (A.Whole && B.Whole) {
        double X = Op == TCode::Add ? A.Exact + B.Exact : Op == TCode::Subtract ? A.Exact - B.Exact : A.Exact * B.Exact;
        if (X > -1e15 && X < 1e15) {
            Out.Set_Whole(X);
            return true;
        }
    } else if (Op != TCode::Multiply && A.In_Double() && B.In_Double()) {
        // A sum of two doubles is exact when the error-free transformation leaves nothing
        // over; then it is the extended sum as well, and decides like any result.
        double X = Op == TCode::Add ? A.Exact + B.Exact : A.Exact - B.Exact;
        double Second = Op == TCode::Add ? B.Exact : -B.Exact;
        double Second_Part = X - A.Exact;
        double First_Part = X - Second_Part;
        if ((A.Exact - First_Part) + (Second - Second_Part) == 0 && Put_In_Double(Out, X)) return true;
    }
    if (Op == TCode::Multiply) return Put_Result(Out, A, B, A.Value() * B.Value());
    // A sum or difference with an operand in extended precision is seldom whole or a short
    // fraction: it is rounded without looking (a register only says so to go faster).
    return Put_Rounded(Out, Op == TCode::Add ? A.Value() + B.Value() : A.Value() - B.Value());
}

[[gnu::always_inline]] inline bool Add_Or_Subtract(TCode Op, TNumber& Out, const TNumber& A, const TNumber& B)
{
    return Op == TCode::Add ? Arithmetic<TCode::Add>(Out, A, B) : Arithmetic<TCode::Subtract>(Out, A, B);
}

// The strict integer an index or a count reads from a register.
bool Strict_Of(const TCompiled_Expression& E, uint32_t Register, int32_t& Value)
{
    const TRegister_Info& Info = E.Tables->Info[Register];
    const TRegister& R = E.Regs[Register];
    const std::string& Text = E.Tables->Texts[Register];
    if (Info.Literal) {
        Value = Info.Strict;
        return Info.Strict_Ok;
    }
    if (Info.Carries_Text) {
        try {
            Value = Read_Strict_Integer(Text);
        } catch (const EConversion_Error&) {
            return false;
        }
        return true;
    }
    // A computed number is written as a plain integer exactly when it is whole and below
    // 1E15; the strict reader then takes it when it fits 32 bits.
    double D = R.Value_As_Double();
    if (!In_Index_Range(D)) return false;
    if (R.Whole) {
        Value = static_cast<int32_t>(D);
        return true;
    }
    int32_t N = static_cast<int32_t>(D);
    if (static_cast<long double>(N) != R.Value()) return false;
    Value = N;
    return true;
}

// INT(A / B): the quotient rounded to 15 digits, read in double precision, rounded down.
// Farther from a whole number than any of those roundings can move it, and below 1E15,
// the quotient rounds down to the same whole number directly.
bool Int_Of_Quotient(TRegister& Out, const TRegister& A, const TRegister& B)
{
    if (A.Whole && B.Whole && B.Exact != 0) {
        // Whole operands: the double quotient (off by 2^-53 at most) decides as well,
        // unless it lands on or near a whole number.
        double D = A.Exact / B.Exact;
        if (D > -1e15 && D < 1e15) {
            double Down = static_cast<double>(static_cast<long long>(D));
            if (Down > D) Down -= 1;
            double Above = D - Down;
            double Margin = std::fabs(D) * 1e-13;
            if (Above > Margin && 1 - Above > Margin) {
                Out.Set_Whole(Down);
                return true;
            }
        }
    }
    long double Q = A.Value() / B.Value();
    if (Whole_Below_1E15(Q)) {
        Out.Set_Whole(static_cast<double>(Q));
        return true;
    }
    if (Q > -1e15L && Q < 1e15L) {
        double D = static_cast<double>(Q);
        double Down = static_cast<double>(static_cast<long long>(D));
        if (Down > D) Down -= 1;
        long double Above = Q - Down;  // in (0, 1)
        long double Margin = std::fabs(Q) * 1e-13L;
        if (Above > Margin && 1 - Above > Margin) {
            Out.Set_Whole(Down);
            return true;
        }
    }
    TRegister Quotient;
    if (!Put(Quotient, Q)) return false;
    return Put_Double(Out, std::floor(Quotient.Value_As_Double()));
}

bool Compare(TCompare C, double A, double B)
{
    switch (C) {
    case TCompare::Equal: return A == B;
    case TCompare::Less: return A < B;
    case TCompare::Greater: return A > B;
    case TCompare::Less_Equal: return A <= B;
    case TCompare::Greater_Equal: return A >= B;
    default: return A != B;
    }
}

bool Element(TForm1& F, TCompiled_Expression& E, const TInstruction& I)
{
    int32_t Indexes[3] = {0, 0, 0};
    for (int D = 0; D < I.Detail; ++D) {
        // A whole number in range is its own strict integer (as Strict_Of finds).
        const TRegister& X = E.Regs[I.Args[D]];
        if ((I.Plain_Indexes >> D & 1) != 0 && X.Whole && In_Index_Range(X.Exact))
            Indexes[D] = static_cast<int32_t>(X.Exact);
        else if (!Strict_Of(E, I.Args[D], Indexes[D]))
            return false;
    }
    const int32_t Index = I.Variable.Entry;
    if (Index == 0) return false;
    const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    if (!Index_Fits(V, I.Detail, Indexes[0], Indexes[1], Indexes[2])) return false;
    size_t Offset = Element_Offset(V, Indexes[0], Indexes[1], Indexes[2]);
    TRegister& R = E.Regs[I.Target];
    switch (Element_Type_Of_Kind(V.Kind)) {
    case 0:
        R.Set_Whole(V.Int_Elements[Offset]);
        return true;
    case 1: E.Tables->Texts[I.Target] = V.Str_Elements[Offset]; return true;
    default: return Put_Double(R, V.Real_Elements[Offset]);
    }
}

// A function with a direct form takes its arguments as values: a number as the reader
// would take it from the text the number carries (which reads back as the value itself),
// with its strict integer; a text in place.
bool Call_Direct(TForm1& F, TCompiled_Expression& E, const TInstruction& I)
{
    TDirect_Value Args[Max_Direct_Arguments];
    for (size_t K = 0; K < I.Detail; ++K) {
        uint32_t A = E.Tables->Call_Args[I.First_Call_Arg + K];
        if (E.Tables->Info[A].Letter == 'T') {
            Args[K].Text = &E.Tables->Texts[A];
        } else {
            Args[K].Number = E.Regs[A].Value();
            Args[K].Strict_Ok = Strict_Of(E, A, Args[K].Strict);
        }
    }
    TRegister& R = E.Regs[I.Target];
    long double Number = 0;
    try {
        if (!I.Function->Direct(F, Args, Number, E.Tables->Texts[I.Target])) return false;
    } catch (...) {
        return false;  // the engine meets the same exception and reports it
    }
    return E.Tables->Info[I.Target].Letter != 'N' || Put(R, Number);
}

bool Call(TForm1& F, TCompiled_Expression& E, const TInstruction& I)
{
    if (I.Function->Direct != nullptr) return Call_Direct(F, E, I);
    std::vector<std::string>& Texts = E.Tables->Call_Texts;
    Texts.resize(I.Detail);
    for (size_t K = 0; K < I.Detail; ++K) {
        uint32_t A = E.Tables->Call_Args[I.First_Call_Arg + K];
        const TRegister_Info& Info = E.Tables->Info[A];
        if (Info.Letter == 'T' || Info.Carries_Text) Texts[K] = E.Tables->Texts[A];
        else Texts[K] = Format_Number(F, E.Regs[A].Value());
    }
    TRegister& R = E.Regs[I.Target];
    std::string Value;
    try {
        if (!I.Function->Handler(F, Texts, Value)) return false;
    } catch (...) {
        return false;  // the engine meets the same exception and reports it
    }
    if (E.Tables->Info[I.Target].Letter == 'N') {
        long double X;
        if (!Try_Read_Number(F, Value, X)) return false;
        R.Set_Extended(X);
    }
    E.Tables->Texts[I.Target] = std::move(Value);
    return true;
}

// Texts left in registers would count against the memory budget and keep a text the
// program has dropped: large ones are let go after each run.
void Release_Large_Texts(TCompiled_Expression& E)
{
    for (uint32_t R : E.Tables->Computed_Texts)
        if (E.Tables->Texts[R].capacity() > (64u << 10)) std::string().swap(E.Tables->Texts[R]);
}

bool Execute_Code(TForm1& F, TCompiled_Expression& E);

bool Execute(TForm1& F, TCompiled_Expression& E)
{
    // A literal alone reads no names and runs nothing.
    if (E.Constant && F.Decimal_Separator == E.Separator) {
        F.Expression_Error = false;
        F.Pass_Changed = false;
        return true;
    }
    bool Done = Execute_Code(F, E);
    if (E.Has_Computed_Texts && (!Done || E.Entry != 'S')) Release_Large_Texts(E);
    return Done;
}

bool Execute_Code(TForm1& F, TCompiled_Expression& E)
{
    if (F.Decimal_Separator != E.Separator || !Resolve(F, E)) return false;
    TRegister* const R = E.Regs;
    const std::vector<Tableau_Variables>& V = F.Variables.Entries;
    for (const TInstruction *Step = E.First, *End = E.Last; Step != End; ++Step) {
        const TInstruction& I = *Step;
        TRegister& Out = R[I.Target];
        switch (I.Code) {
        case TCode::Load_Integer:
            Out.Set_Whole(V[static_cast<size_t>(I.Variable.Entry)].Integer_Value);
            break;
        case TCode::Load_Real:
            if (!Put_Double(Out, V[static_cast<size_t>(I.Variable.Entry)].Real_Value)) return false;
            break;
        case TCode::Load_String: {
            // Quotes around a substituted text go, as they do from a literal.
            const std::string& S = V[static_cast<size_t>(I.Variable.Entry)].String_Value;
            std::string& Text = E.Tables->Texts[I.Target];
            if (S.size() >= 2 && S.front() == '"' && S.back() == '"') Text.assign(S, 1, S.size() - 2);
            else Text = S;
            break;
        }
        case TCode::Divide: {
            const TRegister &A = R[I.Args[0]], &B = R[I.Args[1]];
            if (!Put_Result(Out, A, B, A.Value() / B.Value())) return false;
            break;
        }
        case TCode::Multiply: {
            const TRegister &A = R[I.Args[0]], &B = R[I.Args[1]];
            if (!Arithmetic<TCode::Multiply>(Out, A, B)) return false;
            break;
        }
        case TCode::Add:
        case TCode::Subtract: {
            if (I.Detail != Running_Sum_Head) {
                if (!Add_Or_Subtract(I.Code, Out, R[I.Args[0]], R[I.Args[1]])) return false;
                break;
            }
            // The sums and differences that go on from this one keep the running value here,
            // not in the registers in between, which nothing reads.
            TNumber Sum;
            Sum.Scale = Out.Scale;
            if (!Add_Or_Subtract(I.Code, Sum, R[I.Args[0]], R[I.Args[1]])) return false;
            Out.Scale = Sum.Scale;
            while (Step + 1 != End && Step[1].Detail == Running_Sum && Sum_Or_Difference(Step[1].Code)) {
                ++Step;
                int8_t& Scale = R[Step->Target].Scale;
                Sum.Scale = Scale;
                if (!Add_Or_Subtract(Step->Code, Sum, Sum, R[Step->Args[1]])) return false;
                Scale = Sum.Scale;
            }
            static_cast<TNumber&>(R[Step->Target]) = Sum;
            break;
        }
        case TCode::Element:
            if (!Element(F, E, I)) return false;
            break;
        case TCode::Concatenate: {
            const std::string &A = E.Tables->Texts[I.Args[0]], &B = E.Tables->Texts[I.Args[1]];
            // Beyond the memory budget the engine reports the refusal.
            if (!Text_Fits(F, static_cast<uint64_t>(A.size()) + B.size())) return false;
            std::string& Text = E.Tables->Texts[I.Target];
            if (I.Detail == Takes_Left) {
                Text.swap(E.Tables->Texts[I.Args[0]]);  // the left text, read by nothing else
                Text.append(B);
            } else {
                Text.assign(A);
                Text.append(B);
            }
            break;
        }
        case TCode::Int:
        case TCode::Abs: {
            // The function reads its argument in double precision and writes the number
            // format, which reads back as the canonical number.
            double X = R[I.Args[0]].Value_As_Double();
            if (!Put_Double(Out, I.Code == TCode::Int ? std::floor(X) : std::fabs(X))) return false;
            break;
        }
        case TCode::Int_Of_Quotient:
            if (!Int_Of_Quotient(Out, R[I.Args[0]], R[I.Args[1]])) return false;
            break;
        case TCode::Len:
            Out.Set_Whole(static_cast<double>(E.Tables->Texts[I.Args[0]].size()));
            break;
        case TCode::Left:
        case TCode::Right: {
            int32_t N;
            if (!Strict_Of(E, I.Args[1], N) || N < 0) return false;
            const std::string& S = E.Tables->Texts[I.Args[0]];
            size_t Count = std::min(static_cast<size_t>(N), S.size());
            if (I.Code == TCode::Left) E.Tables->Texts[I.Target].assign(S, 0, Count);
            else E.Tables->Texts[I.Target].assign(S, S.size() - Count, Count);
            break;
        }
        case TCode::Mid: {
            int32_t P, N;
            if (!Strict_Of(E, I.Args[1], P) || !Strict_Of(E, I.Args[2], N) || P <= 0 || N < 0) return false;
            const std::string& S = E.Tables->Texts[I.Args[0]];
            size_t Start = static_cast<size_t>(P) - 1;
            if (Start >= S.size()) E.Tables->Texts[I.Target].clear();
            else E.Tables->Texts[I.Target].assign(S, Start, static_cast<size_t>(N));
            break;
        }
        case TCode::Call_Number: {
            double Y;
            if (!I.Function->Number(F, R[I.Args[0]].Value_As_Double(), Y) || !Put_Double(Out, Y)) return false;
            break;
        }
        case TCode::Call:
            if (!Call(F, E, I)) return false;
            break;
        case TCode::Compare_Numbers:
            Out.Exact = Compare(static_cast<TCompare>(I.Detail), R[I.Args[0]].Value_As_Double(),
                                R[I.Args[1]].Value_As_Double());
            break;
        case TCode::Compare_Texts: {
            bool Same = E.Tables->Texts[I.Args[0]] == E.Tables->Texts[I.Args[1]];
            Out.Exact = static_cast<TCompare>(I.Detail) == TCompare::Equal ? Same : !Same;
            break;
        }
        case TCode::And: Out.Exact = R[I.Args[0]].Exact != 0 && R[I.Args[1]].Exact != 0; break;
        case TCode::Or: Out.Exact = R[I.Args[0]].Exact != 0 || R[I.Args[1]].Exact != 0; break;
        case TCode::Not: Out.Exact = R[I.Args[0]].Exact == 0; break;
        }
    }
    // What a replay that went as recorded leaves.
    F.Expression_Error = false;
    F.Pass_Changed = false;
    return true;
}

}  // namespace

std::shared_ptr<TCompiled_Expression> Compile_Expression(TForm1& F, const std::string& Text, char Entry)
{
    // The same text the entry point scans.
    const std::string Source = Entry == 'N' ? Trim(Text) : Text;
    double Plain = 0;
    const bool Plain_Number = Entry == 'N' && Plain_Whole_Number(Source, Plain);
    std::unique_ptr<TScan> Own;
    // A plain number is never scanned by its evaluations: seen here for the first time, it
    // is cached at its second sighting, as any short text is.
    if (Plain_Number) Fast_Scan(F, Source, Own);
    Own.reset();
    TScan& S = Fast_Scan(F, Source, Own);
    if (Own != nullptr || !S.Ok) return nullptr;
    for (size_t I = 0; I < S.Tokens.size(); ++I) {
        // System variables are computed when read, ADR writes an address: left to the engine.
        if (S.Letters[I] == 'V' && S.System_Table[S.Name_Of[I] - 1]) return nullptr;
        if (S.Letters[I] == 'F' && Upper_Name(S, I) == "ADR") return nullptr;
    }
    TTokens T;
    struct TGive_Back {
        TTokens& T;
        ~TGive_Back() { Keep_Spare_Slots(T.Slots); }
    } Give_Back{T};
    TScan* Scanned = nullptr;
    bool Saved_Error = F.Expression_Error;
    bool Ok = Fast_Tokenize(F, Source, T, Scanned, Entry == 'S' ? 1 : 2, true);
    F.Expression_Error = Saved_Error;
    if (!Ok || Scanned != &S) return nullptr;
    const std::string Key = Fast_Guard(F, T, Entry);
    std::shared_ptr<const std::vector<TOp>> Plan;
    for (const auto& Known : S.Plans)
        if (Known.first == Key) Plan = Known.second;
    if (Plan == nullptr && Plain_Number) {
        static const auto No_Rewrites = std::make_shared<const std::vector<TOp>>();
        Plan = No_Rewrites;
    }
    if (Plan == nullptr) return nullptr;

    auto E = std::make_shared<TCompiled_Expression>();
    E->Entry = Entry;
    E->Separator = F.Decimal_Separator;
    TBuilder B{*E, T, {}, {}, {}, S, {}};
    if (!Load_Symbols(F, B, S) || !Play_Out(B, *Plan)) return nullptr;
    if (E->Tables->Registers.size() > Register_Numbers || E->Tables->Names.size() > Register_Numbers) return nullptr;
    const char Wanted = Entry == 'N' ? 'N' : Entry == 'S' ? 'T' : 'L';
    if (B.Size() != 1 || B.Letter(0) != Wanted || B.Symbol(0).Register < 0) return nullptr;
    E->Result = static_cast<uint32_t>(B.Symbol(0).Register);
    Fuse_Int_Of_Quotient(*E);
    const std::vector<int> Uses = Uses_Of(*E);  // after the fusion, which changes the code
    Mark_Running_Sums(*E, Uses);
    Mark_Taken_Texts(*E, Uses);
    Mark_Plain_Indexes(*E);
    Make_Quick(*E);
    Copy_Entries(*E);
    for (size_t R = 0; R < E->Tables->Registers.size(); ++R)
        if (!E->Tables->Info[R].Literal && (E->Tables->Info[R].Letter == 'T' || E->Tables->Info[R].Carries_Text))
            E->Tables->Computed_Texts.push_back(static_cast<uint32_t>(R));
    E->Resolved = true;
    E->Epoch = F.Variables.Epoch;
    E->Scope = F.Variables.Scope;
    // A very long form would gain nothing from lying near the others: it is kept as built
    // rather than copied.
    if (E->Tables->Code.size() >= Form_Kept_As_Built) {
        E->Finish();
        return E;
    }
    return Into_Arena(*E);
}

namespace {

[[gnu::always_inline]] inline bool Quick_Operand(const std::vector<Tableau_Variables>& V, const TQuick_Operand& O,
                                                 double& W)
{
    switch (O.Kind) {
    case TQuick_Operand::Literal: W = O.Value; return true;
    case TQuick_Operand::Integer: W = V[static_cast<size_t>(O.Entry)].Integer_Value; return true;
    case TQuick_Operand::Real: return Whole_Value(V[static_cast<size_t>(O.Entry)].Real_Value, W);
    default: break;
    }
    // An element: its index as Strict_Of reads it from a register.
    double X = O.Value;
    if (O.Index_Kind == TQuick_Operand::Integer) X = V[static_cast<size_t>(O.Index_Entry)].Integer_Value;
    else if (O.Index_Kind == TQuick_Operand::Real && !Whole_Value(V[static_cast<size_t>(O.Index_Entry)].Real_Value, X))
        return false;
    if (!In_Index_Range(X) || O.Entry == 0) return false;
    const int32_t Index = static_cast<int32_t>(X);
    const Tableau_Variables& A = V[static_cast<size_t>(O.Entry)];
    if (!Index_Fits(A, 1, Index, 0, 0)) return false;
    const size_t Offset = Element_Offset(A, Index, 0, 0);
    if (O.Kind == TQuick_Operand::Integer_Element) {
        W = A.Int_Elements[Offset];
        return true;
    }
    return Whole_Value(A.Real_Elements[Offset], W);
}

// The quick form's value; false when there is none or the code is to compute this one.
[[gnu::always_inline]] inline bool Run_Quick(TForm1& F, const TCompiled_Expression& E, double& Result)
{
    const TQuick_Form& Q = E.Quick;
    if (Q.Operands == 0 || F.Decimal_Separator != E.Separator || !Resolved_Now(F, E)) return false;
    const std::vector<Tableau_Variables>& V = F.Variables.Entries;
    double W[std::size(Q.Operand) + std::size(Q.Op)];
    for (size_t K = 0; K < Q.Operands; ++K)
        if (!Quick_Operand(V, Q.Operand[K], W[K])) return false;
    for (size_t K = 0; K < Q.Ops; ++K) {
        const TQuick_Op& Op = Q.Op[K];
        const double A = W[Op.A], B = W[Op.B];
        double X;
        switch (Op.Code) {
        case TCode::Add: X = A + B; break;
        case TCode::Subtract: X = A - B; break;
        case TCode::Multiply: X = A * B; break;
        default: X = Compare(static_cast<TCompare>(Op.Detail), A, B); break;
        }
        // Exact below 1E15; beyond, the code rounds to 15 digits.
        if (!(X > -1e15 && X < 1e15)) return false;
        W[std::size(Q.Operand) + K] = X + 0.0;
    }
    Result = W[Q.Result];
    // What a run of the code that went as recorded leaves.
    F.Expression_Error = false;
    F.Pass_Changed = false;
    return true;
}

}  // namespace

bool Run_Compiled(TForm1& F, TCompiled_Expression& E, double& Number)
{
    if (Run_Quick(F, E, Number)) return true;
    if (!Execute(F, E)) return false;
    Number = E.Regs[E.Result].Value_As_Double();
    return true;
}

bool Run_Compiled(TForm1& F, TCompiled_Expression& E, std::string& Text)
{
    if (!Execute(F, E)) return false;
    // The string entry's result rule: quotes around the whole text go. A computed result is
    // handed over rather than copied.
    std::string& R = E.Tables->Texts[E.Result];
    if (R.size() > 2 && R.front() == '"' && R.back() == '"') Text.assign(R, 1, R.size() - 2);
    else if (E.Tables->Info[E.Result].Literal) Text = R;
    else Text.swap(R);
    Release_Large_Texts(E);
    return true;
}

bool Run_Compiled_Number_Text(TForm1& F, TCompiled_Expression& E, std::string& Text)
{
    if (!Execute(F, E)) return false;
    // A literal or a function result keeps the text it came with; a computed number is
    // written by the number format, as its token is.
    const TRegister& R = E.Regs[E.Result];
    if (E.Tables->Info[E.Result].Carries_Text) Text = E.Tables->Texts[E.Result];
    else Text = Format_Number(F, R.Value());
    return true;
}

bool Run_Compiled(TForm1& F, TCompiled_Expression& E, bool& Truth)
{
    if (double X; Run_Quick(F, E, X)) {
        Truth = X != 0;
        return true;
    }
    if (!Execute(F, E)) return false;
    Truth = E.Regs[E.Result].Exact != 0;
    return true;
}
