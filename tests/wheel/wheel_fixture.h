#pragma once
// A working folder for the wheeling program: the screen library, a settings line, and keys that
// arrive one after another, so that the wheel menu's emptying of the buffer takes none of them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/settings.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"
#include "wheel/wheel.h"
#include "wheel/wheel_settings.h"

namespace numora::testing {

inline const Key kEnterKey(1, kEnter);
inline const Key kEscKey(1, kEsc);
inline const Key kBackspaceKey(1, kBackspace);
inline const Key kUpKey = ExtendedKey(scan::kUp);
inline const Key kDownKey = ExtendedKey(scan::kDown);
inline const Key kLeftKey = ExtendedKey(scan::kLeft);
inline const Key kRightKey = ExtendedKey(scan::kRight);

class WheelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.InstallScreenLibrary();
    settings = OpenSuiteSettings("LOTTO.ZEV");
    settings.highestNumber = " 49";
    settings.drawSize = " 6";
  }

  RunResult Run() {
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    return h.Run(RunWheel);
  }

  // Each key a second after the one before.
  void Keys(std::initializer_list<Key> keys) {
    for (const Key& key : keys) h.keys.TypeAt(key, h.clock.Now() + ++later_);
  }
  void Text(std::string_view text) {
    for (const char c : text) Keys({Key(1, c)});
  }
  // Keys 1 (wheel), the key count and the keys, each key field ended with Enter.
  void ChooseKeys(std::initializer_list<std::string> keys) {
    Keys({Key("1")});
    if (keys.size() == 0) {
      Keys({kEnterKey});
      return;
    }
    Text(std::to_string(keys.size()));
    for (const std::string& key : keys) {
      Text(key);
      Keys({kEnterKey});
    }
  }
  // "+" on the numbers from `first` on, moving right (and down a row after the tenth).
  void AddRun(int first, int count) {
    MoveTo(1, first);
    for (int i = 0; i < count; ++i) {
      Keys({Key("+")});
      if (i + 1 < count) MoveTo(first + i, first + i + 1);
    }
  }
  // Arrow keys from number `from` to number `to` on the grid.
  void MoveTo(int from, int to) {
    int rowFrom = (from - 1) / 10, rowTo = (to - 1) / 10, colFrom = (from - 1) % 10, colTo = (to - 1) % 10;
    for (; rowFrom < rowTo; ++rowFrom) Keys({kDownKey});
    for (; rowFrom > rowTo; --rowFrom) Keys({kUpKey});
    for (; colFrom < colTo; ++colFrom) Keys({kRightKey});
    for (; colFrom > colTo; --colFrom) Keys({kLeftKey});
  }

  WheelSettingsFields WheelFile() const { return ParseWheelSettings(h.dir.Read("WHL.DAT")); }

  Harness h;
  Settings settings;

 private:
  double later_ = 0;
};

}  // namespace numora::testing
