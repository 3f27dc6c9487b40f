/*
 * Paints the draw editor's screen out of a DrawEditorRun and reads a key only to answer a yes/no
 * question. DrawFixedScreen comes first because it wipes everything; the list rows stay blank
 * until DrawPage fills them from `first` and `selected`. KeepSelectedOnPage has to run before
 * DrawPage, as it brings both into range after the history or the selection has changed. The entry
 * line and the message line are single rows that get blanked before they are written, so a shorter
 * text leaves no tail of a longer one.
 */
#include "editor2/draw_editor_screen.h"

#include <algorithm>

#include "common/keys.h"
#include "common/number_text.h"
#include "common/screen_elements.h"

namespace numora {

namespace {

constexpr std::string_view kTitle = " DRAW EDITOR ";
constexpr std::string_view kKeyLine = "<Esc> = Main Menu                 ? = Help";
constexpr std::string_view kNoDraws = "No draws yet: press <Ins> to type the first one";
constexpr int kListLeft = 2;
constexpr int kListWidth = 60;  // columns 2 to 61, left of the keys panel
constexpr int kLabelColumn = 4;
constexpr int kDateColumn = 11;
constexpr int kNumbersColumn = 21;
constexpr int kEntryTitleColumn = 2;
constexpr int kNumbersFieldColumn = 20;
constexpr int kDateLabelColumn = 52;
constexpr int kDateFieldColumn = 58;
constexpr int kLineColumn = 14;
constexpr char kMarker = '\x10';

// Cuts as well as pads: the result is exactly `width` long, so a field that is too long cannot
// push the columns after it.
std::string Padded(std::string text, int width) {
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

// Unlike Padded this one never cuts: a text wider than `width` comes back whole.
std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Plain(long value) { return std::to_string(value); }

// A stored field as it shows: zero bytes as blanks.
std::string Shown(std::string_view field) {
  std::string text(field);
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

void DrawHeading(DrawEditorRun& run) {
  std::string heading = Padded(" ", kListWidth);
  heading.replace(static_cast<std::size_t>(kLabelColumn - kListLeft), 4, " No.");
  heading.replace(static_cast<std::size_t>(kDateColumn - kListLeft), 4, "Date");
  // Two columns further right than the field itself, because DrawLineText puts two blanks before
  // each number.
  heading.replace(static_cast<std::size_t>(kNumbersColumn - kListLeft + 2), 7, "Numbers");
  run.console.PrintAt(heading, 0, kHeadingRow, kListLeft, run.Reverse(1, 7));
}

// The whole row is painted first, so that the gaps and the rest of the line take the selection's
// colours too; the three parts then go over it in their own colours, or all in the selection's.
void DrawListLine(DrawEditorRun& run, long index, int row) {
  Console& console = run.console;
  const bool selected = index == run.selected;
  const std::string text = DrawLineText(run, index);
  console.PrintAt(Padded(selected ? std::string(1, kMarker) : " ", kListWidth), 0, row, kListLeft,
                  selected ? run.Reverse(15, 1) : run.Colour(7, 0));
  const auto part = [&](int column, std::size_t length, int foreground) {
    // The line text begins at the label column, not at the list's left edge, so the parts start at
    // offsets 0, 7 and 17. DrawLineText pads to 17 before the numbers, which keeps substr within
    // the text even when the draw size is 0.
    const std::size_t from = static_cast<std::size_t>(column - kLabelColumn);
    console.PrintAt(text.substr(from, length), 0, row, column,
                    selected ? run.Reverse(15, 1) : run.Colour(foreground, 0));
  };
  part(kLabelColumn, static_cast<std::size_t>(kDateColumn - kLabelColumn), 11);
  part(kDateColumn, static_cast<std::size_t>(kNumbersColumn - kDateColumn), 15);
  part(kNumbersColumn, std::string::npos, 14);
}

void Say(DrawEditorRun& run, std::string_view text, std::uint8_t attribute) {
  // PrintAt gets only the message's own characters, so the old message must be blanked first. From
  // column 2, 78 characters end at column 79.
  ClearMessage(run);
  run.console.PrintAt(text.substr(0, 78), 0, kMessageRow, 2, attribute);
}

}  // namespace

void DrawFixedScreen(DrawEditorRun& run) {
  Console& console = run.console;
  ClearScreen(console, run.Colour(7, 0));
  console.SetCursorVisible(false);
  DrawCurrentFileBox(console, run.shownName, run.ColourOn());
  DrawTitleBox(console, kTitle, run.ColourOn());
  DrawHeading(run);
  console.ShowScreen(0, 0, kKeysPanelScreen);
  console.PrintAt(kKeyLine, 0, kKeyRow, 2, run.Colour(9, 0));
  DrawLotteryLine(run);
}

void DrawLotteryLine(DrawEditorRun& run) {
  std::string line = Plain(run.DrawCount()) + (run.DrawCount() == 1 ? " draw" : " draws");
  line += " of " + Plain(run.drawSize) + " numbers from 1 to " + Plain(run.highest);
  std::string latest = "Latest draw: ";
  // The latest draw is the last record of the history, not the one with the greatest date.
  latest += run.history.draws.empty() ? "none" : std::string(TrimBlanks(Shown(run.history.draws.back().Field(kDateField))));
  // Padding to 44 wipes what a longer line left behind, for example when the count falls from 100
  // to 99.
  run.console.PrintAt(Padded(line, 44), 0, 2, kLineColumn, run.Colour(11, 0));
  run.console.PrintAt(Padded(latest, 44), 0, 3, kLineColumn, run.Colour(15, 0));
}

// Draw 412 gives " 412." in five places, blanks up to offset 7, the date up to offset 17, then
// four characters a number: two blanks and the number right-aligned in two. DrawListLine cuts the
// text at these same offsets, so both must change together.
std::string DrawLineText(const DrawEditorRun& run, long index) {
  const DrawRecord& draw = run.history.draws[static_cast<std::size_t>(index)];
  std::string text = RightAligned(Plain(index + 1) + ".", 5);
  text = Padded(text, kDateColumn - kLabelColumn) + Shown(draw.Field(kDateField));
  text = Padded(text, kNumbersColumn - kLabelColumn);
  for (int field = 1; field <= run.drawSize; ++field) text += "  " + RightAligned(Plain(draw.Number(field)), 2);
  return text;
}

// Callers may pass a `selected` or `first` outside the list, such as -1 for an empty history or a
// page beyond the end. With 40 draws, selected 20 and first 0, the page moves to first 4, which
// puts the draw on the bottom row. End sets both to 39, and the last clamp brings first back to
// 23, so the final page is full and still shows draw 39.
void KeepSelectedOnPage(DrawEditorRun& run) {
  run.selected = std::clamp(run.selected, 0L, std::max(run.DrawCount() - 1, 0L));
  if (run.selected < run.first) run.first = run.selected;
  if (run.selected >= run.first + kListLines) run.first = run.selected - (kListLines - 1);
  run.first = std::clamp(run.first, 0L, std::max(run.DrawCount() - kListLines, 0L));
}

void DrawPage(DrawEditorRun& run) {
  for (int line = 0; line < kListLines; ++line) {
    const long index = run.first + line;
    const int row = kListTop + line;
    if (index < run.DrawCount()) {
      DrawListLine(run, index, row);
    } else {
      // Rows past the last draw are blanked, or a deleted draw would stay on the screen.
      run.console.PrintAt(Padded("", kListWidth), 0, row, kListLeft, run.Colour(7, 0));
    }
  }
  if (run.history.draws.empty()) run.console.PrintAt(kNoDraws, 0, kListTop, kLabelColumn, run.Colour(7, 0));
}

void DrawEntryLine(DrawEditorRun& run, std::string_view title, const EntryField& numbers, const EntryField& date) {
  Console& console = run.console;
  ClearEntryLine(run);
  console.PrintAt(title, 0, kEntryRow, kEntryTitleColumn, run.Colour(14, 0));
  int cursorColumn = 0;
  const auto field = [&](const EntryField& f, int labelColumn, int column) {
    // A default EntryField has width 0 and is left out; the date jump uses this to show no numbers
    // field.
    if (f.width == 0) return;
    console.PrintAt(f.label, 0, kEntryRow, labelColumn, run.Colour(7, 0));
    const std::uint8_t attribute = !f.active ? run.Colour(15, 0) : f.offered ? run.Reverse(11, 1) : run.Reverse(15, 1);
    // One cell more than the width, so that the cursor still stands inside the highlight when the
    // field is full.
    console.PrintAt(Padded(f.text, f.width + 1), 0, kEntryRow, column, attribute);
    if (f.active) cursorColumn = column + std::min(static_cast<int>(f.text.size()), f.width);
  };
  field(numbers, kNumbersFieldColumn - static_cast<int>(numbers.label.size()) - 1, kNumbersFieldColumn);
  field(date, kDateLabelColumn, kDateFieldColumn);
  // Column 0 means that no field is active; the cursor then stays hidden, as ClearEntryLine left
  // it.
  if (cursorColumn > 0) {
    console.Locate(kEntryRow, cursorColumn);
    console.SetCursorVisible(true);
  }
}

void ClearEntryLine(DrawEditorRun& run) {
  run.console.SetCursorVisible(false);
  run.console.PrintAt(Padded("", 79), 0, kEntryRow, 1, run.Colour(7, 0));
}

// An empty text plays the tune alone and leaves the message row as it is.
void SayRefusal(DrawEditorRun& run, std::string_view text) {
  PlayErrorTune(run.ctx);
  if (!text.empty()) Say(run, text, run.Reverse(14, 4));
}

void SayNote(DrawEditorRun& run, std::string_view text) { Say(run, text, run.Colour(10, 0)); }

void ClearMessage(DrawEditorRun& run) { run.console.PrintAt(Padded("", 79), 0, kMessageRow, 1, run.Colour(7, 0)); }

bool AskYes(DrawEditorRun& run, std::string_view firstLine, std::string_view question) {
  if (!firstLine.empty()) {
    ClearEntryLine(run);
    run.console.PrintAt(firstLine.substr(0, 78), 0, kEntryRow, 2, run.Colour(15, 0));
  }
  Say(run, question, run.Colour(14, 0));
  const Key answer = ReadUpperKey(run.ctx.keyboard);
  // Both rows are cleared before the answer is returned, so a caller can put its own note there at
  // once. Any key but Y counts as no, Esc included.
  if (!firstLine.empty()) ClearEntryLine(run);
  ClearMessage(run);
  return IsKey(answer, 'Y');
}

}  // namespace numora
