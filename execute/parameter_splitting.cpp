// Cutting parameter texts: the Separe_Expression family for statement preludes and the list
// cutters of READ, DIM and PRINT. Their quote and parenthesis rules differ on purpose.
#include "execute/execute.h"

#include <cstdint>
#include <cstring>

#include "state/form1.h"

namespace {

bool Is_Trim_Character(unsigned char C) { return C <= ' '; }

// 0-based position of the first comma at parenthesis depth 0 (quotes not considered).
size_t First_Cutting_Comma(const std::string& Text)
{
    int Depth = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        char C = Text[I];
        if (C == '(') ++Depth;
        else if (C == ')') --Depth;
        else if (C == ',' && Depth == 0) return I;
    }
    return std::string::npos;
}

}  // namespace

std::string Trim(const std::string& Text)
{
    size_t B = 0, E = Text.size();
    while (B < E && Is_Trim_Character(static_cast<unsigned char>(Text[B]))) ++B;
    while (E > B && Is_Trim_Character(static_cast<unsigned char>(Text[E - 1]))) --E;
    return Text.substr(B, E - B);
}

std::string Trim_Left(const std::string& Text)
{
    size_t B = 0;
    while (B < Text.size() && Is_Trim_Character(static_cast<unsigned char>(Text[B]))) ++B;
    return Text.substr(B);
}

// Only a to z change: the other letters of the 8-bit character set stay as they are.
// Eight characters at a time: in each byte below 0x80, adding 0x1F sets the top bit from
// 'a' on and adding 0x05 from '{' on; the bytes between lose 0x20.
std::string Upper_Case(const std::string& Text)
{
    std::string U = Text;
    char* C = U.data();
    const size_t Size = U.size();
    constexpr uint64_t Ones = 0x0101010101010101ull, Tops = 0x8080808080808080ull;
    size_t I = 0;
    for (; I + 8 <= Size; I += 8) {
        uint64_t W;
        std::memcpy(&W, C + I, 8);
        const uint64_t Low = W & ~Tops;
        const uint64_t Lower = (Low + 0x1F * Ones) & ~(Low + 0x05 * Ones) & ~W & Tops;
        W ^= Lower >> 2;
        std::memcpy(C + I, &W, 8);
    }
    for (; I < Size; ++I)
        if (C[I] >= 'a' && C[I] <= 'z') C[I] = static_cast<char>(C[I] - 'a' + 'A');
    return U;
}

std::string Extract_Right_From(const std::string& Text, size_t P)
{
    if (P < 1 || P > Text.size()) return std::string();
    return Text.substr(P - 1);
}

void Separe_Expression(TForm1& F, const std::string& Text, int N)
{
    // The first parameter is cut here, the rest recursively; the last field keeps the whole
    // remainder, so surplus parameters are only caught when that field is evaluated.
    size_t Cut = First_Cutting_Comma(Text);
    if (Cut == std::string::npos) {
        F.Param_Error = true;
        return;
    }
    std::string First = Text.substr(0, Cut);
    std::string Rest = Text.substr(Cut + 1);
    if (N == 2) {
        F.P[1] = First;
        F.P[2] = Rest;
        return;
    }
    Separe_Expression(F, Rest, N - 1);
    if (F.Param_Error) return;
    for (int I = N; I >= 2; --I) F.P[I] = F.P[I - 1];
    F.P[1] = First;
}

size_t Position_Virgule_Entre_Parametres(const std::string& Text)
{
    int Depth = 0;
    bool Outside = true;
    for (size_t I = 0; I < Text.size(); ++I) {
        char C = Text[I];
        if (C == ',' && Depth == 0 && Outside) return I + 1;
        if (C == '(') ++Depth;
        else if (C == ')') --Depth;  // parentheses count even inside quotes
        else if (C == '"') Outside = !Outside;
    }
    return 0;
}

size_t Read_Item_End(const std::string& Text, size_t Start)
{
    bool Inside = false;
    for (size_t I = Start; I < Text.size(); ++I) {
        if (Text[I] == '"') Inside = !Inside;
        else if (Text[I] == ',' && !Inside) return I;
    }
    return Text.size();
}

std::string Extrait_Gauche_READ(const std::string& Text) { return Text.substr(0, Read_Item_End(Text, 0)); }

bool Next_List_Item(const std::string& List, size_t& Position, std::string& Item, bool Parentheses)
{
    if (Position == std::string::npos) return false;
    size_t B = Position, E = List.size();
    while (B < E && Is_Trim_Character(static_cast<unsigned char>(List[B]))) ++B;
    while (E > B && Is_Trim_Character(static_cast<unsigned char>(List[E - 1]))) --E;
    bool In_Parentheses = false;  // a flag, not a depth: A(B(1),2) cuts wrongly by design
    for (size_t I = B; I < E; ++I) {
        char C = List[I];
        if (Parentheses && C == '(') In_Parentheses = true;
        else if (Parentheses && C == ')') In_Parentheses = false;
        else if (C == ',' && !In_Parentheses) {
            Item = Trim(List.substr(B, I - B));
            // Nothing but blanks after the comma: the list is over.
            Position = I + 1;
            while (Position < E && Is_Trim_Character(static_cast<unsigned char>(List[Position]))) ++Position;
            if (Position >= E) Position = std::string::npos;
            return true;
        }
    }
    Item = List.substr(B, E - B);
    Position = std::string::npos;
    return true;
}

bool Next_Dim_Item(const std::string& List, size_t& Position, std::string& Item)
{
    return Next_List_Item(List, Position, Item, true);
}

bool Extrait_Gauche_DIM(std::string& List, std::string& Item)
{
    size_t Position = List.empty() ? std::string::npos : 0;
    if (!Next_Dim_Item(List, Position, Item)) return false;
    List = Position == std::string::npos ? std::string() : Trim(List.substr(Position));
    return true;
}

int Extrait_Gauche_PRINT(std::string& List, std::string& Item)
{
    int Depth = 0;
    bool Inside = false;
    for (size_t I = 0; I < List.size(); ++I) {
        char C = List[I];
        if (C == '"') {
            Inside = !Inside;
        } else if (!Inside) {
            if (C == '(') ++Depth;
            else if (C == ')') --Depth;
            else if (Depth == 0 && (C == ',' || C == ';')) {
                Item = List.substr(0, I);
                List = List.substr(I + 1);
                return C == ',' ? 1 : 2;
            }
        }
    }
    Item = List;
    return 0;
}
