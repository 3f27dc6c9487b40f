#pragma once
// Draws moved between a lottery's draw file and the files beside it: making room (the oldest
// draws kept in NAME.OLD), rewinding to a date (the later draws waiting in NAME.RWD) and bringing
// them back. ZEV-RWND offers all three, the draw editor make-room when a file is full. Each writes
// whole files through temporary files renamed into place, the file that receives draws before the
// file that gives them up, so a kill at any moment loses no draw (at worst a draw stands in both).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/draw_date.h"
#include "common/drawfile.h"
#include "platform/dos_files.h"

namespace numora {

// Draws held when make-room keeps its default: room for this many new draws.
inline constexpr long kRoomMadeByDefault = 100;

// Where a draw file is: the data prefix (settings field 1) and a plain DOS name.
struct DrawFilePlace {
  std::string prefix;
  std::string name;
  std::string DosName() const { return prefix + name; }
  // The file beside it with another extension: CA6-49.ZEV with "OLD" is CA6-49.OLD.
  DrawFilePlace Beside(std::string_view extension) const;
};

// A lottery's history held whole: its header record and its draws, oldest first.
struct LotteryHistory {
  DrawRecord header;
  std::vector<DrawRecord> draws;
};

// The history of the draw file of this DOS name; nullopt when it does not exist.
std::optional<LotteryHistory> ReadHistory(const DosFiles& files, const DrawFilePlace& place);

// How many draws make-room keeps by default: as many as leave room for 100 new draws.
long DefaultDrawsKept(long draws);

// The draws after `date` at the end of the history, counted back from the latest until a draw
// is not later (or its date cannot be read).
long DrawsAfter(const std::vector<DrawRecord>& draws, const DrawDate& date);

struct Moved {
  int error = dos_error::kNone;
  long draws = 0;
};

// Keeps the latest `keep` draws; the older ones are appended to NAME.OLD (created when missing).
Moved MakeRoom(const DosFiles& files, const DrawFilePlace& place, long keep);
// Moves the draws after `date` into NAME.RWD, in front of the draws already there.
Moved RewindTo(const DosFiles& files, const DrawFilePlace& place, const DrawDate& date);
// Appends the draws of NAME.RWD to the file and removes NAME.RWD. Refused (kNoRoom) when the file
// would hold more than 998 draws.
inline constexpr int kNoRoom = -1;
Moved BringBack(const DosFiles& files, const DrawFilePlace& place);

}  // namespace numora
