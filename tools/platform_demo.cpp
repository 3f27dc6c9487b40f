// A small check of the platform on a real terminal: draws cells in several colours, waits for a
// key and starts platform_demo_child by name, which finds this screen in the inherited video
// memory. The end-to-end test runs both in tmux.
#include <string_view>

#include "platform/real_platform.h"

namespace {

using numora::Context;

void Write(Context& context, int row, int column, std::string_view text, std::uint8_t attribute) {
  for (unsigned char c : text) context.video().Put(row, column++, c, attribute);
}

int Demo(Context& context) {
  auto& video = context.video();
  Write(context, 3, 2, "Numora platform check", 0x1E);  // yellow on blue
  for (int colour = 0; colour < 16; ++colour) {
    video.Put(5, 2 + colour * 2, 0xDB, static_cast<std::uint8_t>(colour));  // full blocks in every colour
  }
  Write(context, 7, 2, "\xC9\xCD\xBB \x10\x11 \x01 \x08", 0x4F);  // ╔═╗ ►◄ ☺ ◘, white on red
  Write(context, 9, 2, "Press any key.", 0x07);
  video.cursor.visible = false;
  context.keyboard.WaitKey();
  context.launcher.Start("platform_demo_child");
  Write(context, 1, 1, "platform_demo_child could not be started.", 0x07);
  return 1;
}

}  // namespace

int main() { return numora::RunOnTerminal(Demo, "platform_demo"); }
