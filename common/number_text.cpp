// Number texts, numeric values and pictures as BASIC's STR$, VAL, CINT and PRINT USING give them.
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace numora {
namespace {

// The significant digits and the decimal exponent of a positive finite value, rounded to
// `digits` significant digits: value = 0.d1d2d3... x 10^(exponent + 1).
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The magnitude must be finite, or no digits are found. 1.005 at 15 digits prints as
// 1.00500000000000e+00, giving digits "100500000000000" and exponent 0; the loop skips the point.
Decimal ToDecimal(double magnitude, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
  Decimal result;
  const char* p = buffer;
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') result.digits += *p;
  }
  if (*p == 'e') result.exponent = std::atoi(p + 1);
  return result;
}

// The sign is always written and the exponent has at least two digits: 5 gives "+05", -12 gives
// "-12", 100 gives "+100".
std::string ExponentText(int exponent) {
  std::string text = exponent < 0 ? "-" : "+";
  const std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 2) text += '0';
  return text + digits;
}

// STR$ of a real value: `digits` significant digits, the plain form while it needs no more
// than that many digits, otherwise the exponent form with `letter`.
std::string RealText(double value, int digits, char letter) {
  // This also catches negative zero, which so gets no minus.
  if (value == 0) return " 0";
  std::string text = value < 0 ? "-" : " ";
  if (!std::isfinite(value)) return text + (std::isnan(value) ? "NAN" : "INF");
  Decimal decimal = ToDecimal(std::fabs(value), digits);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  const int count = static_cast<int>(decimal.digits.size());
  const int e = decimal.exponent;
  // Counts the digits the plain form would print, zeros after the point included. At seven digits
  // 0.001 needs three and stays " .001", while 12345678 needs eight and becomes " 1.234568E+07".
  const int plainDigits = e >= 0 ? std::max(e + 1, count) : -e - 1 + count;
  if (plainDigits > digits) {
    text += decimal.digits[0];
    if (count > 1) text += "." + decimal.digits.substr(1);
    return text + letter + ExponentText(e);
  }
  // No zero stands before the point: 0.05 has exponent -2, so one zero and "5" give " .05".
  if (e < 0) return text + "." + std::string(-e - 1, '0') + decimal.digits;
  std::string whole = decimal.digits.substr(0, std::min(count, e + 1));
  // Puts back the zeros lost with the trailing ones: 1200 is held as "12" with exponent 3 and
  // needs two more.
  whole.append(e + 1 - whole.size(), '0');
  text += whole;
  if (count > e + 1) text += "." + decimal.digits.substr(e + 1);
  return text;
}

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads VAL's number grammar into a plain form from_chars understands, dropping blanks.
struct NumberScan {
  std::string_view text;
  std::size_t pos = 0;

  void SkipBlanks() {
    while (pos < text.size() && IsIgnoredBlank(text[pos])) ++pos;
  }
  // On a mismatch only the blanks are passed over, so the next test starts at the same character.
  bool Take(char c) {
    SkipBlanks();
    if (pos < text.size() && text[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  // Appends the digits (and with `allowPoint` one point) that follow; true when any digit.
  bool Digits(std::string& out, bool allowPoint) {
    bool any = false;
    // Blanks are skipped between digits too, so "1 2" reads 12. A second point ends the number:
    // "1.2.3" reads 1.2.
    for (SkipBlanks(); pos < text.size(); SkipBlanks()) {
      const char c = text[pos];
      if (IsDigit(c)) {
        any = true;
      } else if (c == '.' && allowPoint) {
        allowPoint = false;
      } else {
        break;
      }
      out += c;
      ++pos;
    }
    return any;
  }
};

// The digits of round(magnitude x 10^decimals), halves away from zero, taken from the value's
// decimal image of 15 significant digits so that 1.005 rounds to 1.01 as it reads.
std::string ScaledDigits(double magnitude, int decimals) {
  if (magnitude == 0) return "0";
  const Decimal decimal = ToDecimal(magnitude, 15);
  // For 1.005 with two decimals this is 3: "100" is kept and the next digit, 5, raises it to
  // "101".
  const int kept = decimal.exponent + 1 + decimals;  // digits before the rounding place
  if (kept < 0) return "0";
  // The first digit is itself the rounding place: with two decimals 0.005 gives "1" and 0.004
  // gives "0".
  if (kept == 0) return decimal.digits[0] >= '5' ? "1" : "0";
  const int available = static_cast<int>(decimal.digits.size());
  std::string digits = decimal.digits.substr(0, std::min(kept, available));
  digits.append(kept - digits.size(), '0');
  if (kept < available && decimal.digits[kept] >= '5') {
    int i = kept - 1;
    // The carry runs left through nines. 9.995 with two decimals keeps "999", which turns to "000"
    // and gains a leading 1: "1000", read as 10.00.
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i];
    }
  }
  return digits;
}

struct PictureField {
  int before = 0;  // digit places before the point
  int after = 0;   // decimals
  bool point = false;
};

std::string FormatField(const PictureField& field, double value) {
  // The sign is taken before rounding, so -0.001 in "##.##" prints "-0.00".
  const std::string sign = value < 0 ? "-" : "";
  if (!std::isfinite(value)) return "%" + sign + (std::isnan(value) ? "NAN" : "INF");
  std::string digits = ScaledDigits(std::fabs(value), field.after);
  // Leaves at least one digit before the decimals: 0.05 with two decimals arrives as "5" and
  // becomes "005", split into "0" and "05".
  if (static_cast<int>(digits.size()) <= field.after) {
    digits.insert(0, field.after + 1 - digits.size(), '0');
  }
  std::string whole = digits.substr(0, digits.size() - field.after);
  const std::string decimals = digits.substr(digits.size() - field.after);
  const std::string tail = field.point ? "." + decimals : "";
  // A minus uses up a digit place, so -12 does not fit "##" and prints "%-12".
  const int needed = static_cast<int>(sign.size() + whole.size());
  if (needed > field.before) {
    // Without a place for it, the zero before the point is left out rather than overflowing.
    if (whole == "0" && field.point && needed - 1 <= field.before) {
      // 0.5 in ".##" comes out as ".50".
      return std::string(field.before - (needed - 1), ' ') + sign + tail;
    }
    return "%" + sign + whole + tail;
  }
  return std::string(field.before - needed, ' ') + sign + whole + tail;
}

// A picture split into copied text and number fields.
struct PicturePart {
  std::string literal;
  bool isField = false;
  PictureField field;
};

// A point opens a field only when "#" follows, so the point in "No. #" is copied as text. The
// index must lie inside the picture.
bool FieldStartsAt(std::string_view picture, std::size_t i) {
  if (picture[i] == '#') return true;
  return picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#';
}

std::vector<PicturePart> SplitPicture(std::string_view picture) {
  std::vector<PicturePart> parts;
  std::size_t i = 0;
  while (i < picture.size()) {
    if (!FieldStartsAt(picture, i)) {
      if (parts.empty() || parts.back().isField) parts.emplace_back();
      parts.back().literal += picture[i++];
      continue;
    }
    PicturePart part;
    part.isField = true;
    for (; i < picture.size() && picture[i] == '#'; ++i) ++part.field.before;
    // A point right after "#" belongs to the field even without decimals: 5 in "##." prints " 5.".
    if (i < picture.size() && picture[i] == '.') {
      part.field.point = true;
      for (++i; i < picture.size() && picture[i] == '#'; ++i) ++part.field.after;
    }
    parts.push_back(part);
  }
  return parts;
}

}  // namespace

