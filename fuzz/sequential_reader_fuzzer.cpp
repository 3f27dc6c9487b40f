// Sequential files come from disk and may be damaged: the reader must neither crash nor loop, and
// whatever it reads must survive being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/sequential_text.h"

namespace {

std::vector<std::string> ReadAll(std::string_view text) {
  numora::SequentialReader reader(text);
  std::vector<std::string> fields;
  // Every field takes at least one byte, so more calls than bytes means the reader is stuck.
  for (std::size_t calls = 0; calls <= text.size() + 1; ++calls) {
    auto field = reader.Next();
    if (!field) {
      if (!reader.AtEnd()) std::abort();
      return fields;
    }
    if (field->size() > text.size()) std::abort();
    fields.push_back(std::move(*field));
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> fields = ReadAll(text);

  numora::SequentialWriter writer;
  for (const auto& field : fields) writer.String(field);
  writer.EndLine();
  std::vector<std::string> expected;
  for (const auto& field : fields) {
    std::string kept;
    for (char c : field) {
      if (c != '"' && c != '\r' && c != '\n') kept += c;
    }
    expected.push_back(kept);
  }
  if (ReadAll(writer.Text()) != expected) std::abort();
  return 0;
}
