/*
 * Text helpers without state of their own: callers cut the pool line with PoolChunks and widen
 * each piece with PadTo, while TwelveHourTime serves the printed banner.
 */
#include "wheel/list_pages.h"

#include "common/number_text.h"

namespace numora {

std::array<std::string, 4> PoolChunks(std::string_view poolLine) {
  constexpr std::size_t kLongest = 75;
  std::array<std::string, 4> chunks;
  std::string_view rest = poolLine;
  std::size_t count = 0;
  while (rest.size() > kLongest && count < chunks.size()) {
    std::size_t cut = 70;  // the chunk's length; the character after it is dropped
    if (rest[70] != ' ') {
      if (rest[69] == ' ') {
        cut = 69;
      } else {
        // A number crosses the limit: cut at the blank before it.
        const std::size_t blank = rest.substr(0, 70).find_last_of(' ');
        // With no blank, or only one at position 0 that would give an empty chunk, the cut falls
        // back to 70 characters.
        cut = blank == std::string_view::npos || blank == 0 ? 70 : blank;
      }
    }
    chunks[count++] = std::string(rest.substr(0, cut));
    // Only a blank at the cut is dropped; a hard cut through a number loses no character.
    rest.remove_prefix(std::min(rest.size(), cut + (rest[cut] == ' ' ? 1 : 0)));
  }
  if (count < chunks.size()) chunks[count] = std::string(rest);
  return chunks;
}

std::string TwelveHourTime(std::string_view timeText) {
  const std::string_view hhmm = timeText.substr(0, 5);
  const long hour = WholeValue(hhmm.substr(0, 2));
  const std::string_view minutes = hhmm.size() > 2 ? hhmm.substr(2) : std::string_view();
  // "13:05:00" gives 13 - 12 = 1, then ":05" and " p.m.".
  if (hour > 12) return NumberText(hour - 12) + std::string(minutes) + " p.m.";
  if (hour == 12) return std::string(hhmm) + " p.m.";
  return std::string(hhmm) + " a.m.";
}

std::string PadTo(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.resize(width, ' ');
  return padded;
}

}  // namespace numora
