/*
 * Parses the text form of one screen into a ScreenSource and reports the first error as
 * "file:line: message". ParseScreenSource gives the text to a SourceParser, which handles it line
 * by line and keeps header values, legend and raw grid rows. The rows become cells only after the
 * last line, so size, legend and transparent marker may also follow the grids that need them.
 * ParseAttribute, which reads one colour pair, serves the palette and the legend. Lines and rows
 * are views into the caller's text, which must stay alive during the parse.
 */
#include "tools/screen_tools/screen_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace numora {

namespace {

struct Line {
  int number = 0;  // from 1
  std::string_view text;
};

// The lines come without '\n' or a '\r' before it. A final newline adds no empty line: "a\nb\n"
// gives two lines, and an empty text none.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({++number, line});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Changes A to Z alone, whatever the locale, so the bytes of UTF-8 characters pass through
// unchanged.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Lower-cases the words, which is why colour names and "on" may be written in either case; runs of
// blanks leave no empty words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto start = text.find_first_not_of(" \t", i);
    if (start == std::string_view::npos) break;
    const auto end = text.find_first_of(" \t", start);
    words.push_back(Lower(text.substr(start, end - start)));
    i = end == std::string_view::npos ? text.size() : end;
  }
  return words;
}

// A whole number, decimal or with a 0x prefix.
std::optional<long> ParseNumber(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be used up, so "12a" is no number. A minus sign is accepted, so callers
  // must check the lower limit as well.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

struct Utf8Char {
  char32_t codePoint;
  std::string_view bytes;
};

// The characters of a UTF-8 text; nullopt when it is not well-formed UTF-8.
std::optional<std::vector<Utf8Char>> SplitUtf8(std::string_view text) {
  std::vector<Utf8Char> chars;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Front front = DecodeUtf8Front(text.substr(i));
    if (front.status != Utf8Status::kWhole) return std::nullopt;
    chars.push_back({front.codePoint, text.substr(i, front.length)});
    i += front.length;
  }
  return chars;
}

std::string CodePointName(char32_t codePoint) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
  return text;
}

// The code page byte a grid character stands for: its code page 437 form, or one of the
// graphic forms the code page shows for 1 to 31 and 127 (the emblem uses them).
std::optional<std::uint8_t> GridCharacterCode(const Utf8Char& c) {
  if (c.codePoint < 32 || c.codePoint == 127) return std::nullopt;  // raw control codes
  if (auto code = UnicodeToCp437(c.codePoint)) return *code;
  // Compares bytes with the table's UTF-8 text, so ☺ gives 1. Code 0 is not searched;
  // CharacterCell gives it for the transparent marker.
  for (int code = 1; code < 32; ++code) {
    if (kCp437ToUtf8[code] == c.bytes) return static_cast<std::uint8_t>(code);
  }
  if (kCp437ToUtf8[127] == c.bytes) return 127;
  return std::nullopt;
}

struct ColourName {
  std::string_view name;
  int value;
};

// "white" alone is refused: DOS manuals use it for both 7 and 15.
constexpr std::array<ColourName, 18> kColourNames = {{
    {"black", 0},        {"blue", 1},        {"green", 2},         {"cyan", 3},
    {"red", 4},          {"magenta", 5},     {"brown", 6},         {"light grey", 7},
    {"light gray", 7},   {"dark grey", 8},   {"dark gray", 8},     {"light blue", 9},
    {"light green", 10}, {"light cyan", 11}, {"light red", 12},    {"light magenta", 13},
    {"yellow", 14},      {"bright white", 15},
}};

// Joins the words with single blanks before the lookup, so "light   grey" still matches. The words
// must be in lower case, as Words leaves them, because the table is compared exactly. A number
// such as 0x0E is accepted in place of a name.
std::optional<int> ParseColour(const std::vector<std::string>& words, std::string& why) {
  std::string joined;
  for (const auto& word : words) joined += (joined.empty() ? "" : " ") + word;
  if (joined.empty()) {
    why = "a colour is missing";
    return std::nullopt;
  }
  if (auto number = ParseNumber(joined)) {
    if (*number >= 0 && *number <= 15) return static_cast<int>(*number);
    why = "colour " + joined + " is not 0 to 15";
    return std::nullopt;
  }
  for (const auto& colour : kColourNames) {
    if (colour.name == joined) return colour.value;
  }
  why = joined == "white" ? "say \"bright white\" (15) or \"light grey\" (7), not \"white\""
                          : "unknown colour \"" + joined + "\"";
  return std::nullopt;
}

