#pragma once
// The quoted, comma-separated sequential form that BASIC's WRITE # and INPUT # use for the
// settings file.
#include <optional>
#include <string>
#include <string_view>

namespace numora {

// The quoted, comma-separated sequential form: strings in double quotes, numbers bare, fields
// separated by commas, lines ended by CR LF.
class SequentialWriter {
 public:
  // A quote or a line end in the text is left out: the form has no way to carry them.
  void String(std::string_view text);
  // Numbers are written as their number text without the sign blank (single precision for
  // a real value: "2.5", ".25", "-3", "1E+07").
  void Number(double value);
  void Number(long value);
  void EndLine();
  const std::string& Text() const { return text_; }

 private:
  void Separate();
  std::string text_;
  bool lineStarted_ = false;
};

// Reads fields back by the same rules: splits on commas and line ends, drops the quotes of a
// quoted field (a comma inside quotes belongs to the field), skips leading blanks. Empty lines
// give no field, a quote left open ends at the line end, and a Ctrl-Z ends the text.
class SequentialReader {
 public:
  explicit SequentialReader(std::string_view text) : text_(text) {}
  // The next field, or nullopt at the end of the file.
  std::optional<std::string> Next();
  bool AtEnd() const;

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace numora
