// What the files of the function library share: argument readers, result writers and the
// failure messages common to many functions. Internal to expressions/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "expressions/expressions.h"

struct TForm1;

using TArgs = std::vector<std::string>;

// A numeric argument read with the number reader and rounded to double precision. An
// unreadable token (INF, NAN) throws EConversion_Error, as every unguarded operand does.
double Number_Arg(const TForm1& F, const std::string& Arg);
// Writes Value in the number format; integers come out as plain decimals.
void Put_Number(const TForm1& F, std::string& Result, double Value);
void Put_Integer(std::string& Result, int64_t Value);

// Each sets the message in both languages, raises Expression_Error and returns false, so a
// handler can end with "return Fail_...(F);".
bool Fail_In_Function(TForm1& F);       // "Error in function"
bool Fail_Negative(TForm1& F);          // "Function call with negative value"
bool Fail_Not_Positive(TForm1& F);      // "Function call with negative or zero value"
bool Fail_Above_255(TForm1& F);         // "Function call with value greater than 255"
bool Fail_Invalid_Character(TForm1& F); // "Function call with invalid character"
