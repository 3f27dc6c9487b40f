/*
 * Turns a published date text into a calendar date, or into a hint about its number order, and
 * writes dates in ISO form. Both readers go through DateTokens, which cuts off the time, splits
 * the rest into runs of digits and letters and drops a leading weekday. ParsePublishedDate then
 * lets FromTokens choose a form by the kind and length of the runs, while OrderHint judges by the
 * first two numbers. The runs are views into the caller's text, so they must not outlive it.
 */
#include "common/published_date.h"

#include <array>
#include <cctype>
#include <vector>

#include "platform/text_case.h"

namespace numora {

namespace {

struct DateToken {
  std::string_view text;
  bool digits = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

constexpr std::array<std::string_view, 12> kMonthNames = {
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
    "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};

// A name or its first three letters or more ("MAY", "SEP", "SEPT", "September").
template <std::size_t N>
int NameIndex(std::string_view word, const std::array<std::string_view, N>& names) {
  const std::string upper = UpperCase(word);
  // Three letters are the least that tell the names apart: "JU" would fit both June and July.
  if (upper.size() < 3) return -1;
  for (std::size_t i = 0; i < N; ++i) {
    // A word longer than the name cannot match, as substr stops at the name's end: "MAYO" is
    // compared with "MAY".
    if (names[i].substr(0, upper.size()) == upper) return static_cast<int>(i);
  }
  return -1;
}

// The text up to a time of day: "09/26/2020 12:00:00 AM" and "2024-05-25T00:00:00" keep only
// the date.
std::string_view WithoutTime(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return text;
  // In "2024-05-25T00:00:00" the first colon is at index 13 and the T before it at 10, so ten
  // characters stay. A colon with no blank or T before it leaves nothing, hence no date.
  const auto cut = text.find_last_of(" T", colon);
  return cut == std::string_view::npos ? std::string_view{} : text.substr(0, cut);
}

// Runs of digits and runs of letters; separators are blanks, '-', '/', '.' and ','. Anything
// else makes the text no date (empty result). `dots` tells whether a '.' separated them.
std::vector<DateToken> Tokens(std::string_view text, bool& dots) {
  std::vector<DateToken> tokens;
  dots = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c) || IsLetter(c)) {
      const bool digits = IsDigit(c);
      // A change between digit and letter ends a run without any separator, so "25May2024" gives
      // 25, May and 2024.
      std::size_t end = i;
      while (end < text.size() && (digits ? IsDigit(text[end]) : IsLetter(text[end]))) ++end;
      tokens.push_back({text.substr(i, end - i), digits});
      i = end;
    } else if (c == ' ' || c == '-' || c == '/' || c == '.' || c == ',') {
      dots = dots || c == '.';
      ++i;
    } else {
      return {};
    }
  }
  return tokens;
}

// Precondition: digits only, and few enough for an int; the callers check the length first.
int Value(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// A year of two or four digits.
std::optional<int> YearOf(std::string_view digits) {
  if (digits.size() == 4) return Value(digits);
  if (digits.size() == 2) return FullYear(Value(digits));
  return std::nullopt;
}

// A day of the calendar, in the years results files cover.
std::optional<DrawDate> Checked(int year, int month, int day) {
  const DrawDate date{year, month, day};
  if (year < 1900 || year > 2099 || !IsCalendarDate(date)) return std::nullopt;
  return date;
}

std::optional<DrawDate> FromTokens(const std::vector<DateToken>& tokens, bool dots,
                                       DateOrder order) {
  if (tokens.size() == 1 && tokens[0].digits && tokens[0].text.size() == 8) {
    const auto t = tokens[0].text;  // 20240525
    return Checked(Value(t.substr(0, 4)), Value(t.substr(4, 2)), Value(t.substr(6, 2)));
  }
  if (tokens.size() != 3) return std::nullopt;
  const auto& [a, b, c] = std::array<DateToken, 3>{tokens[0], tokens[1], tokens[2]};
  for (const auto& token : tokens) {
    // Keeps the Value calls below within an int, as a run of digits can have any length.
    if (token.digits && token.text.size() > 4) return std::nullopt;
  }
  if (a.digits && b.digits && c.digits) {
    // A year in front fixes the rest as month and day, whatever `order` says.
    if (a.text.size() == 4) return Checked(Value(a.text), Value(b.text), Value(c.text));
    if (a.text.size() > 2 || b.text.size() > 2) return std::nullopt;
    const auto year = YearOf(c.text);
    if (!year) return std::nullopt;
    const bool dayFirst = dots || order == DateOrder::kDayFirst;
    // With 25.05.2024 the dots make 25 the day even under kMonthFirst; 05/25/2024 under kDayFirst
    // asks for month 25 and yields no date.
    return dayFirst ? Checked(*year, Value(b.text), Value(a.text))
                    : Checked(*year, Value(a.text), Value(b.text));
  }
  if (a.digits && !b.digits && c.digits && a.text.size() <= 2) {  // 25-May-2024
    const auto year = YearOf(c.text);
    const int month = NameIndex(b.text, kMonthNames);
    if (!year || month < 0) return std::nullopt;
    return Checked(*year, month + 1, Value(a.text));
  }
  if (!a.digits && b.digits && c.digits && b.text.size() <= 2) {  // May 25, 2024
    const auto year = YearOf(c.text);
    const int month = NameIndex(a.text, kMonthNames);
    if (!year || month < 0) return std::nullopt;
    return Checked(*year, month + 1, Value(b.text));
  }
  return std::nullopt;
}

std::vector<DateToken> DateTokens(std::string_view text, bool& dots) {
  auto tokens = Tokens(WithoutTime(text), dots);
  if (!tokens.empty() && !tokens[0].digits && NameIndex(tokens[0].text, kWeekdayNames) >= 0) {
    // Leaves "Sat May 25, 2024" with the three runs FromTokens needs; no month shares its first
    // three letters with a weekday.
    tokens.erase(tokens.begin());
  }
  return tokens;
}

}  // namespace

std::optional<DrawDate> ParsePublishedDate(std::string_view text, DateOrder order) {
  bool dots = false;
  const auto tokens = DateTokens(text, dots);
  return FromTokens(tokens, dots, order);
}

DateOrderHint OrderHint(std::string_view text) {
  bool dots = false;
  const auto tokens = DateTokens(text, dots);
  if (dots || tokens.size() != 3) return DateOrderHint::kNone;
  for (const auto& token : tokens) {
    if (!token.digits) return DateOrderHint::kNone;
  }
  if (tokens[0].text.size() > 2 || tokens[1].text.size() > 2) return DateOrderHint::kNone;
  const int first = Value(tokens[0].text);
  const int second = Value(tokens[1].text);
  // "25/05/2024" gives kDayFirst and "05/25/2024" kMonthFirst; with both numbers above 12 neither
  // test holds and the result is kNone.
  if (first > 12 && second <= 12) return DateOrderHint::kDayFirst;
  if (second > 12 && first <= 12) return DateOrderHint::kMonthFirst;
  // The same number twice reads alike either way.
  if (first <= 12 && second <= 12 && first != second) return DateOrderHint::kEither;
  return DateOrderHint::kNone;
}

std::string IsoDateText(const DrawDate& date) {
  std::string text = std::to_string(date.year) + "-";
  // Month 5 gives '0' and then '5'; the two-digit form holds for values from 0 to 99.
  text += static_cast<char>('0' + date.month / 10);
  text += static_cast<char>('0' + date.month % 10);
  text += '-';
  text += static_cast<char>('0' + date.day / 10);
  text += static_cast<char>('0' + date.day % 10);
  return text;
}

}  // namespace numora
