#pragma once
// A working directory for the dry-spell analysis: the built screen library, a settings file, a
// draw history made to order, and keys typed one after another.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/drawfile.h"
#include "common/settings.h"
#include "dryspell/dryspell.h"
#include "tests/harness/fixtures.h"
#include "tests/harness/harness.h"

namespace numora::testing {

inline const Key kEnterKey(1, kEnter);
inline const Key kEscKey(1, kEsc);

// Draws, oldest first.
using DrawList = std::vector<std::vector<long>>;

// A history in which number n was last drawn spell[n] draws back from the latest (1 = in the
// latest draw; 0 = never). Every draw is filled up to the draw size with numbers of the latest
// draw, which are met by then anyway; draws beyond the largest spell repeat those too.
inline DrawList DrawsWithSpells(const std::vector<long>& spell, long drawSize, long draws) {
  std::vector<long> latest;
  for (long n = 1; n < static_cast<long>(spell.size()); ++n) {
    if (spell[static_cast<std::size_t>(n)] == 1) latest.push_back(n);
  }
  DrawList list(static_cast<std::size_t>(draws));
  for (long k = 1; k <= draws; ++k) {
    std::vector<long>& draw = list[static_cast<std::size_t>(draws - k)];
    for (long n = 1; n < static_cast<long>(spell.size()); ++n) {
      if (spell[static_cast<std::size_t>(n)] == k) draw.push_back(n);
    }
    for (std::size_t i = 0; static_cast<long>(draw.size()) < drawSize && i < latest.size(); ++i) {
      if (k > 1) draw.push_back(latest[i]);
    }
  }
  return list;
}

class DrySpellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.InstallScreenLibrary();
    settings.dataPrefix = "C:";
    settings.drawFileName = "LOTTO.ZEV";
    settings.highestNumber = " 49";
    settings.drawSize = " 6";
    settings.pathText = "\\";
    settings.colour = "1";
    settings.displayName = "LOTTO";
    settings.sound = " 1";
    settings.help = " 0";
    settings.fileFunction = " 0";
    settings.unused = "";
    settings.menuMarker = "OPEN";
    at_ = h.clock.Now();
  }

  // The draw file: header and draws; the date of draw d (from 1) is `dates[d - 1]` when given,
  // else "D" and the draw number, so that a date label tells which record it came from.
  void WriteLottery(const DrawList& draws, long drawSize = 6, long high = 49, std::string_view name = "Lotto",
                    const std::vector<std::string>& dates = {}) {
    std::vector<testing::FixtureDraw> fixture;
    for (std::size_t d = 0; d < draws.size(); ++d) {
      fixture.push_back({draws[d], d < dates.size() ? dates[d] : DateOfDraw(static_cast<long>(d) + 1)});
    }
    h.dir.Write("LOTTO.ZEV", testing::DrawHistoryBytes(drawSize, high, name, fixture));
  }

  // The date the fixture gives draw d when none is given: unique, so a label names its record.
  static std::string DateOfDraw(long draw) { return "D" + std::to_string(draw); }

  // Keys arrive one after another, each after the program has emptied the buffer for it.
  void Keys(std::initializer_list<Key> keys) {
    for (const Key& key : keys) h.keys.TypeAt(key, at_ += 10);
  }
  void Keys(std::string_view text) {
    for (char c : text) h.keys.TypeAt(Key(1, c), at_ += 10);
  }

  RunResult Run() {
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    return h.Run(RunDrySpells);
  }

  int ErrorTunes() const {
    int count = 0;
    for (const auto& tune : h.speaker.tunes) count += tune == kErrorTune;
    return count;
  }

  // The printed text split at CR LF.
  static std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(report.substr(start, end - start));
    }
    if (start < report.size()) lines.push_back(report.substr(start));
    return lines;
  }

  Harness h;
  Settings settings;

 private:
  double at_ = 0;
};

}  // namespace numora::testing
