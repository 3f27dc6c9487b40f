// DOS drives, folder searches and whole-file reads and writes on a Linux folder tree.
#include "platform/dos_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/host_io.h"
#include "platform/text_case.h"

namespace numora {

namespace fs = std::filesystem;

namespace {

// A fresh temporary file beside `target`. The leading dot keeps it out of directory searches.
int CreateTemporary(const fs::path& target, fs::path& temporary, int& fd) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target.parent_path() /
                ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                 std::to_string(stamp + attempt) + ".tmp");
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return dos_error::kNone;
    if (errno == ENOENT) return dos_error::kPathNotFound;
    if (errno != EEXIST) return DosErrorFromErrno(errno);
  }
  return dos_error::kAccessDenied;
}

// Writes, flushes and closes the temporary file. Returns a dos_error code; fd is closed.
int FillTemporary(int fd, std::string_view bytes, const std::optional<struct stat>& old) {
  int error = WriteAll(fd, bytes, 0);
  // The replacement keeps the permissions of the file it replaces.
  if (error == dos_error::kNone && old && ::fchmod(fd, old->st_mode & 07777) != 0) error = DosErrorFromErrno(errno);
  if (error == dos_error::kNone && ::fsync(fd) != 0) error = DosErrorFromErrno(errno);
  if (::close(fd) != 0 && error == dos_error::kNone) error = DosErrorFromErrno(errno);
  return error;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is done, a failure here loses nothing now
  ::close(fd);
}

// Renames a filled temporary file over its target; when the filling (`error`) or the rename
// failed, the temporary file goes and the target stays as it was.
int PutInPlace(const fs::path& temporary, const fs::path& target, int error) {
  if (error == dos_error::kNone && ::rename(temporary.c_str(), target.c_str()) != 0) error = DosErrorFromErrno(errno);
  if (error != dos_error::kNone) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(target.parent_path());
  return dos_error::kNone;
}

FoundFile MakeHit(std::string name, const struct stat& st) {
  FoundFile hit{};
  hit.name = std::move(name);
  if (S_ISDIR(st.st_mode)) hit.attribute |= dos_attr::kDirectory;
  if (IsReadOnly(st)) hit.attribute |= dos_attr::kReadOnly;
  if (hit.name[0] == '.') hit.attribute |= dos_attr::kHidden;
  constexpr auto kMaxSize = std::numeric_limits<std::uint32_t>::max();
  hit.size = st.st_size > static_cast<off_t>(kMaxSize) ? kMaxSize : static_cast<std::uint32_t>(st.st_size);
  std::tm local{};
  const std::time_t modified = st.st_mtime;
  if (::localtime_r(&modified, &local)) {
    hit.year = local.tm_year + 1900;
    hit.month = local.tm_mon + 1;
    hit.day = local.tm_mday;
    hit.hour = local.tm_hour;
    hit.minute = local.tm_min;
    hit.second = std::min(local.tm_sec, 59) & ~1;  // the DOS directory keeps seconds / 2
  }
  return hit;
}

}  // namespace

std::optional<FoundFile> DirectorySearch::Next() {
  if (next_ >= hits_.size()) return std::nullopt;
  return hits_[next_++];
}

DosFiles::DosFiles(std::filesystem::path currentDirectory) : current_(std::move(currentDirectory)) {}

std::filesystem::path DosFiles::PrefixFolder(std::string_view prefix) const { return ResolveDosName(current_, prefix); }

std::filesystem::path DosFiles::HostPath(std::string_view dosName) const { return ResolveDosName(current_, dosName); }

bool DosFiles::Exists(std::string_view dosName) const {
  const auto st = StatOf(HostPath(dosName));
  return st && S_ISREG(st->st_mode);
}

bool DosFiles::ProgramPresent(std::string_view exeName) const {
  std::string_view base = exeName;
  if (EndsWithIgnoringCase(base, ".EXE")) base.remove_suffix(4);
  // Only a plain name: the check must not look outside the current directory.
  if (base.find('.') != std::string_view::npos || !IsPlainDosName(std::string(base) + ".EXE")) return false;
  if (auto stored = StoredSpelling(current_, std::string(base) + ".EXE")) {
    if (const auto st = StatOf(current_ / *stored); st && S_ISREG(st->st_mode)) return true;
  }
  if (auto stored = StoredSpelling(current_, base)) {
    if (const auto st = StatOf(current_ / *stored); st && S_ISREG(st->st_mode) && (st->st_mode & 0111)) return true;
  }
  return false;
}