// The blank holds the place of the sign; to_string brings the minus itself.
std::string NumberText(long value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}
std::string NumberText(int value) { return NumberText(static_cast<long>(value)); }
// Seven digits hide the error a float shows when widened to double, so 0.1f reads " .1".
std::string NumberText(float value) { return RealText(value, 7, 'E'); }
std::string NumberText(double value) { return RealText(value, 16, 'D'); }

std::string NumberItem(long value) { return NumberText(value) + " "; }
std::string NumberItem(int value) { return NumberText(value) + " "; }
std::string NumberItem(float value) { return NumberText(value) + " "; }
std::string NumberItem(double value) { return NumberText(value) + " "; }

double NumericValue(std::string_view text) {
  NumberScan scan{text};
  std::string plain;
  if (scan.Take('-')) {
    plain += '-';
  } else {
    // A plus is taken but not copied, because from_chars accepts no leading plus.
    scan.Take('+');
  }
  // Text after the number is ignored, so "12AB" reads 12, and text that starts with no number
  // reads 0.
  if (!scan.Digits(plain, true)) return 0;
  scan.SkipBlanks();
  if (scan.pos < text.size()) {
    const char c = text[scan.pos];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++scan.pos;
      std::string exponent = "e";
      if (scan.Take('-')) {
        exponent += '-';
      } else {
        scan.Take('+');
      }
      // An exponent letter without digits is dropped: "5E" and "5 days" both read 5.
      if (scan.Digits(exponent, false)) plain += exponent;
    }
  }
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  (void)end;
  // from_chars leaves the value unset on a range error, so the result is chosen here.
  if (error == std::errc::result_out_of_range) {
    // Far too small reads 0, far too large the largest value of its sign.
    if (plain.find("e-") != std::string::npos) return 0;
    const double largest = std::numeric_limits<double>::max();
    return plain[0] == '-' ? -largest : largest;
  }
  return error == std::errc() ? value : 0;
}

long RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  constexpr long kMax = std::numeric_limits<long>::max();
  constexpr long kMin = std::numeric_limits<long>::min();
  // Converting a double outside long's range is undefined, so both ends are held before the cast.
  if (value >= static_cast<double>(kMax)) return kMax;
  if (value <= static_cast<double>(kMin)) return kMin;
  double whole = std::floor(value);
  const double fraction = value - whole;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. As floor rounds down, the
  // fraction is never negative, and -2.5 goes from -3 up to -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<long>(whole);
}

long WholeValue(std::string_view text) { return RoundHalfEven(NumericValue(text)); }

// Trims blanks alone, not tabs or zero bytes. The result points into the caller's text and must
// not outlive it.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FormatPicture(std::string_view picture, double value) {
  return FormatPicture(picture, std::span<const double>(&value, 1));
}

std::string FormatPicture(std::string_view picture, std::span<const double> values) {
  const std::vector<PicturePart> parts = SplitPicture(picture);
  bool hasField = false;
  for (const PicturePart& part : parts) hasField = hasField || part.isField;
  std::string text;
  std::size_t next = 0;
  // The picture repeats until the values run out: "## " with 1, 2 and 3 gives " 1  2  3 ". A
  // picture without a field is copied once, since no pass would use up a value.
  do {
    for (const PicturePart& part : parts) {
      if (!part.isField) {
        text += part.literal;
      } else if (next < values.size()) {
        text += FormatField(part.field, values[next++]);
      } else {
        // Output stops at the first field without a value, after the text before it: "# and #"
        // with 5 alone gives "5 and ".
        return text;
      }
    }
  } while (hasField && next < values.size());
  return text;
}

}  // namespace numora
