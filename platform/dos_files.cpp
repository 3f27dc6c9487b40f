// DOS files and drives on a Linux folder tree.
#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <system_error>
#include <utility>

namespace numora {

namespace fs = std::filesystem;

namespace {

// Everything here folds case the way DOS does for the names it keeps: ASCII letters only.
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && EqualsIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

bool IsSeparator(char c) { return c == '/' || c == '\\' || c == ':'; }

// Characters DOS refuses in a file name (besides control codes).
bool IsDosNameCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F) return false;
  static constexpr std::string_view kRefused = " \"*+,./:;<=>?[\\]|";
  return kRefused.find(c) == std::string_view::npos;
}

bool IsHostError(int err, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), err) != codes.end();
}

int DosErrorFromErrno(int err) {
  if (err == ENOENT) return dos_error::kFileNotFound;
  if (err == ENOTDIR || err == ENAMETOOLONG || err == ELOOP) return dos_error::kPathNotFound;
  if (IsHostError(err, {EACCES, EPERM, EROFS, EISDIR, EBADF, ETXTBSY, EEXIST, ENOTEMPTY, EBUSY}))
    return dos_error::kAccessDenied;
  if (IsHostError(err, {ENOSPC, EDQUOT, EFBIG})) return dos_error::kDiskFull;
  return dos_error::kWriteFault;
}

// A missing file in an existing folder is "file not found"; a missing folder "path not found".
int MissingEntryError(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path.parent_path(), ec) ? dos_error::kFileNotFound : dos_error::kPathNotFound;
}

// The stored spelling of `name` in `folder`: the exact name when present, else the first
// case-insensitive match in name order (so that two spellings resolve the same way every time).
std::optional<std::string> StoredSpelling(const fs::path& folder, std::string_view name) {
  struct stat st{};
  if (::lstat((folder / name).c_str(), &st) == 0) return std::string(name);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string entry = it->path().filename().string();
    if (EqualsIgnoringCase(entry, name) && (!best || entry < *best)) best = std::move(entry);
  }
  return best;
}

// One step down a host path: the entry as stored, or the name in upper case for a new entry.
fs::path ResolveComponent(const fs::path& folder, std::string_view name) {
  if (name == "." || name == "..") return folder / name;
  if (auto stored = StoredSpelling(folder, name)) return folder / *stored;
  return folder / UpperCase(name);
}

fs::path DriveFolder(const fs::path& current, char letter) {
  if (UpperAscii(letter) == 'C') return current;
  return ResolveComponent(current, std::string(1, UpperAscii(letter)));
}

// Host path of a DOS name. A drive letter picks the folder; after it, a leading separator means
// the drive's root. Without a drive, a backslash root is drive C's root (as DOS would read it on
// the current drive) while a forward slash is a host path from '/'.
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
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    if (end > start) folder = ResolveComponent(folder, rest.substr(start, end - start));
    start = end + 1;
  }
  return folder;
}

// The stat of a path, or nullopt (errno set) when it cannot be read.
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
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosErrorFromErrno(errno);
    if (n == 0) return dos_error::kDiskFull;
    done += static_cast<std::size_t>(n);
  }
  return dos_error::kNone;
}

// Opens an existing regular file, read-only when it carries the read-only attribute or the
// host refuses writing. Returns a dos_error code.
int OpenExisting(const fs::path& path, const struct stat& st, int& fd) {
  if (!S_ISREG(st.st_mode)) return dos_error::kAccessDenied;
  const bool writable = !IsReadOnly(st);
  // O_NONBLOCK: a FIFO swapped in after the stat must not hang the program.
  constexpr int kFlags = O_CLOEXEC | O_NONBLOCK;
  fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | kFlags);
  if (fd < 0 && writable && IsHostError(errno, {EACCES, EPERM, EROFS})) fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return DosErrorFromErrno(errno);
  struct stat opened{};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    fd = -1;
    return dos_error::kAccessDenied;
  }
  return dos_error::kNone;
}

// Opens a file for records, creating it when missing; never creates a folder (a missing drive
// folder stays an empty drive). Returns a dos_error code.
int OpenOrCreate(const fs::path& path, int& fd) {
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

// Whether a folder entry can be shown to the programs: a plain 8.3 name, or a dot file (hidden)
// whose rest is one. Longer names would not fit the 13-byte name of a search hit.
bool IsListableName(std::string_view name) {
  if (!name.empty() && name[0] == '.') name.remove_prefix(1);
  return IsPlainDosName(name);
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

// A pattern part against a name part under the FCB rules: '?' also matches the blank padding
// past the end of the part, '*' matches the rest, characters after '*' do not count.
bool MatchesPart(std::string_view pattern, std::string_view part) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    if (pattern[i] == '?') continue;
    if (i >= part.size() || UpperAscii(pattern[i]) != UpperAscii(part[i])) return false;
  }
  return part.size() <= pattern.size();
}

