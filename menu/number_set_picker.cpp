// The number-set file picker and its listing, the display of one file's draws, the entry field
// for one lottery number, and the screen pieces the number-set features share.
#include <algorithm>

#include "common/screen_elements.h"
#include "common/number_text.h"
#include "menu/number_set_picker.h"

namespace numora {

namespace {

constexpr std::string_view kListHeading = "File#  File Name  Date created     File#  File Name  Date created";
// The listing fills rows 7 to 19, 13 entries to a column, with columns starting at 1, 33 and 65.
// Three columns of 13 make the 39 entries of the first page, so these constants must change
// together.
constexpr int kFirstListRow = 7;
constexpr int kEntriesPerColumn = 13;
constexpr int kColumnStep = 32;
constexpr int kDateOffset = 18;
constexpr long kFirstPageEntries = 39;  // three columns; later entries go on a second page
constexpr long kSecondPageFirst = kFirstPageEntries + 1;
constexpr int kPageHintRow = 21;
constexpr int kPromptRow = 24;
constexpr int kNumberColumn = 24;
constexpr double kNoFilesPause = 3.0;
constexpr double kBriefPause = 0.5;

const Key kPgDn = ExtendedKey(scan::kPgDn);
const Key kPgUp = ExtendedKey(scan::kPgUp);

// The length test keeps longer keys from counting as digits because of their first character.
bool IsDigitKey(const Key& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

// The " No Files " box of an empty index, and its pause.
void ShowNoFiles(MenuRun& run) {
  ClearFeatureScreen(run);
  DrawFeatureEmblem(run, 1, 35);
  const std::uint8_t box = run.RuleColour(14, 4, kColourNormal);
  run.console.DrawBox(box, 1, box, 0, 9, 34, 11, 45);
  run.console.SetCursorVisible(false);
  run.console.PrintAt(" No Files ", 0, 10, 35, box);
  run.SetTextColour(15, 0, kColourNormal);
  run.numberSets.noFiles = true;
  run.ctx.clock.Pause(kNoFilesPause);
}

// One entry of the listing: number, name, and the creation date where the row has room for it.
void PrintIndexEntry(MenuRun& run, long number, int row, int column) {
  // Numbers count from 1 and entries from 0. The caller must keep the number between 1 and the
  // index's count, as no check is made here.
  const IndexEntry& entry = run.numberSets.index.entries[static_cast<std::size_t>(number - 1)];
  std::string text = FormatPicture("###", static_cast<double>(number)) + "   " + entry.fileName;
  // Only cuts, never pads: number, gap and name get at most 17 characters, which leaves a blank
  // before the date at offset 18.
  text.resize(std::min<std::size_t>(text.size(), kDateOffset - 1), ' ');
  const int dateColumn = column + kDateOffset;
  // On an 80-column row the columns at 1 and 33 put their dates at 19 and 51. The third column
  // would need 83, so its entries show no date.
  if (dateColumn <= kColumns) {
    text.resize(kDateOffset, ' ');
    text += entry.created;
  }
  // Nothing runs past the row's end into the next row's entries.
  text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(kColumns - column + 1)));
  PrintAtCursor(run, row, column, text);
}

void PrintPageHint(MenuRun& run, long first) {
  const long count = run.numberSets.index.Count();
  const std::uint8_t blank = run.RuleColour(7, 0, kColourNormal);
  // The row is blanked first, so the hint of the other page disappears, and no hint is left when
  // everything fits on one page.
  run.console.PrintAt(std::string(kColumns, ' '), 0, kPageHintRow, 1, blank);
  if (count <= kFirstPageEntries) return;
  // With 45 files the first page offers files 40 to 45. The upper end stops at the index capacity,
  // just as ShowIndexPage stops listing there.
  const std::string hint = first == 1 ? " <PgDn> = files 40 to " + std::to_string(std::min<long>(count, kIndexCapacity)) + " "
                                      : " <PgUp> = files 1 to 39 ";
  run.console.PrintAt(hint, 0, kPageHintRow, 1, run.RuleColour(9, 0, kColourReverse));
}

// The prompt line of the list-and-prompt mode.
void PrintPrompt(MenuRun& run, int column, std::string_view label, std::string_view tail) {
  // Label and column must be chosen together so that the first underscore lands on kNumberColumn.
  // An 18-character label at column 5 ends at 22, a blank follows, and the field starts at 24; the
  // 14-character label at column 9 ends at 22 too.
  run.console.SetCursorVisible(false);
  run.console.Locate(kPromptRow, column);
  run.console.Print(label);
  run.console.Print(" ___  ");
  run.console.Print(tail);
}

// Collects digits until Enter, then checks the number and the file name behind it. It relies on
// PickNumberSetFile having turned away an empty index, so that a last file exists for a bare
// Enter.
PickOutcome AskForFileNumber(MenuRun& run) {
  NumberSetState& sets = run.numberSets;
  PrintPrompt(run, 5, "The file number is", "(or type <ENTER> to get the last file created)");
  ShowEscHint(run);
  run.console.Locate(kPromptRow, kNumberColumn);
  std::string number;
  while (true) {
    const Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, kEsc)) return PickOutcome::kBack;
    // Paging can happen in the middle of a number, because ShowIndexPage puts cursor and colour
    // back. Without a second page the key falls through to the error tune.
    if (TurnIndexPage(run, key)) continue;
    if (IsKey(key, kBackspace) && !number.empty()) {
      number.pop_back();
      VideoMemory& video = run.ctx.video();
      // The column is taken before the underscore is printed, since printing moves the cursor. The
      // underscore restores the empty field and the cursor then returns onto it.
      const int column = video.cursor.column - 1;
      run.SetTextColour(31, 1, kColourReverse);
      PrintAtCursor(run, kPromptRow, column, "_");
      run.console.Locate(kPromptRow, column);
      run.SetTextColour(7, 1, kColourNormal);
    } else if (IsDigitKey(key)) {
      number += key;
      run.console.Print(key);
    } else if (IsKey(key, kEnter)) {
      // New files are appended to the index, so its last entry is the last file created.
      long chosen = sets.index.Count();
      if (!number.empty()) {
        ShowEscHint(run);
        // Redrawing the prompt brings the underscores back and the digits are cleared before the
        // range check, so a refused number leaves an empty field for the next try.
        PrintPrompt(run, 9, "File number is", "(OR TYPE <ENTER> TO GET THE LAST FILE CREATED)");
        run.console.Locate(kPromptRow, kNumberColumn);
        chosen = WholeValue(number);
        number.clear();
        if (chosen < 1 || chosen > sets.index.Count()) {
          PlayErrorTune(run.ctx);
          PrintInPair(run, kPromptRow, 5, 14, 1, kColourNormal,
                      "File number must be between 1 and " + NumberItem(sets.index.Count()) + "  Please retype. ");
          run.console.Locate(kPromptRow, kNumberColumn);
          continue;
        }
      }
      const std::string& name = sets.index.entries[static_cast<std::size_t>(chosen - 1)].fileName;
      // The name comes from the index file, so it is checked before it becomes chosenName, which
      // ShowNumberSetFile later opens. On refusal no digits are pending and the next number starts
      // fresh.
      if (!IsPlainDosName(name)) {
        RefuseWithNotice(run, kNotPlainNameNotice);
        run.console.Locate(kPromptRow, kNumberColumn);
        continue;
      }
      sets.chosenName = name;
      return PickOutcome::kDone;
    } else {
      PlayErrorTune(run.ctx);
    }
  }
}

}  // namespace

