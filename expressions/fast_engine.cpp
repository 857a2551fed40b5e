// The fast evaluation path. It runs the very same reduction passes, in the same order and on
// the same type letters, as the literal engine, but numbers travel as values instead of
// texts: a pass result is kept as the number its 15-digit text would read back as, and a
// text is written only where one is needed (a function argument, the final token). Scans of
// expression texts are cached. Results, errors, messages and the order of side effects are
// those of the literal engine; the test suite runs every program both ways.
#include "expressions/expressions.h"
#include "expressions/fast_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <utility>

#include "execute/execute.h"
#include "state/form1.h"
#include "state/state.h"
#include "values/values.h"

namespace {

constexpr size_t None = std::string::npos;


// The upper-case form of a name token.


const std::string& Text_Of(TForm1& F, TSlot& S)
{
    if (!S.Has_Text) {
        S.Text = Format_Number(F, S.Value);
        S.Has_Text = true;
    }
    return S.Text;
}

// The number of an N token; a text the reader rejects throws, as in the literal engine.
long double Number_Of(TForm1& F, TSlot& S)
{
    if (!S.Has_Value) {
        S.Value = Read_Number(F, S.Text);
        S.Has_Value = true;
    }
    return S.Value;
}

TSlot Number_Slot(const TForm1& F, long double X)
{
    TSlot S;
    if (std::isfinite(X)) {
        S.Value = Canonical_Number(X);
        S.Has_Value = true;
        // A result below the least normal number is written as its digits, which read back
        // as 0: the text is what shows, as the literal engine shows it.
        if (__builtin_expect(S.Value == 0, 0) && X != 0) {
            S.Text = Format_Number(F, X);
            S.Has_Text = true;
        }
    } else {
        S.Text = std::isnan(X) ? "NAN" : X < 0 ? "-INF" : "INF";
        S.Has_Text = true;
    }
    return S;
}

TSlot Text_Slot(std::string Text)
{
    TSlot S;
    S.Text = std::move(Text);
    S.Has_Text = true;
    return S;
}

// Token slot K places after position P. A long list keeps its slots where they were
// scanned and finds its positions through its index.
TSlot& Slot_At(TTokens& T, size_t P, size_t K = 0)
{
    if (T.Long == nullptr) return T.Slots[P + K];
    const TToken_List& L = T.Long->List();
    return T.Slots[L.After(L.At(P), K)];
}

size_t Token_Count(const TTokens& T) { return T.Long == nullptr ? T.Slots.size() : T.Long->List().Size(); }

void Replace(TForm1& F, TTokens& T, size_t P, size_t Count, TSlot Result, char Letter)
{
    F.Pass_Changed = true;
    if (T.Long != nullptr) {
        const TToken_List& L = T.Long->List();
        uint32_t Token = L.At(P);
        for (size_t K = 1; K < Count; ++K) T.Slots[L.After(Token, K)] = TSlot();
        T.Slots[Token] = std::move(Result);
        T.Long->Replace(Token, Count, Letter);
        return;
    }
    auto First = T.Slots.begin() + static_cast<std::ptrdiff_t>(P);
    T.Slots.erase(First + 1, First + static_cast<std::ptrdiff_t>(Count));
    T.Slots[P] = std::move(Result);
    T.Letters.replace(P, Count, 1, Letter);
}

}  // namespace

// --- Scanning and substitution ---

// The scan of a text depends on nothing else, so each distinct text is scanned once. Past
// a bound (a program that builds endless texts) new texts are scanned into Own instead: an
// outer evaluation may still hold an entry of the cache, so entries are never dropped while
// a program runs. A new run starts with an empty cache (Forget_Scans), so a process that runs
// program after program does not keep the texts of all of them.
//
// A short text is cached the second time it is scanned: most texts of a long program run
// once, and keeping their scans would cost more memory than the program itself. The texts
// seen once are remembered by their hashes in a small table, the latest one in each place.
// A long text (1 KB or more) is cached at once: scanning it again would cost more than its
// memory, which the bound on cached bytes limits.
namespace {

constexpr size_t Seen_Places = size_t(1) << 16;

struct TScan_Cache {
    std::unordered_map<std::string, TScan> Entries;
    size_t Text_Bytes = 0;  // the texts cached: their scans and plans grow with them
    std::vector<size_t> Seen;  // by hash modulo Seen_Places: the hash of a text seen once

    // True when Text was seen before (it is then cached); else remembers it.
    bool Seen_Before(const std::string& Text)
    {
        if (Seen.empty()) Seen.assign(Seen_Places, 0);
        const size_t Hash = std::hash<std::string>{}(Text) | 1;  // 0 marks an empty place
        size_t& Place = Seen[Hash & (Seen_Places - 1)];
        if (Place == Hash) return true;
        Place = Hash;
        return false;
    }
};

TScan_Cache& Scan_Cache()
{
    static TScan_Cache Cache;
    return Cache;
}

std::vector<TSlot>& Spare_Slots()
{
    static std::vector<TSlot> Spare;
    return Spare;
}

}  // namespace

