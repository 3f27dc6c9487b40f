/*
 * Asks for the set size and the highest number, toggles the colour mode and draws the loading box.
 * The prompts read keys from the session's keyboard and beep at those they do not take. An
 * accepted value goes into the session and into whl.dat, so the running program and the file
 * agree. A failed write is announced on the screen, but the session keeps the new value.
 */
#include <string>

#include "common/number_text.h"
#include "wheel/wheel_screen.h"
#include "wheel/wheel_settings.h"

namespace numora {

namespace {

constexpr WheelColour kPromptColour{14, 0, true};
constexpr WheelColour kFrameColour{8, 4};
constexpr WheelColour kQuestionColour{14, 4};

// A write of whl.dat that failed is said on row 24.
void ReportWriteError(WheelSession& session, int error) {
  if (error == dos_error::kNone) return;
  PrintAt(session, " The wheel settings file whl.dat could not be written ", 24, 2, {15, 4});
  Beep(session);
}

// whl.dat with one field changed.
void UpdateWheelSettings(WheelSession& session, int field, const std::string& value) {
  const WheelSettingsUpdate update = UpdateWheelSettingsField(session.ctx.files, field, value);
  // The session takes over the fields even when the write failed; ToggleColour later copies the
  // first two from here.
  session.wheelFields = update.fields;
  session.wheelFieldsRead = true;
  ReportWriteError(session, update.error);
}

void DrawHighestNumberPanel(WheelSession& session) {
  ClearWheelScreen(session);
  const std::uint8_t frame = Attribute(session, kFrameColour);
  session.console.DrawBox(frame, 2, frame, 0, 8, 10, 15, 70);
  // Blanks the inside of the box, columns 11 to 69, before the text is laid over it.
  for (int row = 9; row <= 14; ++row) PrintAt(session, std::string(59, ' '), row, 11, kFrameColour);
  PrintAt(session, "What is the highest number which can be drawn in this", 9, 12, kQuestionColour);
  PrintAt(session, "Lottery.  This can be any number from 30 to 80.      ", 10, 12, kQuestionColour);
  PrintAt(session, "__", 12, 38, kQuestionColour);
  PrintAt(session, "<Esc> = Menu ", 25, 1, {9, 0});
}

// kAgain sends AskHighestNumber round its loop to start over at the first digit.
enum class Entry { kDone, kEsc, kAgain };

// Two digits and the confirmation; kDone with `high` set, kEsc, or kAgain for a
// fresh first digit.
Entry EnterHighestNumber(WheelSession& session, long& high) {
  Key first;
  for (;;) {
    first = session.ctx.keyboard.WaitKey();
    if (IsKey(first, kEsc)) return Entry::kEsc;
    const double digit = NumericValue(first);
    // The range 30 to 80 leaves 3 to 8 as first digits. The size test keeps out keys that are
    // longer than one character.
    if (first.size() == 1 && digit >= 3 && digit <= 8) break;
    Beep(session);
  }
  PrintAt(session, first, 12, 38, kQuestionColour);
  long number = 0;
  for (;;) {
    const Key second = session.ctx.keyboard.WaitKey();
    if (IsKey(second, kEsc)) return Entry::kEsc;
    if (IsKey(second, kBackspace)) {
      PrintAt(session, "__", 12, 38, kQuestionColour);
      return Entry::kAgain;
    }
    // Both digits are judged together: after 8, a 1 makes 81 and beeps, while a 0 makes 80 and
    // passes. The first digit stays, and another second key is awaited.
    const double value = NumericValue(first + second);
    if (second.size() == 1 && value >= 30 && value <= 80) {
      number = static_cast<long>(value);
      break;
    }
    Beep(session);
  }
  PrintAt(session, std::to_string(number), 12, 38, kQuestionColour);
  PrintAt(session, "Is this correct? (y/n)", 14, 28, kQuestionColour);
  // Esc is not taken here and beeps like other keys. The caller's number changes only on Y, so
  // leaving earlier with Esc keeps the old one.
  for (;;) {
    const Key answer = ReadUpperKey(session.ctx.keyboard);
    if (IsKey(answer, 'Y')) {
      high = number;
      return Entry::kDone;
    }
    if (IsKey(answer, 'N')) {
      PrintAt(session, "__", 12, 38, kQuestionColour);
      // The 22 blanks cover the question exactly; the panel is not redrawn for the next try.
      PrintAt(session, std::string(22, ' '), 14, 28, kQuestionColour);
      return Entry::kAgain;
    }
    Beep(session);
  }
}

}  // namespace

// Esc returns before anything is stored, so the old set size stays in the session and in whl.dat.
void AskSetSize(WheelSession& session) {
  Key key;
  for (;;) {
    PrintAt(session, std::string(80, ' '), 21, 1, kPromptColour);
    PrintAt(session, std::string(80, ' '), 23, 1, kPromptColour);
    PrintAt(session, "How many numbers in each purchased set? (Type one number)", 20, 10, kPromptColour);
    PrintAt(session, "   5  6  7 ", 22, 35, kPromptColour);
    key = session.ctx.keyboard.WaitKey();
    if (IsKey(key, kEsc)) return;
    if (IsKey(key, '5') || IsKey(key, '6') || IsKey(key, '7')) break;
    Beep(session);
  }
  PrintAt(session, key, 22, 48, kPromptColour);
  const std::string size = NumberText(static_cast<long>(key[0] - '0'));
  UpdateWheelSettings(session, 4, size);
  // SetSize() reads this field afresh, so without this line the menu and the next wheel would
  // still use the old size.
  session.settings.Field(4) = size;
  PrintAt(session, std::string(70, ' '), 20, 1, kPromptColour);
  PrintAt(session, std::string(70, ' '), 22, 1, kPromptColour);
}

void AskHighestNumber(WheelSession& session) {
  DrawHighestNumberPanel(session);
  // Starting as kAgain makes the loop ask at least once.
  Entry entry = Entry::kAgain;
  while (entry == Entry::kAgain) entry = EnterHighestNumber(session, session.high);
  // Written also after Esc, with H as it stands.
  UpdateWheelSettings(session, 3, NumberText(session.high));
}

// The flag is flipped first, so ColourOn() below already gives the new mode, and settings field 6
// is set before it is copied into the record.
void ToggleColour(WheelSession& session) {
  session.UseColour(!session.ColourOn());
  session.settings.Field(6) = NumberText(session.ColourOn() ? 1L : 0L);
  // The record is rebuilt from the session, not read from the file. Its index is one less than the
  // field number: fields[2] is field 3, the highest number, and fields[3] is field 4, the set
  // size, matching what the two prompts update.
  WheelSettingsFields fields;
  fields[0] = session.wheelFields[0];
  fields[1] = session.wheelFields[1];
  fields[2] = NumberText(session.high);
  fields[3] = NumberText(session.SetSize());
  fields[4] = session.settings.Field(12);
  fields[5] = session.settings.Field(6);
  fields[6] = session.settings.Field(7);
  fields[7] = session.settings.Field(8);
  fields[8] = session.settings.Field(9);
  session.wheelFields = fields;
  ReportWriteError(session, WriteWheelSettings(session.ctx.files, fields));
}

void DrawLoadingBox(WheelSession& session) {
  const std::uint8_t box = Attribute(session, {14, 4});
  session.console.DrawBox(box, 2, box, 0, 10, 30, 12, 49);
  PrintAt(session, " Reloading Menu ", 11, 32, {15, 4});
  // The menu's own characters there, re-printed dark, stand for the box's shadow.
  PrintAt(session, " ", 12, 50, {7, 0});
  PrintAt(session, "t", 11, 50, {8, 0});
  PrintAt(session, " one screen at a ti", 13, 32, {8, 0});
}

}  // namespace numora
