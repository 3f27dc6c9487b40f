/*
 * Pins how numbers turn into text and text into numbers. One half checks printing, with separate
 * overloads for whole numbers, singles and doubles and with pictures that lay values into #
 * fields. The other half checks reading, where NumericValue takes what it can from loose text and
 * WholeValue goes on to round it. Most tests are tables of input and exact expected text, so
 * blanks in the literals are part of the result.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace numora {
namespace {

// The first place holds a blank or the minus sign, so 7 and -3 both take two characters.
// NumberItem adds one blank behind that. The L suffixes pick the long overload beside the int one.
TEST(NumberText, WholeNumbersHaveTheSignPlace) {
  EXPECT_EQ(NumberText(7L), " 7");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(NumberText(999), " 999");
  EXPECT_EQ(NumberItem(49), " 49 ");
  EXPECT_EQ(NumberItem(-1L), "-1 ");
}

struct RealCase {
  float value;
  const char* text;
};

// The float fields in the table select the single-precision overload, which prints up to seven
// significant digits: 1234567 still fits, while 12345678 is rounded to 1.234568E+07. At the small
// end 1e-7 is written out and 1e-8 turns to an exponent. Negative zero prints without its sign.
TEST(NumberText, SinglesPrintAsBasicDoes) {
  const RealCase cases[] = {
      {2.5f, " 2.5"},          {0.25f, " .25"},          {-0.5f, "-.5"},
      {0.01f, " .01"},         {1.0f / 3, " .3333333"},  {2.0f / 3, " .6666667"},
      {1234567.0f, " 1234567"}, {12345678.0f, " 1.234568E+07"}, {1e7f, " 1E+07"},
      {1e-7f, " .0000001"},    {1e-8f, " 1E-08"},       {1.5e-8f, " 1.5E-08"},
      {-0.0f, " 0"},           {100.0f, " 100"},         {3e38f, " 3E+38"},
      {-123.456f, "-123.456"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  EXPECT_EQ(NumberItem(2.5f), " 2.5 ");
}

// Doubles mark their exponent with D where singles use E, and 0.1 must come out as .1 without
// binary residue in the last digits.
TEST(NumberText, DoublesKeepSixteenDigits) {
  EXPECT_EQ(NumberText(13983816.0), " 13983816");
  EXPECT_EQ(NumberText(1.0 / 3), " .3333333333333333");
  EXPECT_EQ(NumberText(0.1), " .1");
  EXPECT_EQ(NumberText(1e20), " 1D+20");
  EXPECT_EQ(NumberText(-2.5), "-2.5");
}

struct ValueCase {
  const char* text;
  double value;
};

// Blanks are skipped even inside a number, so "1 2" reads as 12, and reading stops at the first
// character that cannot continue it, so "12-25" gives 12. An exponent without digits is ignored, a
// huge one is held at the largest double, and text with no number at its start gives 0.
TEST(NumericValue, FollowsTheReadingRules) {
  const ValueCase cases[] = {
      {"", 0},         {"   ", 0},        {".", 0},          {"1.", 1},
      {" 7", 7},       {" 5  ", 5},       {"49", 49},        {"A", 0},
      {"A1", 0},       {"12AB", 12},      {"-3", -3},        {"+4", 4},
      {" - 3", -3},    {"1 2", 12},       {"1 . 5", 1.5},    {".5", 0.5},
      {"-.5", -0.5},   {"1.2.3", 1.2},    {"1E3", 1000},     {"2D2", 200},
      {"1e-2", 0.01},  {"1E", 1},         {"1E+", 1},        {"3-4", 3},
      {"--1", 0},      {"-", 0},          {"\t8", 8},        {"1/2/91", 1},
      {"12-25", 12},   {" 99\0" "9", 99}, {"1E99999", std::numeric_limits<double>::max()},
      {"1E-99999", 0}, {"-1E99999", -std::numeric_limits<double>::max()},
  };
  for (const ValueCase& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(NumericValue(std::string_view("\0\0\0\0", 4)), 0);
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NaN becomes 0 and values beyond long
// stop at its limits, since a plain cast would be undefined there. WholeValue rounds the same way,
// hence 6.5 to 6.
TEST(RoundHalfEven, HalvesGoToEven) {
  const std::vector<std::pair<double, long>> cases = {
      {2.5, 2},   {3.5, 4},    {-2.5, -2}, {-3.5, -4}, {0.5, 0},  {1.5, 2},
      {2.4, 2},   {2.6, 3},    {-2.6, -3}, {0, 0},     {12.25, 12}, {998.5, 998},
      {std::nan(""), 0},
      {1e300, std::numeric_limits<long>::max()},
      {-1e300, std::numeric_limits<long>::min()},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
  EXPECT_EQ(WholeValue(" 5  "), 5);
  EXPECT_EQ(WholeValue("6.5"), 6);
}

TEST(TrimBlanks, RemovesBlanksOnlyAtTheEnds) {
  EXPECT_EQ(TrimBlanks("  AB C  "), "AB C");
  EXPECT_EQ(TrimBlanks("    "), "");
  EXPECT_EQ(TrimBlanks(""), "");
  // The explicit length keeps the NUL in the view. A NUL is not a blank, so it stays at the front
  // while the blank at the end goes.
  EXPECT_EQ(TrimBlanks(std::string_view("\0A ", 3)), std::string_view("\0A", 2));
}

struct PictureCase {
  const char* picture;
  double value;
  const char* text;
};

// The minus sign uses up a # place, so -10 overflows "##.##" and is printed whole behind a %.
// Rounding can cause the overflow too: 999.999 becomes %1000.00. Halves move away from zero here,
// unlike RoundHalfEven, so 2.5 gives 3. 1.005 gives 1.01 although its stored double lies just
// below the half. "#.##" drops the leading zero of -0.5 to make room for the sign.
TEST(FormatPicture, SingleFields) {
  const PictureCase cases[] = {
      {"###.##", 3.14159, "  3.14"},        {"###.##", 0.5, "  0.50"},
      {"###.##", -1.5, " -1.50"},           {"###.##", 123.456, "123.46"},
      {"###.##", 1234.5, "%1234.50"},       {"###.##", 999.999, "%1000.00"},
      {"###.##", 1.005, "  1.01"},          {"###.##", 0, "  0.00"},
      {"##.##", -9.99, "-9.99"},            {"##.##", -10, "%-10.00"},
      {"##.##", -9.996, "%-10.00"},         {"#.##", -0.5, "-.50"},
      {".##", 0.5, ".50"},                  {".##", 0.999, "%1.00"},
      {"###", 7, "  7"},                    {"###", 2.5, "  3"},
      {"###", -2.5, " -3"},                 {"###", 0, "  0"},
      {"###", 1000, "%1000"},               {"#", -5, "%-5"},
      {"###.###", 0.0776, "  0.078"},       {"###.###", -0.12245, " -0.122"},
      {"###.###", -12.5, "-12.500"},        {"###.###", -123.4, "%-123.400"},
      {"######.#    ", 75.25, "    75.3    "}, {"####.#", 9999.94, "9999.9"},
      {"####.#", 10000, "%10000.0"},        {"   #.##", 0.1224, "   0.12"},
      {" ##:   ", 5, "  5:   "},            {"##    ", 12, "12    "},
      {"printing    ####. ", 17, "printing      17. "},
      {"   ####. ", 998, "    998. "},       {" ##. ", 3, "  3. "},
      {" ## files found ", 12, " 12 files found "},
      {" Past Avgerage  ###.##", -0.333, " Past Avgerage   -0.33"},
      {"##", 0.4, " 0"},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(FormatPicture(c.picture, c.value), c.text) << '"' << c.picture << "\" " << c.value;
  }
}

TEST(FormatPicture, OverflowAndOddValuesNeverBreakTheText) {
  // The places behind the double's precision are expected as zeros, not as the digits of its exact
  // binary value.
  EXPECT_EQ(FormatPicture("##.##", 1e300), "%1" + std::string(300, '0') + ".00");
  EXPECT_EQ(FormatPicture("###", std::nan("")), "%NAN");
  EXPECT_EQ(FormatPicture("###", -INFINITY), "%-INF");
  EXPECT_EQ(FormatPicture("no fields", 5), "no fields");
  EXPECT_EQ(FormatPicture("", 5), "");
}

TEST(FormatPicture, EachFieldTakesTheNextValue) {
  EXPECT_EQ(FormatPicture(" ###            #    ##       ###.###", 3, 2, 10L, 0.078),
            "   3            2    10         0.078");
  EXPECT_EQ(FormatPicture(" ##     ## I", 1, 49), "  1     49 I");
  // Fewer values: the text ends before the first field without one.
  EXPECT_EQ(FormatPicture(" ##     ## I", std::span<const double>()), " ");
  const std::vector<double> three = {1, 2, 3};
  // A picture starts over while values remain, so one field and its comma serve all three numbers.
  // Literal text after the last filled field is still written, as the closing bracket below shows.
  EXPECT_EQ(FormatPicture("#,", three), "1,2,3,");
  EXPECT_EQ(FormatPicture("<##>", std::span<const double>(three).first(1)), "< 1>");
}

}  // namespace
}  // namespace numora
