#pragma once
// Fixtures for the calculator's program tests: the screen library, a settings file for a 6/49
// lottery, calculation files of any tests and config.dat.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc.h"
#include "calc/calc_file.h"
#include "common/console.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora::testing {

inline const Key kEnterKey(1, kEnter);
inline const Key kEscKey(1, kEsc);

// Row `row` of the library screen `name` drawn alone, with texts put over it at their columns.
inline std::string ScreenRowWith(std::string_view name, int row,
                                 std::initializer_list<std::pair<int, std::string_view>> texts) {
  Harness reference;
  reference.InstallScreenLibrary();
  Console console(reference.context);
  console.OpenScreenLibrary(kScreenLibraryName);
  console.ShowScreen(0, 0, name);
  std::string text = reference.Row(row);
  for (const auto& [column, part] : texts) text.replace(static_cast<std::size_t>(column - 1), part.size(), part);
  return text;
}

class CalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.InstallScreenLibrary();
    WriteSettings();
  }

  void WriteSettings(std::string_view drawSize = " 6", std::string_view highest = " 49", std::string_view help = " 0",
                     std::string_view marker = kMenuOpen) {
    Settings settings = OpenSuiteSettings("CA6-49.ZEV");
    settings.drawSize = drawSize;
    settings.highestNumber = highest;
    settings.help = help;
    settings.menuMarker = marker;
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
  }

  // A calculation file of these tests, each as the entry would have written it.
  void WriteCalcFile(const std::string& name, const std::vector<TestTexts>& tests) {
    std::string bytes;
    for (const TestTexts& test : tests) bytes += TestRecordBytes(test);
    h.dir.Write(name, bytes);
  }

  void WriteCurrent(const std::string& name) {
    std::string record = name;
    record.resize(kConfigRecordLength, ' ');
    h.dir.Write("config.dat", record);
  }

  // The current file with these tests, opened at the start question.
  void OpenWith(const std::vector<TestTexts>& tests, const std::string& name = "TRY.CLC") {
    WriteCalcFile(name, tests);
    WriteCurrent(name);
    h.keys.Type("y");
  }

  // Keys that arrive one by one after the program has emptied the keyboard buffer (the chooser
  // does so before its list).
  void Later(const Key& key) {
    later_ = std::max(later_, h.clock.Now()) + 1;
    h.keys.TypeAt(key, later_);
  }
  void LaterText(std::string_view text) {
    for (char c : text) Later(Key(1, c));
  }

  // config.dat, whatever the case of its name.
  std::string ConfigText() const { return h.files.ReadWhole("config.dat").value_or("(missing)"); }

  RunResult Run() { return h.Run(RunCalculator); }

  int ErrorTunes() const {
    return static_cast<int>(std::count(h.speaker.tunes.begin(), h.speaker.tunes.end(), std::string(kErrorTune)));
  }

  Harness h;

 private:
  double later_ = 0;
};

// n tests of w wins in hot sets of h, with their statistic on 6/49.
inline std::vector<TestTexts> SameTests(int count, int wins, int hotSet) {
  const TestTexts test{std::to_string(wins), std::to_string(hotSet),
                       StatisticText(Statistic({6, 49}, wins, hotSet))};
  return std::vector<TestTexts>(static_cast<std::size_t>(count), test);
}

}  // namespace numora::testing
