#pragma once
// Numbers and texts as the programs use them: BASIC's number text, numeric value and
// PRINT USING pictures.
#include <string>
#include <string_view>

namespace numora {

// A whole number as text: a blank in the sign place when it is zero or more (" 7", "-3").
std::string NumberText(long value);
// A single-precision value as text, as the programs print a computed value (" 2.5", " .25").
std::string NumberText(float value);
// The number text followed by one blank, as a number is printed as an item of a line.
std::string NumberItem(long value);
std::string NumberItem(float value);

// The numeric value of a text: leading blanks skipped, reading stops at the first character
// that cannot continue a number; "." reads 0, "1." reads 1, a text starting with a letter 0.
double NumericValue(std::string_view text);

// Rounds to a whole number, halves to even (2.5 -> 2, 3.5 -> 4).
long RoundHalfEven(double value);

// A value formatted by a picture such as "###.##" or "######.#    ": the digit places before
// and after the point, right-aligned, rounded to the decimals shown, other characters copied.
// A value that needs more places is printed in full with "%" in front.
std::string FormatPicture(std::string_view picture, double value);

}  // namespace numora