// The values index sectionLine_, so a further section needs a larger array there.
enum class Section { kHeader, kLegend, kCharacters, kColours };

// Holds the state of one parse and serves a single Parse call: keys and rows stay in it and
// screen_ is moved out at the end. The line handlers return true to go on; false means Fail has
// filled error_, and Parse stops.
class SourceParser {
 public:
  explicit SourceParser(std::string_view fileName) : fileName_(fileName) {}

  ParsedScreen Parse(std::string_view text) {
    const auto lines = SplitLines(text);
    for (const Line& line : lines) {
      if (!ParseLine(line)) return {std::nullopt, error_};
    }
    lastLine_ = lines.empty() ? 1 : lines.back().number;
    if (!Finish()) return {std::nullopt, error_};
    return {std::move(screen_), {}};
  }

 private:
  bool Fail(int line, const std::string& message) {
    error_ = std::string(fileName_) + ":" + std::to_string(line) + ": " + message;
    return false;
  }

  // The order of the tests decides what a line is. '#' comes first, so it cannot be a legend key.
  // A row is known by its bar before any search for '=' or ':', as its cells may hold both. In the
  // legend, '=' is tested before ':', which lets ": = 7" define the key ':'.
  bool ParseLine(const Line& line) {
    const std::string_view text = Trim(line.text);
    if (text.empty() || text.front() == '#') return true;
    if (text.front() == '|') return GridRow(line, text);
    if (section_ == Section::kLegend && text.find('=') != std::string_view::npos) return LegendEntry(line, text);
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return Fail(line.number, "expected \"key: value\", found \"" + std::string(text) + "\"");
    return KeyLine(line, Lower(Trim(text.substr(0, colon))), Trim(text.substr(colon + 1)));
  }

  bool KeyLine(const Line& line, const std::string& key, std::string_view value) {
    // Section lines skip the check below because StartSection records them under one spelling.
    if (key == "legend" || key == "characters" || key == "colours" || key == "colors") {
      return StartSection(line, key, value);
    }
    if (!seenKeys_.emplace(key, line.number).second) return Fail(line.number, "\"" + key + ":\" is given twice");
    if (key == "name") return Name(line, value);
    // The pairs run in different orders: position is row, then column; size is width, then height.
    if (key == "position") return NumberPair(line, value, "position", 1, 25, 1, kMaxColumns, position_);
    if (key == "size") return NumberPair(line, value, "size", 1, kMaxColumns, 1, 25, size_);
    if (key == "transparent") return Transparent(line, value);
    if (key == "palette") return Palette(line, value);
    return Fail(line.number, "unknown key \"" + key + ":\"");
  }

  bool StartSection(const Line& line, const std::string& key, std::string_view value) {
    if (!value.empty()) return Fail(line.number, "\"" + key + ":\" takes nothing after the colon");
    section_ = key == "legend" ? Section::kLegend : key == "characters" ? Section::kCharacters : Section::kColours;
    // Both spellings share one entry, so "colors:" after "colours:" counts as given twice.
    const std::string canonical = key == "colors" ? "colours" : key;
    if (!seenKeys_.emplace(canonical, line.number).second) return Fail(line.number, "\"" + key + ":\" is given twice");
    // Lines count from 1, so a 0 left in sectionLine_ tells Grid that a section is missing.
    sectionLine_[static_cast<int>(section_)] = line.number;
    return true;
  }

  bool Name(const Line& line, std::string_view value) {
    if (value.empty()) return Fail(line.number, "the name is empty");
    if (value.size() > 255) return Fail(line.number, "the name is longer than 255 characters");
    for (char c : value) {
      // Bytes of 0x80 and up fail either way: they are negative where char is signed and above '~'
      // where it is not.
      if (c <= ' ' || c > '~') return Fail(line.number, "the name may hold only printable ASCII characters without blanks");
    }
    screen_.name = std::string(value);
    return true;
  }

  bool NumberPair(const Line& line, std::string_view value, const std::string& what, int minA, int maxA, int minB,
                  int maxB, std::optional<std::array<int, 2>>& out) {
    const auto words = Words(value);
    std::optional<long> a, b;
    // With any other number of words a and b stay empty and the next test reports it; past that
    // test, words[0] and words[1] exist.
    if (words.size() == 2) a = ParseNumber(words[0]), b = ParseNumber(words[1]);
    if (!a || !b) return Fail(line.number, what + " takes two whole numbers");
    if (*a < minA || *a > maxA || *b < minB || *b > maxB) {
      return Fail(line.number, what + " " + words[0] + " " + words[1] + " is outside " + std::to_string(minA) + "-" +
                                   std::to_string(maxA) + ", " + std::to_string(minB) + "-" + std::to_string(maxB));
    }
    out = std::array<int, 2>{static_cast<int>(*a), static_cast<int>(*b)};
    return true;
  }