std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

bool IsPlainDosName(std::string_view name) {
  if (!std::all_of(name.begin(), name.end(), [](char c) { return c == '.' || IsDosNameCharacter(c); })) return false;
  const std::size_t dot = name.find('.');
  const std::size_t baseLength = dot == std::string_view::npos ? name.size() : dot;
  if (baseLength < 1 || baseLength > 8) return false;
  if (dot == std::string_view::npos) return true;
  const std::string_view extension = name.substr(dot + 1);
  return !extension.empty() && extension.size() <= 3 && extension.find('.') == std::string_view::npos;
}

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  const auto [patternBase, patternExtension] = SplitExtension(pattern);
  const auto [nameBase, nameExtension] = SplitExtension(name);
  return MatchesPart(patternBase, nameBase) && MatchesPart(patternExtension, nameExtension);
}

std::optional<FoundFile> DirectorySearch::Next() {
  if (next_ >= hits_.size()) return std::nullopt;
  return hits_[next_++];
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), recordLength_(std::exchange(other.recordLength_, 0)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    recordLength_ = std::exchange(other.recordLength_, 0);
  }
  return *this;
}

RecordFile::~RecordFile() { Close(); }

void RecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::uint32_t RecordFile::RecordCount() const {
  struct stat st{};
  if (fd_ < 0 || recordLength_ <= 0 || ::fstat(fd_, &st) != 0 || st.st_size <= 0) return 0;
  const auto length = static_cast<std::uint64_t>(recordLength_);
  const std::uint64_t count = (static_cast<std::uint64_t>(st.st_size) + length - 1) / length;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, std::numeric_limits<std::uint32_t>::max()));
}

std::string RecordFile::Read(std::uint32_t record) const {
  std::string bytes(static_cast<std::size_t>(std::max(recordLength_, 0)), '\0');
  if (fd_ < 0 || record == 0) return bytes;
  const off_t offset = static_cast<off_t>(record - 1) * recordLength_;
  std::size_t done = 0;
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
  // An fd opened read-only (a read-only file) answers EBADF, which maps to access denied.
  return WriteAll(fd_, padded, static_cast<off_t>(record - 1) * recordLength_);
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
  while (split > 0 && !IsSeparator(pattern[split - 1])) --split;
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
  RecordFile file;
  int code = dos_error::kAccessDenied;
  if (recordLength > 0) {
    code = OpenOrCreate(HostPath(dosName), file.fd_);
    if (code == dos_error::kNone) file.recordLength_ = recordLength;
  }
  if (error) *error = code;
  return file;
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
  if (int error = CreateTemporary(target, temporary, fd); error != dos_error::kNone) return error;
  int error = FillTemporary(fd, bytes, old && S_ISREG(old->st_mode) ? old : std::nullopt);
  if (error == dos_error::kNone && ::rename(temporary.c_str(), target.c_str()) != 0) error = DosErrorFromErrno(errno);
  if (error != dos_error::kNone) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(target.parent_path());
  return dos_error::kNone;
}

ReplacementFile DosFiles::BeginReplace(std::string_view dosName, int* error) const {
  ReplacementFile file;
  auto fail = [&](int code) {
    if (error) *error = code;
    return ReplacementFile{};
  };
  fs::path target = HostPath(dosName);
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    if (fs::path real = fs::canonical(target, ec); !ec) target = real;
  }
  const auto old = StatOf(target);
  if (old && S_ISREG(old->st_mode) && IsReadOnly(*old)) return fail(dos_error::kAccessDenied);
  if (int code = CreateTemporary(target, file.temporary_, file.fd_); code != dos_error::kNone) return fail(code);
  file.target_ = target;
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
    error_ = WriteAll(fd_, buffer_, static_cast<off_t>(offset_));
    offset_ += static_cast<std::int64_t>(buffer_.size());
  }
  buffer_.clear();
}

