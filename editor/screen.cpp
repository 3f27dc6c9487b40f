// The editor's fixed screen, the page of draws and the cursor markers.
#include <algorithm>
#include <string>

#include "common/screen_elements.h"
#include "common/number_text.h"
#include "editor/screen.h"
#include "editor/draw_writes.h"

namespace numora {

namespace {

constexpr std::string_view kNoDrawsMessage = " No winning numbers yet entered, type '=' to enter first draw ";
constexpr std::string_view kScreenName = "SCREEN EDIT";
constexpr std::string_view kTitle = " ZEVX Winning Draw Editor ";
constexpr std::string_view kColumnHeading =
    " No. \xC4\xC4\xC4\xC4 Draws \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
    "   Date ";
constexpr std::string_view kKeyLine =
    "<Esc> = Main Menu               ?                    <P> = Print all draws";
constexpr std::string_view kLastLabel = "LAST";
constexpr int kLabelColumn = 16;
constexpr int kNumbersColumn = 20;
constexpr int kDateMarkerColumn = 51;
// Codes 16 and 17 of code page 437 are the triangles pointing right and left; DrawMarkers puts one
// on either side of the field under the cursor.
constexpr char kRightTriangle = '\x10';
constexpr char kLeftTriangle = '\x11';

constexpr ColourPair kBlackOnBlack{0, 0};
constexpr ColourPair kYellowOnBlack{14, 0};
constexpr ColourPair kWhiteOnBlack{15, 0};

// Row and column are screen positions, so moving a panel means changing its lines as well as the
// box given to DrawKeyPanel.
struct PanelLine {
  int row;
  int column;
  std::string_view text;
  bool heading;  // the panel's title lines stand out in yellow
};

constexpr PanelLine kEditingKeys[] = {
    {12, 65, "Editing Keys", true},  {14, 64, " <=> or <Ins>", false}, {15, 64, "    to Edit", false},
    {17, 64, "<Alt>+<D> ", false},   {18, 64, "    to Delete", false}, {20, 64, "<Alt>+<I> ", false},
    {21, 64, "    to Insert", false},
};

constexpr PanelLine kMovementKeys[] = {
    {12, 2, "Cursor &", true},   {13, 2, "  Page ", true},     {14, 2, "Movement ", true},
    {15, 2, "  Keys   ", true},  {17, 2, "PgUp/PgDn", false},  {18, 2, "  \x18/\x19", false},
    {19, 2, "  \x1B/\x1A", false}, {20, 2, "Home/End ", false},
};

void DrawNameBox(EditorRun& run) {
  const std::uint8_t frame = Paint(run, {15, 7}, kMonoNormal);
  // The frame takes one column on each side of the name: "No File" has 7 characters, stands in
  // columns 2 to 8 and puts the right frame at 9.
  const int right = 2 + static_cast<int>(run.shownName.size());
  run.console.DrawBox(frame, 1, frame, 0, 1, 1, 3, right);
  run.console.PrintAt(run.shownName, 0, 2, 2, Paint(run, {1, 7}, kMonoNormal));
}

void DrawScreenNameBox(EditorRun& run) {
  const std::uint8_t colour = Paint(run, {7, 1}, kMonoNormal);
  run.console.DrawBox(colour, 1, colour, 0, 1, 65, 3, 77);
  run.console.PrintAt(kScreenName, 0, 2, 66, colour);
}

// The suite's emblem, without the character 8 the other programs put after the bar.
void DrawEditorEmblem(EditorRun& run) {
  DrawEmblem(run.console, 5, 2, run.ColourOn());
  run.console.PrintAt(" ", 0, 6, 7, Paint(run, {1, 7}, kMonoNormal));
}

void DrawTitleArea(EditorRun& run) {
  const std::uint8_t box = Paint(run, {1, 7}, kMonoReverse);
  run.console.DrawBox(box, 1, box, 0, 1, 12, 3, 61);
  // Row 3 is the bottom edge of the box, so the heading replaces part of the frame and has to be
  // printed after it.
  run.console.PrintAt(kColumnHeading, 0, 3, 16, Paint(run, {1, 7}, kMonoReverse));
  run.console.PrintAt(kTitle, 0, 2, 23, Paint(run, {0, 7}, kMonoReverse));
}

template <std::size_t Count>
void DrawKeyPanel(EditorRun& run, int top, int left, int bottom, int right, const PanelLine (&lines)[Count]) {
  Console& console = run.console;
  console.DrawBox(Paint(run, {1, 1}, kBlackOnBlack), 1, Paint(run, {15, 1}, kMonoNormal), 0, top, left, bottom, right);
  for (const PanelLine& line : lines) {
    const ColourPair colour = line.heading ? ColourPair{14, 1} : ColourPair{11, 1};
    console.PrintAt(line.text, 0, line.row, line.column, Paint(run, colour, kMonoNormal));
  }
}

void DrawStatusBox(EditorRun& run) {
  Console& console = run.console;
  console.DrawBox(Paint(run, {1, 4}, kMonoReverse), 1, Paint(run, {14, 4}, kMonoReverse), 0, 5, 63, 9, 78);
  const std::uint8_t text = Paint(run, {15, 4}, kMonoReverse);
  // Values of any size (settings written by hand) stop at the box's right frame, column 78.
  const auto inBox = [&](const std::string& line, int row, int column) {
    console.PrintAt(std::string_view(line).substr(0, static_cast<std::size_t>(78 - column)), 0, row, column, text);
  };
  inBox("# Draws =" + NumberText(run.DrawCount()), 6, 64);
  inBox("High =" + NumberText(HighestNumber(run.settings)), 7, 67);
  inBox("Drawing" + NumberText(DrawSize(run.settings)), 8, 66);
}

// The draw number and a full stop right-aligned in four places, or "LAST" for the latest draw.
std::string LabelText(const EditorRun& run, long record) {
  if (record == run.count) return std::string(kLastLabel);
  // Record 2 is draw 1 and gives "  1."; from draw 1000 on the label has five characters and gets
  // no padding.
  std::string label = std::to_string(record - 1) + ".";
  if (label.size() < 4) label.insert(0, 4 - label.size(), ' ');
  return label;
}

void DrawLabel(EditorRun& run, long record, int screenRow) {
  // The latest draw is told by run.count, so a new count must be stored there before lines are
  // drawn.
  const bool last = record == run.count;
  const std::uint8_t colour = last ? Paint(run, {15, 4}, kMonoNormal) : Paint(run, kWhiteOnBlack, kMonoNormal);
  run.console.PrintAt(LabelText(run, record), 0, screenRow, kLabelColumn, colour);
}

// Drawn numbers start at 1, so a sum of zero means that no field of the draw holds one.
long SumOfNumbers(const DrawRecord& record, int drawSize) {
  long sum = 0;
  for (int field = 1; field <= drawSize; ++field) sum += record.Number(field);
  return sum;
}

// One line of the page: label, numbers (none shown for a draw that is all blank or zero), date.
void DrawListLine(EditorRun& run, long record, const DrawRecord& bytes) {
  // With top at 17, record 20 goes to row 8. The caller keeps the record within the 17 lines from
  // top.
  const int screenRow = kFirstListRow + static_cast<int>(record - run.top);
  DrawLabel(run, record, screenRow);
  const std::uint8_t colour = Paint(run, kYellowOnBlack, kMonoNormal);
  // Skipped numbers leave the row's old cells as they are, so a page that may contain an empty
  // draw needs the list area cleared first. The date is printed in either case.
  if (SumOfNumbers(bytes, run.drawSize) != 0) {
    run.console.PrintAt(NumbersText(bytes, run.drawSize) + " ", 0, screenRow, kNumbersColumn, colour);
  }
  run.console.PrintAt(std::string(bytes.Field(kDateField)) + " ", 0, screenRow, kDateScreenColumn, colour);
}

int RightMarkerColumn(const EditorRun& run, int column) {
  // Each number takes four columns from column 20 on, two blanks and two digits. Number 1 has its
  // digits in 22 and 23 and this marker in 21; number 2 has the marker in 25.
  return column <= run.drawSize ? 4 * column + 17 : kDateMarkerColumn;
}

// One formula serves both kinds of field: number 1 gives 24, just after its digits, and
// kDateColumn, 10, gives 60, just after the date in 52 to 59. A different kDateColumn would move
// the marker away from the date.
int LeftMarkerColumn(int column) { return 4 * (column + 5); }

}  // namespace

// Draws no list lines. The no-draws message lies in the list area, so a later ClearListArea wipes
// it.
void DrawFixedScreen(EditorRun& run) {
  Console& console = run.console;
  console.Locate(1, 1);
  console.FillToRow(kRows, 0, ' ');
  run.checkingBoxShown = false;
  DrawNameBox(run);
  DrawScreenNameBox(run);
  DrawEditorEmblem(run);
  // The side panels drawn next cover its first columns.
  if (run.count < 2) console.PrintAt(kNoDrawsMessage, 0, 11, 1, Paint(run, {15, 7}, kMonoNormal));
  DrawTitleArea(run);
  DrawKeyPanel(run, 11, 63, 22, 78, kEditingKeys);
  DrawKeyPanel(run, 11, 1, 21, 11, kMovementKeys);
  console.PrintAt(kKeyLine, 0, 25, 2, Paint(run, {9, 0}, kMonoNormal));
  DrawStatusBox(run);
}

void ClearListArea(EditorRun& run) {
  run.checkingBoxShown = false;
  const std::uint8_t blank = Paint(run, kBlackOnBlack, kMonoNormal);
  // Box style 0 frames with character 0, which shows as a blank. Columns 61 and 62 go too: the
  // no-draws message reaches them.
  run.console.DrawBox(blank, 0, blank, 0, kFirstListRow, 13, kLastListRow, 62);
}

bool UnderCheckingBox(const EditorRun& run, int row, int left, int right) {
  // Both ends count as covered: cells 20 to 31 of row 10 touch the box, cells 51 to 60 do not.
  return run.checkingBoxShown && row >= kCheckingBoxTop && row <= kCheckingBoxBottom && right >= kCheckingBoxLeft &&
         left <= kCheckingBoxRight;
}

void FullRedraw(EditorRun& run, bool clearFirst) {
  if (clearFirst) ClearListArea(run);
  // Closing and reopening puts everything written so far on disk.
  run.file.Close();
  OpenDrawFile(run);
  // With top 2 and count 40 the last record is 18, which fills the 17 rows; with count 10 the page
  // ends at record 10.
  const long last = std::min(run.top + kListLines - 1, run.count);
  for (long record = run.top; record <= last; ++record) DrawListLine(run, record, run.file.Read(record));
  DrawMarkers(run, false);
}

void RedrawEditedLine(EditorRun& run, long record, const DrawRecord& bytes) {
  // The row comes from the cursor, so the record must be the one under it. The blanks in the
  // numbers text overwrite a marker standing before a number, and the date is left alone.
  DrawLabel(run, record, run.row);
  run.console.PrintAt(NumbersText(bytes, run.drawSize), 0, run.row, kNumbersColumn,
                      Paint(run, kYellowOnBlack, kMonoNormal));
}

std::string NumbersText(const DrawRecord& record, int drawSize) {
  std::string text;
  // The numbers 7 and 12 give "   7  12". The marker columns rely on these four places a number,
  // so the two have to change together.
  for (int field = 1; field <= drawSize; ++field) {
    std::string digits = std::to_string(record.Number(field));
    if (digits.size() < 2) digits.insert(0, 1, ' ');
    text += "  " + digits;
  }
  return text;
}

void DrawMarkers(EditorRun& run, bool erasePrevious) {
  Console& console = run.console;
  const std::uint8_t marker = Paint(run, kWhiteOnBlack, kMonoNormal);
  console.PrintAt(std::string(1, kRightTriangle), 0, run.row, RightMarkerColumn(run, run.column), marker);
  console.PrintAt(std::string(1, kLeftTriangle), 0, run.row, LeftMarkerColumn(run.column), marker);
  // The new markers are already drawn here, so erasing with an unmoved cursor would remove them;
  // ask for it only after a move.
  if (!erasePrevious || run.previousColumn <= 0) return;
  const std::uint8_t blank = Paint(run, kYellowOnBlack, kMonoNormal);
  console.PrintAt(" ", 0, run.previousRow, RightMarkerColumn(run, run.previousColumn), blank);
  console.PrintAt(" ", 0, run.previousRow, LeftMarkerColumn(run.previousColumn), blank);
}

// Has to run before the row or column changes, since DrawMarkers erases at the position saved
// here.
void RememberCursor(EditorRun& run) {
  run.previousRow = run.row;
  run.previousColumn = run.column;
}

void ShowNotice(EditorRun& run, std::string_view text) {
  WipeNotice(run);
  run.console.PrintAt(text, 0, 24, 2, Paint(run, {14, 4}, kMonoReverse));
  run.noticeLength = static_cast<int>(text.size());
}

void WipeNotice(EditorRun& run) {
  // A length of zero means no notice is up, so a repeated call leaves row 24 alone.
  if (run.noticeLength == 0) return;
  run.console.PrintAt(std::string(static_cast<std::size_t>(run.noticeLength), ' '), 0, 24, 2, 0);
  run.noticeLength = 0;
}

}  // namespace numora