void Keep_Spare_Slots(std::vector<TSlot>& Slots)
{
    if (Slots.capacity() < Long_Template_Tokens || Slots.capacity() <= Spare_Slots().capacity()) return;
    Slots.clear();
    Spare_Slots().swap(Slots);
}

void Forget_Scans()
{
    std::vector<TSlot>().swap(Spare_Slots());
    Scan_Cache().Entries.clear();
    Scan_Cache().Text_Bytes = 0;
    Scan_Cache().Seen.clear();
}

size_t Cached_Scans() { return Scan_Cache().Entries.size(); }

TScan& Fast_Scan(TForm1& F, const std::string& Text, std::unique_ptr<TScan>& Own)
{
    TScan_Cache& Cache = Scan_Cache();
    auto Found = Cache.Entries.find(Text);
    if (Found != Cache.Entries.end()) return Found->second;
    TScan S;
    std::string Saved_Letters;
    Saved_Letters.swap(F.Type_String);
    // The token texts are no longer than the text.
    S.Tokens.Chars.reserve(Text.size());
    S.Ok = Scan_Tokens(F, Text, &S.Tokens);
    S.Letters.swap(F.Type_String);
    Saved_Letters.swap(F.Type_String);
    // Kept at their size, not at the room growth left (which the memory budget counts).
    if (S.Tokens.Chars.capacity() - S.Tokens.Chars.size() > 4096) S.Tokens.Chars.shrink_to_fit();
    if (S.Tokens.Ends.capacity() - S.Tokens.Ends.size() > 4096) S.Tokens.Ends.shrink_to_fit();
    // Each distinct spelling is put in upper case once, each distinct name kept once.
    S.Name_Of.assign(S.Tokens.size(), 0);
    std::unordered_map<std::string_view, uint32_t> By_Spelling;
    std::unordered_map<std::string, uint32_t> By_Upper;
    for (size_t I = 0; I < S.Tokens.size(); ++I) {
        if (S.Letters[I] != 'V' && S.Letters[I] != 'F' && S.Letters[I] != 'W') continue;
        uint32_t& Number = By_Spelling[S.Tokens[I]];
        if (Number == 0) {
            std::string Upper = Upper_Case(std::string(S.Tokens[I]));
            uint32_t& Same = By_Upper[Upper];
            if (Same == 0) {
                S.System_Table.push_back(Is_System_Variable_Name(Upper));
                S.Upper_Table.push_back(std::move(Upper));
                Same = static_cast<uint32_t>(S.Upper_Table.size());
            }
            Number = Same;
        }
        S.Name_Of[I] = Number;
    }
    if (Cache.Entries.size() >= 100000 || Cache.Text_Bytes + Text.size() > (size_t(16) << 20) ||
        (Text.size() < 1024 && !Cache.Seen_Before(Text))) {
        Own = std::make_unique<TScan>(std::move(S));
        return *Own;
    }
    Cache.Text_Bytes += Text.size();
    return Cache.Entries.emplace(Text, std::move(S)).first->second;
}

namespace {

int Template_Index(const TForm1& F, int Times) { return (F.Decimal_Separator == ',' ? 2 : 0) + (Times - 1); }

// The scanned tokens as slots for the current separator, localised Times (1 or 2) times.
void Build_Slots(TForm1& F, const TScan& S, int Times, std::vector<TSlot>& Slots)
{
    Slots.clear();
    std::vector<TSlot>& Spare = Spare_Slots();
    if (S.Tokens.size() >= Long_Template_Tokens && Slots.capacity() < S.Tokens.size() &&
        Spare.capacity() >= S.Tokens.size()) {
        Slots.swap(Spare);
        std::vector<TSlot>().swap(Spare);
    }
    Slots.reserve(S.Tokens.size());
    for (size_t I = 0; I < S.Tokens.size(); ++I) {
        TSlot& Slot = Slots.emplace_back();
        Slot.Text.assign(S.Tokens[I]);
        Slot.Has_Text = true;
        if (const uint32_t Name = S.Name_Of[I]; Name != 0) {
            Slot.Upper = &S.Upper_Table[Name - 1];
            Slot.System_Name = S.System_Table[Name - 1];
        }
        if (S.Letters[I] == 'N') {
            for (int K = 0; K < Times; ++K) Localize_Number(F, Slot.Text);
            long double X;
            // An unreadable literal keeps only its text: reading it later throws, as it must.
            if (Try_Read_Number(F, Slot.Text, X)) {
                Slot.Value = X;
                Slot.Has_Value = true;
            }
        }
    }
}

// The slots kept as the text's template, built the first time they are asked for.
const std::vector<TSlot>& Template(TForm1& F, TScan& S, int Times)
{
    int Which = Template_Index(F, Times);
    if (!S.Template_Built[Which]) {
        Build_Slots(F, S, Times, S.Templates[Which]);
        S.Template_Built[Which] = true;
    }
    return S.Templates[Which];
}

// The tokenizer's substitutions, on slots; false after a bad character. Entry receives the
// scan, which keeps the plans of the text.
}  // namespace