int ReplacementFile::Commit() {
  if (fd_ < 0) return dos_error::kAccessDenied;
  Flush();
  int error = error_;
  if (error == dos_error::kNone && keepMode_ && ::fchmod(fd_, keptMode_) != 0) error = DosErrorFromErrno(errno);
  if (error == dos_error::kNone && ::fsync(fd_) != 0) error = DosErrorFromErrno(errno);
  if (::close(std::exchange(fd_, -1)) != 0 && error == dos_error::kNone) error = DosErrorFromErrno(errno);
  if (error == dos_error::kNone && ::rename(temporary_.c_str(), target_.c_str()) != 0) error = DosErrorFromErrno(errno);
  if (error != dos_error::kNone) {
    ::unlink(temporary_.c_str());
    return error;
  }
  SyncFolder(target_.parent_path());
  return dos_error::kNone;
}

void ReplacementFile::Abandon() {
  if (fd_ < 0) return;
  ::close(std::exchange(fd_, -1));
  ::unlink(temporary_.c_str());
  buffer_.clear();
}

int DosFiles::Delete(std::string_view dosName) const {
  const fs::path path = HostPath(dosName);
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? MissingEntryError(path) : DosErrorFromErrno(errno);
  if (S_ISDIR(st.st_mode)) return dos_error::kAccessDenied;
  // DOS refuses to delete a read-only file; a link is judged by what it points to.
  if (const auto target = StatOf(path); target && IsReadOnly(*target)) return dos_error::kAccessDenied;
  if (::unlink(path.c_str()) != 0) return DosErrorFromErrno(errno);
  return dos_error::kNone;
}

// ---- The quoted, comma-separated sequential form -------------------------------------------

void SequentialWriter::Separate() {
  if (lineStarted_) text_ += ',';
  lineStarted_ = true;
}

void SequentialWriter::String(std::string_view text) {
  Separate();
  text_ += '"';
  // The form has no escape: a quote or a line end inside would end the field early and shift
  // every field after it, so they are left out.
  for (char c : text) {
    if (c != '"' && c != '\r' && c != '\n') text_ += c;
  }
  text_ += '"';
}

void SequentialWriter::Number(double value) {
  Separate();
  // The programs' values are single precision: seven significant digits, exponent form beyond,
  // and no zero in front of the point (".25", "-.5").
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", value);
  std::string text = buffer;
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  text_ += text;
}

void SequentialWriter::Number(long value) {
  Separate();
  text_ += std::to_string(value);
}

void SequentialWriter::EndLine() {
  text_ += "\r\n";
  lineStarted_ = false;
}

// Reading follows BASIC's INPUT# for text items:
// - blanks, and line ends, before an item are skipped, so an empty line gives no field and
//   a comma at the end of a line does not add an empty one; an empty item between two commas
//   is an empty field;
// - a quoted item runs to the closing quote (commas inside belong to it); anything after the
//   closing quote up to the next comma or line end is dropped; a quote left open ends at the
//   line end, so one damaged field does not swallow the rest of the file;
// - an unquoted item runs to the next comma or line end, trailing blanks dropped;
// - a line end is CR LF, LF or CR; a Ctrl-Z (the DOS end-of-file mark) ends the text.
namespace {

constexpr char kEndOfFileMark = '\x1A';

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool IsTextEnd(std::string_view text, std::size_t pos) { return pos >= text.size() || text[pos] == kEndOfFileMark; }

std::size_t SkipBlanksAndLineEnds(std::string_view text, std::size_t pos) {
  while (!IsTextEnd(text, pos) && (text[pos] == ' ' || IsLineEnd(text[pos]))) ++pos;
  return pos;
}

bool EndsItem(std::string_view text, std::size_t pos) {
  return IsTextEnd(text, pos) || text[pos] == ',' || IsLineEnd(text[pos]);
}

// Past the comma or the line end that ends an item.
std::size_t SkipDelimiter(std::string_view text, std::size_t pos) {
  if (IsTextEnd(text, pos)) return pos;
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

}  // namespace

std::optional<std::string> SequentialReader::Next() {
  std::size_t pos = SkipBlanksAndLineEnds(text_, pos_);
  if (IsTextEnd(text_, pos)) {
    pos_ = text_.size();
    return std::nullopt;
  }
  std::string field;
  if (text_[pos] == '"') {
    ++pos;
    while (!IsTextEnd(text_, pos) && text_[pos] != '"' && !IsLineEnd(text_[pos])) field += text_[pos++];
    if (!IsTextEnd(text_, pos) && text_[pos] == '"') ++pos;
    while (!EndsItem(text_, pos)) ++pos;
  } else {
    while (!EndsItem(text_, pos)) field += text_[pos++];
    while (!field.empty() && field.back() == ' ') field.pop_back();
  }
  pos_ = SkipDelimiter(text_, pos);
  return field;
}

bool SequentialReader::AtEnd() const { return IsTextEnd(text_, SkipBlanksAndLineEnds(text_, pos_)); }

}  // namespace numora