// --- Screen pieces ---

void ClearFeatureScreen(MenuRun& run) {
  // Black on black stays the current colour on return unless the boxes change it, so callers set a
  // pair of their own before they print.
  run.SetTextColour(0, 0, kColourNormal);
  ClearScreen(run.console, run.RuleColour(0, 0, kColourNormal));
  std::string name = run.lottery.name;  // the box rewrites the name it shows
  DrawCurrentFileBox(run.console, name, run.ColourOn());
  DrawTitleBox(run.console, run.featureTitle, run.ColourOn());
}

void DrawFeatureEmblem(MenuRun& run, int row, int column) { DrawEmblem(run.console, row, column, run.ColourOn()); }

void PrintAtCursor(MenuRun& run, int row, int column, std::string_view text) {
  run.console.Locate(row, column);
  run.console.Print(text);
}

// The pair stays active afterwards; ShowContinueHints relies on this for its second hint.
void PrintInPair(MenuRun& run, int row, int column, int foreground, int background, int mode,
                 std::string_view text) {
  run.SetTextColour(foreground, background, mode);
  PrintAtCursor(run, row, column, text);
}

void ShowEscHint(MenuRun& run) {
  run.console.SetCursorVisible(false);
  PrintInPair(run, 25, 2, 9, 0, kColourReverse, " <Esc> = menu  ");
  run.SetTextColour(7, 0, kColourNormal);
}