bool Fast_Tokenize(TForm1& F, const std::string& Text, TTokens& T, TScan*& Entry, int Localizations,
                   bool Take_Long_Template)
{
    TScan& S = Fast_Scan(F, Text, T.Own_Scan);
    Entry = &S;
    if (!S.Ok) {
        Set_Expression_Error(F, "Sequence error, bad character",
                             "Erreur dans la s\xE9quence, mauvais caract\xE8re");
        // The tokens scanned before the bad character are left, as the literal engine does.
        T.Letters = S.Letters;
        for (size_t I = 0; I < S.Tokens.size(); ++I) T.Slots.push_back(Text_Slot(std::string(S.Tokens[I])));
        return false;
    }
    T.Letters = S.Letters;
    const int Which = Template_Index(F, Localizations);
    if (S.Tokens.size() >= Long_Template_Tokens && !S.Template_Built[Which] &&
        (Take_Long_Template || !S.Long_Evaluated[Which])) {
        // A long text's slots are built straight for this evaluation: its first one, and its
        // compile, which runs once. A template is kept from its second evaluation on.
        Build_Slots(F, S, Localizations, T.Slots);
        S.Long_Evaluated[Which] = true;
    } else if (Take_Long_Template && S.Tokens.size() >= Long_Template_Tokens) {
        // The template is moved, not copied; the next evaluation of the text builds it again.
        T.Slots = std::move(S.Templates[Which]);
        S.Templates[Which] = std::vector<TSlot>();
        S.Template_Built[Which] = false;
    } else {
        T.Slots = Template(F, S, Localizations);
    }
    // ADR(name): the storage address, written as the literal engine writes it.
    for (size_t J = 0; J + 2 < T.Letters.size(); ++J) {
        if (T.Letters[J] != 'F' || T.Letters[J + 1] != '(' || Upper_Of(T.Slots[J]) != "ADR") continue;
        std::string Address;
        if (!Variable_Address(F, T.Slots[J + 2].Text, Address)) continue;
        T.Slots[J + 2] = Text_Slot(Address);
        T.Letters[J + 2] = 'N';
    }
    // Variables, left to right: system variables are computed at this moment. One lookup
    // serves what the literal engine's kind and value readers each look up.
    // The few names seen last keep their entries: a long text writes the same ones again
    // and again, and nothing here creates or drops a variable.
    struct TSeen {
        const std::string* Upper = nullptr;
        int32_t Index = 0;
    } Seen[4];
    unsigned Next_Seen = 0;
    std::string Spelled;
    for (size_t I = 0; I < T.Slots.size(); ++I) {
        if (T.Letters[I] != 'V') continue;
        TSlot& Slot = T.Slots[I];
        const std::string& Upper = Slot.Upper != nullptr ? *Slot.Upper : (Spelled = Upper_Case(Slot.Text));
        int32_t Index = -1;
        for (const TSeen& K : Seen)
            if (K.Upper == Slot.Upper && Slot.Upper != nullptr) Index = K.Index;
        if (Index < 0) {
            Index = Find_Variable_Upper(F, Upper);
            Seen[Next_Seen++ % 4] = {Slot.Upper, Index};
        }
        if (Index == 0) continue;
        const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
        switch (V.Kind) {
        case Kind_Integer: {
            TSlot S2;
            S2.Value = V.Integer_Value;
            S2.Has_Value = true;
            Slot = std::move(S2);
            T.Letters[I] = 'N';
            break;
        }
        case Kind_String: {
            std::string Value;
            if (!(Slot.System_Name && System_String_Value(F, Upper, Value))) Value = V.String_Value;
            Slot = Text_Slot(std::move(Value));
            T.Letters[I] = 'T';
            break;
        }
        case Kind_Real: {
            double Value;
            if (!(Slot.System_Name && System_Real_Value(F, Upper, Value))) Value = V.Real_Value;
            Slot = Number_Slot(F, Value);
            T.Letters[I] = 'N';
            break;
        }
        default:
            break;
        }
    }
    for (size_t I = 0; I < T.Slots.size(); ++I) {
        TSlot& S2 = T.Slots[I];
        if (T.Letters[I] == 'T' && S2.Text.size() >= 2 && S2.Text.front() == '"' && S2.Text.back() == '"')
            S2.Text = S2.Text.substr(1, S2.Text.size() - 2);
    }
    // A system variable that cannot be read (FILE_FIND_NEXT$ first) ends the evaluation.
    return !F.Expression_Error;
}

