// The screen library viewer: "slbview LIB" lists the directory, "slbview LIB NAME" or
// "slbview LIB #N" prints one screen as text, in terminal colours with --colour.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "common/screen_library.h"
#include "platform/dos_files.h"
#include "platform/renderer.h"
#include "tools/screen_tools/screen_text.h"

namespace {

// Codes without a case here are taken as DOS errors, so the callers print the number beside the
// text.
const char* ResultText(int result) {
  switch (result) {
    case numora::screen_result::kNotOpen: return "library not open, missing or with a wrong header";
    case numora::screen_result::kBadEntry: return "directory entry without its mark, or cut short";
    case numora::screen_result::kNoSuchScreen: return "no such screen";
    case numora::screen_result::kShortImage: return "image data shorter than its record says";
    case numora::screen_result::kBadRecord: return "bad record mark";
    case numora::screen_result::kWrongType: return "record type is not a screen";
    default: return "DOS error";
  }
}

// A file that cannot be opened gives an empty vector, for which LibraryCodings returns an empty
// list and the listing shows "?" for the codings.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Combines two readings of the same file: names and images come through the library object,
// codings from the raw bytes. The two are matched by directory position, while the number shown
// and passed to LoadByNumber starts at 1.
int ListScreens(numora::ScreenLibrary& library, const std::filesystem::path& path) {
  const auto codings = numora::LibraryCodings(ReadBytes(path));
  const auto names = library.Names();
  std::printf("  #  %-20s  row col  width height  palette  characters  attributes\n", "name");
  for (std::size_t i = 0; i < names.size(); ++i) {
    numora::ScreenImage image;
    const int number = static_cast<int>(i) + 1;
    // A screen that fails to load gets a line with the reason, and the listing goes on with the
    // next.
    if (const int result = library.LoadByNumber(number, image); result != numora::screen_result::kDone) {
      std::printf("%3d  %-20s  %s (%d)\n", number, names[i].c_str(), ResultText(result), result);
      continue;
    }
    // The codings can be fewer than the names, since their walk stops at the first damaged entry.
    // The reference binds to a temporary optional, which lives until the end of the loop pass.
    const auto& coding = i < codings.size() ? codings[i] : std::nullopt;
    std::printf("%3d  %-20s  %3d %3d  %5d %6d  %-7s  %-10s  %s\n", number, names[i].c_str(), image.top, image.left,
                image.width, image.height, image.hasPalette ? "yes" : "no",
                coding ? numora::MethodName(coding->characters) : "?",
                coding ? numora::MethodName(coding->attributes) : "?");
  }
  return 0;
}

int ShowScreen(numora::ScreenLibrary& library, const std::string& which, bool colour) {
  numora::ScreenImage image;
  int result = numora::screen_result::kNoSuchScreen;
  // Only "#" followed by nothing but digits is a number: "#12" loads the twelfth screen, while "#"
  // or "#1A" is looked up as a name.
  if (which.size() > 1 && which[0] == '#' && which.find_first_not_of("0123456789", 1) == std::string::npos) {
    result = library.LoadByNumber(std::stoi(which.substr(1)), image);
  } else {
    result = library.Load(which, image);
  }
  if (result != numora::screen_result::kDone) {
    std::cerr << "slbview: " << which << ": " << ResultText(result) << " (" << result << ")\n";
    return 1;
  }
  // The terminal is asked about 24-bit colour only when colour is wanted.
  std::cout << numora::ScreenText(image, colour, colour && numora::TerminalHasTrueColour());
  return 0;
}

}  // namespace

// The colour switch may stand anywhere among the arguments; what remains is the library and an
// optional screen. The exit status is 2 for wrong usage and 1 for a failure.
int main(int argc, char** argv) {
  bool colour = false;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--colour" || argument == "--color") {
      colour = true;
    } else {
      arguments.push_back(argument);
    }
  }
  if (arguments.empty() || arguments.size() > 2) {
    std::cerr << "usage: slbview LIB [NAME | #N] [--colour]\n";
    return 2;
  }
  const std::filesystem::path path = arguments[0];
  // DosFiles is given the folder and Open the bare file name. A path without a folder part uses
  // the current directory.
  const numora::DosFiles files(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
  numora::ScreenLibrary library;
  if (const int result = library.Open(files, path.filename().string()); result != numora::screen_result::kDone) {
    std::cerr << "slbview: " << path.string() << ": " << ResultText(result) << " (" << result << ")\n";
    return 1;
  }
  return arguments.size() == 1 ? ListScreens(library, path) : ShowScreen(library, arguments[1], colour);
}
