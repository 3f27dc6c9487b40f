#include "common/sequential_text.h"

#include "common/number_text.h"

namespace numora {

void SequentialWriter::Separate() {
  if (lineStarted_) text_ += ',';
  lineStarted_ = true;
}

void SequentialWriter::String(std::string_view text) {
  Separate();
  text_ += '"';
  // The form has no escape: a quote or a line end inside would end the field early and shift
  // every field after it, so they are left out.
  for (char c : text) {
    if (c != '"' && c != '\r' && c != '\n') text_ += c;
  }
  text_ += '"';
}

namespace {

// A number text without the blank that stands in the sign place of a value of zero or more.
std::string WithoutSignBlank(std::string text) {
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

}  // namespace

void SequentialWriter::Number(double value) {
  Separate();
  // The programs' values are single precision.
  text_ += WithoutSignBlank(NumberText(static_cast<float>(value)));
}

void SequentialWriter::Number(long value) {
  Separate();
  text_ += WithoutSignBlank(NumberText(value));
}

void SequentialWriter::EndLine() {
  text_ += "\r\n";
  lineStarted_ = false;
}

// Reading follows BASIC's INPUT# for text items:
// - blanks, and line ends, before an item are skipped, so an empty line gives no field and
//   a comma at the end of a line does not add an empty one; an empty item between two commas
//   is an empty field;
// - a quoted item runs to the closing quote (commas inside belong to it); anything after the
//   closing quote up to the next comma or line end is dropped; a quote left open ends at the
//   line end, so one damaged field does not swallow the rest of the file;
// - an unquoted item runs to the next comma or line end, trailing blanks dropped;
// - a line end is CR LF, LF or CR; a Ctrl-Z (the DOS end-of-file mark) ends the text.
namespace {

constexpr char kEndOfFileMark = '\x1A';

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool IsTextEnd(std::string_view text, std::size_t pos) { return pos >= text.size() || text[pos] == kEndOfFileMark; }

std::size_t SkipBlanksAndLineEnds(std::string_view text, std::size_t pos) {
  while (!IsTextEnd(text, pos) && (text[pos] == ' ' || IsLineEnd(text[pos]))) ++pos;
  return pos;
}

bool EndsItem(std::string_view text, std::size_t pos) {
  return IsTextEnd(text, pos) || text[pos] == ',' || IsLineEnd(text[pos]);
}

// Past the comma or the line end that ends an item.
std::size_t SkipDelimiter(std::string_view text, std::size_t pos) {
  if (IsTextEnd(text, pos)) return pos;
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

}  // namespace

std::optional<std::string> SequentialReader::Next() {
  std::size_t pos = SkipBlanksAndLineEnds(text_, pos_);
  if (IsTextEnd(text_, pos)) {
    pos_ = text_.size();
    return std::nullopt;
  }
  std::string field;
  if (text_[pos] == '"') {
    ++pos;
    while (!IsTextEnd(text_, pos) && text_[pos] != '"' && !IsLineEnd(text_[pos])) field += text_[pos++];
    if (!IsTextEnd(text_, pos) && text_[pos] == '"') ++pos;
    while (!EndsItem(text_, pos)) ++pos;
  } else {
    while (!EndsItem(text_, pos)) field += text_[pos++];
    while (!field.empty() && field.back() == ' ') field.pop_back();
  }
  pos_ = SkipDelimiter(text_, pos);
  return field;
}

bool SequentialReader::AtEnd() const { return IsTextEnd(text_, SkipBlanksAndLineEnds(text_, pos_)); }

}  // namespace numora
