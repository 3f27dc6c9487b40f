/*
 * Builds screen libraries in memory and checks them at three levels: exact bytes, a round trip
 * through ScreenLibrary, and the error texts for bad input. BuildLibrary takes finished images,
 * while CompileManifest starts from a manifest file and the screen sources it lists; both return
 * the bytes together with an error that is empty on success. For a round trip the bytes are
 * written to a temporary folder as ANFIL.SLB and opened through DosFiles. The last tests cover the
 * screens in the source tree and the text rendering of an image.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/screen_library.h"
#include "tests/harness/harness.h"
#include "tools/screen_tools/library_builder.h"
#include "tools/screen_tools/screen_text.h"

namespace numora {
namespace {

using testing::TempDir;

// The lengths of the two planes are not compared with width x height here, which lets the refusal
// test pass in a plane that is too short. Top 2 and left 3 differ so that swapped coordinates
// would show.
ScreenSource Screen(std::string name, std::uint8_t width, std::uint8_t height, std::vector<std::uint8_t> characters,
                    std::vector<std::uint8_t> attributes) {
  ScreenSource screen{std::move(name), {}};
  screen.image.top = 2;
  screen.image.left = 3;
  screen.image.width = width;
  screen.image.height = height;
  screen.image.characters = std::move(characters);
  screen.image.attributes = std::move(attributes);
  return screen;
}

std::string Bytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

void ExpectSameImage(const ScreenImage& got, const ScreenImage& want, const std::string& what) {
  EXPECT_EQ(got.top, want.top) << what;
  EXPECT_EQ(got.left, want.left) << what;
  EXPECT_EQ(got.width, want.width) << what;
  EXPECT_EQ(got.height, want.height) << what;
  EXPECT_EQ(got.hasPalette, want.hasPalette) << what;
  // Without a palette its entries carry no meaning, so they are compared only when one is
  // expected.
  if (want.hasPalette) {
    EXPECT_EQ(got.palette, want.palette) << what;
  }
  EXPECT_EQ(got.characters, want.characters) << what;
  EXPECT_EQ(got.attributes, want.attributes) << what;
}

TEST(ScreenLibraryBuild, OneTinyScreenIsLaidOutByteForByte) {
  const BuiltLibrary library = BuildLibrary({Screen("ab-1", 1, 1, {'Q'}, {0x1E})});
  ASSERT_EQ(library.error, "");
  // The header takes 18 + 4 = 22 bytes, so the record starts at 0x16, the offset in the directory
  // entry. The record takes 7 + 5 + 8 = 20 bytes, so the directory starts at 42 = 0x2A, the number
  // in the header. Explicit lengths are needed because the literals contain zero bytes, and "\x04"
  // stands apart from "AB-1" because the hex escape would otherwise swallow the letters A and B.
  const std::string expected = std::string("Numora Screen Lib\x1A", 18) + std::string("\x2A\0\0\0", 4) +  // header
                               std::string("\x10\0\0\0\xAA\x55\0", 7) +  // record: length 13 + 3, mark, type 0
                               std::string("\x02\x03\x01\x01\0", 5) +   // position, size, no palette
                               std::string("\0\x01\0Q", 4) + std::string("\0\x01\0\x1E", 4) +  // plain planes
                               std::string("\xBB\x55\x04" "AB-1" "\x16\0\0\0", 11);  // directory entry
  EXPECT_EQ(Bytes(library.bytes), expected);
}

TEST(ScreenLibraryBuild, RoundTripThroughTheReaderForEveryCoding) {
  std::vector<std::uint8_t> frame(80, 0xCD), blanks(80, ' '), text(80), colours(80, 0x1F);
  for (int i = 0; i < 80; ++i) text[i] = static_cast<std::uint8_t>('A' + i % 26);
  // Each plane of this screen is two runs of 80 cells, but 0xCD and 0x9E are above 127, which
  // rules out the run flag and leaves the escape as the small coding.
  std::vector<std::uint8_t> characters = frame, attributes(80, 0x9E);
  characters.insert(characters.end(), blanks.begin(), blanks.end());
  attributes.insert(attributes.end(), colours.begin(), colours.end());
  // The attributes 1 and 20 are the lowest and highest numbers of a palette entry.
  ScreenSource withPalette = Screen("With-Palette", 2, 1, {'x', 'y'}, {1, 20});
  withPalette.image.hasPalette = true;
  // The entries run from 0x40 to 0x53, all different, so a shifted or cut palette would show.
  for (int i = 0; i < 20; ++i) withPalette.image.palette[i] = static_cast<std::uint8_t>(0x40 + i);
  const std::vector<ScreenSource> screens = {
      Screen("plain", 80, 1, text, std::vector<std::uint8_t>(text.rbegin(), text.rend())),
      Screen("Runs", 80, 2, std::vector<std::uint8_t>(160, ' '), std::vector<std::uint8_t>(160, 0x17)),
      Screen("ESCAPES", 80, 2, characters, attributes),
      withPalette,
  };
  // Stands in the order of screens above, as the loops pair the two by index.
  const std::vector<StoredCodings> wanted = {{kPlanePlain, kPlanePlain},
                                             {kPlaneRunFlag, kPlaneRunFlag},
                                             {kPlaneRunEscape, kPlaneRunEscape},
                                             {kPlanePlain, kPlanePlain}};
  const BuiltLibrary library = BuildLibrary(screens);
  ASSERT_EQ(library.error, "");

  // The methods are read from the built bytes, because a round trip alone would also succeed with
  // a larger coding than the one wanted.
  const auto codings = LibraryCodings(library.bytes);
  ASSERT_EQ(codings.size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    ASSERT_TRUE(codings[i]) << i;
    EXPECT_EQ(codings[i]->characters, wanted[i].characters) << screens[i].name;
    EXPECT_EQ(codings[i]->attributes, wanted[i].attributes) << screens[i].name;
  }

  TempDir dir;
  dir.Write("ANFIL.SLB", Bytes(library.bytes));
  DosFiles files(dir.path());
  ScreenLibrary reader;
  // The file was written in capitals and is opened in small letters, so the lookup must ignore
  // case.
  ASSERT_EQ(reader.Open(files, "anfil.slb"), screen_result::kDone);
  // The directory keeps the order of building and turns the names into capitals.
  EXPECT_EQ(reader.Names(), (std::vector<std::string>{"PLAIN", "RUNS", "ESCAPES", "WITH-PALETTE"}));
  for (std::size_t i = 0; i < screens.size(); ++i) {
    ScreenImage byName, byNumber;
    // Loading uses the name as first given, such as "With-Palette", so the reader must match it
    // against the capitals in the directory.
    ASSERT_EQ(reader.Load(screens[i].name, byName), screen_result::kDone) << screens[i].name;
    // Screen numbers start at 1, hence the index plus one.
    ASSERT_EQ(reader.LoadByNumber(static_cast<int>(i) + 1, byNumber), screen_result::kDone) << screens[i].name;
    ExpectSameImage(byName, screens[i].image, screens[i].name);
    ExpectSameImage(byNumber, screens[i].image, screens[i].name);
  }
}

TEST(ScreenLibraryBuild, RefusesImagesThatDoNotFitARecord) {
  // Three characters are given for 2 x 2 = 4 cells.
  EXPECT_NE(BuildLibrary({Screen("short", 2, 2, {1, 2, 3}, {1, 2, 3, 4})}).error.find("width x height"),
            std::string::npos);
  // 100 x 50 cells of varied values need more than 8000 bytes even in the best coding.
  std::vector<std::uint8_t> varied(5000);
  // 7 and 251 share no factor, so 251 cells in a row are all different and no run can shorten the
  // planes; the two together hold 10000 cells.
  for (std::size_t i = 0; i < varied.size(); ++i) varied[i] = static_cast<std::uint8_t>(i * 7 % 251);
  EXPECT_NE(BuildLibrary({Screen("huge", 100, 50, varied, varied)}).error.find("more than 8000"), std::string::npos);
}

TEST(Manifest, NumbersAreCheckedAndSourcesListedOnce) {
  const ParsedManifest good = ParseManifest("# order\n\nfirst.scr\r\n2 second.scr\n  third.scr  \n", "m.txt");
  ASSERT_EQ(good.error, "");
  // The comment and the empty line are no entries, and the carriage return and outer blanks are
  // not part of a source name.
  ASSERT_EQ(good.entries.size(), 3u);
  EXPECT_EQ(good.entries[1].source, "second.scr");
  EXPECT_EQ(good.entries[1].number, 2);
  EXPECT_EQ(good.entries[2].source, "third.scr");
  EXPECT_EQ(good.entries[2].line, 5);

  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"a.scr\nb.scr\n8 help.scr\n", "m.txt:3: help.scr is entry 3, the line says 8"},
      {"a.scr\na.scr\n", "m.txt:2: a.scr is listed already on line 1"},
      {"x a.scr\n", "m.txt:1: expected \"source\" or \"number source\""},
      {"1 a.scr b.scr\n", "m.txt:1: expected"},
  };
  for (const auto& c : cases) {
    const ParsedManifest parsed = ParseManifest(c.text, "m.txt");
    // One bad line empties the whole list, so a caller does not get the entries read before it.
    EXPECT_TRUE(parsed.entries.empty()) << c.text;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.text << " -> " << parsed.error;
  }
}

// The smallest complete source, one cell with one colour; the percent sign marks the place for the
// name.
constexpr std::string_view kTinySource = "name: %\nposition: 1 1\nsize: 1 1\nlegend:\na = 7\ncharacters:\n|x|\ncolours:\n|a|\n";

std::string TinySource(std::string_view name) {
  std::string text(kTinySource);
  text.replace(text.find('%'), 1, name);
  return text;
}

TEST(Manifest, CompileReportsTheFaultySourceOrLine) {
  TempDir dir;
  dir.Write("one.scr", TinySource("one"));
  // Screen names are compared without regard to case, so "ONE" collides with the "one" of the
  // first source.
  dir.Write("again.scr", TinySource("ONE"));
  dir.Write("bad.scr", "name: bad\nsize: 1 1\n");
  struct Case {
    const char* manifest;
    // A std::string, because the last case builds its text from the temporary folder's path.
    std::string error;
  } cases[] = {
      {"one.scr\nagain.scr\n", "manifest.txt:2: again.scr names the screen ONE, as one.scr does already"},
      {"one.scr\nmissing.scr\n", "manifest.txt:2: missing.scr cannot be read"},
      {"bad.scr\n", (dir.path() / "bad.scr").string() + ":2: \"position:\" is missing"},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same manifest, while the sources written above stay in place.
    dir.Write("manifest.txt", c.manifest);
    const BuiltLibrary library = CompileManifest(dir.path() / "manifest.txt");
    EXPECT_TRUE(library.bytes.empty()) << c.manifest;
    // A source that is absent or repeats a name is reported at its manifest line, and a fault
    // inside a source at the line of that source.
    EXPECT_NE(library.error.find(c.error), std::string::npos) << c.manifest << " -> " << library.error;
  }
}

// The shipped sources: they compile, and the screens the programs show with a two-column drop
// shadow leave room for it (the shadow is dropped for a window on row 25 or in the last columns).
TEST(ShippedScreens, CompileAndLeaveRoomForTheShadow) {
  const BuiltLibrary library = CompileManifest(std::filesystem::path(NUMORA_SOURCE_DIR) / "screens/manifest.txt");
  ASSERT_EQ(library.error, "");
  TempDir dir;
  dir.Write("ANFIL.SLB", Bytes(library.bytes));
  DosFiles files(dir.path());
  ScreenLibrary reader;
  ASSERT_EQ(reader.Open(files, "ANFIL.SLB"), screen_result::kDone);
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {{"reload-menu", "Reloading the Main Menu"}, {"LOADFUNC", "Loading the selected function"}};
  for (const auto& c : cases) {
    ScreenImage image;
    ASSERT_EQ(reader.Load(c.name, image), screen_result::kDone) << c.name;
    // Top and left count from 1, so top + height - 1 is the last row; it may be 24 at most, which
    // leaves one row below the window.
    EXPECT_LT(image.top + image.height - 1, 25) << c.name;
    // The last column plus two must stay within 80, so a window may end in column 78 at most.
    EXPECT_LE(image.left + image.width - 1 + 2, 80) << c.name;
    EXPECT_NE(ScreenText(image, false).find(c.text), std::string::npos) << c.name << "\n" << ScreenText(image, false);
  }
}

TEST(ScreenText, ShowsCharactersAndPaletteColours) {
  ScreenSource screen = Screen("t", 2, 2, {0xC9, 0xBB, 0, 'x'}, {0x1E, 0x1E, 1, 0x4F});
  screen.image.hasPalette = true;
  // With a palette, attribute 1 means its first entry: the cell holding character 0 must come out
  // as 37;40 (light gray on black, from 0x07) and not as blue on black.
  screen.image.palette[0] = 0x07;
  // Character 0 is shown as a blank, so the columns stay aligned.
  EXPECT_EQ(ScreenText(screen.image, false), "╔╗\n x\n");
  // The low four bits choose the foreground and the next three the background: 0x1E is yellow 93
  // on blue 44, and 0x4F bright white 97 on red 41. A colour sequence is written only where the
  // colour changes, and each row ends with a reset.
  EXPECT_EQ(ScreenText(screen.image, true),
            "\x1B[0;93;44m╔╗\x1B[0m\n"
            "\x1B[0;37;40m \x1B[97;41mx\x1B[0m\n");
}

}  // namespace
}  // namespace numora
