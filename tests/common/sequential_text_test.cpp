/*
 * Checks that fields written by SequentialWriter as quoted, comma-separated text come back through
 * SequentialReader, and that the reader still yields sensible fields from malformed text. The
 * writer gathers fields until EndLine closes the line with CR LF. FieldsOf then drains the reader,
 * so line boundaries vanish and the fields of several lines form one flat list.
 */
#include "common/sequential_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace numora {
namespace {

std::vector<std::string> FieldsOf(std::string_view text) {
  SequentialReader reader(text);
  std::vector<std::string> fields;
  while (auto field = reader.Next()) fields.push_back(*field);
  EXPECT_TRUE(reader.AtEnd());
  return fields;
}

TEST(SequentialFile, SettingsLineRoundTrip) {
  // Blanks inside the quotes and the empty eleventh field must survive. The backslash is plain
  // text, so "\" is a complete field and not an escaped quote.
  const std::vector<std::string> settings = {"C:", "PICK6.ZEV", " 49", " 6", "\\", "1",
                                             "PICK 6", " 1", " 0", " 0", "", "OPEN"};
  SequentialWriter writer;
  for (const auto& field : settings) writer.String(field);
  writer.EndLine();
  EXPECT_EQ(writer.Text(), "\"C:\",\"PICK6.ZEV\",\" 49\",\" 6\",\"\\\",\"1\",\"PICK 6\",\" 1\",\" 0\",\" 0\",\"\",\"OPEN\"\r\n");
  EXPECT_EQ(FieldsOf(writer.Text()), settings);
}

TEST(SequentialFile, WriterFormsNumbersAndLines) {
  SequentialWriter writer;
  writer.String("SET,A");
  writer.Number(7L);
  writer.Number(-3L);
  writer.Number(2.5);
  writer.Number(0.25);
  writer.Number(-0.5);
  writer.Number(1e7);
  writer.EndLine();
  writer.String("say \"hi\"\r\n");
  writer.Number(0.0);
  writer.EndLine();
  // Numbers go out unquoted, without a zero before the point, and 1e7 takes exponent form. Quotes
  // and line ends inside a string are dropped, because on reading they would end the field early.
  EXPECT_EQ(writer.Text(), "\"SET,A\",7,-3,2.5,.25,-.5,1E+07\r\n\"say hi\",0\r\n");
  EXPECT_EQ(FieldsOf(writer.Text()),
            (std::vector<std::string>{"SET,A", "7", "-3", "2.5", ".25", "-.5", "1E+07", "say hi", "0"}));
}

TEST(SequentialFile, ReaderCopesWithDamagedAndOddInput) {
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  } cases[] = {
      {"", {}},
      {"\r\n\r\n", {}},
      {"\"A\",\"B\"", {"A", "B"}},                           // no final line end
      {"\"A\"\n\"B\"\r\"C\"\r\n", {"A", "B", "C"}},           // LF, CR, CR LF
      {"\"A\",,\"C\"\r\n", {"A", "", "C"}},                   // missing field between commas
      {"\"A\",\r\n\r\n\"B\"", {"A", "B"}},                    // trailing comma, empty line
      {"  \"  A\" , 12 ,x y  \r\n", {"  A", "12", "x y"}},    // blanks around items
      {"\"AB\"CD,E", {"AB", "E"}},                            // text after the closing quote
      {"\"OPEN\r\n\"NEXT\"", {"OPEN", "NEXT"}},               // stray quote ends at the line end
      {"AB\"C,\"", {"AB\"C", ""}},                            // quote inside and at the very end
      {"\"A\"\x1A\"B\"\r\n", {"A"}},                          // Ctrl-Z ends the file
      {"\"\"", {""}},
  };
  // PrintToString escapes control characters, so a failing case shows its CR, LF or Ctrl-Z
  // visibly.
  for (const auto& c : cases) EXPECT_EQ(FieldsOf(c.text), c.fields) << ::testing::PrintToString(c.text);
}

TEST(SequentialFile, AtEndOnlyWhenNoFieldRemains) {
  SequentialReader reader("\"A\"\r\n\r\n");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.Next(), "A");
  // Only line ends are left here, and they hold no field, so AtEnd has to look past them.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Next(), std::nullopt);
  EXPECT_EQ(reader.Next(), std::nullopt);
}

}  // namespace
}  // namespace numora
