#pragma once
// DOS names on a Linux folder tree: plain 8.3 names, patterns, and how a DOS name with its drive
// and folders finds its host path (case-insensitively; a new entry in upper case).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace numora {

// A plain DOS file name typed by the user or read from a data file: no path separators, no
// drive, not "." or "..", 1 to 8 name characters and an optional extension of up to 3.
bool IsPlainDosName(std::string_view name);

// Whether a name matches a DOS pattern with * and ? under 8.3 rules, case-insensitively.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

bool IsPathSeparator(char c);

// The stored spelling of `name` in `folder`: the exact name when present, else the first
// case-insensitive match in name order (so that two spellings resolve the same way every time).
std::optional<std::string> StoredSpelling(const std::filesystem::path& folder, std::string_view name);

// Host path of a DOS name. A drive letter picks the folder (C: the current directory, other
// letters a folder of that letter inside it); after it, a leading separator means the drive's
// root. Without a drive, a backslash root is drive C's root (as DOS would read it on the
// current drive) while a forward slash is a host path from '/'.
std::filesystem::path ResolveDosName(const std::filesystem::path& current, std::string_view dosName);

// Whether a folder entry can be shown to the programs: a plain 8.3 name, or a dot file (hidden)
// whose rest is one. Longer names would not fit the 13-byte name of a search hit.
bool IsListableName(std::string_view name);

}  // namespace numora