DirectorySearch DosFiles::Search(std::string_view pattern, std::uint8_t attributes) const {
  DirectorySearch search;
  std::size_t split = pattern.size();
  while (split > 0 && !IsPathSeparator(pattern[split - 1])) --split;
  const std::string_view namePattern = pattern.substr(split);
  if (namePattern.empty()) return search;
  // A missing folder is an empty drive: the iterator fails and nothing is found.
  const fs::path folder = ResolveDosName(current_, pattern.substr(0, split));
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!IsListableName(name)) continue;
    const bool hidden = name[0] == '.';
    if (hidden && !(attributes & dos_attr::kHidden)) continue;
    // A hidden file matches by the DOS name behind its dot.
    if (!MatchesDosPattern(namePattern, std::string_view(name).substr(hidden ? 1 : 0))) continue;
    const auto st = StatOf(it->path());
    if (!st) continue;  // a dangling link
    if (S_ISDIR(st->st_mode) ? !(attributes & dos_attr::kDirectory) : !S_ISREG(st->st_mode)) continue;
    search.hits_.push_back(MakeHit(std::move(name), *st));
  }
  // Directory order on a Linux folder is arbitrary; name order keeps runs repeatable.
  std::sort(search.hits_.begin(), search.hits_.end(), [](const FoundFile& a, const FoundFile& b) {
    const std::string ua = UpperCase(a.name), ub = UpperCase(b.name);
    return ua != ub ? ua < ub : a.name < b.name;
  });
  return search;
}

RecordFile DosFiles::OpenRecords(std::string_view dosName, int recordLength, int* error) const {
  return RecordFile::OpenOrCreate(HostPath(dosName), recordLength, error, gate_);
}

RecordFile DosFiles::OpenExistingRecords(std::string_view dosName, int recordLength, int* error) const {
  return RecordFile::OpenIfExists(HostPath(dosName), recordLength, error, gate_);
}

void DosFiles::BeforeWrite() const {
  if (gate_) gate_->BeforeWrite();
}

