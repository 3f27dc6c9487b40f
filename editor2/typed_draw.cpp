/*
 * Turns single keys into a draw's numbers and date without touching the screen or the file. The
 * caller hands each key to Take, acts on the step it answers and shows Text again. NumbersEntry
 * checks each number as it ends and keeps it apart from the digits still being typed, while
 * DateEntry collects plain text and parses it only on Enter. A refused key leaves the typed text
 * in place to be corrected.
 */
#include "editor2/typed_draw.h"

#include <algorithm>

#include "common/keys.h"

namespace numora {

namespace {

constexpr std::size_t kMostDigits = 2;  // a record holds numbers up to 99

bool IsDigit(const Key& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }
bool IsSeparator(const Key& key) { return IsKey(key, ' ') || IsKey(key, ','); }

EntryAnswer Refused(std::string message = {}) { return {EntryStep::kRefused, std::move(message)}; }

std::string Count(long n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

}  // namespace

void NumbersEntry::Offer(const std::vector<long>& numbers) {
  // Only numbers a draw can hold are offered: a damaged draw's zeros and repeats stay out.
  numbers_.clear();
  current_.clear();
  for (const long n : numbers) {
    // With 49 as the highest number, an old draw of 0 7 7 12 is offered as 7 12; Enter then asks
    // for the missing ones.
    const bool fits = n >= 1 && n <= highest_ && numbers_.size() < static_cast<std::size_t>(drawSize_);
    if (fits && std::find(numbers_.begin(), numbers_.end(), n) == numbers_.end()) numbers_.push_back(n);
  }
  offered_ = !numbers_.empty();
}

std::string NumbersEntry::Text() const {
  std::string text;
  for (const long n : numbers_) text += std::to_string(n) + " ";
  return text + current_;
}

// Sorts a copy: numbers_ must keep the order of typing, since Backspace takes back its last entry.
std::vector<long> NumbersEntry::Sorted() const {
  std::vector<long> sorted = numbers_;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

bool NumbersEntry::Complete() const {
  return current_.empty() && numbers_.size() == static_cast<std::size_t>(drawSize_);
}

EntryAnswer NumbersEntry::FinishNumber() {
  // Needs at least one digit in current_, as stol throws on an empty text; the two-digit limit
  // rules out overflow. On a refusal current_ is kept, so Backspace can mend the number.
  const long value = std::stol(current_);
  const std::string range = ": the numbers run from 1 to " + std::to_string(highest_);
  if (value < 1 || value > highest_) return Refused(std::to_string(value) + " is never drawn" + range);
  if (std::find(numbers_.begin(), numbers_.end(), value) != numbers_.end()) {
    return Refused(std::to_string(value) + " is typed twice: a number is drawn once in a draw");
  }
  numbers_.push_back(value);
  current_.clear();
  return {};
}

EntryAnswer NumbersEntry::Take(const Key& key) {
  if (IsKey(key, kEsc)) return {EntryStep::kCancelled, {}};
  if (IsDigit(key)) {
    // The offer must go before the count is checked, or a full offer would refuse the digit meant
    // to replace it.
    if (offered_) numbers_.clear();
    offered_ = false;
    if (current_.empty() && numbers_.size() >= static_cast<std::size_t>(drawSize_)) {
      return Refused("A draw has " + Count(drawSize_, " number", " numbers") + ": Enter takes them");
    }
    if (current_.size() >= kMostDigits) return Refused("A number has two digits at most");
    current_ += key[0];
    return {};
  }
  if (IsKey(key, kBackspace)) {
    offered_ = false;
    if (!current_.empty()) {
      current_.pop_back();
    } else if (!numbers_.empty()) {
      // Only the blank after the number goes: "3 12 " becomes "3 12" with 12 open again, and the
      // next Backspace leaves "3 1".
      current_ = std::to_string(numbers_.back());
      numbers_.pop_back();
    } else {
      return Refused();
    }
    return {};
  }
  if (IsSeparator(key) || IsKey(key, kEnter)) {
    const bool endsANumber = !current_.empty();
    if (endsANumber) {
      if (EntryAnswer finished = FinishNumber(); finished.step == EntryStep::kRefused) return finished;
    }
    if (!IsKey(key, kEnter)) return {};
    // With a draw size of 6 and five numbers finished, typing 45 and Enter ends the sixth and
    // completes the field in one key. A blank after 45 only ends the number, and a further Enter
    // is needed.
    if (Complete()) return {EntryStep::kDone, {}};
    // Enter after a number separates it from the next; Enter on its own asks for the draw.
    if (endsANumber) return {};
    // At least 1 here: no digit is taken once the draw is full, so an incomplete field without
    // open digits is short of numbers.
    const long missing = drawSize_ - static_cast<long>(numbers_.size());
    return Refused("A draw has " + Count(drawSize_, " number", " numbers") + ": " +
                   Count(missing, " is", " are") + " still missing");
  }
  return Refused();
}

void DateEntry::Offer(const std::string& text) {
  text_ = text;
  offered_ = !text.empty();
  date_.reset();
}

EntryAnswer DateEntry::Take(const Key& key) {
  if (IsKey(key, kEsc)) return {EntryStep::kCancelled, {}};
  if (key.size() == 1 && std::string_view("0123456789/-").find(key[0]) != std::string_view::npos) {
    // Cleared before the length check, so an offered date of full width can still be typed over.
    if (offered_) text_.clear();
    offered_ = false;
    if (text_.size() >= static_cast<std::size_t>(kWidth)) return Refused();
    text_ += key[0];
    return {};
  }
  if (IsKey(key, kBackspace)) {
    offered_ = false;
    if (text_.empty()) return Refused();
    text_.pop_back();
    return {};
  }
  if (IsKey(key, kEnter)) {
    // A failed parse empties date_ but keeps the text. Later edits do not reset an accepted date,
    // so it matches the text only right after kDone.
    date_ = ParseDrawDate(text_);
    if (date_) return {EntryStep::kDone, {}};
    constexpr std::string_view kForm = "type it as m/d/yy, for example 3/20/16";
    if (text_.empty()) return Refused("Type the date of the draw as m/d/yy, for example 3/20/16");
    // Two separators mean the form was right and the day is at fault: 2/30/16 is told it is not in
    // the calendar, 3/20 that it is not a date.
    const bool shaped = std::count_if(text_.begin(), text_.end(), [](char c) { return c == '/' || c == '-'; }) == 2;
    if (shaped) return Refused("There is no " + text_ + " in the calendar: " + std::string(kForm));
    return Refused(text_ + " is not a date: " + std::string(kForm));
  }
  return Refused();
}

}  // namespace numora
