#pragma once
// A draw as the player types it: the numbers as digits separated by blanks, commas or Enter,
// each checked the moment it ends, and the date as m/d/yy or mm/dd/yyyy checked against the
// calendar. A field may start with an offered value (the draw being changed, the expected date
// of the next draw): Enter takes it, Backspace edits it, and the first character typed replaces
// it whole.
#include <optional>
#include <string>
#include <vector>

#include "common/draw_date.h"
#include "platform/keyboard.h"

namespace numora {

// What one key did to a field.
enum class EntryStep {
  kGoOn,       // taken; the field waits for more
  kRefused,    // refused: the error tune, and the message when there is one; the field is kept
  kDone,       // the field is complete
  kCancelled,  // Esc
};

struct EntryAnswer {
  EntryStep step = EntryStep::kGoOn;
  std::string message;  // why a key was refused; empty for a key with no meaning here
};

class NumbersEntry {
 public:
  NumbersEntry(int drawSize, long highest) : drawSize_(drawSize), highest_(highest) {}
  // The numbers of a draw shown as an offer.
  void Offer(const std::vector<long>& numbers);

  EntryAnswer Take(const Key& key);
  // What the field shows: each finished number followed by a blank, then the one being typed.
  std::string Text() const;
  bool Offered() const { return offered_; }
  // The finished numbers in ascending order, as a draw stores them.
  std::vector<long> Sorted() const;
  // The longest text the field can show.
  int Width() const { return drawSize_ * 3; }

 private:
  bool Complete() const;
  EntryAnswer FinishNumber();
  int drawSize_;
  long highest_;
  std::vector<long> numbers_;
  std::string current_;  // the digits of the number being typed
  bool offered_ = false;
};

class DateEntry {
 public:
  // The longest date: mm/dd/yyyy.
  static constexpr int kWidth = 10;
  void Offer(const std::string& text);

  EntryAnswer Take(const Key& key);
  const std::string& Text() const { return text_; }
  bool Offered() const { return offered_; }
  // The date once Take has answered kDone.
  const std::optional<DrawDate>& Date() const { return date_; }

 private:
  std::string text_;
  bool offered_ = false;
  std::optional<DrawDate> date_;
};

}  // namespace numora