std::optional<std::string> DosFiles::ReadWhole(std::string_view dosName) const {
  const fs::path path = HostPath(dosName);
  const auto st = StatOf(path);
  int fd = -1;
  if (!st || OpenExisting(path, *st, fd) != dos_error::kNone) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

int DosFiles::ReplaceWhole(std::string_view dosName, std::string_view bytes) const {
  fs::path target = HostPath(dosName);
  std::error_code ec;
  // Renaming over a link would replace the link; write where it points instead.
  if (fs::is_symlink(target, ec)) {
    if (fs::path real = fs::canonical(target, ec); !ec) target = real;
  }
  const auto old = StatOf(target);
  if (old && S_ISREG(old->st_mode) && IsReadOnly(*old)) return dos_error::kAccessDenied;
  fs::path temporary;
  int fd = -1;
  BeforeWrite();
  const SignalsHeld held;
  if (int error = CreateTemporary(target, temporary, fd); error != dos_error::kNone) return error;
  int error = FillTemporary(fd, bytes, old && S_ISREG(old->st_mode) ? old : std::nullopt);
  // A cut here (a kill between the two steps) leaves the old file and a stray temporary one.
  if (error == dos_error::kNone) BeforeWrite();
  return PutInPlace(temporary, target, error);
}

ReplacementFile DosFiles::BeginReplace(std::string_view dosName, int* error) const {
  ReplacementFile file;
  auto fail = [&](int code) {
    if (error) *error = code;
    return ReplacementFile{};
  };
  fs::path target = HostPath(dosName);
  std::error_code ec;
  // Renaming over a link would replace the link; write where it points instead.
  if (fs::is_symlink(target, ec)) {
    if (fs::path real = fs::canonical(target, ec); !ec) target = real;
  }
  const auto old = StatOf(target);
  if (old && S_ISREG(old->st_mode) && IsReadOnly(*old)) return fail(dos_error::kAccessDenied);
  // The replacement keeps the permissions of the file it replaces.
  BeforeWrite();
  if (int code = CreateTemporary(target, file.temporary_, file.fd_); code != dos_error::kNone) return fail(code);
  file.target_ = target;
  file.gate_ = gate_;
  if (old && S_ISREG(old->st_mode)) {
    file.keepMode_ = true;
    file.keptMode_ = old->st_mode & 07777;
  }
  if (error) *error = dos_error::kNone;
  return file;
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept { *this = std::move(other); }

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
  if (this != &other) {
    Abandon();
    fd_ = std::exchange(other.fd_, -1);
    gate_ = other.gate_;
    error_ = other.error_;
    keepMode_ = other.keepMode_;
    keptMode_ = other.keptMode_;
    offset_ = other.offset_;
    target_ = std::move(other.target_);
    temporary_ = std::move(other.temporary_);
    buffer_ = std::move(other.buffer_);
  }
  return *this;
}

ReplacementFile::~ReplacementFile() { Abandon(); }

void ReplacementFile::Write(std::string_view bytes) {
  if (fd_ < 0 || error_ != dos_error::kNone) return;
  buffer_.append(bytes);
  if (buffer_.size() >= (1u << 16)) Flush();
}

void ReplacementFile::Flush() {
  if (error_ == dos_error::kNone && !buffer_.empty()) {
    if (gate_) gate_->BeforeWrite();
    const SignalsHeld held;
    error_ = WriteAll(fd_, buffer_, static_cast<off_t>(offset_));
    offset_ += static_cast<std::int64_t>(buffer_.size());
  }
  buffer_.clear();
}

int ReplacementFile::Commit() {
  if (fd_ < 0) return dos_error::kAccessDenied;
  Flush();
  // A cut from here on (a kill before the rename) leaves the old file and a stray temporary one.
  if (gate_ && error_ == dos_error::kNone) gate_->BeforeWrite();
  const SignalsHeld held;
  int error = error_;
  if (error == dos_error::kNone && keepMode_ && ::fchmod(fd_, keptMode_) != 0) error = DosErrorFromErrno(errno);
  if (error == dos_error::kNone && ::fsync(fd_) != 0) error = DosErrorFromErrno(errno);
  if (::close(std::exchange(fd_, -1)) != 0 && error == dos_error::kNone) error = DosErrorFromErrno(errno);
  return PutInPlace(temporary_, target_, error);
}

void ReplacementFile::Abandon() {
  if (fd_ < 0) return;
  ::close(std::exchange(fd_, -1));
  ::unlink(temporary_.c_str());
  buffer_.clear();
}

namespace {

// The process id in a temporary file's name ".NAME.<pid>.<stamp>.tmp", or 0 when it is not one.
pid_t TemporaryOwner(std::string_view name) {
  if (name.size() < 6 || name.front() != '.' || !name.ends_with(".tmp")) return 0;
  name.remove_suffix(4);
  const std::size_t stampDot = name.rfind('.');
  if (stampDot == std::string_view::npos || stampDot == 0) return 0;
  const std::size_t pidDot = name.rfind('.', stampDot - 1);
  if (pidDot == std::string_view::npos || pidDot == 0) return 0;
  const std::string_view pid = name.substr(pidDot + 1, stampDot - pidDot - 1);
  const std::string_view stamp = name.substr(stampDot + 1);
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.size() <= 19 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(pid) || !digits(stamp) || pid.size() > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int DosFiles::RemoveStaleTemporaries(std::string_view prefix) const {
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(PrefixFolder(prefix), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const pid_t owner = TemporaryOwner(it->path().filename().string());
    if (owner <= 0 || ProcessRuns(owner)) continue;
    if (const auto st = StatOf(it->path()); !st || !S_ISREG(st->st_mode)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

int DosFiles::Delete(std::string_view dosName) const {
  const fs::path path = HostPath(dosName);
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? MissingEntryError(path) : DosErrorFromErrno(errno);
  if (S_ISDIR(st.st_mode)) return dos_error::kAccessDenied;
  // DOS refuses to delete a read-only file; a link is judged by what it points to.
  if (const auto target = StatOf(path); target && IsReadOnly(*target)) return dos_error::kAccessDenied;
  BeforeWrite();
  if (::unlink(path.c_str()) != 0) return DosErrorFromErrno(errno);
  return dos_error::kNone;
}

}  // namespace numora
