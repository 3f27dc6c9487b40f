// Viewing the wheel list page by page and printing it with its banner and page heads.
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/number_text.h"
#include "common/wheel_list.h"
#include "wheel/list_pages.h"
#include "wheel/list_parts.h"
#include "wheel/wheel_session.h"

namespace numora {

namespace {

constexpr int kFirstSetRow = 7;
constexpr int kLaterSetRow = 6;
// Three columns (6, 29 and 52) on rows 7 to 23 hold 51 sets on the first page; later pages start
// at row 6 and hold 54.
constexpr int kLastSetRow = 23;
constexpr int kFirstSetColumn = 6;
constexpr int kLastSetColumn = 52;
constexpr int kSetColumnStep = 23;
constexpr int kPrintToFileColumn = 31;

// The three head lines; false when the file ends with or before them.
struct ListHead {
  std::string header, pool, keys;
};
bool ReadHead(WheelListReader& reader, ListHead& head) {
  for (std::string* line : {&head.header, &head.pool, &head.keys}) {
    auto text = reader.Next();
    // The end is tested after each read, so a file holding nothing beyond its three head lines
    // also gives false, and the line just read is not stored.
    if (!text || reader.AtEnd()) return false;
    *line = std::move(*text);
  }
  return true;
}

// Text from (row, column) on in the console's colour, kept inside the row.
void PrintInRow(WheelSession& session, int row, int column, std::string_view text) {
  // Columns count from 1, so column 52 leaves 80 - 52 + 1 = 29 characters.
  PrintText(session, row, column, text.substr(0, static_cast<std::size_t>(80 - column + 1)));
}

// Polls without blocking. A waiting key is taken from the keyboard whatever it is, so keys other
// than Esc pressed during the listing are used up here.
bool EscWaiting(WheelSession& session) {
  Keyboard& keyboard = session.ctx.keyboard;
  return keyboard.KeyWaiting() && keyboard.TakeKey() == Key(1, kEsc);
}

// --- View -----------------------------------------------------------------------------------

void ShowHead(WheelSession& session, const ListHead& head) {
  session.SetTextColour(15, 4, kColourReverse);
  PrintInRow(session, 1, 3, " " + PadTo(head.header, 76));
  session.SetTextColour(14, 4, kColourReverse);
  const auto chunks = PoolChunks(head.pool);
  int row = 2;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    // An empty chunk takes no row, so the key line moves up directly below the pool. With all four
    // chunks the pool fills rows 2 to 5 and the keys row 6, just above the first row of sets.
    if (i > 0 && chunks[i].empty()) continue;
    // The third chunk goes without the leading blank but is padded to 77, so every pool row covers
    // the same width.
    PrintInRow(session, row++, 3, i == 2 ? PadTo(chunks[i], 77) : " " + PadTo(chunks[i], 76));
  }
  if (!head.keys.empty()) {
    session.SetTextColour(15, 4, kColourReverse);
    PrintInRow(session, row, 3, " " + PadTo(head.keys, 76));
  }
}

// " - More - " at the foot of a full page; false when the user goes back to the menu.
bool NextPage(WheelSession& session) {
  session.SetTextColour(30, 1);
  PrintText(session, 25, 36, " - More - ");
  for (;;) {
    const Key key = session.ctx.keyboard.WaitKey();
    if (key == Key(1, kEsc)) return false;
    if (key == Key(1, kEnter)) break;
    session.ctx.speaker.Beep();
  }
  session.console.PrintAt(std::string(80, ' '), 0, 25, 1, session.Colour(7, 1));
  session.SetTextColour(7, 1);
  PrintText(session, 25, 1, " <ENTER> = Continue ");
  for (int row = 5; row <= kLastSetRow; ++row) session.console.PrintAt(std::string(80, ' '), 0, row, 1, session.Colour(7, 0));
  session.SetTextColour(1, 7, kColourReverse);
  PrintText(session, 25, 63, " <ESCAPE> = Menu ");
  // ShowSets does not set its colour again after a page change, so the colour of the sets has to
  // be the last one set here.
  session.SetTextColour(10, 0, kColourReverse);
  return true;
}

// The sets three to a row; false when the user goes back to the menu.
bool ShowSets(WheelSession& session, WheelListReader& reader) {
  session.SetTextColour(10, 0, kColourReverse);
  int row = kFirstSetRow;
  int column = kFirstSetColumn;
  while (auto set = reader.Next()) {
    // Tested before each set, so Esc can stop the listing in the middle of a page.
    if (EscWaiting(session)) return false;
    PrintInRow(session, row, column, *set + " ");
    // Leaving before the position advances keeps a list that ends exactly at the foot of a page
    // from asking for another page.
    if (reader.AtEnd()) break;
    column += kSetColumnStep;
    // Columns run 6, 29, 52; the next step gives 75, which is past the last column and starts a
    // new row.
    if (column > kLastSetColumn) {
      column = kFirstSetColumn;
      ++row;
    }
    if (row > kLastSetRow) {
      if (!NextPage(session)) return false;
      row = kLaterSetRow;
    }
  }
  return true;
}

// --- Print ----------------------------------------------------------------------------------

constexpr std::string_view kLineEnd = "\r\n";

// Sends the report to the printer piece by piece, keeping the column, set count and page number
// between calls. FirstPageHead comes first, then Set once for each set, then End; the head is held
// by reference and must outlive the object.
class ListPrintout {
 public:
  ListPrintout(WheelSession& session, const ListHead& head)
      : session_(session), printer_(session.ctx.printer), head_(head), chunks_(PoolChunks(head.pool)) {}

