// Started by platform_demo: reports on row 1 whether it found the demo's screen in the video
// memory it inherited, and ends with the cursor on row 2 like a DOS program.
#include <string_view>

#include "platform/real_platform.h"

namespace {

using numora::Context;

int Child(Context& context) {
  auto& video = context.video();
  const bool inherited = video.Char(3, 2) == 'N' && video.Attr(3, 2) == 0x1E && video.Char(7, 2) == 0xC9;
  const std::string_view message = inherited ? "Inherited screen found." : "No inherited screen.";
  for (int column = 1; column <= numora::kColumns; ++column) video.Put(1, column, ' ', 0x07);
  int column = 1;
  for (unsigned char c : message) video.Put(1, column++, c, 0x07);
  video.cursor = numora::CursorState{2, 1, true, 6, 7};
  return inherited ? 0 : 1;
}

}  // namespace

int main() { return numora::RunOnTerminal(Child, "platform_demo_child"); }
