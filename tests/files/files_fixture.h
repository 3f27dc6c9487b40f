#pragma once
// Fixture files for the file manager's tests: the screen library, a settings line, draw files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/drawfile.h"
#include "common/settings.h"
#include "files/file_manager.h"
#include "tests/harness/harness.h"

namespace numora::testing {

inline const Key kEnterKey(1, kEnter);
inline const Key kEscKey(1, kEsc);
inline const Key kBackspaceKey(1, kBackspace);

class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.InstallScreenLibrary();
  }

  // A settings file as the main menu leaves it before starting the file manager.
  Settings WriteSettingsFile(std::string_view function, std::string_view current = "A.ZEV",
                             std::string_view prefix = "C:") {
    Settings settings;
    settings.dataPrefix = prefix;
    settings.drawFileName = current;
    settings.highestNumber = " 49";
    settings.drawSize = " 6";
    settings.pathText = "\\";
    settings.colour = " 1";
    settings.displayName = "CURRENT";
    settings.sound = " 1";
    settings.help = " 0";
    settings.fileFunction = function;
    settings.unused = "kept";
    settings.menuMarker = "OPEN";
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    return settings;
  }

  Settings ReadSettingsFile() const { return ParseSettings(h.dir.Read("AN-4.DAT")).settings; }

  // A draw file with a header and `draws` complete draws.
  void WriteLottery(const std::string& name, long drawSize = 6, long highest = 49, std::string_view lottery = "LOTTO",
                    int draws = 0) {
    DrawRecord header;
    header.SetNumber(kCountField, draws + 1);
    header.SetNumber(kDrawSizeField, drawSize);
    header.SetNumber(kHighestField, highest);
    header.SetField(kNameField, lottery);
    std::string bytes = header.Bytes();
    for (int d = 1; d <= draws; ++d) {
      DrawRecord draw;
      for (int field = 1; field <= drawSize; ++field) draw.SetNumber(field, field);
      draw.SetField(kDateField, "01/02/91");
      bytes += draw.Bytes();
    }
    h.dir.Write(name, bytes);
  }

  RunResult Run() { return h.Run(RunFileManager); }

  // Keys typed after the program empties the keyboard buffer for a question: each arrives a
  // moment later on the fake clock, so the emptying cannot take it.
  void TypeLater(const Key& key) { h.keys.TypeAt(key, h.clock.Now() + ++later_); }
  void TypeTextLater(std::string_view text) {
    for (const char c : text) TypeLater(Key(1, c));
  }

  int ErrorTunes() const {
    int count = 0;
    for (const auto& tune : h.speaker.tunes) count += tune == kErrorTune;
    return count;
  }

  Harness h;

 private:
  double later_ = 0;
};

}  // namespace numora::testing
