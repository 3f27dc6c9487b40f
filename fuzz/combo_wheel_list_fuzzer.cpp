// The wheel list reader of the guaranteed-wheel program, and the guarantee table of whatever it
// reads, on arbitrary bytes: no crash, every set within the pool's positions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "combo/guarantee_table.h"
#include "combo/wheel_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto wheel = numora::combo::ReadWheelList(bytes);
  if (!wheel) return 0;
  // Small pools only, so that each input is counted in a moment.
  if (wheel->pool.size() <= 16) numora::combo::GuaranteeTable(*wheel, 4);
  for (const auto& s : numora::combo::SetsOverPool(*wheel)) {
    for (int x : s.Points())
      if (x >= static_cast<int>(wheel->pool.size())) __builtin_trap();
  }
  return 0;
}
