#include "combo/wheel_file.h"

#include <algorithm>

#include "combo/combinatorics.h"
#include "common/number_text.h"

namespace numora::combo {

namespace {

std::string QuotedLine(std::string_view text) { return "\"" + std::string(text) + "\"\r\n"; }

// A count as number text: the sign blank, then the digits.
std::string CountText(std::uint64_t count) { return " " + std::to_string(count); }

// A set's numbers, each right-aligned in three characters.
std::string SetLine(const std::vector<int>& set) {
  std::string line;
  for (int n : set) {
    const std::string digits = std::to_string(n);
    line += std::string(3 - std::min<std::size_t>(3, digits.size()), ' ') + digits;
  }
  return line;
}

// The line as one text item: the text between its quotes, or the line as it stands.
std::string_view Unquoted(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() != '"') return line;
  line.remove_prefix(1);
  const std::size_t close = line.find('"');
  return close == std::string_view::npos ? line : line.substr(0, close);
}

std::vector<int> NumbersOf(std::string_view line) {
  std::vector<int> numbers;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    std::size_t stop = line.find(' ', pos);
    if (stop == std::string_view::npos) stop = line.size();
    if (stop > pos) {
      const long n = WholeValue(line.substr(pos, stop - pos));
      if (n > 0 && n < kMaxPoints) numbers.push_back(static_cast<int>(n));
    }
    pos = stop;
  }
  return numbers;
}

}  // namespace

std::string WheelListText(const NumberWheel& wheel, int setSize) {
  const std::uint64_t combinations = ChooseSaturated(static_cast<int>(wheel.pool.size()), setSize);
  std::string text = QuotedLine("Wheeling " + CountText(wheel.sets.size()) + " out of " +
                                CountText(combinations) + " possible sets of" +
                                NumberText(setSize) + " numbers.");
  std::string pool = "POOL:  ";
  for (int n : wheel.pool) pool += NumberText(n) + " ";
  text += QuotedLine(pool);
  text += "\r\n";  // no key numbers: an empty line without quotes
  for (const auto& set : wheel.sets) text += QuotedLine(SetLine(set));
  return text;
}

std::optional<NumberWheel> ReadWheelList(std::string_view text) {
  if (const std::size_t end = text.find('\x1A'); end != std::string_view::npos) text = text.substr(0, end);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(Unquoted(text.substr(0, end)));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  const std::string_view label = "POOL:";
  if (lines.size() < 2 || lines[1].substr(0, label.size()) != label) return std::nullopt;
  NumberWheel wheel;
  wheel.pool = NumbersOf(lines[1].substr(label.size()));
  std::sort(wheel.pool.begin(), wheel.pool.end());
  wheel.pool.erase(std::unique(wheel.pool.begin(), wheel.pool.end()), wheel.pool.end());
  for (std::size_t i = 3; i < lines.size(); ++i) {
    std::vector<int> set = NumbersOf(lines[i]);
    if (!set.empty()) wheel.sets.push_back(std::move(set));
  }
  return wheel;
}

int SaveWheelList(const DosFiles& files, const NumberWheel& wheel, int setSize) {
  if (const auto old = files.ReadWhole(kWheelListName)) {
    if (const int error = files.ReplaceWhole(kWheelBackupName, *old); error != dos_error::kNone)
      return error;
  }
  return files.ReplaceWhole(kWheelListName, WheelListText(wheel, setSize));
}

}  // namespace numora::combo
