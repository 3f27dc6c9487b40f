/*
 * Checks the reader of screen libraries, single files holding many stored text screens. A small
 * writer builds such files in memory, OpenWith puts them on the harness disk, and the tests then
 * look screens up by name or number, decode them and draw them through the console. Damaged copies
 * made by changing single bytes show which result code each kind of damage gives. Further tests
 * feed coded planes and image data straight to the decoders, without a file.
 */
#include "common/screen_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/console.h"
#include "tests/harness/harness.h"

namespace numora {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace screen_result;

// Writes the low byte first, so 0x1234 becomes 34h 12h. Bits above 16 are dropped.
void PutWord(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// The low word goes first, which together with PutWord gives four bytes from lowest to highest.
void PutDoubleWord(std::string& out, std::uint32_t value) {
  PutWord(out, value & 0xFFFF);
  PutWord(out, value >> 16);
}

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Image data with both planes stored plainly (method 0).
Bytes PlainImage(std::uint8_t top, std::uint8_t left, std::uint8_t width, std::uint8_t height,
                 const std::string& characters, const Bytes& attributes) {
  // The image head is five bytes: place, size and a last byte of 0 that says no palette follows.
  Bytes data{top, left, width, height, 0};
  // A plane starts with its method and a two-byte count of the coded bytes, low byte first. The
  // character plane must be written before the attribute plane, since nothing in the data names
  // them.
  auto plane = [&data](const Bytes& cells) {
    data.push_back(kPlanePlain);
    data.push_back(static_cast<std::uint8_t>(cells.size() & 0xFF));
    data.push_back(static_cast<std::uint8_t>(cells.size() >> 8));
    data.insert(data.end(), cells.begin(), cells.end());
  };
  plane(Bytes(characters.begin(), characters.end()));
  plane(attributes);
  return data;
}

// A 1 x n image showing `text` in attribute 1Fh at row 2, column 3.
Bytes TextImage(const std::string& text) {
  // The width is a single byte, so the text must stay below 256 characters.
  return PlainImage(2, 3, static_cast<std::uint8_t>(text.size()), 1, text, Bytes(text.size(), 0x1F));
}

// A minimal library writer: header, the records, then the directory at the end.
struct TestLibrary {
  struct Entry {
    std::string name;
    Bytes image;
    std::uint8_t type = 0;
  };
  std::vector<Entry> entries;

  // Returns the builder itself so that a library can be written as one chain. Order matters: it
  // fixes the entry numbers and which of two equal names comes first.
  TestLibrary& Add(std::string name, Bytes image, std::uint8_t type = 0) {
    entries.push_back({std::move(name), std::move(image), type});
    return *this;
  }

  // The directory stands behind the records and its place is known only once they are written, so
  // the header first gets a 0 that is overwritten at the end. Offsets are noted while the records
  // go out and then repeated in the directory entries.
  std::string Build() const {
    std::string out = std::string(kLibrarySignature) + '\x1A';
    PutDoubleWord(out, 0);  // directory position, set below
    std::vector<std::uint32_t> offsets;
    for (const Entry& e : entries) {
      offsets.push_back(static_cast<std::uint32_t>(out.size()));
      // The length counts the mark word and the type byte along with the image, hence the 3. It
      // leaves out itself and the zero word after it.
      PutWord(out, static_cast<unsigned>(e.image.size() + 3));
      PutWord(out, 0);
      PutWord(out, kRecordMark);
      out += static_cast<char>(e.type);
      out += Text(e.image);
    }
    const auto directory = static_cast<std::uint32_t>(out.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      PutWord(out, kEntryMark);
      // The name carries its length in one byte and has no terminator, so names can be up to 255
      // bytes long.
      out += static_cast<char>(entries[i].name.size());
      out += entries[i].name;
      PutDoubleWord(out, offsets[i]);
    }
    // The position starts at byte 18, behind the signature and the 1Ah byte, and is stored lowest
    // byte first.
    for (int i = 0; i < 4; ++i) out[18 + i] = static_cast<char>((directory >> (8 * i)) & 0xFF);
    return out;
  }
};

// Reads back what Build patched in, highest byte first so that each shift makes room for the next.
// The cast to an unsigned byte keeps values from 80h up from being sign-extended into the upper
// bits.
std::uint32_t DirectoryPosition(const std::string& library) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(library[18 + i]);
  return value;
}

class ScreenLibraryTest : public ::testing::Test {
 protected:
  // The file on disk is replaced under the same name at each call, while openAs can ask for it in
  // another spelling.
  int OpenWith(const std::string& bytes, std::string_view openAs = "ANFIL.SLB") {
    h.dir.Write("ANFIL.SLB", bytes);
    return library.Open(h.files, openAs);
  }
  // The text of a loaded 1-row image.
  static std::string Shown(const ScreenImage& image) {
    return std::string(image.characters.begin(), image.characters.end());
  }

