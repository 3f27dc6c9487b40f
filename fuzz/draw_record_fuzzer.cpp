// Draw records come from files the user may have damaged: reading any bytes as a header or a
// draw must neither crash nor misbehave, and a field written back must read as it was set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/drawfile.h"
#include "common/number_text.h"

using namespace numora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DrawRecord record = DrawRecord::FromBytes(bytes);
  if (record.Bytes().size() != static_cast<std::size_t>(kDrawRecordLength)) std::abort();

  const DrawHeader header = HeaderOf(record);
  (void)header.DrawCount();
  (void)RoomForAnotherDraw(header.recordCount);
  (void)DisplayName(header.name);
  const std::vector<long> numbers = DrawNumbers(record, header.drawSize);
  if (numbers.size() != static_cast<std::size_t>(NumberFieldCount(header.drawSize))) std::abort();
  (void)DrawIncomplete(record, header.drawSize);

  for (int field = 1; field <= kDrawFieldCount; ++field) {
    const std::string_view text = record.Field(field);
    (void)FormatPicture("###.##", NumericValue(text));
    (void)NumberText(static_cast<float>(NumericValue(text)));
  }

  // A number of up to two digits, with its sign place, survives its trip through a 3-byte field.
  const long value = record.Number(1) % 100;
  record.SetNumber(2, value);
  if (record.Number(2) != value) std::abort();
  if (record.Bytes().size() != static_cast<std::size_t>(kDrawRecordLength)) std::abort();
  return 0;
}
