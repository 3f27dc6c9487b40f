// Wheel list files come from disk and may be damaged: read line by line they give no more lines
// than the file has, no line longer than the file, and the same lines whether the reader is
// given the whole text or a stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/wheel_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = numora::WheelListLines(text);
  std::size_t lineEnds = 0;
  for (char c : text) lineEnds += c == '\n';
  if (lines.size() > lineEnds + 1) std::abort();
  for (const auto& line : lines) {
    if (line.size() > text.size()) std::abort();
    if (line.find('\n') != std::string::npos) std::abort();
  }
  numora::WheelListReader reader(std::make_unique<std::istringstream>(text));
  std::vector<std::string> streamed;
  while (auto line = reader.Next()) streamed.push_back(std::move(*line));
  if (streamed != lines) std::abort();
  return 0;
}
