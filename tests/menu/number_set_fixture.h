#pragma once
// The main menu program with the player's number sets: an index and number-set files written
// in code, the ways into each feature, and typing helpers.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "menu/menu_state.h"
#include "menu/number_sets.h"
#include "tests/menu/menu_fixture.h"

namespace numora::menu_test {

inline const Key kBackspaceKey{kBackspace};

class NumberSetTest : public MenuTest {
 protected:
  // NUMFILS.DAT as the program writes it.
  void WriteIndex(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string bytes = "\" " + std::to_string(entries.size()) + "\"\r\n";
    for (const auto& [name, created] : entries) bytes += "\"" + name + "\",\"" + created + "\"\r\n";
    h.dir.Write("NUMFILS.DAT", bytes);
  }
  // A number-set file of these draws, each number k as the character k + 64.
  void WriteSet(const std::string& name, const std::string& date, const std::vector<std::vector<long>>& draws) {
    std::string bytes = std::to_string(draws.size()) + ",\"" + date + "\"\r\n";
    for (const auto& draw : draws) {
      bytes += "\"";
      for (const long number : draw) bytes += static_cast<char>(number + 64);
      bytes += "\"\r\n";
    }
    h.dir.Write(name, bytes);
  }
  // A current lottery of `drawSize` numbers out of `highest`, with one draw.
  void UseLottery(long drawSize, long highest) {
    std::vector<long> numbers;
    for (long n = 1; n <= drawSize; ++n) numbers.push_back(n);
    h.dir.Write("TEST.ZEV", DrawHistoryBytes(drawSize, highest, "TEST", {{numbers, "01/02/26"}}));
    settings.drawFileName = "TEST.ZEV";
  }
  // Each character as one key.
  void Type(std::string_view text) {
    for (const char c : text) Keys({Key(1, c)});
  }
  // A number typed into a field and ended with Enter.
  void Enter(std::string_view text) {
    Type(text);
    Keys({kEnterKey});
  }
  void Date(std::string_view month, std::string_view day, std::string_view year) {
    Enter(month);
    Enter(day);
    Enter(year);
  }
  // From the main menu into each feature.
  void ToCheck() { Keys({"3", "3"}); }
  void ToDelete() { Keys({"3", "2"}); }
  void ToRandom() { Keys({"3", "1", "2"}); }
  void ToUser() { Keys({"3", "1", "1"}); }

  // Keys typed one after another; they are also kept for Replay.
  void Keys(std::initializer_list<Key> keys) {
    typed_.insert(typed_.end(), keys.begin(), keys.end());
    MenuTest::Keys(keys);
  }
  // Another run in a working directory holding copies of this one's files, typing every key
  // typed so far and then `more`: what happens after the point where this test's run stops.
  void Replay(testing::Harness& other, std::initializer_list<Key> more) {
    h.dir.Write("AN-4.DAT", SettingsLine(settings));
    for (const auto& file : std::filesystem::directory_iterator(h.dir.path())) {
      const std::string name = file.path().filename().string();
      other.dir.Write(name, h.dir.Read(name));
    }
    double when = other.clock.Now();
    for (const Key& key : typed_) other.keys.TypeAt(key, when += 10);
    for (const Key& key : more) other.keys.TypeAt(key, when += 10);
    other.Run(RunMainMenu);
  }

  // A new file through the dialog, confirmed, of `size` numbers a draw: random or typed-in draws.
  void NewRandomFile(std::string_view month, std::string_view day, std::string_view year, const char* size) {
    ToRandom();
    NewFile(month, day, year, size);
  }
  void NewUserFile(std::string_view month, std::string_view day, std::string_view year, const char* size) {
    ToUser();
    NewFile(month, day, year, size);
  }

  std::string IndexText() const { return h.dir.Read("NUMFILS.DAT"); }
  // Row text from a column, trimmed on the right.
  std::string RowFrom(int row, int column) const {
    std::string text = h.Text(row, column, kColumns - column + 1);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

 private:
  void NewFile(std::string_view month, std::string_view day, std::string_view year, const char* size) {
    Keys({"1"});
    Date(month, day, year);
    Keys({"y", size});
  }
  std::vector<Key> typed_;
};

}  // namespace numora::menu_test
