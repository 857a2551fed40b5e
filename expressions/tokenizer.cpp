// The expression tokenizer: scans a text into Token_List and Type_String, then substitutes
// addresses, variable values, strips quotes and localises number tokens.
#include "expressions/expressions.h"

#include <array>
#include <cstdint>

#include "execute/execute.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Cur's kind of token: Outside means no token is open, so an operator or blank there ends nothing.
enum class TMode { Outside, Number, Name, Text, Compare };

const char Section_Sign = '\xA7';

bool Is_Operator(char C)
{
    return C == '*' || C == '+' || C == '-' || C == '/' || C == '(' || C == ')' || C == ',';
}
bool Is_Letter(char C)
{
    // Besides letters, '_', '$', '%' and the section sign continue a name, so A$ or B% stay one
    // name token.
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || C == '$' || C == '%' ||
           C == Section_Sign;
}
// '.' counts as a digit, so 3.14 is one number token and ".5" starts a number.
bool Is_Digit(char C) { return (C >= '0' && C <= '9') || C == '.'; }
bool Is_Compare(char C) { return C == '<' || C == '=' || C == '>'; }
bool Is_Minus_Context(char C)
{
    // The characters after which '-' is a sign, not a subtraction: in "2*-3" the '-' follows '*'
    // and starts the number "-3".
    return C == '(' || C == '*' || C == '+' || C == '-' || C == '/' || C == '<' || C == '=' || C == '>';
}

struct TScanner {
    TForm1& F;
    std::string Cur;
    TMode Mode = TMode::Outside;
    TToken_Ends* Ends = nullptr;  // where the tokens go end to end, when not to Token_List
    // The last few names classified, with their letters: a long text writes the same names
    // again and again, and a name's class depends on its spelling alone.
    struct TKnown {
        std::string Name;
        char Letter = 0;
    };
    std::array<TKnown, 4> Known{};
    unsigned Next_Known = 0;

    char Letter_Of_Name()
    {
        // A slot with Letter 0 is unfilled and skipped. The match is on Cur exactly, while
        // Classify_Name gets it upper-cased, so "abc" and "ABC" fill two slots.
        for (const TKnown& K : Known)
            if (K.Letter != 0 && K.Name == Cur) return K.Letter;
        // The four slots are reused in turn, the oldest replaced first.
        TKnown& K = Known[Next_Known++ % Known.size()];
        K.Name = Cur;
        K.Letter = Classify_Name(F, Upper_Case(Cur));
        return K.Letter;
    }

    void Push(const std::string& Token, char Letter)
    {
        // End to end: pushing "AB" then "+" gives Chars "AB+" and Ends {2, 3}, each entry the
        // offset just past its token.
        if (Ends != nullptr) {
            Ends->Chars += Token;
            Ends->Ends.push_back(static_cast<uint32_t>(Ends->Chars.size()));
        } else {
            F.Token_List.push_back(Token);
        }
        F.Type_String.push_back(Letter);
    }

    void Flush()
    {
        // An empty Cur pushes nothing, so calling Flush twice is harmless.
        if (Cur.empty()) return;
        char Letter = 'V';
        switch (Mode) {
        case TMode::Number: Letter = 'N'; break;
        case TMode::Compare: Letter = 'C'; break;
        case TMode::Text: Letter = 'T'; break;
        case TMode::Name: Letter = Letter_Of_Name(); break;
        case TMode::Outside: break;
        }
        Push(Cur, Letter);
        Cur.clear();
    }

    // Closes the open token first, so a change of mode always ends one: "A<" gives A, then "<".
    void Start(TMode New_Mode, char C)
    {
        Flush();
        Mode = New_Mode;
        Cur.assign(1, C);
    }
};

}  // namespace

// Scans Text; false on a character that no token may hold outside a text.
bool Scan_Tokens(TForm1& F, const std::string& Text, TToken_Ends* Ends)
{
    TScanner S{F, std::string(), TMode::Outside, Ends, {}, 0};
    // True just after an 'E' inside a number, so the next '+' or '-' joins the literal: "1E-5" is
    // one token, "1-5" is three.
    bool Exponent = false;
    // Blanks are skipped here, so "2 * -3" still sees '*' before the '-'.
    char Prev = 0;  // last character that was not a blank
    const size_t L = Text.size();
    for (size_t I = 0; I < L; ++I) {
        const char C = Text[I];
        if (C == ' ') {
            if (S.Mode == TMode::Text) {
                S.Cur += C;
            } else {
                S.Flush();
                S.Mode = TMode::Outside;
            }
            continue;
        }
        if (Is_Operator(C)) {
            if (S.Mode == TMode::Text) {
                S.Cur += C;
            } else if (C == '-' && (S.Mode == TMode::Outside || S.Mode == TMode::Compare) &&
                       (I == 0 || Is_Minus_Context(Prev))) {
                S.Start(TMode::Number, C);  // a sign: only literals carry one
                Exponent = false;
            } else if (S.Mode == TMode::Number && (C == '+' || C == '-') && Exponent) {
                S.Cur += C;
                Exponent = false;
            } else {
                S.Flush();
                // Each operator is its own token, typed by its own character, which is how a '('
                // is later found in Type_String.
                S.Push(std::string(1, C), C);
                S.Mode = TMode::Outside;
            }
        } else if (Is_Letter(C)) {
            if (S.Mode == TMode::Text || S.Mode == TMode::Name) {
                S.Cur += C;
            } else if (S.Mode == TMode::Number && C == 'E' && I + 1 < L &&
                       (Is_Digit(Text[I + 1]) || Text[I + 1] == '+' || Text[I + 1] == '-')) {
                S.Cur += C;
                Exponent = true;
            } else {
                S.Start(TMode::Name, C);
            }
        } else if (Is_Digit(C)) {
            if (S.Mode == TMode::Text || S.Mode == TMode::Name) {
                S.Cur += C;
            } else if (S.Mode == TMode::Number) {
                S.Cur += C;
                Exponent = false;
            } else {
                S.Start(TMode::Number, C);
                Exponent = false;
            }
        } else if (C == '"') {
            // The closing quote stays in the token; both quotes come off in Strip_Quotes. A text
            // never closed runs to the end of Text.
            if (S.Mode == TMode::Text) {
                S.Cur += C;
                S.Flush();
                S.Mode = TMode::Outside;
            } else {
                S.Start(TMode::Text, C);
            }
        } else if (Is_Compare(C)) {
            // Adjacent comparison characters form one token, such as "<=" or "<>".
            if (S.Mode == TMode::Text || S.Mode == TMode::Compare) S.Cur += C;
            else S.Start(TMode::Compare, C);
        } else if (S.Mode == TMode::Text) {
            S.Cur += C;
        } else {
            // Tokens pushed before the bad character stay in Token_List and Type_String.
            return false;
        }
        Prev = C;
    }
    // The token still open at the end is pushed, an unclosed text included.
    if (!S.Cur.empty() && S.Cur != " ") S.Flush();
    return true;
}

