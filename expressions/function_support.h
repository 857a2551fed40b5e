// What the files of the function library share: argument readers, result writers and the
// failure messages common to many functions. Internal to expressions/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "expressions/expressions.h"
#include "objects/objects.h"

struct TForm1;

using TArgs = std::vector<std::string>;

// A numeric argument read with the number reader and rounded to double precision. An
// unreadable token (INF, NAN) throws EConversion_Error, as every unguarded operand does.
double Number_Arg(const TForm1& F, const std::string& Arg);
// Writes Value in the number format; integers come out as plain decimals.
void Put_Number(const TForm1& F, std::string& Result, double Value);
void Put_Integer(std::string& Result, int64_t Value);
// A number argument of a direct form, rounded to double precision as Number_Arg rounds it.
inline double Direct_Number(const TDirect_Value& V)
{
    return static_cast<double>(V.Number);
}

// The direct form of a function with a number form (TNumber_Handler), through it.
template <TNumber_Handler Number>
bool Direct_Through_Number(const TForm1& F, const TDirect_Value* A, long double& N, std::string&)
{
    double Result;
    if (!Number(F, Direct_Number(A[0]), Result)) return false;
    N = Result;
    return true;
}

// The handler of a function whose arguments are all texts, through its direct form: a
// number result is written in the number format (integers as plain decimals), and a refusal
// is an "Error in function".
template <TDirect_Handler Direct, char Result> bool Through_Direct(TForm1& F, const TArgs& A, std::string& R);

// Each sets the message in both languages, raises Expression_Error and returns false, so a
// handler can end with "return Fail_...(F);".
bool Fail_In_Function(TForm1& F);       // "Error in function"
bool Fail_Negative(TForm1& F);          // "Function call with negative value"
bool Fail_Not_Positive(TForm1& F);      // "Function call with negative or zero value"
bool Fail_Above_255(TForm1& F);         // "Function call with value greater than 255"
bool Fail_Invalid_Character(TForm1& F); // "Function call with invalid character"

// The common checks of object queries (query_functions.cpp). Each failure sets its message,
// raises Expression_Error and returns false.
bool Fail_Object_Kind(TForm1& F);  // "Not successful function for this kind of OBJECT"
// Range ("OBJECT number out of range", before rounding), then existence ("OBJECT does not
// exist (not created)"): true with the rounded number of an existing object.
bool Check_Object_Number(TForm1& F, const std::string& Arg, int32_t& N);
// Those two, then the kind: true with the number of an object of a Served kind (the main
// window only when Served holds Kind_Form0).
bool Check_Served_Object(TForm1& F, const std::string& Arg, TKind_Set Served, int32_t& N);
// The item and text queries (item_queries.cpp): COUNT, ITEM_INDEX, ITEM_INDEX$, ITEM_READ$,
// SELECT_READ$, the CARET_ positions, FIND and REPLACE.
const std::vector<TFunction_Entry>& Item_Query_Functions();

template <TDirect_Handler Direct, char Result> bool Through_Direct(TForm1& F, const TArgs& A, std::string& R)
{
    TDirect_Value V[3];
    for (size_t K = 0; K < A.size() && K < 3; ++K) V[K].Text = &A[K];
    long double N = 0;
    if (!Direct(F, V, N, R)) return Fail_In_Function(F);
    if (Result == 'N') R = Format_Number(F, N);
    return true;
}
