// Every program that reads a lottery's header, on headers damaged in every field: none crashes,
// hangs or loses a draw.
#include <gtest/gtest.h>

#include "dryspell/dryspell.h"
#include "editor/editor.h"
#include "files/file_manager.h"
#include "menu/main_menu.h"
#include "tests/harness/case_name.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

struct DamagedHeader {
  const char* what;
  int field;          // 1 count, 2 draw size, 3 highest number
  const char* text;
};

struct Program {
  const char* name;
  ProgramMain run;
};

constexpr Program kPrograms[] = {{"ZEVMNU2", RunMainMenu}, {"ZEV-DS", RunDrySpells},
                                 {"ZEV-EDIT", RunEditor},  {"ZEV-FLS", RunFileManager}};

class DamagedHeaders : public ::testing::TestWithParam<DamagedHeader> {};

TEST_P(DamagedHeaders, EveryProgramReadsThemWithoutLosingADraw) {
  const DamagedHeader& damage = GetParam();
  std::string bytes = testing::DrawHistoryBytes(40, 6, 49, "LOTTO");
  const DrawFieldSpan span = FieldSpan(damage.field);
  std::string field(damage.text);
  field.resize(static_cast<std::size_t>(span.width), ' ');
  bytes.replace(static_cast<std::size_t>(span.offset), field.size(), field);
  for (const Program& program : kPrograms) {
    testing::Harness h;
    h.InstallScreenLibrary();
    h.dir.Write("AN-4.DAT", SettingsLine(testing::OpenSuiteSettings("LOTTO.ZEV")));
    h.dir.Write("LOTTO.ZEV", bytes);
    // A few keys that look around, then the program waits for more.
    for (const char* key : {"\r", "\x1b"}) h.keys.Type(Key(key));
    const testing::RunResult result = h.Run(program.run);
    EXPECT_TRUE(result.keysExhausted || result.started || result.exitStatus) << program.name;
    const std::string after = h.dir.Read("LOTTO.ZEV");
    // The draws are all still there, byte for byte; only the header may have been repaired.
    EXPECT_EQ(after.substr(kDrawRecordLength), bytes.substr(kDrawRecordLength)) << program.name << " " << damage.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedHeaders,
    ::testing::Values(DamagedHeader{"count text", 1, "abc"}, DamagedHeader{"count zero", 1, " 0"},
                      DamagedHeader{"count negative", 1, "-40"}, DamagedHeader{"count huge", 1, "9E18"},
                      DamagedHeader{"size text", 2, "ab"}, DamagedHeader{"size zero", 2, " 0"},
                      DamagedHeader{"size negative", 2, "-6"}, DamagedHeader{"size huge", 2, "1E8"},
                      DamagedHeader{"highest text", 3, "xx"}, DamagedHeader{"highest zero", 3, " 0"},
                      DamagedHeader{"highest negative", 3, "-49"}, DamagedHeader{"highest huge", 3, "9E9"}),
    testing::NameFromWhat{});

}  // namespace
}  // namespace numora
