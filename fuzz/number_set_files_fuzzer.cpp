// The number-set index and the number-set files come from disk and may be damaged: reading
// them must neither crash nor hold more than their tables take, and what is read must come back
// the same when it is written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "menu/number_sets.h"

namespace {

// What the writer keeps of a text: the form has no way to carry quotes and line ends.
std::string Kept(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != '"' && c != '\r' && c != '\n') kept += c;
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const numora::NumberSetFile file = numora::ParseNumberSetFile(bytes);
  if (file.draws.size() > static_cast<std::size_t>(numora::kDrawTableSize)) std::abort();
  const int drawSize = numora::DrawSizeOf(file);
  if (drawSize < 0 || drawSize > numora::kMostDrawNumbers) std::abort();
  for (const auto& draw : file.draws) {
    if (numora::DecodeDraw(draw, drawSize).size() != static_cast<std::size_t>(drawSize)) std::abort();
  }
  const numora::NumberSetFile again = numora::ParseNumberSetFile(numora::NumberSetFileBytes(file));
  if (again.draws.size() != file.draws.size() || again.dateText != Kept(file.dateText)) std::abort();
  for (std::size_t i = 0; i < file.draws.size(); ++i) {
    if (again.draws[i] != Kept(file.draws[i])) std::abort();
  }

  const numora::NumberSetIndex index = numora::ParseNumberSetIndex(bytes);
  if (index.entries.size() > size) std::abort();
  const numora::NumberSetIndex back = numora::ParseNumberSetIndex(numora::NumberSetIndexBytes(index));
  if (back.Count() != index.Count()) std::abort();
  for (std::size_t i = 0; i < index.entries.size(); ++i) {
    if (back.entries[i].fileName != Kept(index.entries[i].fileName) ||
        back.entries[i].created != Kept(index.entries[i].created)) {
      std::abort();
    }
  }
  return 0;
}
