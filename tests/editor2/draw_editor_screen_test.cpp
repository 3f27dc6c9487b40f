// The draw editor's screen: the list of draws, its pages and the jump to a date.
#include "tests/editor2/draw_editor_fixture.h"

namespace numora::editor2_test {
namespace {

TEST(DrawEditorScreen, Dump) {
  DrawEditorFixture run(20);
  run.Run();
  std::cout << ScreenDump(run.h);
  for (const auto& r : run.h.TextRows(1, 25)) std::cout << "|" << r << "|\n";
}

}  // namespace
}  // namespace numora::editor2_test
