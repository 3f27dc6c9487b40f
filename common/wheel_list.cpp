// The wheel list file.
#include "common/wheel_list.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "common/number_text.h"

namespace numora {

namespace {

// The DOS end-of-file character.
constexpr char kCtrlZ = 26;

// The number text of a whole number, right-aligned in three characters. Written digit by
// digit: a long list is millions of these.
void AppendSetNumber(std::string& line, int number) {
  // Sixteen characters hold a 32-bit int with its sign, eleven at most, so to_chars cannot run out
  // of room and its error code is not looked at.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  // 7 gets two blanks and 12 gets one. The test also keeps the unsigned 3 - length from wrapping:
  // a number of four digits is appended whole and widens the line.
  if (length < 3) line.append(3 - length, ' ');
  line.append(digits, length);
}

}  // namespace

std::string WheelListHeader(double amount, std::uint64_t combinations, long setSize, long nonBlankKeys) {
  // Cuts toward zero, so 10.9 is shown as 10. The amount has to fit a long, since converting a
  // larger double is undefined.
  const long whole = static_cast<long>(std::trunc(amount));
  std::string header = "Wheeling " + NumberText(whole) + " out of " + NumberText(static_cast<long>(combinations)) +
                       " possible sets of" + NumberText(setSize) + " numbers";
  if (nonBlankKeys > 0) return header + " plus" + NumberText(nonBlankKeys) + " keys.";
  return header + ".";
}

std::string WheelListPoolLine(std::span<const int> pool) {
  std::string line = "POOL:  ";
  for (int number : pool) line += NumberText(number) + " ";
  return line;
}

std::string WheelListKeyLine(std::span<const int> keys) {
  std::string line = "Key numbers are: ";
  for (int key : keys)
    if (key > 0) line += NumberText(key);
  return line;
}

std::string WheelListSetLine(std::span<const int> set) {
  std::string line;
  for (int number : set)
    if (number > 0) AppendSetNumber(line, number);
  return line;
}

std::string WheelListQuotedLine(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 4);
  line += '"';
  line += text;
  line += "\"\r\n";
  return line;
}

std::string WheelListHeadBytes(double amount, std::uint64_t combinations, long setSize, std::span<const int> pool,
                               int keyCount, std::span<const int> keys) {
  // The header counts the keys above 0, but keyCount alone decides on the key line. With keyCount
  // 2 and two blank keys the header has no "plus" part, yet "Key numbers are: " is still written.
  long nonBlank = 0;
  for (int key : keys) nonBlank += key > 0 ? 1 : 0;
  std::string bytes = WheelListQuotedLine(WheelListHeader(amount, combinations, setSize, nonBlank));
  bytes += WheelListQuotedLine(WheelListPoolLine(pool));
  // The bare line end keeps the head at three lines, so the first set is the fourth line with or
  // without keys.
  bytes += keyCount > 0 ? WheelListQuotedLine(WheelListKeyLine(keys)) : std::string("\r\n");
  return bytes;
}

WheelListReader WheelListReader::FromBytes(std::string bytes) {
  return WheelListReader(std::make_unique<std::istringstream>(std::move(bytes)));
}

std::optional<std::string> WheelListReader::Next() {
  // Asking first keeps the line end that closes the file from giving one more, empty line.
  if (AtEnd()) return std::nullopt;
  std::getline(*in_, raw_);
  std::string_view line(raw_);
  // Text in front of a Ctrl-Z is still returned as the last line; ended_ then stops the next call.
  if (const auto stop = line.find(kCtrlZ); stop != std::string_view::npos) {
    line = line.substr(0, stop);
    ended_ = true;
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    // Without a closing quote find gives npos and the rest of the line is kept. Anything after a
    // closing quote is dropped, while blanks inside the quotes stay, so a set keeps its alignment.
    line = line.substr(0, line.find('"'));
  }
  return std::string(line);
}

bool WheelListReader::AtEnd() {
  if (ended_ || !*in_ || in_->peek() == std::char_traits<char>::eof()) return true;
  // A Ctrl-Z at the start of a line ends the list here, before Next could return an empty item for
  // it.
  if (in_->peek() == kCtrlZ) ended_ = true;
  return ended_;
}

std::vector<std::string> WheelListLines(std::string_view bytes) {
  WheelListReader reader = WheelListReader::FromBytes(std::string(bytes));
  std::vector<std::string> lines;
  while (auto line = reader.Next()) lines.push_back(std::move(*line));
  return lines;
}

std::optional<WheelListReader> OpenWheelList(const DosFiles& files) {
  const std::filesystem::path path = files.HostPath(kWheelListFileName);
  // With an error code a failed lookup counts as no file instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  // Binary mode hands over CR and Ctrl-Z as stored, for Next to deal with.
  auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*in) return std::nullopt;
  return WheelListReader(std::move(in));
}

WheelListWriter::WheelListWriter(const DosFiles& files, int* error)
    : file_(files.BeginReplace(kWheelListFileName, error)) {}

// Must give the same bytes as WheelListQuotedLine around WheelListSetLine. The line is built in a
// member so that its storage can serve again for the next set.
void WheelListWriter::Set(std::span<const int> set) {
  line_.clear();
  line_ += '"';
  for (int number : set)
    if (number > 0) AppendSetNumber(line_, number);
  line_ += "\"\r\n";
  file_.Write(line_);
}

}  // namespace numora