namespace {

// --- The passes, each split into finding its occurrence and rewriting there ---
//
// A finished evaluation leaves its rewrites as a plan: which pass rewrote at which token
// position, in which cycle. The letters of the tokens decide every find, so the next
// evaluation of the same text whose letters (and array kinds) are the same replays the plan
// without searching. A rewrite that fails or declines during a replay hands over to the
// searching loop at that very pass, which then does what the literal engine does from there.

enum class TOutcome_Of_Pass { Done, Declined, Failed };



bool Readable(TForm1& F, TSlot& S, long double& X)
{
    if (S.Has_Value) {
        X = S.Value;
        return true;
    }
    return Try_Read_Number(F, S.Text, X);
}

// An index token read by the strict integer reader: a computed number is an integer text
// exactly when it is whole and below 1E15; the reader then takes it when it fits 32 bits.
int32_t Index_Of(TForm1& F, TSlot& S)
{
    if (!S.Has_Text && S.Value == std::floor(S.Value) && std::fabs(S.Value) <= 2147483647.0L)
        return static_cast<int32_t>(S.Value);
    return Read_Strict_Integer(Text_Of(F, S));
}

TOutcome_Of_Pass Apply_Element(TForm1& F, TTokens& T, size_t P, int Count)
{
    int32_t Index = Find_Variable(F, Slot_At(T, P).Text);
    if (Index == 0) return TOutcome_Of_Pass::Declined;
    int32_t Indexes[3] = {0, 0, 0};
    for (int D = 0; D < Count; ++D) Indexes[D] = Index_Of(F, Slot_At(T, P, 2 + 2 * static_cast<size_t>(D)));
    if (!Check_Index(F, Index, Count, Indexes[0], Indexes[1], Indexes[2])) {
        Set_Expression_Error(F, "Index overflow", "D\xE9passement d'indice");
        return TOutcome_Of_Pass::Failed;
    }
    const Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    if (Dimensions_Of_Kind(V.Kind) != Count) return TOutcome_Of_Pass::Declined;
    size_t Offset = Element_Offset(V, Indexes[0], Indexes[1], Indexes[2]);
    size_t Length = 2 + 2 * static_cast<size_t>(Count);
    switch (Element_Type_Of_Kind(V.Kind)) {
    case 0: {
        TSlot S;
        S.Value = V.Int_Elements[Offset];
        S.Has_Value = true;
        Replace(F, T, P, Length, std::move(S), 'N');
        break;
    }
    case 1: Replace(F, T, P, Length, Text_Slot(V.Str_Elements[Offset]), 'T'); break;
    default: Replace(F, T, P, Length, Number_Slot(F, V.Real_Elements[Offset]), 'N'); break;
    }
    return TOutcome_Of_Pass::Done;
}

// Rewrites at P for arithmetic pass Pass.
TOutcome_Of_Pass Apply_Arithmetic(TForm1& F, TTokens& T, int Pass, size_t P, bool Inverted)
{
    if (Pass == 0) {
        long double A, B;
        if (!Readable(F, Slot_At(T, P), A) || !Readable(F, Slot_At(T, P, 2), B)) {
            Set_Expression_Error(F, "Error when dividing", "Erreur pendant la division");
            return TOutcome_Of_Pass::Failed;
        }
        Replace(F, T, P, 3, Number_Slot(F, A / B), 'N');
    } else if (Pass == 1) {
        long double A = Number_Of(F, Slot_At(T, P)), B = Number_Of(F, Slot_At(T, P, 2));
        Replace(F, T, P, 3, Number_Slot(F, A * B), 'N');
    } else if (Pass <= 3) {
        long double A = Number_Of(F, Slot_At(T, P)), B = Number_Of(F, Slot_At(T, P, 2));
        bool Add = (Pass == 2) != Inverted;
        Replace(F, T, P, 3, Number_Slot(F, Add ? A + B : A - B), 'N');
    } else if (Pass < Element_Pass()) {
        const TFunction_Pass_Info& Info = Function_Pass_List()[static_cast<size_t>(Pass - First_Function_Pass)];
        const TFunction_Entry* E = Find_Function(Info.Family, Upper_Of(Slot_At(T, P)), Info.Arguments);
        if (E == nullptr || E->Result != Info.Result) return TOutcome_Of_Pass::Declined;
        std::vector<std::string> Args;
        for (size_t I = 0; I < Info.Arguments.size(); ++I) Args.push_back(Text_Of(F, Slot_At(T, P, 2 + 2 * I)));
        std::string Value;
        if (!E->Handler(F, Args, Value)) return TOutcome_Of_Pass::Failed;
        Replace(F, T, P, Info.Pattern.size(), Text_Slot(std::move(Value)), Info.Result);
    } else if (Pass < Parentheses_Pass()) {
        return Apply_Element(F, T, P, Pass - Element_Pass() + 1);
    } else if (Pass == Parentheses_Pass()) {
        TSlot Inner = std::move(Slot_At(T, P, 1));
        Replace(F, T, P, 3, std::move(Inner), 'N');
    } else {
        if (!Concatenation_Fits(F, Slot_At(T, P).Text.size(), Slot_At(T, P, 2).Text.size()))
            return TOutcome_Of_Pass::Failed;
        // The left text grows in place (its slot is replaced): joining many texts one after
        // the other costs their total length, not its square.
        std::string Value = std::move(Slot_At(T, P).Text);
        Value += Slot_At(T, P, 2).Text;
        Replace(F, T, P, 3, Text_Slot(std::move(Value)), 'T');
    }
    return TOutcome_Of_Pass::Done;
}

// --- Finding in a long list, through its index ---

size_t Indexed_Position(const TTokens& T, uint32_t Token)
{
    return Token == TToken_List::End ? None : T.Long->List().Position(Token);
}

// The passes ask for the same few patterns again and again, once per cycle each: a call
// site keeps the numbers of its patterns by key, each looked up at its first use (a text that
// is no pattern fails there, as it always did). Make writes the pattern.
template <typename TMake> int Pattern_Number(std::vector<int>& Memo, size_t Key, TMake Make)
{
    if (Key >= Memo.size()) Memo.resize(Key + 1, -1);
    if (Memo[Key] < 0) Memo[Key] = TPattern_Index::Number(Make());
    return Memo[Key];
}

size_t Indexed_Find(const TTokens& T, int Number) { return Indexed_Position(T, T.Long->Leftmost(Number)); }

size_t Indexed_Find(const TTokens& T, std::vector<int>& Memo, size_t Key, const std::string& Pattern)
{
    return Indexed_Find(T, Pattern_Number(Memo, Key, [&Pattern] { return Pattern; }));
}

// The letters of the first (or last) Count tokens, fewer when the list is shorter.
std::string End_Letters(const TTokens& T, size_t Count, bool Last)
{
    const TToken_List& L = T.Long->List();
    std::string Letters;
    uint32_t K = Last ? L.Last() : L.First();
    for (; Letters.size() < Count && K != TToken_List::End; K = Last ? L.Previous(K) : L.Next(K))
        Letters += T.Long->Letter(K);
    if (Last) std::reverse(Letters.begin(), Letters.end());
    return Letters;
}

// Find_Additive_Position on the index: the same rules in the same order.
size_t Indexed_Additive(const TTokens& T, char Op, bool& Inverted)
{
    const std::string Core{'N', Op, 'N'};
    const size_t C = Token_Count(T);
    const std::string Head = End_Letters(T, 4, false), Tail = End_Letters(T, 4, true);
    Inverted = false;
    if (C == 3 && Head == Core) return 0;
    if (C > 3 && Head.compare(0, 3, Core) == 0 && Head[3] != '*' && Head[3] != '/') return 0;
    if (C > 3 && Tail.compare(1, 3, Core) == 0) {
        if (Tail[0] == '-') {
            Inverted = true;
            return C - 3;
        }
        if (Tail[0] != '*' && Tail[0] != '/') return C - 3;
    }
    if (C < 5) return None;
    static std::vector<int> Memo[2];
    std::vector<int>& Numbers = Memo[Op == '+' ? 0 : 1];
    size_t Key = 0;
    for (char L : {'+', '(', ','})
        for (char After : {'+', '-', ')', ','}) {
            size_t Q = Indexed_Find(T, Pattern_Number(Numbers, Key++, [&] { return L + Core + After; }));
            if (Q != None) return Q + 1;
        }
    for (char After : {'+', '-', ')', ','}) {
        size_t Q = Indexed_Find(T, Pattern_Number(Numbers, Key++, [&] { return '-' + Core + After; }));
        if (Q != None) {
            Inverted = true;
            return Q + 1;
        }
    }
    return None;
}

// Numeric_Parenthesis_Position on the index.
size_t Indexed_Parenthesis(const TTokens& T)
{
    if (End_Letters(T, 3, false) == "(N)") return 0;
    if (Token_Count(T) < 4) return None;
    static std::vector<int> Memo;
    size_t Key = 0;
    for (const char* Context : {"((N)", "+(N)", "-(N)", "*(N)", "/(N)", ",(N)", "C(N)"}) {
        size_t Q = Indexed_Find(T, Memo, Key++, Context);
        if (Q != None) return Q + 1;
    }
    return None;
}

const char* const Element_Patterns[] = {"V(N)", "V(N,N)", "V(N,N,N)"};

// On a long list, what each arithmetic pass of one pattern looks for: the pattern's number,
// and a letter it holds, without which it cannot be there (addition, subtraction and
// parentheses have rules of their own, Number -1).
struct TLong_Pass {
    int Number = -1;
    char Needs = 0;
};

const std::vector<TLong_Pass>& Long_Passes()
{
    static const std::vector<TLong_Pass> Passes = [] {
        std::vector<TLong_Pass> P(static_cast<size_t>(Arithmetic_Passes()));
        P[0] = {TPattern_Index::Number("N/N"), '/'};
        P[1] = {TPattern_Index::Number("N*N"), '*'};
        const std::vector<TFunction_Pass_Info>& Functions = Function_Pass_List();
        for (size_t I = 0; I < Functions.size(); ++I)
            P[First_Function_Pass + I] = {TPattern_Index::Number(Functions[I].Pattern), Functions[I].Family};
        for (int K = 0; K < 3; ++K)
            P[static_cast<size_t>(Element_Pass() + K)] = {TPattern_Index::Number(Element_Patterns[K]), 'V'};
        P[static_cast<size_t>(Concatenation_Pass())] = {TPattern_Index::Number("T+T"), 'T'};
        return P;
    }();
    return Passes;
}

// Where arithmetic pass Pass finds its first occurrence; None when nowhere.
size_t Find_Arithmetic(const TTokens& T, int Pass, bool& Inverted)
{
    Inverted = false;
    if (T.Long != nullptr) {
        if (Pass == 2 || Pass == 3) return Indexed_Additive(T, Pass == 2 ? '+' : '-', Inverted);
        if (Pass == Parentheses_Pass()) return Indexed_Parenthesis(T);
        const TLong_Pass& L = Long_Passes()[static_cast<size_t>(Pass)];
        return T.Long->Count_Of(L.Needs) == 0 ? None : Indexed_Find(T, L.Number);
    }
    const std::string& Letters = T.Letters;
    if (Pass == 0) return Letters.find("N/N");
    if (Pass == 1) return Letters.find("N*N");
    if (Pass <= 3) return Find_Additive_Position(Letters, Pass == 2 ? '+' : '-', Inverted);
    if (Pass < Element_Pass())
        return Letters.find(Function_Pass_List()[static_cast<size_t>(Pass - First_Function_Pass)].Pattern);
    if (Pass < Parentheses_Pass()) return Letters.find(Element_Patterns[Pass - Element_Pass()]);
    if (Pass == Parentheses_Pass()) return Numeric_Parenthesis_Position(Letters);
    return Letters.find("T+T");
}

void Put_Truth(TForm1& F, TTokens& T, size_t P, size_t Count, bool Value)
{
    Replace(F, T, P, Count, Text_Slot(Value ? "T" : "F"), 'L');
}

size_t Word_Call(const TTokens& T, bool Want_Not)
{
    if (T.Long != nullptr)
        return Indexed_Position(T, T.Long->Leftmost(Want_Not ? TPattern_Index::Not_Call() : TPattern_Index::Other_Call()));
    for (size_t P = T.Letters.find("V(L)"); P != None; P = T.Letters.find("V(L)", P + 1))
        if ((Upper_Of(T.Slots[P]) == "NOT") == Want_Not) return P;
    return None;
}

// The logical parentheses: the position of the "(" to remove with its ")", None when none.
size_t Logical_Parenthesis_Position(const TTokens& T)
{
    const bool Long = T.Long != nullptr;
    const size_t C = Token_Count(T);
    const std::string Head = Long ? End_Letters(T, 4, false) : T.Letters.substr(0, 4);
    static std::vector<int> Memo;
    auto Find = [&T, Long](size_t Key, const std::string& Pattern) {
        return Long ? Indexed_Find(T, Memo, Key, Pattern) : T.Letters.find(Pattern);
    };
    if (C > 2 && Head.compare(0, 3, "(L)") == 0) return 0;
    if (C < 4) return None;
    size_t P = Word_Call(T, false);
    if (P != None) return P + 1;
    if (Head.compare(0, 4, "((L)") == 0) return 1;
    if ((P = Find(0, "((L)")) != None) return P + 1;
    return Find(1, "(L))");
}

size_t Find_Logic(const TTokens& T, int Pass)
{
    static std::vector<int> Memo;  // keyed by pass
    auto Find = [&T, Pass](const std::string& Pattern) {
        return T.Long != nullptr ? Indexed_Find(T, Memo, static_cast<size_t>(Pass), Pattern) : T.Letters.find(Pattern);
    };
    switch (Pass) {
    case 0: return Find("NCN");
    case 1: return Find("TCT");
    case 2: case 3: return Find("LVL");
    case 4: return Word_Call(T, true);
    default: return Logical_Parenthesis_Position(T);
    }
}

TOutcome_Of_Pass Apply_Logic(TForm1& F, TTokens& T, int Pass, size_t P)
{
    if (Pass == 0) {
        double A = static_cast<double>(Number_Of(F, Slot_At(T, P)));
        double B = static_cast<double>(Number_Of(F, Slot_At(T, P, 2)));
        bool Result;
        // An operator such as "==" leaves the occurrence (after the reads, which may fail).
        if (!Compare_Numbers(Slot_At(T, P, 1).Text, A, B, Result)) return TOutcome_Of_Pass::Declined;
        Put_Truth(F, T, P, 3, Result);
    } else if (Pass == 1) {
        bool Result;
        if (!Compare_Texts(Slot_At(T, P, 1).Text, Slot_At(T, P).Text, Slot_At(T, P, 2).Text, Result))
            return TOutcome_Of_Pass::Declined;
        Put_Truth(F, T, P, 3, Result);
    } else if (Pass <= 3) {
        if (Upper_Of(Slot_At(T, P, 1)) != (Pass == 2 ? "AND" : "OR")) return TOutcome_Of_Pass::Declined;
        bool A = Slot_At(T, P).Text == "T", B = Slot_At(T, P, 2).Text == "T";
        Put_Truth(F, T, P, 3, Pass == 2 ? (A && B) : (A || B));
    } else if (Pass == 4) {
        Put_Truth(F, T, P, 4, Slot_At(T, P, 2).Text != "T");
    } else {
        TSlot Inner = std::move(Slot_At(T, P, 1));
        Replace(F, T, P, 3, std::move(Inner), 'L');
    }
    return TOutcome_Of_Pass::Done;
}

// The searching loops. A fresh loop starts with a new cycle; a resumed one first finishes
// the cycle in progress from pass First. Rewrites are recorded when Plan is given.
void Search_Loop(TForm1& F, TTokens& T, bool Logic, bool Resume, int First, uint32_t& Cycle,
                 std::vector<TOp>* Plan)
{
    const int Passes = Logic ? Logic_Passes : Arithmetic_Passes();
    bool Continuing = Resume;
    while (Continuing || (F.Pass_Changed && !F.Expression_Error)) {
        if (Stop_Requested()) {  // as in the literal engine's loops
            F.Expression_Error = true;
            return;
        }
        if (!Continuing) {
            F.Pass_Changed = false;
            ++Cycle;
        }
        // Every pass of a cycle runs, even after an earlier one failed.
        for (int Pass = Continuing ? First : 0; Pass < Passes; ++Pass) {
            bool Inverted = false;
            size_t P = Logic ? Find_Logic(T, Pass) : Find_Arithmetic(T, Pass, Inverted);
            if (P == None) continue;
            TOutcome_Of_Pass Outcome = Logic ? Apply_Logic(F, T, Pass, P) : Apply_Arithmetic(F, T, Pass, P, Inverted);
            if (Outcome != TOutcome_Of_Pass::Failed && Plan != nullptr)
                Plan->push_back(TOp{Cycle, static_cast<uint16_t>(Pass), static_cast<uint32_t>(P), Logic, Inverted,
                                    Outcome == TOutcome_Of_Pass::Declined});
        }
        Continuing = false;
    }
}

// Replays a plan; false (with the loops finished in searching mode) when a rewrite did not
// go as recorded.
void Replay(TForm1& F, TTokens& T, const std::vector<TOp>& Plan, bool Logical)
{
    uint32_t Cycle = 0;
    bool Logic = false;
    F.Expression_Error = false;
    F.Pass_Changed = true;
    for (const TOp& Op : Plan) {
        if (Stop_Requested()) {
            F.Expression_Error = true;
            return;
        }
        if (Op.Logic && !Logic) {
            // The arithmetic loop ended with a cycle that changed nothing.
            Logic = true;
            F.Expression_Error = false;
            F.Pass_Changed = true;
        }
        if (Op.Cycle != Cycle) {
            Cycle = Op.Cycle;
            F.Pass_Changed = false;
        }
        TOutcome_Of_Pass Outcome = Op.Logic ? Apply_Logic(F, T, Op.Pass, Op.Position)
                                            : Apply_Arithmetic(F, T, Op.Pass, Op.Position, Op.Extra);
        TOutcome_Of_Pass Recorded = Op.Declined ? TOutcome_Of_Pass::Declined : TOutcome_Of_Pass::Done;
        if (Outcome == Recorded) continue;
        // Otherwise the search takes over: after a failed or done pass with the next pass of
        // its cycle; after an unexpected decline with the same pass, which has no effect but
        // its reads and declines again.
        int Next = Op.Pass + (Outcome == TOutcome_Of_Pass::Declined ? 0 : 1);
        Search_Loop(F, T, Op.Logic, true, Next, Cycle, nullptr);
        if (!Op.Logic && Logical) {
            F.Expression_Error = false;
            F.Pass_Changed = true;
            Search_Loop(F, T, true, false, 0, Cycle, nullptr);
        }
        return;
    }
    // Every pass went as recorded: the last cycle finds nothing more, as it did then.
    if (Logical && !Logic) {
        F.Expression_Error = false;
        F.Pass_Changed = true;
        Search_Loop(F, T, true, false, 0, Cycle, nullptr);
    }
    F.Pass_Changed = false;
}

// The letters after substitution and the kind of every name left, which together decide
// every find of the passes.
}  // namespace