  testing::Harness h;
  ScreenLibrary library;
  ScreenImage image;
};

// Open looks at the header alone. A file cut right behind it still opens, although its directory
// position then points past the end.
TEST_F(ScreenLibraryTest, OpenChecksTheHeader) {
  const std::string good = TestLibrary().Add("ONE", TextImage("1")).Build();
  std::string badSignature = good;
  badSignature[0] = 'n';
  std::string noEofByte = good;
  noEofByte[17] = ' ';
  struct Case {
    const char* what;
    std::string bytes;
    int result;
  };
  const Case cases[] = {
      {"good", good, kDone},
      {"header only", good.substr(0, kLibraryHeaderSize), kDone},
      {"too short", good.substr(0, kLibraryHeaderSize - 1), kNotOpen},
      {"empty", "", kNotOpen},
      {"wrong signature", badSignature, kNotOpen},
      {"no byte 26", noEofByte, kNotOpen},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenWith(c.bytes), c.result) << c.what;
    EXPECT_EQ(library.IsOpen(), c.result == kDone) << c.what;
  }
}

TEST_F(ScreenLibraryTest, OpenFindsTheFileWhateverItsCaseAndFailuresCloseIt) {
  // The length of 14 carries a NUL and trailing text into the name, and Open must stop at the NUL
  // and ignore letter case to find the file.
  ASSERT_EQ(OpenWith(TestLibrary().Add("ONE", TextImage("1")).Build(), std::string("anfil.slb\0junk", 14)), kDone);
  EXPECT_EQ(library.Load("ONE", image), kDone);

  // A failed open leaves nothing open: every later screen operation says -1.
  EXPECT_EQ(library.Open(h.files, "MISSING.SLB"), kNotOpen);
  EXPECT_EQ(library.Load("ONE", image), kNotOpen);
  EXPECT_EQ(library.LoadByNumber(1, image), kNotOpen);
  EXPECT_TRUE(library.Names().empty());
  // Closing is harmless when nothing is open, so it reports success both times.
  EXPECT_EQ(library.Close(), kDone);
  EXPECT_EQ(library.Close(), kDone);

  // Another failure than a missing file is a DOS error (a folder cannot be opened: access denied).
  std::filesystem::create_directory(h.dir.path() / "FOLDER.SLB");
  EXPECT_EQ(library.Open(h.files, "FOLDER.SLB"), kDosError + dos_error::kAccessDenied);
}

// The wanted name is turned to upper case but the stored names are not, so an entry stored as
// "lower" cannot be reached by any spelling. It still appears in Names. A match needs the full
// length: neither a shortened name nor PERCENTTABLEX is taken for PERCENTTABLE.
TEST_F(ScreenLibraryTest, NamesMatchInUpperCaseOnlyAndTheFirstOfTwoWins) {
  ASSERT_EQ(OpenWith(TestLibrary()
                         .Add("lower", TextImage("lower"))
                         .Add("PERCENTTABLE", TextImage("first"))
                         .Add("PERCENTTABLE", TextImage("second"))
                         .Add("RELOAD-MENU", TextImage("reload"))
                         .Add("PERCENTTABLEX", TextImage("longer"))
                         .Build()),
            kDone);
  struct Case {
    const char* name;
    int result;
    const char* shown;
  };
  const Case cases[] = {
      {"percenttable", kDone, "first"}, {"PERCENTTABLE", kDone, "first"}, {"PercentTable", kDone, "first"},
      {"reload-menu", kDone, "reload"}, {"lower", kNoSuchScreen, ""},      {"LOWER", kNoSuchScreen, ""},
      {"PERCENTTABL", kNoSuchScreen, ""}, {"", kNoSuchScreen, ""},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that text left from an earlier load cannot pass for a result.
    image = ScreenImage{};
    EXPECT_EQ(library.Load(c.name, image), c.result) << c.name;
    EXPECT_EQ(Shown(image), c.shown) << c.name;
  }
  EXPECT_EQ(library.Names(),
            (std::vector<std::string>{"lower", "PERCENTTABLE", "PERCENTTABLE", "RELOAD-MENU", "PERCENTTABLEX"}));
}

