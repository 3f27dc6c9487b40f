// Printing every draw of the history, and the two help pages in the list area.
#include <algorithm>
#include <span>
#include <string>

#include "common/number_text.h"
#include "editor/printing.h"
#include "editor/screen.h"

namespace numora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFormFeedLine = "\f\r\n";
constexpr std::string_view kTwoEmptyLines = "\r\n\r\n";
constexpr std::string_view kProgressPicture = "printing    ####. ";
constexpr std::string_view kDrawNumberPicture = "   ####. ";
constexpr int kDrawsPerPage = 50;
constexpr std::string_view kAlternativeKeyLine =
    "     <P> = Print all draws            ?              <Esc> = Main Menu";
constexpr std::string_view kHelpMore = "<Enter> = MORE     <Esc> = return to data";
// The blanks on both sides are needed: this footer goes over kHelpMore from the same column and
// must cover its ends.
constexpr std::string_view kHelpReturn = "          <Enter> = Return to data          ";
constexpr ColourPair kYellowOnBlack{14, 0};

// The row is a screen row, not an offset into the box, so a line has to lie between its page's
// boxTop and row 21.
struct HelpLine {
  int row;
  std::string_view text;
};

constexpr HelpLine kEditingHelpLines[] = {
    {10, "<=>or<Ins> to Edit a specific number/date"},
    {11, "            (makes list longer only when"},
    {12, "            editing line after LAST.)   "},
    {14, "<Alt>+<D> to Delete a draw from list (makes"},
    {15, "            list shorter) "},
    {17, "<Alt>+<I> to Insert line in middle of list"},
    {18, "            on which to add a draw. (Makes "},
    {19, "            list longer)"},
};

constexpr HelpLine kMovementHelpLines[] = {
    {11, "PgUp/PgDn   PgUp shows previous 16 draws"},
    {12, "            PgDn shows next 16 draws"},
    {14, "\x18/\x19         Move editing cursor up/down"},
    {16, "\x1B/\x1A         Move editing cursor left/right"},
    {18, "Home/End    Home moves to beginning of list"},
    {19, "            End moves to end of list"},
};

// The span only refers to its lines, which works because both arrays are constants that last as
// long as the program.
struct HelpPage {
  int boxTop;
  int titleRow;
  std::string_view title;
  std::span<const HelpLine> lines;
};

constexpr HelpPage kEditingHelp{5, 7, "Editing Keys:     H E L P", kEditingHelpLines};
constexpr HelpPage kMovementHelp{7, 9, "Cursor/Page Movement Keys:     H E L P", kMovementHelpLines};

// The title every printout starts with; the page lines of further pages repeat part of it.
std::string ReportTitle(EditorRun& run) {
  Clock& clock = run.ctx.clock;
  return "All winning numbers for " + run.shownName + " on " + clock.DateText() + " at " +
         PrintoutTime(clock.TimeText());
}

std::string PageLine(int page) {
  return "page" + NumberItem(page) + "     All winning numbers for ";
}

// Six places a number: a blank, the number right-aligned in four (blank for zero), a blank.
std::string NumberItemText(long value) {
  // The number 7 becomes four blanks, 7 and a blank; zero becomes six blanks, so the columns after
  // an unfilled field stay in line.
  std::string text = value == 0 ? std::string() : std::to_string(value);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return " " + text + " ";
}

// Zero bytes of a damaged date would reach the printer as control codes.
std::string PrintableDate(const DrawRecord& record) {
  std::string date(record.Field(kDateField));
  std::replace(date.begin(), date.end(), '\0', ' ');
  return date;
}

void PrintDrawLine(EditorRun& run, long record, std::uint8_t progressColour) {
  const DrawRecord bytes = run.file.Read(record);
  // Record 1 is the header, so record 2 shows as draw 1. The screen and paper lines share their
  // numbers but open with different pictures.
  std::string screen = FormatPicture(kProgressPicture, static_cast<double>(record - 1));
  std::string paper = FormatPicture(kDrawNumberPicture, static_cast<double>(record - 1));
  for (int field = 1; field <= run.drawSize; ++field) {
    const std::string item = NumberItemText(bytes.Number(field));
    screen += item;
    paper += item;
  }
  const std::string date = PrintableDate(bytes);
  // Each draw overwrites the one before it on row 24; PrintAllDraws wipes the row at the end.
  run.console.PrintAt(screen, 0, 24, 5, progressColour);
  run.console.PrintAt(date, 0, 24, 60, progressColour);
  run.ctx.printer.Send(paper + "    " + date + std::string(kLineEnd));
}

