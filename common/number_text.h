#pragma once
// Numbers and texts as the programs use them: BASIC's number text, numeric value and
// PRINT USING pictures.
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace numora {

// A whole number as text: a blank in the sign place when it is zero or more (" 7", "-3").
std::string NumberText(long value);
std::string NumberText(int value);
// A single-precision value as text, as the programs print a computed value (" 2.5", " .25"):
// at most 7 significant digits, no leading zero, exponent form ("1E+07", "1E-08") when the
// plain form would need more than 7 digits.
std::string NumberText(float value);
// A double-precision value as text: the same rules with 16 digits and a "D" exponent.
std::string NumberText(double value);
// The number text followed by one blank, as a number is printed as an item of a line.
std::string NumberItem(long value);
std::string NumberItem(int value);
std::string NumberItem(float value);
std::string NumberItem(double value);

// The numeric value of a text: blanks are ignored wherever they stand, reading stops at the
// first character that cannot continue a number; "." reads 0, "1." reads 1, a text starting
// with a letter 0. A sign, a point and an exponent ("E" or "D") are understood.
double NumericValue(std::string_view text);

// Rounds to a whole number, halves to even (2.5 -> 2, 3.5 -> 4). Values beyond the range of
// long are held at its ends; not-a-number gives 0.
long RoundHalfEven(double value);

// The numeric value of a text rounded to a whole number, as number fields are read.
long WholeValue(std::string_view text);

// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// A value formatted by a picture such as "###.##" or "######.#    ": the digit places before
// and after the point, right-aligned, rounded to the decimals shown (halves away from zero),
// other characters copied. A minus sign takes one digit place; a zero before the point is
// shown only when there is a place for it. A value that needs more places is printed in full
// with "%" in front.
std::string FormatPicture(std::string_view picture, double value);
// Several values through one picture: each number field takes the next value; when the values
// outlast the fields the picture starts again, when the fields outlast the values the text
// ends before the first field without one.
std::string FormatPicture(std::string_view picture, std::span<const double> values);

template <typename... Values>
  requires(sizeof...(Values) > 1 && (std::is_arithmetic_v<Values> && ...))
std::string FormatPicture(std::string_view picture, Values... values) {
  const double list[] = {static_cast<double>(values)...};
  return FormatPicture(picture, std::span<const double>(list));
}

}  // namespace numora
