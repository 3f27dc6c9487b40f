#pragma once
// How the wheel list is laid out on the screen and on paper: the pool line in chunks and the
// time of day in the 12-hour form of the printout.
#include <array>
#include <string>
#include <string_view>

namespace numora {

// The pool line cut into at most four chunks of at most 75 characters: a rest longer than 75
// is cut at character 71 or 70 when that is a blank (the blank dropped), otherwise before the
// number that crosses character 70; what remains after a fourth cut is not kept. Chunks not
// needed are empty.
std::array<std::string, 4> PoolChunks(std::string_view poolLine);

// "hh:mm" of a "hh:mm:ss" time in the 12-hour form: 09:05 a.m., " 1:05 p.m.", 12:40 p.m.
std::string TwelveHourTime(std::string_view timeText);

// The text padded with blanks to at least `width` characters.
std::string PadTo(std::string_view text, std::size_t width);

}  // namespace numora