// Numbers reach entries that names cannot: the second A is hidden behind the first by name but is
// entry 2 here. 0, negative numbers and numbers past the last entry give kNoSuchScreen.
TEST_F(ScreenLibraryTest, ByNumberCountsEntriesFromOne) {
  ASSERT_EQ(OpenWith(TestLibrary().Add("A", TextImage("one")).Add("A", TextImage("two")).Build()), kDone);
  for (const auto& [number, result, shown] :
       {std::tuple{1, kDone, "one"}, {2, kDone, "two"}, {0, kNoSuchScreen, ""}, {3, kNoSuchScreen, ""},
        {-1, kNoSuchScreen, ""}}) {
    image = ScreenImage{};
    EXPECT_EQ(library.LoadByNumber(number, image), result) << number;
    EXPECT_EQ(Shown(image), shown) << number;
  }
}

// Entries of many lengths, so that entries and names straddle the 8000-byte block and several
// 4000-byte refills at every possible place.
TEST_F(ScreenLibraryTest, DirectoryLookupSurvivesEveryBlockBoundary) {
  TestLibrary builder;
  std::vector<std::string> names;
  for (int i = 0; i < 900; ++i) {
    // The filler length runs through 0 to 22 and keeps entry sizes shifting. For i = 4 it is 28 %
    // 23 = 5, giving "S4XXXXX" and an entry of 2 + 1 + 7 + 4 = 14 bytes.
    std::string name = "S" + std::to_string(i) + std::string(static_cast<std::size_t>(i * 7 % 23), 'X');
    names.push_back(name);
    builder.Add(name, TextImage(std::to_string(i)));
  }
  ASSERT_EQ(OpenWith(builder.Build()), kDone);
  ASSERT_EQ(library.Names(), names);
  for (int i = 0; i < 900; ++i) {
    ASSERT_EQ(library.Load(names[static_cast<std::size_t>(i)], image), kDone) << names[static_cast<std::size_t>(i)];
    // Each image shows its own index, so landing on a neighbouring entry is noticed even though
    // the load succeeds.
    ASSERT_EQ(Shown(image), std::to_string(i));
    ASSERT_EQ(library.LoadByNumber(i + 1, image), kDone) << i + 1;
    ASSERT_EQ(Shown(image), std::to_string(i));
  }
}