namespace {

void Strip_Quotes(TForm1& F)
{
    for (size_t I = 0; I < F.Token_List.size(); ++I) {
        std::string& T = F.Token_List[I];
        // A lone '"' is shorter than two characters and is kept as it is.
        if (F.Type_String[I] == 'T' && T.size() >= 2 && T.front() == '"' && T.back() == '"')
            T = T.substr(1, T.size() - 2);
    }
}

}  // namespace

void Set_Expression_Error(TForm1& F, const char* English, const char* French)
{
    // Error_Language 2 selects the French text and any other value the English; callers test
    // Expression_Error.
    F.Expression_Error_Text = F.Error_Language == 2 ? French : English;
    F.Expression_Error = true;
}

void Tokenize_Expression(TForm1& F, const std::string& Text)
{
    // After a bad character no substitution runs, and the partly scanned tokens remain.
    if (!Scan_Tokens(F, Text)) {
        Set_Expression_Error(F, "Sequence error, bad character",
                             "Erreur dans la s\xE9quence, mauvais caract\xE8re");
        return;
    }
    // Addresses go first: Substitute_Variables would turn the name inside ADR( ) into its value,
    // and Variable_Address could no longer find it.
    Substitute_Addresses(F);
    Substitute_Variables(F);
    Strip_Quotes(F);
    // Runs last, so numbers taken from variables are localised as well.
    for (size_t I = 0; I < F.Token_List.size(); ++I)
        if (F.Type_String[I] == 'N') Localize_Number(F, F.Token_List[I]);
}

bool Variable_Address(TForm1& F, const std::string& Name, std::string& Address_Text)
{
    int32_t Index = Find_Variable(F, Name);
    // Index 0 means not found, so entry 0 never names a variable.
    if (Index == 0) return false;
    Tableau_Variables& V = F.Variables.Entries[static_cast<size_t>(Index)];
    const void* Address = nullptr;
    switch (V.Kind) {
    case Kind_Integer: Address = &V.Integer_Value; break;
    case Kind_String: Address = &V.String_Value; break;
    case Kind_Real: Address = &V.Real_Value; break;
    default:
        // For an array the address is that of its first element, chosen by element type: 0
        // integer, 1 string, otherwise real.
        switch (Element_Type_Of_Kind(V.Kind)) {
        case 0: Address = V.Int_Elements.data(); break;
        case 1: Address = V.Str_Elements.data(); break;
        default: Address = V.Real_Elements.data(); break;
        }
    }
    Address_Text = std::to_string(reinterpret_cast<uintptr_t>(Address));
    return true;
}

void Substitute_Addresses(TForm1& F)
{
    // Stops two short of the end, since it needs the name, '(' and an argument token. In ADR(X)
    // the X becomes the decimal text of an address, typed 'N'; an unknown name is left unchanged.
    for (size_t J = 0; J + 2 < F.Type_String.size(); ++J) {
        if (F.Type_String[J] != 'F' || F.Type_String[J + 1] != '(') continue;
        if (Upper_Case(F.Token_List[J]) != "ADR") continue;
        std::string Address;
        if (!Variable_Address(F, F.Token_List[J + 2], Address)) continue;
        F.Token_List[J + 2] = Address;
        F.Type_String[J + 2] = 'N';
    }
}

void Substitute_Variables(TForm1& F)
{
    for (size_t I = 0; I < F.Token_List.size(); ++I) {
        if (F.Type_String[I] != 'V') continue;
        const std::string& Name = F.Token_List[I];
        switch (Variable_Kind(F, Name)) {
        case Kind_Integer:
            F.Token_List[I] = std::to_string(Get_Integer_Value(F, Name));
            F.Type_String[I] = 'N';
            break;
        case Kind_String:
            F.Token_List[I] = Get_String_Value(F, Name);
            F.Type_String[I] = 'T';
            break;
        case Kind_Real:
            F.Token_List[I] = Format_Number(F, Get_Real_Value(F, Name));
            F.Type_String[I] = 'N';
            break;
        default:
            // These tokens keep type 'V'.
            break;  // arrays, AND, OR, NOT and undeclared names stay
        }
    }
}
