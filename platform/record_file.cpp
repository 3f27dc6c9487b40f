/*
 * Keeps fixed-length records in a file reached through one descriptor, with each record's place
 * computed from its number. The two static openers yield a RecordFile that is either open with a
 * positive record length or closed with an error code. Reads and writes pass explicit offsets, so
 * no file position is shared between calls. Sizes are asked of the system each time, so growth of
 * the file shows at once.
 */
#include "platform/record_file.h"

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

#include "platform/dos_errors.h"
#include "platform/host_io.h"

namespace numora {

namespace fs = std::filesystem;

namespace {

// Tries an existing file first, then an exclusive create; EEXIST sends it round once more to open
// what has just appeared. ENOENT from the create, despite O_CREAT, means the folder itself is
// missing.
int OpenRecordsAt(const fs::path& path, int& fd) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (auto st = StatOf(path)) return OpenExisting(path, *st, fd);
    if (errno != ENOENT) return DosErrorFromErrno(errno);
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return dos_error::kNone;
    if (errno == ENOENT) return dos_error::kPathNotFound;
    if (errno != EEXIST) return DosErrorFromErrno(errno);
    // Someone created it between the stat and the open: open it as existing.
  }
  return dos_error::kAccessDenied;
}

}  // namespace

// The source is left with fd -1, so its destructor cannot close the descriptor that moved here.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      recordLength_(std::exchange(other.recordLength_, 0)),
      gate_(std::exchange(other.gate_, nullptr)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    recordLength_ = std::exchange(other.recordLength_, 0);
    gate_ = std::exchange(other.gate_, nullptr);
  }
  return *this;
}

RecordFile::~RecordFile() { Close(); }

// Resetting the descriptor makes a second call harmless, which the destructor relies on after an
// explicit close.
void RecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::uint32_t RecordFile::RecordCount() const {
  struct stat st{};
  if (fd_ < 0 || recordLength_ <= 0 || ::fstat(fd_, &st) != 0 || st.st_size <= 0) return 0;
  const auto length = static_cast<std::uint64_t>(recordLength_);
  // Rounds up: 250 bytes at length 100 give (250 + 99) / 100 = 3 records.
  const std::uint64_t count = (static_cast<std::uint64_t>(st.st_size) + length - 1) / length;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, std::numeric_limits<std::uint32_t>::max()));
}

bool RecordFile::HoldsWhole(std::uint32_t record) const {
  struct stat st{};
  if (fd_ < 0 || record == 0 || ::fstat(fd_, &st) != 0) return false;
  return static_cast<std::uint64_t>(record) * static_cast<std::uint64_t>(recordLength_) <=
         static_cast<std::uint64_t>(st.st_size);
}

std::string RecordFile::Read(std::uint32_t record) const {
  std::string bytes(static_cast<std::size_t>(std::max(recordLength_, 0)), '\0');
  if (fd_ < 0 || record == 0) return bytes;
  const off_t offset = static_cast<off_t>(record - 1) * recordLength_;
  std::size_t done = 0;
  // A short read continues where it stopped. With length 100, record 3 of a 250-byte file starts
  // at 200, gets 50 bytes and keeps 50 zeros.
  while (done < bytes.size()) {
    const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the end of the file: the rest stays zero bytes
    done += static_cast<std::size_t>(n);
  }
  return bytes;
}

int RecordFile::Write(std::uint32_t record, std::string_view bytes) {
  if (fd_ < 0) return dos_error::kAccessDenied;
  if (record == 0) return dos_error::kWriteFault;  // records count from 1
  std::string padded(bytes.substr(0, static_cast<std::size_t>(recordLength_)));
  padded.resize(static_cast<std::size_t>(recordLength_), ' ');
  if (gate_) gate_->BeforeWrite();
  // Lives until the return, so it spans the whole write; the gate has already been passed by then.
  const SignalsHeld held;
  // An fd opened read-only (a read-only file) answers EBADF, which maps to access denied.
  return WriteAll(fd_, padded, static_cast<off_t>(record - 1) * recordLength_);
}

RecordFile RecordFile::OpenOrCreate(const std::filesystem::path& path, int recordLength, int* error,
                                    WriteGate* gate) {
  RecordFile file;
  int code = dos_error::kAccessDenied;
  if (recordLength > 0) {
    code = OpenRecordsAt(path, file.fd_);
    if (code == dos_error::kNone) {
      file.recordLength_ = recordLength;
      file.gate_ = gate;
    }
  }
  if (error) *error = code;
  return file;
}

RecordFile RecordFile::OpenIfExists(const std::filesystem::path& path, int recordLength, int* error,
                                    WriteGate* gate) {
  const auto st = StatOf(path);
  if (!st) {
    // Reads errno straight after the failed StatOf, before another call can change it.
    if (error) *error = errno == ENOENT ? MissingEntryError(path) : DosErrorFromErrno(errno);
    return RecordFile();
  }
  return OpenOrCreate(path, recordLength, error, gate);
}

}  // namespace numora