  bool Transparent(const Line& line, std::string_view value) {
    const auto chars = SplitUtf8(value);
    // The value arrives trimmed, so a blank cannot be the marker; the count is in characters, so a
    // multi-byte one is fine.
    if (!chars || chars->size() != 1) return Fail(line.number, "the transparent marker is one character");
    transparent_ = std::string(value);
    return true;
  }

  bool Palette(const Line& line, std::string_view value) {
    int index = 0;
    while (true) {
      const auto comma = value.find(',');
      const std::string_view item = Trim(value.substr(0, comma));
      std::string why;
      const auto attribute = ParseAttribute(item, why);
      if (!attribute) return Fail(line.number, "palette entry " + std::to_string(index + 1) + ": " + why);
      // Tested before the store, so index stays within 0 to 19 when it is used.
      if (index == 20) return Fail(line.number, "the palette has more than 20 entries");
      screen_.image.palette[index++] = *attribute;
      if (comma == std::string_view::npos) break;
      value.remove_prefix(comma + 1);
    }
    if (index != 20) return Fail(line.number, "the palette has " + std::to_string(index) + " entries, not 20");
    screen_.image.hasPalette = true;
    return true;
  }

  bool LegendEntry(const Line& line, std::string_view text) {
    const auto equals = text.find('=');
    const std::string_view key = Trim(text.substr(0, equals));
    // The line is split at its first '=', so '=' cannot be a key: its own line leaves an empty
    // key. Letters keep their case, so 'a' and 'A' are two keys.
    if (key.size() != 1 || key[0] <= ' ' || key[0] > '~' || key[0] == '|') {
      return Fail(line.number, "a legend key is one printable ASCII character, found \"" + std::string(key) + "\"");
    }
    std::string why;
    const auto attribute = ParseAttribute(Trim(text.substr(equals + 1)), why);
    if (!attribute) return Fail(line.number, why);
    if (!legend_.emplace(key[0], *attribute).second) {
      return Fail(line.number, "legend key '" + std::string(key) + "' is given twice");
    }
    return true;
  }

  bool GridRow(const Line& line, std::string_view text) {
    if (section_ != Section::kCharacters && section_ != Section::kColours) {
      return Fail(line.number, "a grid row stands only after \"characters:\" or \"colours:\"");
    }
    // The length test keeps a lone '|' from serving as both bars.
    if (text.size() < 2 || text.back() != '|') return Fail(line.number, "a grid row ends with '|'");
    auto& rows = section_ == Section::kCharacters ? characterRows_ : colourRows_;
    // Only the outer bars go; a '|' between them counts as a cell.
    rows.push_back({line.number, text.substr(1, text.size() - 2)});
    return true;
  }

  bool Finish() {
    if (screen_.name.empty()) return Fail(lastLine_, "\"name:\" is missing");
    if (!position_) return Fail(lastLine_, "\"position:\" is missing");
    if (!size_) return Fail(lastLine_, "\"size:\" is missing");
    const auto [top, left] = *position_;
    const auto [width, height] = *size_;
    // The last row is top + height - 1: from row 20, 6 rows end at 25 and fit, while 7 end at 26.
    // Columns follow the same rule.
    if (top + height - 1 > 25 || left + width - 1 > kMaxColumns) {
      return Fail(seenKeys_.at("size"), "a window of " + std::to_string(width) + " x " + std::to_string(height) +
                                            " at row " + std::to_string(top) + ", column " + std::to_string(left) +
                                            " passes the edge of the screen");
    }
    ScreenImage& image = screen_.image;
    image.top = static_cast<std::uint8_t>(top);
    image.left = static_cast<std::uint8_t>(left);
    image.width = static_cast<std::uint8_t>(width);
    image.height = static_cast<std::uint8_t>(height);
    return Grid(Section::kCharacters, "characters", characterRows_, image.characters) &&
           Grid(Section::kColours, "colours", colourRows_, image.attributes);
  }

  // Needs size_, so Finish calls it only after checking that the size was given.
  bool Grid(Section section, const std::string& title, const std::vector<Line>& rows, std::vector<std::uint8_t>& out) {
    const int headerLine = sectionLine_[static_cast<int>(section)];
    if (headerLine == 0) return Fail(lastLine_, "\"" + title + ":\" is missing");
    const int height = (*size_)[1];
    if (static_cast<int>(rows.size()) != height) {
      return Fail(rows.empty() ? headerLine : rows.back().number,
                  title + " has " + std::to_string(rows.size()) + " rows, the size says " + std::to_string(height));
    }
    for (const Line& row : rows) {
      if (!GridCells(section, title, row, out)) return false;
    }
    return true;
  }