void ShowContinueHints(MenuRun& run) {
  PrintInPair(run, 25, 59, 9, 0, kColourReverse, " <Enter> = continue ");
  PrintAtCursor(run, 25, 2, " <Esc> = menu ");
  run.SetTextColour(7, 1, kColourNormal);
}

void ShowNoLotteryNotice(MenuRun& run) {
  run.drawFile.Close();
  PlayErrorTune(run.ctx);
  run.SetTextColour(14, 0, kColourNormal);
  ClearScreen(run.console, run.RuleColour(14, 0, kColourNormal));
  PrintAtCursor(run, 11, 3, " You must select a lottery to participate in so ZEV can ");
  PrintAtCursor(run, 12, 3, " insure that the numbers that are correct for that lottery");
  PrintInPair(run, 25, 60, 2, 0, kColourNormal, "<Enter> to continue");
  // Any key ends the notice, not just Enter.
  run.ctx.keyboard.WaitKey();
}

// Does not wait for a key. The file prompt goes straight back to its own key loop, while callers
// that leave the screen wait themselves, or the notice would vanish unread.
void RefuseWithNotice(MenuRun& run, std::string_view text) {
  PlayErrorTune(run.ctx);
  const std::uint8_t notice = run.RuleColour(15, 4, kColourReverse);
  run.console.PrintAt(std::string(kColumns - 1, ' '), 0, kPromptRow, 1, notice);
  run.console.PrintAt(text, 0, kPromptRow, 1, notice);
}

// --- The file picker ---

void ShowIndexPage(MenuRun& run, long first) {
  VideoMemory& video = run.ctx.video();
  // The page may be turned while a number is being typed, so cursor and colour are saved here and
  // put back at the end.
  const CursorState cursor = video.cursor;
  const std::uint8_t colour = run.console.textAttribute;
  const std::uint8_t blank = run.RuleColour(15, 0, kColourNormal);
  // All 13 rows are blanked first, as the second page holds fewer entries than the first and would
  // leave old ones standing.
  for (int row = kFirstListRow; row < kFirstListRow + kEntriesPerColumn; ++row) {
    run.console.PrintAt(std::string(kColumns, ' '), 0, row, 1, blank);
  }
  run.SetTextColour(15, 0, kColourNormal);
  const long count = run.numberSets.index.Count();
  const long last = std::min(count, first == 1 ? kFirstPageEntries : static_cast<long>(kIndexCapacity));
  for (long number = first; number <= last; ++number) {
    // Places fill downwards, then to the right: entry 14 has place 13 and goes to row 7, column
    // 33. On the second page entry 40 has place 0 and starts at row 7, column 1.
    const long place = number - first;
    PrintIndexEntry(run, number, kFirstListRow + static_cast<int>(place % kEntriesPerColumn),
                    1 + static_cast<int>(place / kEntriesPerColumn) * kColumnStep);
  }
  PrintPageHint(run, first);
  video.cursor = cursor;
  run.console.textAttribute = colour;
}

// A false result leaves the key to the caller, who can treat it as a wrong one. No current page is
// remembered: PgDn on the second page just draws it again.
bool TurnIndexPage(MenuRun& run, const Key& key) {
  if (key != kPgDn && key != kPgUp) return false;
  if (run.numberSets.index.Count() <= kFirstPageEntries) return false;
  ShowIndexPage(run, key == kPgDn ? kSecondPageFirst : 1);
  return true;
}

PickOutcome PickNumberSetFile(MenuRun& run, PickMode mode) {
  NumberSetState& sets = run.numberSets;
  const bool listing = mode != PickMode::kCountOnly;
  if (listing) {
    run.SetTextColour(15, 0, kColourNormal);
    run.console.SetCursorVisible(false);
    PrintAtCursor(run, 5, 1, kListHeading);
  }
  // Stored in the run's state because the listing, the page turning and the number prompt all work
  // from this one copy.
  sets.index = ReadNumberSetIndex(run.ctx.files);
  if (sets.index.Count() < 1) {
    // Counting alone draws nothing, so an empty index is reported without the box and its pause.
    if (!listing) return PickOutcome::kEmpty;
    ShowNoFiles(run);
    return PickOutcome::kEmpty;
  }
  if (!listing) return PickOutcome::kDone;
  ShowIndexPage(run, 1);
  if (mode == PickMode::kListOnly) return PickOutcome::kDone;
  return AskForFileNumber(run);
}