TEST_F(ScreenLibraryTest, DamagedLibrariesGiveTheirResultCodes) {
  const std::string good = TestLibrary().Add("ONE", TextImage("one")).Add("TWO", TextImage("two")).Build();
  const std::uint32_t directory = DirectoryPosition(good);
  // Skips the first entry: 2 bytes of mark, 1 of name length, 3 for "ONE" and 4 of offset.
  const std::size_t secondEntry = directory + 2 + 1 + 3 + 4;
  const std::uint32_t firstRecord = kLibraryHeaderSize;
  // Copies the sound library and changes one byte, so each case has a single cause.
  auto with = [&good](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  std::string pointsPastEnd = good;
  // Overwrites the offset of "ONE" with 65535, far behind the end of this small file.
  pointsPastEnd.replace(directory + 2 + 1 + 3, 4, std::string("\xFF\xFF\x00\x00", 4));
  std::string lengthTooSmall = good;  // record length 3: no image data at all
  lengthTooSmall.replace(firstRecord, 2, std::string("\x03\x00", 2));
  std::string lengthTooLarge = good;  // the record claims more data than the file holds
  lengthTooLarge.replace(firstRecord, 2, std::string("\xF0\x7F", 2));
  std::string planeTooLong = good;  // the character plane's count passes the record's end
  // Steps over the record head, the five bytes of the image head and the plane's method byte to
  // reach the low byte of the count, which was 3.
  planeTooLong[firstRecord + kRecordHeadSize + 5 + 1] = 100;
  std::string directoryPastEnd = good;
  directoryPastEnd.replace(18, 4, std::string("\xFF\xFF\xFF\x00", 4));

  struct Case {
    const char* what;
    std::string bytes;
    const char* name;
    int result;
  };
  // The lookup checks entries as it reaches them and stops at the first match, so damage behind
  // "ONE" goes unnoticed when "ONE" is asked for. A directory that ends between entries means the
  // screen is absent, while leftover bytes that start an entry make it a bad one. A directory
  // position past the end behaves like an empty directory.
  const Case cases[] = {
      {"first entry mark", with(directory, 0), "ONE", kBadEntry},
      {"second entry mark when looking past it", with(secondEntry + 1, 0), "TWO", kBadEntry},
      {"first match before a bad entry", with(secondEntry + 1, 0), "ONE", kDone},
      {"entry cut short in its name", good.substr(0, secondEntry + 4), "TWO", kBadEntry},
      {"entry cut short in its offset", good.substr(0, good.size() - 2), "TWO", kBadEntry},
      {"two stray bytes at the end", good + "\xBB\x55", "NONE", kBadEntry},
      {"clean end of directory", good, "NONE", kNoSuchScreen},
      {"directory past the end", directoryPastEnd, "ONE", kNoSuchScreen},
      {"record mark", with(firstRecord + 5, 0), "ONE", kBadRecord},
      {"record past the end of the file", pointsPastEnd, "ONE", kBadRecord},
      {"record type", with(firstRecord + 6, 1), "ONE", kWrongType},
      {"image shorter than its length", lengthTooLarge, "ONE", kShortImage},
      {"no image head", lengthTooSmall, "ONE", kShortImage},
      {"plane passes the image end", planeTooLong, "ONE", kShortImage},
  };
  for (const Case& c : cases) {
    // Opening must succeed even for the damaged files, because the damage is found during the
    // lookup and load.
    ASSERT_EQ(OpenWith(c.bytes), kDone) << c.what;
    EXPECT_EQ(library.Load(c.name, image), c.result) << c.what;
  }
}

// --- Image data ---

Bytes Plane(int method, const Bytes& coded) {
  // Puts the head in front of bytes that are already coded. The count is that of the coded bytes,
  // not of the cells they unfold to.
  Bytes plane{static_cast<std::uint8_t>(method), static_cast<std::uint8_t>(coded.size() & 0xFF),
              static_cast<std::uint8_t>(coded.size() >> 8)};
  plane.insert(plane.end(), coded.begin(), coded.end());
  return plane;
}

// Method 1 marks a run by the high bit: 80h + 'A' followed by 3 gives AAA. Methods 2 and 3 begin
// with two bytes naming the escape, a second byte of 0 meaning a one-byte escape. After that,
// escape, count and value make a run: '#', 0, 'a', '#', 2, 'b', 'c' unfolds to abbc. A run of 0
// gives no cell but still uses up its value. Missing cells are filled with 0 and surplus ones
// dropped.
TEST(ScreenPlanes, EachCodingDecodesToItsCells) {
  struct Case {
    const char* what;
    Bytes plane;
    std::size_t cells;
    std::string expected;
  };
  const Case cases[] = {
      {"plain", Plane(0, {'A', 'B', 'C'}), 3, "ABC"},
      {"plain, fewer cells coded: the rest 0", Plane(0, {'A'}), 3, std::string("A\0\0", 3)},
      {"plain, more cells coded: the rest dropped", Plane(0, {'A', 'B', 'C'}), 2, "AB"},
      {"flag bit run", Plane(1, {'x', 0x80 + 'A', 3, 'y'}), 5, "xAAAy"},
      {"flag bit run of 0", Plane(1, {0x80 + 'A', 0, 'y'}), 1, "y"},
      {"flag bit run without its count", Plane(1, {'x', 0xC1}), 2, std::string("x\0", 2)},
      {"one-byte escape 0: 0, 5, 41h is five A", Plane(2, {0, 0, 0, 5, 0x41}), 5, "AAAAA"},
      {"one-byte escape amid values", Plane(2, {'#', 0, 'a', '#', 2, 'b', 'c'}), 4, "abbc"},
      {"escape run of 0", Plane(2, {'#', 0, '#', 0, 'b', 'c'}), 1, "c"},
      {"method 3 is an escape too", Plane(3, {'#', 0, '#', 3, 'z'}), 3, "zzz"},
      {"two-byte escape", Plane(2, {0x34, 0x12, 'a', 0x34, 0x12, 3, 'B', 0x12}), 5, "aBBB\x12"},
      {"half of the escape pair is a value", Plane(2, {0x34, 0x12, 0x34, 'q', 0x12}), 3, "\x34q\x12"},
      {"escape cut off by the plane's end", Plane(2, {'#', 0, 'a', '#', 4}), 2, std::string("a\0", 2)},
      {"run longer than the window", Plane(2, {'#', 0, '#', 200, 'w'}), 4, "wwww"},
      {"escape plane without its escape", Plane(2, {'#'}), 1, std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> out;
    std::size_t used = 0;
    ASSERT_EQ(DecodePlane(c.plane, c.cells, out, used), kDone) << c.what;
    EXPECT_EQ(std::string(out.begin(), out.end()), c.expected) << c.what;
    // The whole plane counts as used even when the cells were full earlier, because the attribute
    // plane is found right behind it.
    EXPECT_EQ(used, c.plane.size()) << c.what;
  }
  std::vector<std::uint8_t> out;
  std::size_t used = 0;
  // Two ways to be short: a head without its third byte, and a count of 5 with one byte behind it.
  // Too few cells is allowed, too few coded bytes is not.
  EXPECT_EQ(DecodePlane(Bytes{0, 5}, 1, out, used), kShortImage);
  EXPECT_EQ(DecodePlane(Bytes{0, 5, 0, 'a'}, 1, out, used), kShortImage);
}

TEST(ScreenPlanes, ImageHeadPaletteAndBothPlanes) {
  // The fifth byte is 1, so 20 palette bytes stand between the head and the first plane. They are
  // filled with 41h to 54h, which lets the first and last entry show that none was skipped.
  Bytes data{4, 9, 2, 1, 1};
  for (int i = 1; i <= 20; ++i) data.push_back(static_cast<std::uint8_t>(0x40 + i));
  for (std::uint8_t b : Plane(0, {'h', 'i'})) data.push_back(b);
  for (std::uint8_t b : Plane(1, {0x80 + 0x1E, 2})) data.push_back(b);
  ScreenImage image;
  ASSERT_EQ(DecodeImage(data, image), kDone);
  EXPECT_EQ(image.top, 4);
  EXPECT_EQ(image.left, 9);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 1);
  EXPECT_TRUE(image.hasPalette);
  EXPECT_EQ(image.palette[0], 0x41);
  EXPECT_EQ(image.palette[19], 0x54);
  EXPECT_EQ(image.characters, (Bytes{'h', 'i'}));
  EXPECT_EQ(image.attributes, (Bytes{0x1E, 0x1E}));  // the palette is applied when drawing

  // Head plus 19 bytes is one short of a full palette.
  data.resize(5 + 19);  // palette cut short
  EXPECT_EQ(DecodeImage(data, image), kShortImage);
  // Four bytes cannot fill the five-byte head.
  EXPECT_EQ(DecodeImage(Bytes{1, 1, 0, 0}, image), kShortImage);
}

// --- Through the console ---

TEST_F(ScreenLibraryTest, ShowScreenDrawsAtTheStoredOrGivenPlaceAndNothingOnFailure) {
  // The second entry has record type 5 instead of 0, so it is found by name but refused when
  // loaded.
  h.dir.Write("ANFIL.SLB", TestLibrary().Add("HELLO", TextImage("Hi")).Add("BAD", TextImage("x"), 5).Build());
  Console console(h.context);
  ASSERT_EQ(console.OpenScreenLibrary("ANFIL.SLB"), kDone);
  EXPECT_EQ(console.ShowScreen(0, 0, "hello"), kDone);
  EXPECT_EQ(h.Text(2, 3, 2), "Hi");
  EXPECT_EQ(h.Attr(2, 3), 0x1F);
  // A 0 keeps the stored value for that coordinate alone: row 10 is taken and the column stays at
  // the stored 3. The call by number below does the reverse with row 2 and column 70.
  EXPECT_EQ(console.ShowScreen(10, 0, "HELLO"), kDone);
  EXPECT_EQ(h.Text(10, 3, 2), "Hi");
  EXPECT_EQ(console.ShowScreenByNumber(0, 70, 1), kDone);
  EXPECT_EQ(h.Text(2, 70, 2), "Hi");

  // Taken before the failing calls, so the comparison at the end proves that none of them drew
  // part of a screen.
  const std::string before = h.Dump();
  EXPECT_EQ(console.ShowScreen(5, 5, "BAD"), kWrongType);
  EXPECT_EQ(console.ShowScreenByNumber(5, 5, 3), kNoSuchScreen);
  EXPECT_EQ(console.CloseScreenLibrary(), kDone);
  EXPECT_EQ(console.ShowScreen(5, 5, "HELLO"), kNotOpen);
  EXPECT_EQ(h.Dump(), before);
}

}  // namespace
}  // namespace numora