  bool GridCells(Section section, const std::string& title, const Line& row, std::vector<std::uint8_t>& out) {
    const auto chars = SplitUtf8(row.text);
    if (!chars) return Fail(row.number, "the row is not valid UTF-8");
    const int width = (*size_)[0];
    // Width counts characters, not bytes: "╔═╗" is 9 bytes but 3 cells.
    if (static_cast<int>(chars->size()) != width) {
      return Fail(row.number, "the " + title + " row has " + std::to_string(chars->size()) + " cells, the size says " +
                                  std::to_string(width));
    }
    int column = 0;
    for (const Utf8Char& c : *chars) {
      ++column;
      const auto cell = section == Section::kCharacters ? CharacterCell(c) : ColourCell(c);
      if (!cell) return Fail(row.number, "cell " + std::to_string(column) + ": " + cellError_);
      out.push_back(*cell);
    }
    return true;
  }

  // The marker is tested first and so loses its own meaning: after "transparent: ~" no cell can
  // show a '~'. It becomes code 0.
  std::optional<std::uint8_t> CharacterCell(const Utf8Char& c) {
    if (transparent_ && c.bytes == *transparent_) return 0;
    if (auto code = GridCharacterCode(c)) return code;
    cellError_ = c.codePoint < 32 || c.codePoint == 127
                     ? "control character " + CodePointName(c.codePoint) + "; write its graphic form"
                     : CodePointName(c.codePoint) + " is not in code page 437";
    return std::nullopt;
  }

  std::optional<std::uint8_t> ColourCell(const Utf8Char& c) {
    // Only ASCII code points are looked up, because the cast to char could turn others into a key:
    // U+0141 would become 'A'.
    const auto found = c.codePoint < 128 ? legend_.find(static_cast<char>(c.codePoint)) : legend_.end();
    if (found != legend_.end()) return found->second;
    cellError_ = "'" + std::string(c.bytes) + "' is not in the legend";
    return std::nullopt;
  }

  static constexpr int kMaxColumns = 80;

  std::string_view fileName_;
  std::string error_;
  std::string cellError_;
  int lastLine_ = 1;
  ScreenSource screen_;
  Section section_ = Section::kHeader;
  std::map<std::string, int> seenKeys_;  // key -> line
  std::array<int, 4> sectionLine_{};
  std::optional<std::array<int, 2>> position_;  // top, left
  std::optional<std::array<int, 2>> size_;      // width, height
  std::optional<std::string> transparent_;
  std::map<char, std::uint8_t> legend_;
  std::vector<Line> characterRows_;
  std::vector<Line> colourRows_;
};

}  // namespace

// Accepts a number or "foreground on background" with an optional last "blink". "yellow on blue"
// gives 1 << 4 | 14 = 0x1E, and with "blink" 0x9E. A lone word that is no number falls through and
// fails for want of "on". The reason in why is set only on failure.
std::optional<std::uint8_t> ParseAttribute(std::string_view text, std::string& why) {
  auto words = Words(text);
  if (words.size() == 1) {
    if (auto number = ParseNumber(words[0])) {
      if (*number >= 0 && *number <= 255) return static_cast<std::uint8_t>(*number);
      why = "attribute " + words[0] + " is not 0 to 255";
      return std::nullopt;
    }
  }
  const bool blink = !words.empty() && words.back() == "blink";
  if (blink) words.pop_back();
  const auto on = std::find(words.begin(), words.end(), "on");
  if (on == words.end()) {
    why = "expected \"foreground on background\" or an attribute number, found \"" + std::string(text) + "\"";
    return std::nullopt;
  }
  const auto foreground = ParseColour({words.begin(), on}, why);
  if (!foreground) return std::nullopt;
  const auto background = ParseColour({on + 1, words.end()}, why);
  if (!background) return std::nullopt;
  // The background has bits 4 to 6; 8 or more would spill into bit 7, which holds blink.
  if (*background > 7) {
    why = "a background is 0 to 7 (blinking is written \"blink\")";
    return std::nullopt;
  }
  return static_cast<std::uint8_t>((blink ? 0x80 : 0) | *background << 4 | *foreground);
}

ParsedScreen ParseScreenSource(std::string_view text, std::string_view fileName) {
  return SourceParser(fileName).Parse(text);
}

}  // namespace numora
