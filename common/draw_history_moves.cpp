/*
 * Moves draws between a lottery's file and its OLD and RWD side files by reading whole histories,
 * splitting or joining them in memory and writing them back. In each move the receiving file is
 * written first, and a failed write there ends the move with the giving file untouched. Because a
 * cut between the two writes leaves draws in both files, each move first compares the two
 * histories, so that repeating it does not add the same draws twice.
 */
#include "common/draw_history_moves.h"

#include <algorithm>

namespace numora {

DrawFilePlace DrawFilePlace::Beside(std::string_view extension) const {
  // A name without a dot is kept whole, because substr takes the npos from rfind as its length.
  const std::string base = name.substr(0, name.rfind('.'));
  return {prefix, base + "." + std::string(extension)};
}

std::optional<LotteryHistory> ReadHistory(const DosFiles& files, const DrawFilePlace& place) {
  const DrawFile file = DrawFile::Open(files, place.prefix, place.name);
  if (!file.IsOpen()) return std::nullopt;
  const DrawHeader header = file.ReadHeader();
  return LotteryHistory{file.Read(1), file.ReadDraws(header)};
}

// With the limit of 998 draws this gives at most 898; a history of 500 keeps all 500.
long DefaultDrawsKept(long draws) { return std::min(draws, kMostDraws - kRoomMadeByDefault); }

long DrawsAfter(const std::vector<DrawRecord>& draws, const DrawDate& date) {
  long after = 0;
  for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw, ++after) {
    // The draw that stops the count is not counted, so an unreadable date shields all draws before
    // it from being moved.
    const auto drawn = ParseDrawDate(draw->Field(kDateField));
    if (!drawn || *drawn <= date) break;
  }
  return after;
}

namespace {

// The history of a side file, or an empty one with the lottery's header when it is missing.
LotteryHistory SideHistory(const DosFiles& files, const DrawFilePlace& place, const DrawRecord& lotteryHeader) {
  // The borrowed header's record count does not matter, as WriteDrawHistory sets it from the draws
  // it writes.
  if (!files.Exists(place.DosName())) return {lotteryHeader, {}};
  return ReadHistory(files, place).value_or(LotteryHistory{lotteryHeader, {}});
}

}  // namespace

Moved MakeRoom(const DosFiles& files, const DrawFilePlace& place, long keep) {
  const auto lottery = ReadHistory(files, place);
  if (!lottery) return {dos_error::kFileNotFound, 0};
  // A negative keep counts as 0 and drops every draw; 998 draws with keep 898 drop the oldest 100.
  const long dropped = std::max(0L, static_cast<long>(lottery->draws.size()) - std::max(keep, 0L));
  if (dropped == 0) return {};
  const auto split = lottery->draws.begin() + dropped;
  const DrawFilePlace oldFile = place.Beside("OLD");
  LotteryHistory old = SideHistory(files, oldFile, lottery->header);
  // A make-room cut after NAME.OLD was written but before the lottery was: they are kept already.
  const bool keptAlready = old.draws.size() >= static_cast<std::size_t>(dropped) &&
                           std::equal(lottery->draws.begin(), split, old.draws.end() - dropped);
  if (!keptAlready) old.draws.insert(old.draws.end(), lottery->draws.begin(), split);
  if (const int error = WriteDrawHistory(files, oldFile.DosName(), old.header, old.draws); error != dos_error::kNone) {
    return {error, 0};
  }
  const int error = WriteDrawHistory(files, place.DosName(), lottery->header, {split, lottery->draws.end()});
  return {error, error == dos_error::kNone ? dropped : 0};
}

Moved RewindTo(const DosFiles& files, const DrawFilePlace& place, const DrawDate& date) {
  const auto lottery = ReadHistory(files, place);
  if (!lottery) return {dos_error::kFileNotFound, 0};
  const long moved = DrawsAfter(lottery->draws, date);
  if (moved == 0) return {};
  const auto split = lottery->draws.end() - moved;
  const DrawFilePlace rewound = place.Beside("RWD");
  LotteryHistory later = SideHistory(files, rewound, lottery->header);
  // A rewind cut after NAME.RWD was written but before the lottery was: they wait there already.
  const bool waitingAlready = later.draws.size() >= static_cast<std::size_t>(moved) &&
                              std::equal(split, lottery->draws.end(), later.draws.begin());
  // They go in front because a second, earlier rewind takes older draws: rewinding to June and
  // then to March puts April to June before July, so the file stays oldest first.
  if (!waitingAlready) later.draws.insert(later.draws.begin(), split, lottery->draws.end());
  if (const int error = WriteDrawHistory(files, rewound.DosName(), later.header, later.draws); error != dos_error::kNone) {
    return {error, 0};
  }
  const int error = WriteDrawHistory(files, place.DosName(), lottery->header, {lottery->draws.begin(), split});
  return {error, error == dos_error::kNone ? moved : 0};
}

Moved BringBack(const DosFiles& files, const DrawFilePlace& place) {
  auto lottery = ReadHistory(files, place);
  if (!lottery) return {dos_error::kFileNotFound, 0};
  const DrawFilePlace rewound = place.Beside("RWD");
  const auto later = files.Exists(rewound.DosName()) ? ReadHistory(files, rewound) : std::nullopt;
  // With nothing waiting this is no error: no draws are moved, and an empty RWD file stays where
  // it is.
  if (!later || later->draws.empty()) return {};
  // A bring-back cut after the lottery was written but before NAME.RWD went: its draws are back.
  const bool alreadyBack = !lottery->draws.empty() && lottery->draws.back() == later->draws.back();
  // The room check belongs inside this branch, as draws that are already back would be counted
  // twice.
  if (!alreadyBack) {
    if (lottery->draws.size() + later->draws.size() > static_cast<std::size_t>(kMostDraws)) return {kNoRoom, 0};
    lottery->draws.insert(lottery->draws.end(), later->draws.begin(), later->draws.end());
    if (const int error = WriteDrawHistory(files, place.DosName(), lottery->header, lottery->draws); error != dos_error::kNone) {
      return {error, 0};
    }
  }
  // Deleted last, once the lottery file holds the draws; the count is given even when the deletion
  // reports an error.
  return {files.Delete(rewound.DosName()), static_cast<long>(later->draws.size())};
}

}  // namespace numora
