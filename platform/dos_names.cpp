/*
 * Turns DOS names into host paths and tests names against the 8.3 rules and patterns.
 * ResolveDosName walks a name one component at a time, and each step looks up the stored spelling
 * in the folder reached so far, so later components depend on how earlier ones resolved. Nothing
 * is created or cached: a result reflects the folders at the time of the call and may name an
 * entry that does not exist.
 */
#include "platform/dos_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/text_case.h"

namespace numora {

namespace fs = std::filesystem;

namespace {

// Characters DOS refuses in a file name (besides control codes).
bool IsDosNameCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F) return false;
  static constexpr std::string_view kRefused = " \"*+,./:;<=>?[\\]|";
  return kRefused.find(c) == std::string_view::npos;
}

// A pattern part against a name part under the FCB rules: '?' also matches the blank padding
// past the end of the part, '*' matches the rest, characters after '*' do not count.
bool MatchesPart(std::string_view pattern, std::string_view part) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    if (pattern[i] == '?') continue;
    if (i >= part.size() || UpperAscii(pattern[i]) != UpperAscii(part[i])) return false;
  }
  // Without a '*' a longer part fails: "AB?" matches "AB" and "ABC" but not "ABCD".
  return part.size() <= pattern.size();
}

// Splits at the first dot. A name without one gets an empty extension, so "*.*" matches README,
// while "*" misses A.TXT because an empty extension pattern refuses "TXT".
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

bool IsPathSeparator(char c) { return c == '/' || c == '\\' || c == ':'; }

std::optional<std::string> StoredSpelling(const fs::path& folder, std::string_view name) {
  struct stat st{};
  // lstat does not follow links, so a dangling link still counts as present.
  if (::lstat((folder / name).c_str(), &st) == 0) return std::string(name);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  // A listing that fails midway still returns the best match seen until then.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string entry = it->path().filename().string();
    if (EqualsIgnoringCase(entry, name) && (!best || entry < *best)) best = std::move(entry);
  }
  return best;
}

namespace {

// One step down a host path: the entry as stored, or the name in upper case for a new entry.
fs::path ResolveComponent(const fs::path& folder, std::string_view name) {
  if (name == "." || name == "..") return folder / name;
  if (auto stored = StoredSpelling(folder, name)) return folder / *stored;
  return folder / UpperCase(name);
}

fs::path DriveFolder(const fs::path& current, char letter) {
  if (UpperAscii(letter) == 'C') return current;
  // D: also finds a folder stored as "d"; with neither present the path ends in "D".
  return ResolveComponent(current, std::string(1, UpperAscii(letter)));
}

}  // namespace

fs::path ResolveDosName(const fs::path& current, std::string_view dosName) {
  fs::path folder = current;
  std::string_view rest = dosName;
  const bool hasDrive = rest.size() >= 2 && rest[1] == ':' &&
                        ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'));
  if (hasDrive) {
    folder = DriveFolder(current, rest[0]);
    rest.remove_prefix(2);
  } else if (!rest.empty() && rest[0] == '/') {
    folder = "/";
  }
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsPathSeparator(rest[end])) ++end;
    // Empty components from leading or doubled separators are skipped, which keeps "\X" and "C:\X"
    // under the current directory.
    if (end > start) folder = ResolveComponent(folder, rest.substr(start, end - start));
    start = end + 1;
  }
  return folder;
}

bool IsListableName(std::string_view name) {
  if (!name.empty() && name[0] == '.') name.remove_prefix(1);
  return IsPlainDosName(name);
}

bool IsPlainDosName(std::string_view name) {
  if (!std::all_of(name.begin(), name.end(), [](char c) { return c == '.' || IsDosNameCharacter(c); })) return false;
  const std::size_t dot = name.find('.');
  // A leading dot gives a base length of 0, so ".", ".." and ".TXT" are refused here, as is the
  // empty name.
  const std::size_t baseLength = dot == std::string_view::npos ? name.size() : dot;
  if (baseLength < 1 || baseLength > 8) return false;
  if (dot == std::string_view::npos) return true;
  const std::string_view extension = name.substr(dot + 1);
  // Refuses "A." and "A.B.C".
  return !extension.empty() && extension.size() <= 3 && extension.find('.') == std::string_view::npos;
}

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  const auto [patternBase, patternExtension] = SplitExtension(pattern);
  const auto [nameBase, nameExtension] = SplitExtension(name);
  return MatchesPart(patternBase, nameBase) && MatchesPart(patternExtension, nameExtension);
}

}  // namespace numora
