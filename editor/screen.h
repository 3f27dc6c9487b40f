#pragma once
// The editor's screen: the fixed parts, the list of draws with its cursor markers, and the
// one-line notices of row 24.
#include <string>
#include <string_view>

#include "editor/editor_state.h"

namespace numora {

void DrawFixedScreen(EditorRun& run);
// The list area rows 5 to 21, columns 13 to 60 wiped.
void ClearListArea(EditorRun& run);
// Whether the checking box still covers any of the cells from `left` to `right` of `row`.
bool UnderCheckingBox(const EditorRun& run, int row, int left, int right);
// Reopens the draw file so that everything written is on disk, shows the page from T and the
// cursor markers with nothing to erase.
void FullRedraw(EditorRun& run, bool clearFirst);
// Label and numbers of one list row, as a finished edit redraws them (no blanking of an all-zero
// draw, no closing blank).
void RedrawEditedLine(EditorRun& run, long record, const DrawRecord& bytes);
void DrawMarkers(EditorRun& run, bool erasePrevious);
void RememberCursor(EditorRun& run);
// The numbers text of a list line: two blanks before each number, each padded to two places.
std::string NumbersText(const DrawRecord& record, int drawSize);
// A one-line notice on row 24, wiped at the next key of the list.
void ShowNotice(EditorRun& run, std::string_view text);
void WipeNotice(EditorRun& run);

}  // namespace numora