std::string Fast_Guard(TForm1& F, const TTokens& T, char Entry)
{
    std::string Key(1, Entry);
    Key += T.Letters;
    for (size_t I = 0; I < T.Slots.size(); ++I)
        if (T.Letters[I] == 'V') Key += static_cast<char>('a' + Variable_Kind(F, T.Slots[I].Text));
    return Key;
}

namespace {

size_t& Long_Threshold()
{
    static size_t Tokens = 48;
    return Tokens;
}

// A long list is reduced on its index: its slots stay where they are, its letters move into
// the index.
void Enter_Long(TTokens& T)
{
    std::vector<bool> Not(T.Slots.size());
    for (size_t I = 0; I < T.Slots.size(); ++I) Not[I] = T.Letters[I] == 'V' && Upper_Of(T.Slots[I]) == "NOT";
    T.Long = std::make_unique<TPattern_Index>();
    T.Long->Build(T.Letters, std::move(Not));
}

// The tokens left, back in order in the vector.
void Leave_Long(TTokens& T)
{
    std::vector<TSlot> Slots;
    std::string Letters;
    const TToken_List& L = T.Long->List();
    Slots.reserve(L.Size());
    for (uint32_t K = L.First(); K != TToken_List::End; K = L.Next(K)) {
        Slots.push_back(std::move(T.Slots[K]));
        Letters += T.Long->Letter(K);
    }
    Keep_Spare_Slots(T.Slots);
    T.Slots = std::move(Slots);
    T.Letters = std::move(Letters);
    T.Long.reset();
}

void Reduce_Tokens(TForm1& F, TTokens& T, TScan& Scan_Entry, char Entry, std::string Key);

// Runs the loops of an entry point ('N', 'S' numeric and string, 'L' logical), replaying a
// plan when one fits and recording one when none does.
void Reduce(TForm1& F, TTokens& T, TScan& Scan_Entry, char Entry)
{
    std::string Key = Fast_Guard(F, T, Entry);
    const bool Long = T.Slots.size() > Long_Threshold();
    if (Long) Enter_Long(T);
    Reduce_Tokens(F, T, Scan_Entry, Entry, std::move(Key));
    if (Long) Leave_Long(T);
}

void Reduce_Tokens(TForm1& F, TTokens& T, TScan& Scan_Entry, char Entry, std::string Key)
{
    bool Logical = Entry == 'L';
    for (const auto& Known : Scan_Entry.Plans) {
        if (Known.first == Key) {
            std::shared_ptr<const std::vector<TOp>> Plan = Known.second;
            Replay(F, T, *Plan, Logical);
            return;
        }
    }
    std::vector<TOp> Plan;
    // A long list makes about one rewrite a token: its plan is reserved at once.
    if (T.Long != nullptr) Plan.reserve(T.Slots.size());
    uint32_t Cycle = 0;
    F.Expression_Error = false;
    F.Pass_Changed = true;
    Search_Loop(F, T, false, false, 0, Cycle, &Plan);
    bool Clean = !F.Expression_Error;
    if (Logical) {
        F.Expression_Error = false;
        F.Pass_Changed = true;
        Search_Loop(F, T, true, false, 0, Cycle, &Plan);
        Clean = Clean && !F.Expression_Error;
    }
    // Only a clean run is a plan: a failure depended on values, not on letters.
    if (Clean && Scan_Entry.Plans.size() < 8)
        Scan_Entry.Plans.emplace_back(std::move(Key), std::make_shared<const std::vector<TOp>>(std::move(Plan)));
}

// Leaves the final tokens where the callers of the literal engine find them.
void Publish(TForm1& F, TTokens& T)
{
    F.Token_List.clear();
    for (TSlot& S : T.Slots) F.Token_List.push_back(Text_Of(F, S));
    F.Type_String = T.Letters;
}

}  // namespace