  void FirstPageHead() {
    Line("");
    BannerAndHeader();
    // The first chunk is printed even when empty; the others only when they hold text.
    for (std::size_t i = 0; i < chunks_.size(); ++i)
      if (i == 0 || !chunks_[i].empty()) Line(ChunkText(i));
    KeyLines();
  }

  void Set(std::string_view set) {
    ++column_;
    // The first two sets are sent without a line end and padded, which puts the sets at characters
    // 2, 26 and 50 of the line as long as none is longer than 21 characters.
    if (column_ == 1) printer_.Send(" " + PadTo(set, 21) + "   ");
    if (column_ == 2) printer_.Send(PadTo(set, 21) + "   ");
    if (column_ == 3) {
      printer_.Send(set);
      printer_.Send(kLineEnd);
      // An empty line after each full row spaces the printout.
      Line("");
      column_ = 0;
    }
    // The count is tested after the set has been sent. On the first page the 66th set triggers the
    // new head, when 22 rows of three are complete.
    if (++setsOnPage_ > 65) NextPageHead();
  }

  void End() {
    // This line end also closes a row left with one or two sets, so the form feed starts on a
    // fresh line.
    Line("");
    printer_.Send("\f");
    printer_.EndReport();
  }

 private:
  void Line(std::string_view text) {
    printer_.Send(text);
    printer_.Send(kLineEnd);
  }

  std::string ChunkText(std::size_t i) const { return i == 2 ? PadTo(chunks_[i], 77) : " " + PadTo(chunks_[i], 76); }

  void BannerAndHeader() {
    Line("                        V e l t r o   S o f t w a r e 's    ");
    Line("                                W H E E L     ");
    Line(" " + session_.ctx.clock.DateText() + "   " + TwelveHourTime(session_.ctx.clock.TimeText()));
    Line("");
    Line(" " + head_.header);
    Line("");
  }

  void KeyLines() {
    Line("");
    Line(" " + head_.keys);
    Line("");
  }

  void NextPageHead() {
    // The number is raised before it is printed and starts at 1, so the first page carries no
    // number and the second shows 2.
    ++page_;
    setsOnPage_ = 1;
    printer_.Send("\f");
    Line(std::string(66, ' ') + "Page" + NumberItem(static_cast<long>(page_)));
    Line("");
    BannerAndHeader();
    // An empty second chunk means the pool line was not cut, so it is printed whole. Otherwise the
    // later heads repeat the first two chunks.
    if (chunks_[1].empty()) {
      Line(" " + PadTo(head_.pool, 76));
    } else {
      Line(ChunkText(0));
      Line(ChunkText(1));
    }
    KeyLines();
  }

  WheelSession& session_;
  Printer& printer_;
  const ListHead& head_;
  std::array<std::string, 4> chunks_;
  int column_ = 0;
  int setsOnPage_ = 0;
  int page_ = 1;
};

}  // namespace

void ViewWheelList(WheelSession& session) {
  auto reader = OpenWheelList(session.ctx.files);
  if (!reader) {
    ShowListProblem(session, kListUnreadableMessage);
    return;
  }
  session.SetTextColour(7, 0);
  session.console.SetCursorVisible(false);
  ClearScreen(session.console, session.Colour(7, 0));
  for (int row = 1; row <= 5; ++row) PrintText(session, row, 2, std::string(78, ' '));
  ListHead head;
  if (ReadHead(*reader, head)) {
    ShowHead(session, head);
    // Esc during the listing returns at once; the wait for Enter below applies when the sets ran
    // to their end or the head could not be read.
    if (!ShowSets(session, *reader)) return;
  }
  PrintText(session, 25, 1, " <ENTER> = Continue ");
  while (session.ctx.keyboard.WaitKey() != Key(1, kEnter)) {
  }
}

void PrintWheelList(WheelSession& session) {
  Console& console = session.console;
  if (session.ctx.printer.Status() != kPrinterReady) {
    const std::uint8_t frame = session.Colour(8, 1);
    console.DrawBox(frame, 2, frame, 0, 9, 17, 13, 65);
    console.PrintAt(" Printer Problem: Correct and type any key. ", 0, 11, 19,
                    static_cast<std::uint8_t>(MakeAttribute(14, 1)));
    // Without a printer the list could never be printed: Esc sends it on, and the suite's
    // printer keeps a report no printer takes in its report file.
    console.PrintAt(kPrintToFileHint, 0, 12, kPrintToFileColumn, session.Colour(15, 1));
    // Any other key returns to the caller with nothing printed; the printer's status is not asked
    // again here.
    if (session.ctx.keyboard.WaitKey() != Key(1, kEsc)) return;
  }
  auto reader = OpenWheelList(session.ctx.files);
  if (!reader) {
    ShowListProblem(session, kListUnreadableMessage);
    return;
  }
  console.PrintAt(" Print list ", 0, 1, 68, static_cast<std::uint8_t>(MakeAttribute(1, 7)));
  ListHead head;
  const bool haveHead = ReadHead(*reader, head);
  // The constructor cuts the pool line into chunks, so the head has to be read before this object
  // is made.
  ListPrintout printout(session, head);
  if (haveHead) {
    printout.FirstPageHead();
    while (auto set = reader->Next()) printout.Set(*set);
  }
  // The report is closed even when the head could not be read; it then holds just an empty line
  // and a form feed.
  printout.End();
  TellWhereTheReportWent(session);
}

}  // namespace numora
