#include "files/lottery_list.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "common/keys.h"
#include "common/number_text.h"
#include "platform/dos_files.h"
#include "platform/text_case.h"

namespace numora {

namespace {

constexpr std::string_view kListHeading = " No.  Lottery     No.  Lottery     No.  Lottery     No.  Lottery    ";
constexpr std::string_view kSelectPrompt = " Type the Number (No.) left of the desired lottery file ";
constexpr std::string_view kDeletePrompt = " Type the Number (No.) left of the lottery file to be deleted ";
// Written again at column 3 after N; the trailing blanks cover the longer first prompts.
constexpr std::string_view kDeletePromptAgain = " Type the Number (No.) left of the lottery file to be deleted       ";
constexpr std::string_view kNumberPrompt = " File number:     ";
constexpr int kNumberRow = 20, kNumberPromptColumn = 22, kNumberColumn = 37;
constexpr int kMostDigits = 2;
constexpr int kPromptRow = 22, kInformationColumn = 5;

enum class ListOutcome { kEnd, kListAgain };
enum class Answer { kNo, kYes };

std::string Prefixed(const FileManager& fm, std::string_view name) {
  return fm.settings.dataPrefix + std::string(name);
}

bool IsDigitKey(const Key& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

// The names of the list, or false after the "Sorry" message when the drive holds none.
bool BuildList(FileManager& fm) {
  fm.console.SetCursorVisible(false);
  FoundNames found = FindLotteryNames(fm.console, fm.settings.dataPrefix, kMostListedFiles);
  if (found.names.empty()) {
    // The screen still holds the menu's loading screen: the message stands alone.
    ClearScreen(fm);
    fm.console.PrintAt(" Sorry, no files found on drive " + fm.settings.dataPrefix + ". ", 0, 10, 20, fm.Colour(7, 0));
    fm.console.PrintAt(" Press any key to go back to the menu ", 0, 12, 20, fm.Colour(14, 0));
    fm.ctx.keyboard.WaitKey();
    return false;
  }
  fm.names = std::move(found.names);
  fm.unlisted = found.beyond;
  SortLotteryNames(fm.names);
  return true;
}

void ShowEntry(FileManager& fm, int entry) {
  const ScreenPlace place = EntryPlace(entry);
  const std::string number = FormatPicture(" ##. ", static_cast<double>(entry));
  fm.console.PrintAt(number, 0, place.row, place.column, fm.Colour(14, 1));
  const std::string name = " " + ListDisplayName(fm.names[static_cast<std::size_t>(entry - 1)]);
  fm.console.PrintAt(name, 0, place.row, place.column + static_cast<int>(number.size()), fm.Colour(14, 0));
}

// Files beyond the 60 the list holds stay on the drive; the user is told they exist.
void ShowUnlistedNote(FileManager& fm) {
  if (fm.unlisted == 0) return;
  const int total = static_cast<int>(fm.names.size()) + fm.unlisted;
  const std::string note = NumberText(total) + " lottery files: the first 60 are listed, the other" +
                           NumberText(fm.unlisted) + " stay on the drive. ";
  fm.console.PrintAt(note, 0, 19, 5, fm.Colour(11, 0));
}

void ShowList(FileManager& fm) {
  ClearScreen(fm);
  fm.console.PrintAt(" Data coming from drive " + fm.settings.dataPrefix, 0, 24, 38, fm.Colour(11, 0));
  fm.console.PrintAt(kListHeading, 0, 2, 5, fm.Colour(12, 1));
  if (fm.function == FileFunction::kSelect) fm.console.PrintAt(kSelectPrompt, 0, kPromptRow, 11, fm.Colour(15, 0));
  if (fm.function == FileFunction::kDelete) fm.console.PrintAt(kDeletePrompt, 0, kPromptRow, 10, fm.Colour(15, 0));
  fm.console.PrintAt(" <Esc> = Menu ", 0, 25, 2, fm.Colour(9, 0));
  fm.console.PrintAt(" Current file is " + fm.settings.drawFileName.substr(0, 6), 0, 24, 10, fm.Colour(11, 0));
  for (int entry = 1; entry <= static_cast<int>(fm.names.size()); ++entry) ShowEntry(fm, entry);
  ShowUnlistedNote(fm);
}

void ShowNumberPrompt(FileManager& fm) {
  fm.console.PrintAt(kNumberPrompt, 0, kNumberRow, kNumberPromptColumn, fm.Colour(14, 4));
  fm.console.Locate(kNumberRow, kNumberColumn);
  fm.console.SetCursorVisible(true);
}

void ShowEntryDigits(FileManager& fm, const std::string& entry) {
  fm.console.PrintAt(entry, 0, kNumberRow, kNumberColumn, fm.Colour(14, 4));
  fm.console.Locate(kNumberRow, kNumberColumn + static_cast<int>(entry.size()));
}

// Empties the entry with the error tune; the prompt written again blanks the digits shown.
void RefuseEntry(FileManager& fm, std::string& entry) {
  entry.clear();
  PlayErrorTune(fm.ctx);
  ShowNumberPrompt(fm);
}

// The position typed at the prompt, or false on Esc. Only a listed position is taken: a number
// outside the list names no file.
bool ChooseNumber(FileManager& fm, int& position) {
  const int count = static_cast<int>(fm.names.size());
  std::string entry;
  ShowNumberPrompt(fm);
  for (;;) {
    const Key key = fm.ctx.keyboard.WaitKey();
    if (key == Key(1, kEsc)) return false;
    if (key == Key(1, kEnter) && !entry.empty()) {
      const long value = WholeValue(entry);
      if (value >= 1 && value <= count) {
        position = static_cast<int>(value);
        return true;
      }
      RefuseEntry(fm, entry);
    } else if (key == Key(1, kBackspace)) {
      // Backspace is one of the prompt's keys: on an empty entry it has nothing to erase.
      if (entry.empty()) continue;
      entry.clear();
      fm.console.PrintAt("  ", 0, kNumberRow, kNumberColumn, fm.Colour(14, 4));
      fm.console.Locate(kNumberRow, kNumberColumn);
    } else if (!IsDigitKey(key) || static_cast<int>(entry.size()) >= kMostDigits) {
      PlayErrorTune(fm.ctx);
    } else if (fm.function == FileFunction::kSelect && WholeValue(entry + key) > count) {
      RefuseEntry(fm, entry);
    } else {
      entry += key;
      ShowEntryDigits(fm, entry);
    }
  }
}

DrawHeader ReadListedHeader(FileManager& fm, const std::string& name) {
  DrawFile file = DrawFile::Open(fm.ctx.files, fm.settings.dataPrefix, name);
  const DrawHeader header = file.ReadHeader();
  file.Close();
  return header;
}

void ShowInformation(FileManager& fm, const DrawHeader& header) {
  ClearRow(fm, kPromptRow, fm.Colour(7, 0));
  fm.console.SetCursorVisible(false);
  const std::string text = InformationText(header);
  fm.console.PrintAt(text, 0, kPromptRow, kInformationColumn, fm.Colour(15, 0));
  std::string_view question;
  if (fm.function == FileFunction::kSelect) question = " <-- File to use? (y/n)";
  if (fm.function == FileFunction::kDelete) question = " <-- DELETE?  (y/n)   ";
  fm.console.PrintAt(question, 0, kPromptRow, kInformationColumn + static_cast<int>(text.size()), fm.Colour(14, 0));
}

Answer AskYesNo(FileManager& fm) {
  fm.ctx.keyboard.Flush();
  for (;;) {
    const std::string key = ReadUpperKey(fm.ctx.keyboard);
    if (key == "N") return Answer::kNo;
    if (key == "Y" && fm.function != FileFunction::kListOnly) return Answer::kYes;
    PlayErrorTune(fm.ctx);
  }
}

void ShowPromptAgain(FileManager& fm) {
  fm.console.PrintAt(std::string(kColumns - 1, ' '), 0, kPromptRow, 2, fm.Colour(7, 0));
  fm.console.PrintAt("  ", 0, kNumberRow, 36, fm.Colour(14, 4));
  const std::string_view prompt = fm.function == FileFunction::kSelect ? kSelectPrompt : kDeletePromptAgain;
  fm.console.PrintAt(prompt, 0, kPromptRow, 3, fm.Colour(15, 0));
}

// A text file holds no zero bytes: the name of a header never written reads as blanks.
std::string NameForSettings(std::string name) {
  std::replace(name.begin(), name.end(), '\0', ' ');
  return name;
}

void Select(FileManager& fm, const std::string& name, const DrawHeader& header) {
  Settings settings;
  if (!RereadSettings(fm, settings)) return;
  settings.drawFileName = name;
  settings.highestNumber = NumberText(header.highestNumber);
  settings.drawSize = NumberText(header.drawSize);
  settings.displayName = NameForSettings(header.name);
  if (WriteSettings(fm.ctx.files, settings) != dos_error::kNone) {
    ShowProblem(fm, " AN-4.DAT could not be written (disk full or write-protected). Press a key. ");
  }
}

ListOutcome Delete(FileManager& fm, const std::string& name) {
  ClearRow(fm, kPromptRow, fm.Colour(14, 0));
  const std::string path = Prefixed(fm, name);
  fm.console.PrintAt("Deleting    " + path + "                           ", 0, kPromptRow, 20, fm.Colour(14, 0));
  // The current lottery in field 2 may be written in either case.
  if (EqualsIgnoringCase(name, fm.settings.drawFileName)) {
    fm.console.PrintAt(kActiveFileMessage, 0, 23, 1, fm.Colour(4, 0));
    fm.ctx.keyboard.WaitKey();
    return ListOutcome::kEnd;
  }
  const int error = fm.ctx.files.Delete(path);
  // A file someone else removed meanwhile is gone all the same.
  if (error != dos_error::kNone && error != dos_error::kFileNotFound) {
    ShowProblem(fm, " " + path + " could not be deleted (write-protected or in use). Press a key. ");
  }
  return ListOutcome::kListAgain;
}

// Choose, answer, act, until the function ends or the list must be built again.
ListOutcome ChooseAndAct(FileManager& fm) {
  for (;;) {
    int position = 0;
    if (!ChooseNumber(fm, position)) return ListOutcome::kEnd;
    const std::string name = fm.names[static_cast<std::size_t>(position - 1)];
    // Opening a missing draw file would create it empty: check it is still there.
    if (!fm.ctx.files.Exists(Prefixed(fm, name))) {
      ShowProblem(fm, " " + Prefixed(fm, name) + " is no longer on the drive. Press a key for a fresh list. ");
      return ListOutcome::kListAgain;
    }
    const DrawHeader header = ReadListedHeader(fm, name);
    ShowInformation(fm, header);
    if (AskYesNo(fm) == Answer::kNo) {
      ShowPromptAgain(fm);
      continue;
    }
    if (fm.function == FileFunction::kDelete) return Delete(fm, name);
    Select(fm, name, header);
    return ListOutcome::kEnd;
  }
}

}  // namespace

FoundNames FindLotteryNames(Console& console, std::string_view prefix, std::size_t most) {
  FoundNames found;
  const std::string pattern = std::string(prefix) + std::string(kDrawFilePattern);
  int attribute = 0;
  std::string time, date, name;
  std::uint32_t size = 0;
  for (int mode = 1; console.FindFile(attribute, time, date, size, pattern, name, mode) == screen_result::kDone;
       mode = 2) {
    std::string listed(UpToZeroByte(name));
    listed.erase(listed.find_last_not_of(' ') + 1);
    if (!IsPlainDosName(listed)) continue;
    if (found.names.size() < most) {
      found.names.push_back(std::move(listed));
    } else {
      ++found.beyond;
    }
  }
  return found;
}

void SortLotteryNames(std::vector<std::string>& names) {
  // Few names, nearly always already in order: the search gives them sorted.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::size_t i = names.size(); i > 1; --i) {
      if (names[i - 2] > names[i - 1]) {
        std::swap(names[i - 2], names[i - 1]);
        swapped = true;
      }
    }
  }
}

ScreenPlace EntryPlace(int entry) {
  return {4 + (entry - 1) % kListRows, 5 + 17 * ((entry - 1) / kListRows)};
}

std::string ListDisplayName(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0));
}

// The name as stored, all eight bytes: the line is laid out as the header holds it.
std::string InformationText(const DrawHeader& header) {
  return " " + header.name + " drawing" + NumberItem(header.drawSize) + "from" + NumberItem(header.highestNumber) +
         " with" + NumberItem(header.DrawCount()) + "drawings.";
}

void ListSelectDelete(FileManager& fm) {
  while (BuildList(fm)) {
    ShowList(fm);
    if (ChooseAndAct(fm) == ListOutcome::kEnd) return;
  }
}

}  // namespace numora
