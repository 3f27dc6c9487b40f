#pragma once
// The wheel list file "DRW-SIX.DAT": a header line, the pool line, the key line and one line per
// set, each a quoted string ended by CR LF (an empty key line is written bare). Written whole by
// a wheel generation, read back line by line for viewing, printing and checking.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_files.h"

namespace numora {

inline constexpr std::string_view kWheelListFileName = "DRW-SIX.DAT";
// Lines before the first set: header, pool, key numbers.
inline constexpr int kWheelListHeadLines = 3;

// "Wheeling  10 out of  1365 possible sets of 6 numbers plus 2 keys." The amount is shown
// without its fractional part; " plus n keys." only when there are non-blank keys.
std::string WheelListHeader(double amount, std::uint64_t combinations, long setSize, long nonBlankKeys);
// "POOL:  " and each pool number's number text followed by one blank.
std::string WheelListPoolLine(std::span<const int> pool);
// "Key numbers are: " and the number text of every non-blank key, in entry order.
std::string WheelListKeyLine(std::span<const int> keys);
// A set's numbers (already sorted), blanks (0) left out, each right-aligned in three characters.
std::string WheelListSetLine(std::span<const int> set);
// One line of the file: the text in double quotes, then CR LF.
std::string WheelListQuotedLine(std::string_view text);

// The three head lines as written: header, pool and, when key fields were asked for, the key
// line (otherwise an empty line without quotes).
std::string WheelListHeadBytes(double amount, std::uint64_t combinations, long setSize, std::span<const int> pool,
                               int keyCount, std::span<const int> keys);

// The lines of a list file, each read as one text item: leading blanks skipped, a quoted line
// gives the text between its quotes (a quote left open ends at the line end), any other line
// is taken as it stands. A final line without a line end counts; a Ctrl-Z ends the file.
std::vector<std::string> WheelListLines(std::string_view bytes);

// Reads a list file line by line, as WheelListLines reads it, without holding it whole.
class WheelListReader {
 public:
  explicit WheelListReader(std::unique_ptr<std::istream> in) : in_(std::move(in)) {}
  static WheelListReader FromBytes(std::string bytes);
  // The next line as one text item, or nullopt at the end of the file.
  std::optional<std::string> Next();
  bool AtEnd();

 private:
  std::unique_ptr<std::istream> in_;
  std::string raw_;
  bool ended_ = false;
};

// Opens the list file for reading; nullopt when it is missing or cannot be read.
std::optional<WheelListReader> OpenWheelList(const DosFiles& files);

// A new list file written line by line into a temporary file and put in place by Finish, so
// that a list that cannot be written leaves the previous one as it was.
class WheelListWriter {
 public:
  // Starts the new list; `error` (a dos_error code) is set when it cannot be created.
  WheelListWriter(const DosFiles& files, int* error = nullptr);
  bool IsOpen() const { return file_.IsOpen(); }
  void Head(std::string_view headBytes) { file_.Write(headBytes); }
  void Set(std::span<const int> set);
  // Renames the new list over the old one; a dos_error code.
  int Finish() { return file_.Commit(); }

 private:
  ReplacementFile file_;
  std::string line_;
};

}  // namespace numora