// Needs a chosenName from an earlier pick. With an empty index it returns after a short pause and
// leaves the current file as it was.
void ShowNumberSetFile(MenuRun& run) {
  NumberSetState& sets = run.numberSets;
  if (sets.index.Count() < 1) {
    run.ctx.clock.Pause(kBriefPause);
    return;
  }
  sets.current = ReadNumberSetFile(run.ctx.files, sets.chosenName);
  sets.drawSize = DrawSizeOf(sets.current);
  ClearFeatureScreen(run);
  run.SetTextColour(9, 0, kColourNormal);
  run.console.SetCursorVisible(false);
  PrintAtCursor(run, 4, 1, "Here are your numbers for " + sets.current.dateText);
  run.SetTextColour(7, 0, kColourNormal);
  int row = 5;
  for (const std::string& draw : sets.current.draws) {
    std::string line = FormatPicture(" ##:   ", row - 4);
    // DecodeDraw fills missing places with zeros, so a draw shorter than the first one is limited
    // to its own length: 5 characters show 5 numbers even when the size is 6.
    const int shown = std::min(static_cast<int>(draw.size()), sets.drawSize);
    for (const long number : DecodeDraw(draw, shown)) line += FormatPicture("##    ", static_cast<double>(number));
    line.resize(std::min<std::size_t>(line.size(), kColumns - 1));
    PrintAtCursor(run, row, 2, line);
    ++row;
  }
  run.console.Locate(std::min(row, kRows), 1);
}

// --- The lottery-number entry field ---

void EraseTyped(MenuRun& run, int typed) {
  VideoMemory& video = run.ctx.video();
  const int row = video.cursor.row;
  // The cursor must stand just behind the typed characters. At column 12 with 2 typed, blanks
  // cover columns 10 to 21 and the cursor returns to 10.
  const int start = std::max(1, video.cursor.column - typed);
  PrintAtCursor(run, row, start, std::string(static_cast<std::size_t>(typed + 10), ' '));
  run.console.Locate(row, start);
}

// Text already in the string is kept and extended, so callers pass an empty string for a fresh
// entry. The lottery's highest number must be at least 1, or no digit is accepted.
NumberEnd ReadLotteryNumber(MenuRun& run, std::string& text) {
  const long highest = run.lottery.highestNumber;
  while (true) {
    const Key key = run.ctx.keyboard.WaitKey();
    if (IsKey(key, '?')) {
      text = "?";
      return NumberEnd::kQuestionMark;
    }
    if (IsKey(key, kEsc)) {
      text.clear();
      return NumberEnd::kEscape;
    }
    if (IsKey(key, kBackspace)) {
      if (text.empty()) continue;
      text.pop_back();
      const CursorState& cursor = run.ctx.video().cursor;
      // Row and column are copied before printing, because the reference follows the live cursor.
      const int row = cursor.row;
      const int column = std::max(1, cursor.column - 1);
      PrintAtCursor(run, row, column, " ");
      run.console.Locate(row, column);
      continue;
    }
    if (IsKey(key, kEnter)) {
      // The upper limit needs no test here, as each digit was checked against it when typed.
      if (WholeValue(text) >= 1) return NumberEnd::kNumber;
      PlayErrorTune(run.ctx);
      continue;
    }
    if (!IsDigitKey(key)) {
      PlayErrorTune(run.ctx);
      continue;
    }
    // The number is judged as it would read with the new digit. With a highest of 49, 4 then 9 is
    // taken; 5 then 0 would make 50, so the 5 is erased as well and the entry starts over. A
    // leading 0 is refused too.
    const long value = WholeValue(text + key);
    if (value >= 1 && value <= highest) {
      text += key;
      run.console.Print(key);
      continue;
    }
    PlayErrorTune(run.ctx);
    EraseTyped(run, static_cast<int>(text.size()));
    text.clear();
  }
}

}  // namespace numora
