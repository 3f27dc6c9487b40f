#pragma once
// The changes to draws: a field edited or a draw appended, inserted or deleted, and the
// completeness check before leaving.
#include <string>
#include <string_view>

#include "editor/editor_state.h"

namespace numora {

void EditFieldOrAppend(EditorRun& run);
void InsertDraw(EditorRun& run);
void DeleteDraw(EditorRun& run);
// True when every draw has all its numbers; otherwise says so and keeps the user in the list.
bool CompletenessCheck(EditorRun& run);

}  // namespace numora
