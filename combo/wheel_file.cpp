#include "combo/wheel_file.h"

#include <cstdio>

#include "combo/combinatorics.h"
#include "common/number_text.h"

namespace numora::combo {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\"\r\n"; }

std::string CountText(std::uint64_t value) { return " " + std::to_string(value); }

}  // namespace

std::string WheelListText(const NumberWheel& wheel, int setSize) {
  const std::uint64_t combinations = ChooseSaturated(static_cast<int>(wheel.pool.size()), setSize);
  std::string text = Quoted("Wheeling " + CountText(wheel.sets.size()) + " out of " +
                            CountText(combinations) + " possible sets of" + NumberText(setSize) +
                            " numbers.");
  std::string pool = "POOL:  ";
  for (int n : wheel.pool) pool += NumberText(n) + " ";
  text += Quoted(pool);
  text += "\r\n";
  for (const auto& set : wheel.sets) {
    std::string line;
    for (int n : set) {
      char cell[8];
      std::snprintf(cell, sizeof cell, "%3d", n);
      line += cell;
    }
    text += Quoted(line);
  }
  return text;
}

std::optional<NumberWheel> ReadWheelList(std::string_view text) {
  NumberWheel wheel;
  bool poolSeen = false;
  std::size_t start = 0;
  int lineNumber = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string clean;
    for (char c : line)
      if (c != '"') clean += c;
    if (lineNumber == 2) {
      const std::string_view label = "POOL:";
      if (clean.rfind(label, 0) != 0) return std::nullopt;
      poolSeen = true;
      std::string_view rest = std::string_view(clean).substr(label.size());
      std::size_t pos = 0;
      while (pos < rest.size()) {
        while (pos < rest.size() && rest[pos] == ' ') ++pos;
        std::size_t stop = rest.find(' ', pos);
        if (stop == std::string_view::npos) stop = rest.size();
        if (stop > pos) wheel.pool.push_back(static_cast<int>(WholeValue(rest.substr(pos, stop - pos))));
        pos = stop;
      }
    } else if (lineNumber >= 4) {
      std::vector<int> set;
      for (std::size_t pos = 0; pos + 3 <= clean.size() || pos < clean.size(); pos += 3) {
        const long n = WholeValue(std::string_view(clean).substr(pos, 3));
        if (n > 0) set.push_back(static_cast<int>(n));
      }
      if (!set.empty()) wheel.sets.push_back(std::move(set));
    }
  }
  if (!poolSeen) return std::nullopt;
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
