/*
 * Wraps the host's stat, open and write calls so that failures come back as DOS error codes.
 * OpenExisting relies on a stat the caller took beforehand to choose the access mode, then checks
 * the opened descriptor again, since the path may have changed in between. On success the caller
 * has to close the descriptor.
 */
#include "platform/host_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/dos_errors.h"

namespace numora {

namespace fs = std::filesystem;

bool IsHostError(int err, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), err) != codes.end();
}

int DosErrorFromErrno(int err) {
  if (err == ENOENT) return dos_error::kFileNotFound;
  if (err == ENOTDIR || err == ENAMETOOLONG || err == ELOOP) return dos_error::kPathNotFound;
  if (IsHostError(err, {EACCES, EPERM, EROFS, EISDIR, EBADF, ETXTBSY, EEXIST, ENOTEMPTY, EBUSY}))
    return dos_error::kAccessDenied;
  if (IsHostError(err, {ENOSPC, EDQUOT, EFBIG})) return dos_error::kDiskFull;
  // Codes not listed above, EIO for one, become a write fault.
  return dos_error::kWriteFault;
}

int MissingEntryError(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path.parent_path(), ec) ? dos_error::kFileNotFound : dos_error::kPathNotFound;
}

std::optional<struct stat> StatOf(const fs::path& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st;
}

// DOS keeps the read-only attribute on the file, not per user, so the owner's write bit stands
// for it (root would otherwise be allowed to write everything).
bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

int WriteAll(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // pwrite may take fewer bytes than asked: after 300 of 1000, the next round writes 700 at
    // offset + 300.
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno);
    // Retrying after a zero result could loop forever.
    if (n == 0) return dos_error::kDiskFull;
    done += static_cast<std::size_t>(n);
  }
  return dos_error::kNone;
}

int OpenExisting(const fs::path& path, const struct stat& st, int& fd) {
  if (!S_ISREG(st.st_mode)) return dos_error::kAccessDenied;
  const bool writable = !IsReadOnly(st);
  // O_NONBLOCK: a FIFO swapped in after the stat must not hang the program.
  constexpr int kFlags = O_CLOEXEC | O_NONBLOCK;
  fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | kFlags);
  // The owner's write bit can be set while this user or a read-only mount is refused writing, so
  // only those refusals get a second, read-only try.
  if (fd < 0 && writable && IsHostError(errno, {EACCES, EPERM, EROFS})) fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return DosErrorFromErrno(errno);
  struct stat opened{};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    // Keeps the caller from using or closing a descriptor number that is already closed.
    fd = -1;
    return dos_error::kAccessDenied;
  }
  return dos_error::kNone;
}

}  // namespace numora