void DrawHelpPage(EditorRun& run, const HelpPage& page) {
  Console& console = run.console;
  console.DrawBox(Paint(run, {1, 1}, kMonoNormal), 1, Paint(run, {15, 1}, kMonoNormal), 0, page.boxTop, 13, 21, 60);
  console.PrintAt(page.title, 0, page.titleRow, 15, Paint(run, {14, 1}, kMonoNormal));
  const std::uint8_t text = Paint(run, {11, 1}, kMonoNormal);
  for (const HelpLine& line : page.lines) console.PrintAt(line.text, 0, line.row, 15, text);
}

}  // namespace

std::string PrintoutTime(std::string_view timeText) {
  const std::string hours(timeText.substr(0, 2));
  // The slice starts at the colon, so 14:35:07 gives ":35", which joins the hour as it stands. The
  // min keeps substr from throwing on a text shorter than two characters.
  const std::string minutes(timeText.substr(std::min<std::size_t>(2, timeText.size()), 3));
  const long hour = WholeValue(hours);
  if (hour > 12) return std::to_string(hour - 12) + minutes + " p.m.";
  return hours + minutes + " a.m";
}

void PrintAllDraws(EditorRun& run) {
  Printer& printer = run.ctx.printer;
  std::string text(kTwoEmptyLines);
  text += ReportTitle(run);
  text += kLineEnd;
  text += kTwoEmptyLines;
  printer.Send(text);
  const std::uint8_t progress = Paint(run, kYellowOnBlack, kMonoNormal);
  int line = 0;
  int page = 1;
  // The count includes the header record, so a history without draws has count 1 and prints only
  // the title and the closing form feed.
  for (long record = 2; record <= run.count; ++record) {
    if (++line > kDrawsPerPage) {
      line = 1;
      ++page;
      printer.Send(std::string(kFormFeedLine) + std::string(kTwoEmptyLines) + PageLine(page) + run.shownName +
                   std::string(kLineEnd) + std::string(kTwoEmptyLines));
    }
    PrintDrawLine(run, record, progress);
  }
  printer.Send(kFormFeedLine);
  printer.EndReport();
  run.console.PrintAt(std::string(79, ' '), 0, 24, 1, progress);
  TellWhereTheReportWent(run);
}

void ShowHelpPages(EditorRun& run) {
  Console& console = run.console;
  ClearListArea(run);
  // Takes the key line off the screen while help is up; ShowAlternativeKeyLine fills the row
  // again.
  console.PrintAt(std::string(77, ' '), 0, 25, 2, Paint(run, {2, 0}, kMonoNormal));
  const std::uint8_t footer = Paint(run, kYellowOnBlack, kMonoNormal);
  DrawHelpPage(run, kEditingHelp);
  console.PrintAt(kHelpMore, 0, 23, 16, footer);
  if (ReadEditorKey(run) == Key(1, kEsc)) {
    console.PrintAt(std::string(46, ' '), 0, 23, 16, footer);
  } else {
    // The second box starts at row 7, two rows lower than the first, so without this wipe rows 5
    // and 6 would keep the first one's top.
    ClearListArea(run);
    DrawHelpPage(run, kMovementHelp);
    console.PrintAt(kHelpReturn, 0, 23, 16, footer);
    ReadEditorKey(run);
    // Columns 20 to 55 are enough here, as the visible text of kHelpReturn lies within them and
    // the rest is already blank.
    console.PrintAt(std::string(36, ' '), 0, 23, 20, footer);
  }
  ShowAlternativeKeyLine(run);
  // Help covered the list, so the editor returns to record 2, the first draw, and to its first
  // number. FullRedraw works from these values, so they are set before it.
  run.row = kFirstListRow;
  run.column = 1;
  run.top = 2;
  FullRedraw(run, true);
}

void ShowAlternativeKeyLine(EditorRun& run) {
  run.console.PrintAt(kAlternativeKeyLine, 0, 25, 2, Paint(run, {9, 0}, kMonoNormal));
}

}  // namespace numora
