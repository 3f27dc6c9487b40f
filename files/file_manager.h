#pragma once
// The lottery file manager: one function per run, as the main menu asks for it in settings
// field 10 (select the current lottery, create a new lottery file, delete one), then back to
// the main menu program.
#include <string_view>

#include "platform/context.h"

namespace numora {

inline constexpr std::string_view kClosedMessage = "                  Type ZEV to run Numora                    ";

// Settings field 10, by its numeric value; any other value shows the list only.
enum class FileFunction { kSelect, kCreate, kDelete, kListOnly };

FileFunction FileFunctionOf(std::string_view field);

int RunFileManager(Context& ctx);

}  // namespace numora
