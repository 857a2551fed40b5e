// Statement cutting as first written: each cut upper-cases and searches the whole rest of the
// line and copies it. Quadratic in the statements of a line, but plain; the preparation is
// checked against it on random lines.
#pragma once

#include <string>
#include <vector>

#include "prepare/prepare.h"

namespace reference {

inline std::string Upper(std::string S)
{
    for (char& C : S)
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    return S;
}

inline std::string Trim(const std::string& S)
{
    size_t B = 0, E = S.size();
    while (B < E && static_cast<unsigned char>(S[B]) <= ' ') ++B;
    while (E > B && static_cast<unsigned char>(S[E - 1]) <= ' ') --E;
    return S.substr(B, E - B);
}

inline void Rewrite_If(std::string& Text, size_t T)
{
    Text.replace(T, 4, ":   ");
    Text += ":END_IF";
}

// Cuts Text at its first statement colon; Pending and Remainder say whether and what is left.
// False for an unclosed string met on the way to a colon.
inline bool Split(std::string& Text, bool& Pending, std::string& Remainder)
{
    Pending = false;
    if (Text.empty()) return true;
    std::string U = Upper(Text);
    size_t L = U.size();
    size_t First_Colon = Text.find(':');
    if (First_Colon != std::string::npos) {
        if (First_Colon == L - 1) return true;
        bool Inside = false;
        for (size_t I = 1; I <= L; ++I) {
            char& C = U[I - 1];
            if (C == '"') {
                Inside = !Inside;
            } else if (Inside) {
                C = ' ';
            } else if (C == ':') {
                size_t R = Find_Word(U, "REM ");
                if (R != std::string::npos && R + 1 < I) return true;
                size_t T = U.find(" THEN ");
                size_t Cut = I;
                if (T != std::string::npos && T + 1 < I) {
                    Rewrite_If(Text, T + 1);
                    Cut = T + 2;
                }
                Pending = true;
                Remainder = Text.substr(Cut);
                Text = Text.substr(0, Cut - 1);
                return true;
            }
        }
        if (Inside) return false;
    }
    std::string M = Upper(Text);
    bool Inside = false;
    for (char& C : M) {
        if (C == '"') Inside = !Inside;
        if (Inside) C = ' ';
    }
    size_t T = M.find(" THEN ");
    if (T != std::string::npos) {
        size_t Pos = T + 1;
        Rewrite_If(Text, Pos);
        Pending = true;
        Remainder = Text.substr(Pos + 1);
        Text = Text.substr(0, Pos - 1);
    }
    return true;
}

// The statements of Lines as "NUMBER:TEXT"; an unclosed string ends the list with
// "unclosed NUMBER:TEXT".
inline std::vector<std::string> Prepare(const std::vector<std::string>& Lines)
{
    std::vector<std::string> Out;
    for (size_t N = 0; N < Lines.size(); ++N) {
        std::string Text = Lines[N];
        for (;;) {
            if (Text.empty()) break;
            Text = Trim(Text);
            std::string Before = Text, Remainder;
            bool Pending;
            if (!Split(Text, Pending, Remainder)) {
                Out.push_back("unclosed " + std::to_string(N + 1) + ":" + Before);
                return Out;
            }
            if (Pending) Text = Trim(Text);
            if (!Text.empty()) Out.push_back(std::to_string(N + 1) + ":" + Text);
            if (!Pending) break;
            Text = Remainder;
        }
    }
    return Out;
}

}  // namespace reference
