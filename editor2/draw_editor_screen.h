#pragma once
// The draw editor's screen: the fixed parts (current-file box, title box, the lottery's line,
// the list heading, the keys panel from the screen library, the key line), the page of draws
// with the selected one, the entry line and the message line.
#include <string>
#include <string_view>

#include "editor2/draw_editor_state.h"

namespace numora {

inline constexpr std::string_view kKeysPanelScreen = "EDT2-KEYS";
inline constexpr std::string_view kHelpScreen = "EDT2-HELP";

void DrawFixedScreen(DrawEditorRun& run);
// The lottery's line under the title: draws held, draw size, highest number, latest date.
void DrawLotteryLine(DrawEditorRun& run);
// The page from `first`, the selected draw marked.
void DrawPage(DrawEditorRun& run);
// `first` moved so that the selected draw is on the page.
void KeepSelectedOnPage(DrawEditorRun& run);

// The list line of a draw: its number, date and numbers (also what a question shows of it).
std::string DrawLineText(const DrawEditorRun& run, long index);

// The entry line: a label and up to two fields, the one being typed in highlighted.
struct EntryField {
  std::string_view label;
  std::string text;
  int width = 0;
  bool active = false;
  bool offered = false;  // an offered value, replaced by the first character typed
};
void DrawEntryLine(DrawEditorRun& run, std::string_view title, const EntryField& numbers, const EntryField& date);
void ClearEntryLine(DrawEditorRun& run);

// Row 24: a refusal (with the error tune), a note, a question; cleared by the next of them.
void SayRefusal(DrawEditorRun& run, std::string_view text);
void SayNote(DrawEditorRun& run, std::string_view text);
void ClearMessage(DrawEditorRun& run);
// The question on row 24 (and, when given, its first line on row 23); true for "Y".
bool AskYes(DrawEditorRun& run, std::string_view firstLine, std::string_view question);

}  // namespace numora
