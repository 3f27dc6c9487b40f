#pragma once
// Printing all draws, the help pages and the key line shown after them.
#include <string>
#include <string_view>

#include "editor/editor_state.h"

namespace numora {

// "hh:mm:ss" as the printout gives the time: 14:35:07 is "2:35 p.m.", 09:05:00 "09:05 a.m".
std::string PrintoutTime(std::string_view timeText);
void PrintAllDraws(EditorRun& run);
void ShowHelpPages(EditorRun& run);
// The key line the editor shows after help and after a refused leave.
void ShowAlternativeKeyLine(EditorRun& run);

}  // namespace numora
