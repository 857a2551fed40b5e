// The numeric functions of texts (searches, length, codes, number reading, names of the
// program), and the gathering of every numeric part of the library.
#include <algorithm>

#include "expressions/function_support.h"
#include "state/form1.h"
#include "prepare/prepare.h"
#include "values/values.h"

namespace {

// 1-based position of the first T in S at or after the 0-based From; 0 when none. An empty T
// occurs nowhere.
int64_t Position_Of(const std::string& S, const std::string& T, size_t From)
{
    if (T.empty() || From >= S.size()) return 0;
    size_t P = S.find(T, From);
    return P == std::string::npos ? 0 : static_cast<int64_t>(P) + 1;
}

// INSTR_RIGHT counts from the right: the position of the reversed T in the reversed S.
int64_t Position_From_Right(const std::string& S, const std::string& T)
{
    std::string Reversed_S(S.rbegin(), S.rend()), Reversed_T(T.rbegin(), T.rend());
    return Position_Of(Reversed_S, Reversed_T, 0);
}

// The start position is a strict integer: 2.5 is a conversion exception.
bool Instr_Pos(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t P = Read_Strict_Integer(A[2]);
    if (P <= 0) return Fail_Not_Positive(F);
    Put_Integer(R, Position_Of(A[0], A[1], static_cast<size_t>(P) - 1));
    return true;
}

bool Instr_Direct(const TForm1&, const TDirect_Value* A, long double& N, std::string&)
{
    N = static_cast<long double>(Position_Of(*A[0].Text, *A[1].Text, 0));
    return true;
}
bool Instr_Right_Direct(const TForm1&, const TDirect_Value* A, long double& N, std::string&)
{
    N = static_cast<long double>(Position_From_Right(*A[0].Text, *A[1].Text));
    return true;
}
// The last occurrence, counted from the left: len(s) - q - len(t) + 2 from the right-hand
// position q, and 0 when there is none.
bool Instr_Last_Direct(const TForm1&, const TDirect_Value* A, long double& N, std::string&)
{
    int64_t Q = Position_From_Right(*A[0].Text, *A[1].Text);
    int64_t Length_S = static_cast<int64_t>(A[0].Text->size()),
            Length_T = static_cast<int64_t>(A[1].Text->size());
    N = static_cast<long double>(Q == 0 ? 0 : Length_S - Q - Length_T + 2);
    return true;
}
bool Instr_Pos_Direct(const TForm1&, const TDirect_Value* A, long double& N, std::string&)
{
    if (!A[2].Strict_Ok || A[2].Strict <= 0) return false;
    N = static_cast<long double>(Position_Of(*A[0].Text, *A[1].Text, static_cast<size_t>(A[2].Strict) - 1));
    return true;
}

bool Len(TForm1&, const TArgs& A, std::string& R)
{
    Put_Integer(R, static_cast<int64_t>(A[0].size()));
    return true;
}

bool Asc_Direct(const TForm1&, const TDirect_Value* A, long double& N, std::string&)
{
    const std::string& S = *A[0].Text;
    N = S.empty() ? 0 : static_cast<unsigned char>(S[0]);
    return true;
}

bool Val_Direct(const TForm1& F, const TDirect_Value* A, long double& N, std::string&)
{
    return Try_Read_Number(F, *A[0].Text, N);
}

bool Numeric_Direct(const TForm1& F, const TDirect_Value* A, long double& N, std::string&)
{
    long double Value;
    N = Try_Read_Number(F, *A[0].Text, Value) ? 1 : 0;
    return true;
}

// The text is read as "$" + text by the strict reader: a text that is not hexadecimal is a
// conversion exception, on purpose.
bool Hex(TForm1&, const TArgs& A, std::string& R)
{
    Put_Integer(R, Read_Strict_Integer("$" + A[0]));
    return true;
}

bool Label(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t Line;
    Put_Integer(R, Is_Label(F, A[0], Line) ? 1 : 0);
    return true;
}

bool Variable(TForm1& F, const TArgs& A, std::string& R)
{
    Put_Integer(R, Variable_Kind(F, A[0]) != Kind_None ? 1 : 0);
    return true;
}

} // namespace

const std::vector<TFunction_Entry>& Numeric_Functions()
{
    static const std::vector<TFunction_Entry> Rows = [] {
        std::vector<TFunction_Entry> All = {
            {'F', "INSTR", "TT", 'N', Through_Direct<Instr_Direct, 'N'>, Instr_Direct},
            {'F', "INSTR_LAST", "TT", 'N', Through_Direct<Instr_Last_Direct, 'N'>, Instr_Last_Direct},
            {'F', "INSTR_RIGHT", "TT", 'N', Through_Direct<Instr_Right_Direct, 'N'>, Instr_Right_Direct},
            {'F', "INSTR_POS", "TTN", 'N', Instr_Pos, Instr_Pos_Direct},
            {'W', "LEN", "T", 'N', Len},
            {'W', "ASC", "T", 'N', Through_Direct<Asc_Direct, 'N'>, Asc_Direct},
            {'W', "VAL", "T", 'N', Through_Direct<Val_Direct, 'N'>, Val_Direct},
            {'W', "NUMERIC", "T", 'N', Through_Direct<Numeric_Direct, 'N'>, Numeric_Direct},
            {'W', "HEX", "T", 'N', Hex},
            {'W', "LABEL", "T", 'N', Label},
            {'W', "VARIABLE", "T", 'N', Variable},
        };
        for (const std::vector<TFunction_Entry>* Part : {&Math_Functions(), &Query_Functions()})
            All.insert(All.end(), Part->begin(), Part->end());
        return All;
    }();
    return Rows;
}
