#pragma once
// What the translation program does to files, apart from any screen: the draws of a results
// file put into a new or the current lottery file (the 998-draw limit, NAME.BAK kept, every write
// through a temporary file), and a lottery's draws or the wheel list written out as CSV. The
// screens and the command line both run on these.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/drawfile.h"
#include "common/new_lottery.h"
#include "common/results_csv.h"
#include "common/wheel_list.h"
#include "platform/dos_files.h"

namespace numora::xlat {

inline constexpr std::string_view kWheelListFile = kWheelListFileName;
inline constexpr std::string_view kCsvPattern = "*.CSV";

// The results file named by the user: a plain name in the working folder (matched as DOS
// matches it) or a path, which is only ever read. nullopt when it cannot be read.
std::optional<std::string> ReadResultsFile(const DosFiles& files, std::string_view nameOrPath);

// A lottery file as it is on disk.
struct LotteryFile {
  bool present = false;  // false: no such file (a name that is not a plain DOS name is none)
  DrawRecord headerRecord;        // as stored
  DrawHeader header;
  std::vector<DrawRecord> draws;  // draw 1 first, as many as the count says
};
LotteryFile ReadLotteryFile(const DosFiles& files, std::string_view prefix, std::string_view name);

// The file manager's name of a new lottery ("NY5-39.ZEV").
std::string LotteryFileName(std::string_view code, int drawSize, int highest);
// A code of one or two letters, upper-cased; nullopt for anything else (it becomes a file name).
std::optional<std::string> LotteryCode(std::string_view typed);
// "NY 5/39".
std::string DefaultDisplayName(std::string_view code, int drawSize, int highest);

// The lottery file an import would write.
struct ImportPlan {
  std::string refusal;             // non-empty: nothing can be written, and why
  DrawRecord header;               // count filled in by FileBytes
  std::vector<DrawRecord> draws;   // every draw the file would hold, oldest first
  std::size_t added = 0;           // draws from the results file
  std::size_t skipped = 0;         // older than the lottery's latest draw, or already in it
  std::size_t LeftOut() const;     // oldest draws beyond the 998 a file holds
  std::string FirstDate() const;   // of the draws kept, as the file stores them
  std::string LastDate() const;
  std::vector<DrawRecord> KeptDraws() const;  // the latest 998 at most
};

// A new lottery of the results' draws. Draws of another size or with a number above `highest`
// must have been refused from `read` before (results_csv::RefuseAbove).
ImportPlan PlanNewLottery(const results_csv::ResultsRead& read, int drawSize, int highest,
                          std::string_view displayName);
// The current lottery with the results' draws after its latest one added; draws of the latest
// draw's day that it already holds are skipped. A draw size or highest number that does not fit
// the lottery refuses the whole file.
ImportPlan PlanAddition(const results_csv::ResultsRead& read, const LotteryFile& lottery);

// The data prefix of lottery files when there are no settings: drive C:, the working folder.
inline constexpr std::string_view kWorkingFolderPrefix = "C:";

// Writes prefix + name whole, the plan's header and its latest 998 draws at most, through a
// temporary file; an existing file is first kept as NAME.BAK. A name or prefix the draw file
// refuses (DrawFilePath) is not written. Returns a dos_error code; `backup` tells whether a
// NAME.BAK was written.
int WriteLotteryFile(const DosFiles& files, std::string_view prefix, std::string_view name,
                     const ImportPlan& plan, bool* backup = nullptr);
std::string BackupName(std::string_view name);

// --- Export -----------------------------------------------------------------------------------

// "NY5-39.ZEV" -> "NY5-39.CSV".
std::string CsvNameFor(std::string_view source);

struct CsvExport {
  std::string text;
  std::size_t rows = 0;
  std::size_t datesAsStored = 0;  // dates that read as no date, written as they are stored
};
// "Draw Date,N1,...,Nk", then each draw oldest first with its ISO date.
CsvExport HistoryCsv(const LotteryFile& lottery);
// The sets of a wheel list file, one a line; nullopt when a line is not a set of numbers.
std::optional<CsvExport> WheelListCsv(std::string_view wheelList);

}  // namespace numora::xlat
