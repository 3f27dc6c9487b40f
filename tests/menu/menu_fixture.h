#pragma once
// A working directory for the main menu program: the built screen library, a settings file,
// a lottery file, and keys typed one after another.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/settings.h"
#include "menu/main_menu.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora::menu_test {

inline Settings DefaultSettings() {
  Settings s;
  s.dataPrefix = "C:";
  s.drawFileName = "CA6-49.ZEV";
  s.highestNumber = " 40";  // stale on purpose: start-up copies the header's values
  s.drawSize = " 5";
  s.pathText = "";
  s.colour = "1";
  s.displayName = "OLD";
  s.sound = " 1";
  s.help = " 0";
  s.fileFunction = " 2";
  s.unused = "keep me";
  s.menuMarker = "OPEN";
  return s;
}

using Draw = testing::FixtureDraw;
using testing::DrawHistoryBytes;

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    h.InstallScreenLibrary();
    settings = DefaultSettings();
    h.dir.Write("CA6-49.ZEV", DrawHistoryBytes(6, 49, "CAN 6/49", {{{1, 2, 3, 4, 5, 6}, "01/02/99"},
                                                             {{7, 8, 9, 10, 11, 12}, "01/09/99"},
                                                             {{13, 14, 15, 16, 17, 18}, "12/25/99"}}));
  }

  // The menu throws away keys typed ahead, so each key arrives a while after the one before.
  void Keys(std::initializer_list<Key> keys) {
    for (const Key& key : keys) h.keys.TypeAt(key, at += 10);
  }

  testing::RunResult Run() {
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    return h.Run(RunMainMenu);
  }

  // Another working directory with the same files, for a second run within one test.
  void Prepare(testing::Harness& other) const {
    other.InstallScreenLibrary();
    other.dir.Write("CA6-49.ZEV", h.dir.Read("CA6-49.ZEV"));
    other.dir.Write("AN-4.DAT", SettingsLine(settings));
  }
  static void TypeInto(testing::Harness& other, std::initializer_list<Key> keys) {
    double when = other.clock.Now();
    for (const Key& key : keys) other.keys.TypeAt(key, when += 10);
  }

  Settings FileSettings() const { return ParseSettings(h.dir.Read("AN-4.DAT")).settings; }

  int ErrorTunes() const {
    int count = 0;
    for (const std::string& tune : h.speaker.tunes) count += tune == "MS O4 L64 E P64  E";
    return count;
  }

  bool ScreenShows(std::string_view text) const {
    for (int row = 1; row <= kRows; ++row) {
      if (h.Row(row).find(text) != std::string::npos) return true;
    }
    return false;
  }

  testing::Harness h;
  Settings settings;
  double at = h.clock.Now();
};

inline const Key kEnterKey{kEnter};
inline const Key kEscKey{kEsc};

}  // namespace numora::menu_test