bool Plain_Whole_Number(const std::string& Text, double& X)
{
    size_t B = 0, E = Text.size();
    while (B < E && static_cast<unsigned char>(Text[B]) <= ' ') ++B;
    while (E > B && static_cast<unsigned char>(Text[E - 1]) <= ' ') --E;
    if (B == E || E - B > 15) return false;
    int64_t N = 0;
    for (size_t I = B; I < E; ++I) {
        if (Text[I] < '0' || Text[I] > '9') return false;
        N = N * 10 + (Text[I] - '0');
    }
    X = static_cast<double>(N);
    return true;
}

double Fast_Evaluate_Numeric(TForm1& F, const std::string& Text)
{
    F.Expression_Error = false;
    if (double X; Plain_Whole_Number(Text, X)) {
        // What the passes would leave: the token as written, no error, nothing changed.
        F.Token_List.assign(1, Trim(Text));
        F.Type_String.assign(1, 'N');
        F.Pass_Changed = false;
        return X;
    }
    TTokens T;
    TScan* Entry = nullptr;
    bool Scanned = Fast_Tokenize(F, Trim(Text), T, Entry, 2);
    if (Scanned) Reduce(F, T, *Entry, 'N');
    Publish(F, T);
    if (!Scanned || F.Expression_Error) return 0;
    if (T.Slots.size() != 1) {
        F.Expression_Error = true;
        return 0;
    }
    return static_cast<double>(Number_Of(F, T.Slots[0]));
}

