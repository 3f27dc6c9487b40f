// Checking the wheel list against a winning draw: the entry of the draw, the search with its
// tallies, the level choice and the printout of the sets that reach it.
#include "wheel/list_check.h"

#include <array>
#include <string>

#include "common/console.h"
#include "common/screen_elements.h"
#include "common/number_text.h"
#include "common/wheel_list.h"
#include "wheel/list_parts.h"
#include "wheel/wheel_session.h"

namespace numora {

// Cuts one number out of a list line; fields count from 1. The first takes four characters from 0,
// the others two characters from 3 * field - 2, so field 2 starts at 4 and field 3 at 7. A line
// too short for the field gives an empty string.
std::string SetField(std::string_view line, int field) {
  const std::size_t first = field == 1 ? 0 : static_cast<std::size_t>(3 * field - 2);
  const std::size_t length = field == 1 ? 4 : 2;
  if (first >= line.size()) return {};
  return std::string(TrimBlanks(line.substr(first, length)));
}

// Compares the first winningCount fields of the line, as trimmed text, with as many winning
// entries. For the line "  3 12 25" and the winning numbers 12, 25 and 40 the count is 2, and the
// marks are three blanks followed by "  $" twice. Each field adds three characters to the marks,
// the same spacing as the numbers in the line, so a mark can stand for its field by position.
int MatchCount(std::string_view line, std::span<const std::string> winning, int winningCount, std::string* marks) {
  int count = 0;
  if (marks) marks->clear();
  for (int a = 1; a <= winningCount; ++a) {
    const std::string field = SetField(line, a);
    bool matched = false;
    // An empty field is left out, or it would match a blank winning entry.
    for (int b = 0; b < winningCount && !field.empty(); ++b) {
      if (TrimBlanks(winning[b]) == field) {
        ++count;
        matched = true;
      }
    }
    if (marks) *marks += matched ? "  $" : "   ";
  }
  return count;
}

namespace {

// Both tables are indexed by the number of matches. Places 0 and 1 are fillers, since tallies are
// shown only from two matches up; ChooseLevel puts its arrows by the same columns.
constexpr std::array<int, 8> kTallyColumn{0, 0, 10, 21, 32, 44, 56, 68};
constexpr std::array<int, 8> kTallyColour{0, 0, 0, 0, 9, 11, 15, 14};
constexpr int kMessageRow = 20, kMessageColumn = 25;
constexpr std::size_t kMessageWidth = 10;  // the blanks that clear the message

const Key kEscKey(1, kEsc);

void DrawEmblems(WheelSession& session) {
  Console& console = session.console;
  console.DrawBox(session.Colour(4, 4), 2, session.Colour(14, 6), 0, 1, 1, 4, 13);
  console.PrintAt("  LOTTERY  ", 0, 2, 2, session.Colour(14, 6));
  console.PrintAt(" W H E E L ", 0, 3, 2, session.Colour(14, 6));
  DrawReverseEmblem(console, 1, 69, session.ColourOn());
}

// --- The draw-number input ---------------------------------------------------------------

// The field editor of the entry: "N" for a blank, "H" for the up arrow, Esc, or the typed text
// on Enter.
std::string DrawNumberInput(WheelSession& session, int row, int column, std::size_t length, std::string text) {
  Console& console = session.console;
  console.SetCursorShape(2, 6);
  console.SetCursorVisible(true);
  // The text handed in is not printed here, only continued: the caller has already painted it, and
  // the cursor goes behind its last digit.
  console.Locate(row, column + static_cast<int>(text.size()));
  for (;;) {
    const Key key = session.ctx.keyboard.WaitKey();
    // A space answers at once, without Enter, and drops digits already typed.
    if (key == " ") return "N";
    if (IsExtended(key)) {
      if (static_cast<unsigned char>(key[1]) == scan::kUp) return "H";
      session.ctx.speaker.Beep();
    } else if (key == kEscKey) {
      // The Esc key itself is the result, so the caller can tell it from typed text by comparing
      // with kEscKey.
      return key;
    } else if (key == Key(1, kEnter)) {
      return text;
    } else if (key == Key(1, kBackspace) && !text.empty()) {
      text.pop_back();
      // Printing the blank moves the cursor on, so it has to be set back afterwards.
      PrintText(session, row, column + static_cast<int>(text.size()), " ");
      console.Locate(row, column + static_cast<int>(text.size()));
    } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9' && text.size() < length) {
      text += key;
      console.Print(key);
    } else {
      session.ctx.speaker.Beep();
    }
  }
}

// The entries are kept as typed text, because MatchCount compares text. The count is worked out
// only when the entry is complete.
struct WinningDraw {
  std::array<std::string, kWinningFields> texts;
  int count = 0;  // W
};

void DrawEntryScreen(WheelSession& session) {
  Console& console = session.console;
  session.SetTextColour(7, 0);
  ClearScreen(console, session.Colour(7, 0));
  console.DrawBox(session.Colour(4, 4), 2, session.Colour(8, 4), 0, 3, 20, 21, 60);
  DrawEmblems(session);
  session.SetTextColour(0, 4);
  PrintText(session, 5, 32, " Winning Draw Input ");
  // Field f stands on row 5 + 2 * f, rows 7 to 19; EnterWinningDraw computes the same row for its
  // input.
  for (int f = 1; f <= kWinningFields; ++f) {
    session.SetTextColour(7, 4);
    PrintText(session, 5 + 2 * f, 38, NumberItem(static_cast<long>(f)));
    session.SetTextColour(15, 4);
    console.Print(" __ ");
  }
  session.SetTextColour(14, 0);
  PrintText(session, 8, 1, " Type each number ");
  PrintText(session, 9, 1, "   then  <ENTER>");
  PrintText(session, 12, 1, std::string(" ") + '\x18' + " to backup ");
}

void ShowEntryHint(WheelSession& session, int field) {
  session.SetTextColour(14, 0);
  // The hints stand on rows 17 and 19, level with fields 6 and 7, and 19 blanks wipe the one that
  // does not apply.
  PrintText(session, 17, 1, field == 6 ? "<Space> if no entry" : std::string(19, ' '));
  PrintText(session, 19, 1, field == 7 ? "<Space> if no entry" : std::string(19, ' '));
  session.SetTextColour(15, 4);
}

void ShowEntryRefusal(WheelSession& session, std::string_view message) {
  session.ctx.speaker.Beep();
  session.SetTextColour(30, 4);
  // Padded to the whole message place: a shorter message must not leave the tail of a longer one.
  std::string shown(message);
  if (shown.size() < kMessageWidth) shown.resize(kMessageWidth, ' ');
  PrintText(session, kMessageRow, kMessageColumn, shown);
  session.SetTextColour(15, 4);
}

// The seven fields of the winning draw; false on Esc.
bool EnterWinningDraw(WheelSession& session, WinningDraw& draw) {
  DrawEntryScreen(session);
  auto& stored = draw.texts;
  int f = 1;
  std::string entry;
  session.SetTextColour(15, 4);
  bool hint = true;
  for (;;) {
    if (hint) ShowEntryHint(session, f);
    hint = false;
    const int row = 5 + 2 * f;
    // The slot is wiped before the stored text is painted, so a refused entry does not stay
    // visible.
    PrintText(session, row, 42, "__ ");
    PrintText(session, row, 42, stored[f - 1]);
    entry = DrawNumberInput(session, row, 42, 2, entry);
    if (entry == kEscKey) return false;
    // Only the last field can be skipped this way; it ends the entry with nothing stored for it.
    if (entry == "N" && f == 7) break;
    bool repeat = false;
    // Only earlier fields are compared. That is enough after a backup as well, because the user
    // passes through the later fields one by one again and each is then checked against the
    // changed one.
    for (int earlier = 1; earlier < f; ++earlier) repeat = repeat || entry == stored[earlier - 1];
    if (repeat) {
      entry.clear();
      ShowEntryRefusal(session, "REPEAT  ");
      continue;
    }
    if (entry == "H") {
      entry.clear();
      if (f == 1) {
        session.ctx.speaker.Beep();
        continue;
      }
      --f;
      // The earlier answer is loaded into the editor, so it can be corrected or confirmed with
      // Enter.
      entry = stored[f - 1];
      hint = true;
      continue;
    }
    const double value = NumericValue(entry);
    // Field 6 may go without a number; the first five may not, so a finished entry has at least
    // five numbers.
    if (value < 1 && f != 6) {
      ShowEntryRefusal(session, "No number");
      stored[f - 1].clear();
      entry.clear();
      continue;
    }
    // The upper limit is the highest number of the session's game; a refused number is also
    // removed from the stored draw.
    if (value > static_cast<double>(session.high)) {
      ShowEntryRefusal(session, "OVER" + NumberItem(session.high));
      stored[f - 1].clear();
      entry.clear();
      hint = true;
      continue;
    }
    stored[f - 1] = entry;
    session.console.PrintAt(std::string(kMessageWidth, ' '), 0, kMessageRow, kMessageColumn, session.Colour(15, 4));
    if (f == 7) break;
    ++f;
    // Empty on the first way through, the earlier answer after a backup.
    entry = stored[f - 1];
    hint = true;
  }
  draw.count = 0;
  for (auto& text : stored) {
    text = std::string(TrimBlanks(text));
    // Counts only entries with a value above zero, so a field left without a number does not add
    // to the count.
    if (NumericValue(text) > 0) ++draw.count;
  }
  return true;
}

// --- Search ------------------------------------------------------------------------------

void DrawSearchScreen(WheelSession& session) {
  Console& console = session.console;
  session.SetTextColour(7, 0);
  console.SetCursorVisible(false);
  ClearScreen(console, session.Colour(7, 0));
  console.DrawBox(session.Colour(4, 4), 2, session.Colour(8, 4), 0, 9, 2, 17, 78);
  DrawEmblems(session);
  session.SetTextColour(30, 0);
  PrintText(session, 8, 28, " Searching for matches ");
  session.SetTextColour(7, 4);
  PrintText(session, 10, 8, "Any numbers which may occur below indicate the number of draws in ");
  PrintText(session, 11, 8, "your previously wheeled set which had the combination of matched ");
  PrintText(session, 12, 8, "numbers indicated above the numbers.                            ");
  PrintText(session, 14, 7, "   two       three      four        five         six        seven");
  session.SetTextColour(15, 4);
  PrintText(session, 16, 7, "   ___        ___        ___         ___         ___         ___");
}

// Counts the matches of every set; false when the user goes back with Esc.
bool Search(WheelSession& session, const WinningDraw& draw) {
  auto reader = OpenWheelList(session.ctx.files);
  // A list that is missing or ends within its head counts as a finished search without matches;
  // only Esc gives false.
  if (!reader) return true;
  std::array<long, 8> tallies{};
  for (int i = 0; i < kWheelListHeadLines; ++i)
    if (!reader->Next()) return true;
  while (auto line = reader->Next()) {
    Keyboard& keyboard = session.ctx.keyboard;
    // At most one key is taken for each set, and any key but Esc is lost.
    if (keyboard.KeyWaiting() && keyboard.TakeKey() == kEscKey) return false;
    const int c = MatchCount(*line, draw.texts, draw.count);
    // The entry screen refuses repeats, so a field can match only one winning number and c stays
    // within the eight places.
    ++tallies[c];
    // Sets with fewer than two matches are tallied but have no column on the screen.
    if (c >= 2) {
      session.console.SetCursorVisible(false);
      session.SetTextColour(kTallyColour[c], 4);
      PrintText(session, 16, kTallyColumn[c], NumberItem(tallies[c]));
    }
  }
  return true;
}

// The question after the search; true for Y.
bool WantsPrintout(WheelSession& session) {
  session.SetTextColour(15, 0);
  session.ctx.speaker.Beep();
  PrintText(session, 8, 28, "     End of Search     ");
  PrintText(session, 19, 1, "           Do you wish to print out some portion of these? (y/n) ");
  PrintText(session, 20, 1, "                                ___");
  for (;;) {
    const Key key = ReadUpperKey(session.ctx.keyboard);
    if (key == "Y" || key == "N") {
      PrintText(session, 20, 34, key);
      return key == "Y";
    }
    session.ctx.speaker.Beep();
  }
}

// The level at and above which sets are printed; 0 on Esc.
int ChooseLevel(WheelSession& session, int winningCount) {
  // Blanks out the heading and the question of WantsPrintout before the new prompts go on the same
  // rows.
  PrintText(session, 8, 28, std::string(23, ' '));
  PrintText(session, 19, 1, std::string(65, ' '));
  PrintText(session, 20, 1, std::string(36, ' '));
  PrintText(session, 19, 1, std::string("        Use ") + '\x1B' + "/" + '\x1A' +
                                " to select level at and above which all will be printed ");
  PrintText(session, 20, 1, "                              <Enter> to select");
  session.SetTextColour(9, 0);
  PrintText(session, 25, 1, " <Esc> = Menu ");
  session.SetTextColour(14, 4);
  int level = 2;
  int shown = 0;
  for (;;) {
    // The arrows of the former level are removed before the new ones are drawn; 0 means none have
    // been drawn yet.
    if (shown) PrintText(session, 13, kTallyColumn[shown] - 1, "    ");
    PrintText(session, 13, kTallyColumn[level] - 1, "\x19\x19\x19\x19");
    shown = level;
    const Key key = session.ctx.keyboard.WaitKey();
    if (key == kEscKey) return 0;
    if (key == Key(1, kEnter)) return level;
    // The level goes round between 2 and the count of winning numbers: with six numbers, right
    // from 6 leads to 2 and left from 2 leads to 6.
    if (key == ExtendedKey(scan::kRight)) level = level >= winningCount ? 2 : level + 1;
    if (key == ExtendedKey(scan::kLeft)) level = level <= 2 ? winningCount : level - 1;
  }
}

// --- Printout ----------------------------------------------------------------------------

constexpr std::string_view kMatchHeading = "               Winning number set       Number of matches\r\n\r\n";

// Prints the sets with at least `level` matches; false when the list has no sets to go through.
bool PrintMatches(WheelSession& session, const WinningDraw& draw, int level) {
  Printer& printer = session.ctx.printer;
  auto reader = OpenWheelList(session.ctx.files);
  bool headRead = reader.has_value();
  // Besides the head lines themselves, something must follow them: a list that ends with its head
  // is treated as having no sets.
  for (int i = 0; i < kWheelListHeadLines && headRead; ++i) headRead = reader->Next().has_value() && !reader->AtEnd();
  if (!headRead) {
    // The report is ended in this case too, since the caller tells the user where it went whatever
    // the result.
    printer.Send("\r\n\f");
    printer.EndReport();
    return false;
  }
  int lines = 1;
  int sinceGap = 0;
  printer.Send(kMatchHeading);
  std::string marks;
  while (auto line = reader->Next()) {
    if (MatchCount(*line, draw.texts, draw.count, &marks) < level) continue;
    // A blank line goes before the next set once five have been printed, and it counts toward the
    // page length.
    if (sinceGap > 4) {
      sinceGap = 0;
      printer.Send("\r\n");
      ++lines;
    }
    ++sinceGap;
    printer.Send(std::string(15, ' ') + *line + std::string(11, ' ') + marks + "\r\n");
    // The page is full after 53 lines of sets and blanks, which on the first page means 45 sets
    // and 8 blank lines. The spacing count runs on across the page break.
    if (++lines > 53) {
      lines = 1;
      printer.Send("\f");
      printer.Send(kMatchHeading);
    }
  }
  printer.Send("\f");
  printer.EndReport();
  return true;
}

}  // namespace

// Leads through entry, search and printout; Esc in any of them, or N at the print question,
// returns to the caller. The list is opened anew by Search and by PrintMatches, so each reads it
// from the start.
void CheckWheelList(WheelSession& session) {
  // Opened only as a test, so that the user does not type a whole draw for a list that cannot be
  // read.
  if (!OpenWheelList(session.ctx.files)) {
    ShowListProblem(session, kListUnreadableMessage);
    return;
  }
  WinningDraw draw;
  if (!EnterWinningDraw(session, draw)) return;
  DrawSearchScreen(session);
  if (!Search(session, draw)) return;
  for (;;) {
    if (!WantsPrintout(session)) return;
    const int level = ChooseLevel(session, draw.count);
    if (level == 0) return;
    const bool printed = PrintMatches(session, draw, level);
    TellWhereTheReportWent(session);
    // After a printed report the check is over; when there were no sets to go through, the print
    // question comes again.
    if (printed) return;
  }
}

}  // namespace numora
