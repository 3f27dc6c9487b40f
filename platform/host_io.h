#pragma once
// The host calls under the DOS file layer: host errors as DOS error codes, the stat of a path,
// opening an existing regular file and writing every byte.
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace numora {

bool IsHostError(int err, std::initializer_list<int> codes);
int DosErrorFromErrno(int err);

// A missing file in an existing folder is "file not found"; a missing folder "path not found".
int MissingEntryError(const std::filesystem::path& path);

// The stat of a path, or nullopt (errno set) when it cannot be read.
std::optional<struct stat> StatOf(const std::filesystem::path& path);

// DOS keeps the read-only attribute on the file, not per user, so the owner's write bit stands
// for it (root would otherwise be allowed to write everything).
bool IsReadOnly(const struct stat& st);

// Writes all bytes at `offset`. Returns a dos_error code.
int WriteAll(int fd, std::string_view bytes, off_t offset);

// Opens an existing regular file, read-only when it carries the read-only attribute or the
// host refuses writing. Returns a dos_error code.
int OpenExisting(const std::filesystem::path& path, const struct stat& st, int& fd);

}  // namespace numora