std::string Fast_Evaluate_String(TForm1& F, const std::string& Text)
{
    F.Expression_Error = false;
    TTokens T;
    TScan* Entry = nullptr;
    bool Scanned = Fast_Tokenize(F, Text, T, Entry, 1);
    if (Scanned) Reduce(F, T, *Entry, 'S');
    Publish(F, T);
    if (!Scanned || F.Expression_Error) return std::string();
    return String_Result(F);
}

bool Fast_Evaluate_Logical(TForm1& F, const std::string& Text)
{
    F.Expression_Error = false;
    TTokens T;
    TScan* Entry = nullptr;
    // The numeric and logical entry points localise the number tokens once more: a literal
    // such as 1.2.3 then has both points turned into commas.
    bool Scanned = Fast_Tokenize(F, Text, T, Entry, 2);
    if (Scanned) Reduce(F, T, *Entry, 'L');
    Publish(F, T);
    if (!Scanned || F.Expression_Error) return false;
    return Logical_Result(F);
}

namespace {

bool& Reference_Flag()
{
    static bool Reference = [] {
        const char* Value = std::getenv("VELMORA_REFERENCE");
        return Value != nullptr && Value[0] != '\0' && Value[0] != '0';
    }();
    return Reference;
}

}  // namespace

bool Reference_Mode() { return Reference_Flag(); }

size_t Set_Long_Reduction_Threshold(size_t Tokens) { return std::exchange(Long_Threshold(), Tokens); }

void Set_Reference_Mode(bool Reference) { Reference_Flag() = Reference; }
