#pragma once
// Pieces the number-set features share: the file picker and its listing, the display of one
// file's draws, the entry field for one lottery number, and the small screen furniture around
// them.
#include <string>
#include <string_view>

#include "common/keys.h"
#include "menu/menu_steps.h"

namespace numora {

// --- Screen pieces ---
// Black on black, the screen cleared, the current-file box and the title box.
void ClearFeatureScreen(MenuRun& run);
void DrawFeatureEmblem(MenuRun& run, int row, int column);
// Locate and print in the console's current colour.
void PrintAtCursor(MenuRun& run, int row, int column, std::string_view text);
// The same in a colour pair set first through the colour rule.
void PrintInPair(MenuRun& run, int row, int column, int foreground, int background, int mode,
                 std::string_view text);
// " <Esc> = menu  " at row 25, column 2; light grey on black afterwards.
void ShowEscHint(MenuRun& run);
// " <Enter> = continue " and " <Esc> = menu " on row 25; light grey on blue afterwards.
void ShowContinueHints(MenuRun& run);
// No lottery is selected (highest number 0): the two-line notice and one key.
void ShowNoLotteryNotice(MenuRun& run);
// A one-line notice on row 24 with the error tune.
void RefuseWithNotice(MenuRun& run, std::string_view text);

// --- The file picker ---
enum class PickMode { kCountOnly, kListOnly, kListAndPrompt };
enum class PickOutcome { kDone, kEmpty, kBack };
// Reads the index into the run's state; lists it and asks for a file number as the mode says.
// kEmpty after the " No Files " box, kBack when the user went back to the menu.
PickOutcome PickNumberSetFile(MenuRun& run, PickMode mode);
// Shows the chosen file's draws from row 5 and keeps them as the current file.
void ShowNumberSetFile(MenuRun& run);
// The notice for an index name that is not a plain DOS name.
inline constexpr std::string_view kNotPlainNameNotice =
    " That name is not a plain file name: it is never opened. Pick another file. ";
// Redraws the listing's page of the entries from `first` on (1 or 40), keeping cursor and colour.
void ShowIndexPage(MenuRun& run, long first);
// Whether the key turns the listing's page (PgDn, PgUp); turns it when there is a second page.
bool TurnIndexPage(MenuRun& run, const Key& key);

// --- The lottery-number entry field ---
enum class NumberEnd { kNumber, kQuestionMark, kEscape };
// Reads one number from 1 to the lottery's highest at the cursor into `text`.
NumberEnd ReadLotteryNumber(MenuRun& run, std::string& text);
// Cursor back over `typed` characters, blanks over them and 10 columns more, cursor back.
void EraseTyped(MenuRun& run, int typed);

}  // namespace numora
