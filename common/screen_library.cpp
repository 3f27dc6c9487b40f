#include "common/screen_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/text_case.h"

namespace numora {

namespace {

using namespace screen_result;

// Internal: the directory ended without a damaged entry.
constexpr int kEndOfDirectory = 1;
// DOS codes without a named constant in dos_files.h.
constexpr int kDosTooManyOpenFiles = 4;
constexpr int kDosGeneralFailure = 31;  // 1Fh, what DOS reports for an I/O fault

int DosCodeOf(int error) {
  switch (error) {
    case ENOENT: return dos_error::kFileNotFound;
    case ENOTDIR: return dos_error::kPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return dos_error::kAccessDenied;
    default: return kDosGeneralFailure;
  }
}

int DosFailure(int error) { return kDosError + DosCodeOf(error); }

std::uint16_t Word(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

std::uint32_t DoubleWord(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Reads up to `count` bytes at `offset`, retrying short reads until the end of the file.
// The bytes read, or -errno.
long ReadAt(int fd, std::uint64_t offset, std::uint8_t* into, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(fd, into + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return -errno;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<long>(done);
}

struct DirectoryEntry {
  std::string_view name;  // valid until the next call of DirectoryReader::Next
  std::uint32_t recordOffset = 0;
};

// Walks the directory from its position to the end of the file, in blocks of 8000 bytes and
// then 4000 more behind whatever is left, as the format prescribes.
class DirectoryReader {
 public:
  DirectoryReader(int fd, std::uint32_t position) : fd_(fd), filePos_(position) {}

  // kDone with `entry` filled, kEndOfDirectory, kBadEntry or a DOS failure.
  int Next(DirectoryEntry& entry) {
    if (int result = Ensure(3); result != kDone) return result;
    if (Remaining() == 0) return kEndOfDirectory;
    if (Remaining() < 3) return kBadEntry;
    const std::uint8_t* head = buffer_.data() + start_;
    if (Word(head) != kEntryMark) return kBadEntry;
    const std::size_t nameLength = head[2];
    start_ += 3;
    // The name is made whole together with the record offset, so that a name crossing the
    // block end is still compared in full (the 4 bytes of the offset alone would not ensure it).
    if (int result = Ensure(nameLength + 4); result != kDone) return result;
    if (Remaining() < nameLength + 4) return kBadEntry;
    const std::uint8_t* name = buffer_.data() + start_;
    entry.name = std::string_view(reinterpret_cast<const char*>(name), nameLength);
    entry.recordOffset = DoubleWord(name + nameLength);
    start_ += nameLength + 4;
    return kDone;
  }

 private:
  std::size_t Remaining() const { return end_ - start_; }

  // Refills when fewer than `count` bytes remain: the first read takes a full block, later ones
  // move the rest to the front and read a refill block behind it.
  int Ensure(std::size_t count) {
    if (Remaining() >= count || atEnd_) return kDone;
    std::size_t block = kDirectoryFirstBlock;
    if (started_) {
      std::memmove(buffer_.data(), buffer_.data() + start_, Remaining());
      end_ = Remaining();
      start_ = 0;
      block = kDirectoryRefillBlock;
    }
    started_ = true;
    const long got = ReadAt(fd_, filePos_, buffer_.data() + end_, block);
    if (got < 0) return DosFailure(static_cast<int>(-got));
    filePos_ += static_cast<std::uint64_t>(got);
    end_ += static_cast<std::size_t>(got);
    if (static_cast<std::size_t>(got) < block) atEnd_ = true;
    return kDone;
  }

  int fd_;
  std::uint64_t filePos_;
  // A refill keeps at most one entry's head, name and offset (262 bytes) plus a refill block.
  std::array<std::uint8_t, kDirectoryFirstBlock> buffer_{};
  std::size_t start_ = 0, end_ = 0;
  bool started_ = false, atEnd_ = false;
};

// Fills a plane's cells in order; values beyond the window's cells are dropped.
class PlaneWriter {
 public:
  explicit PlaneWriter(std::vector<std::uint8_t>& cells) : cells_(cells) {}
  void Put(std::uint8_t value, std::size_t count) {
    const std::size_t room = cells_.size() - filled_;
    const std::size_t n = count < room ? count : room;
    std::memset(cells_.data() + filled_, value, n);
    filled_ += n;
  }
  bool Full() const { return filled_ == cells_.size(); }

 private:
  std::vector<std::uint8_t>& cells_;
  std::size_t filled_ = 0;
};

void DecodePlain(std::span<const std::uint8_t> coded, PlaneWriter& out) {
  for (std::size_t i = 0; i < coded.size() && !out.Full(); ++i) out.Put(coded[i], 1);
}

// Method 1: a byte of 80h or more is a run of (byte - 80h) whose count follows. A run byte
// without its count at the plane's end produces nothing.
void DecodeRunFlag(std::span<const std::uint8_t> coded, PlaneWriter& out) {
  std::size_t i = 0;
  while (i < coded.size() && !out.Full()) {
    const std::uint8_t byte = coded[i];
    if (byte < 0x80) {
      out.Put(byte, 1);
      ++i;
    } else if (i + 1 < coded.size()) {
      out.Put(static_cast<std::uint8_t>(byte - 0x80), coded[i + 1]);
      i += 2;
    } else {
      break;
    }
  }
}

// Method 2 and more: the first two coded bytes are the escape value E; E below 100h escapes
// with one byte, otherwise with the pair (low byte first). An escape is followed by a count and
// a value; an escape cut off by the plane's end produces nothing.
void DecodeRunEscape(std::span<const std::uint8_t> coded, PlaneWriter& out) {
  if (coded.size() < 2) return;
  const std::uint16_t escape = Word(coded.data());
  const std::size_t escapeLength = escape < 0x100 ? 1 : 2;
  const auto low = static_cast<std::uint8_t>(escape & 0xFF);
  const auto high = static_cast<std::uint8_t>(escape >> 8);
  std::size_t i = 2;
  while (i < coded.size() && !out.Full()) {
    const bool escaped = escapeLength == 1 ? coded[i] == low
                                           : coded[i] == low && i + 1 < coded.size() && coded[i + 1] == high;
    if (!escaped) {
      out.Put(coded[i], 1);
      ++i;
      continue;
    }
    if (i + escapeLength + 1 >= coded.size()) break;
    out.Put(coded[i + escapeLength + 1], coded[i + escapeLength]);
    i += escapeLength + 2;
  }
}

}  // namespace

std::string_view UpToZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string ScreenNameKey(std::string_view name) {
  return UpperCase(name);
}

int DecodePlane(std::span<const std::uint8_t> data, std::size_t cells, std::vector<std::uint8_t>& out,
                std::size_t& used) {
  if (data.size() < 3) return kShortImage;
  const int method = data[0];
  const std::size_t count = Word(data.data() + 1);
  if (data.size() - 3 < count) return kShortImage;
  const std::span<const std::uint8_t> coded = data.subspan(3, count);
  used = 3 + count;
  // A plane may code more cells than the window holds (the rest is dropped) or fewer (the
  // missing cells stay 0, which a reveal treats as transparent).
  out.assign(cells, 0);
  PlaneWriter writer(out);
  if (method == kPlanePlain) {
    DecodePlain(coded, writer);
  } else if (method == kPlaneRunFlag) {
    DecodeRunFlag(coded, writer);
  } else {
    DecodeRunEscape(coded, writer);
  }
  return kDone;
}

int DecodeImage(std::span<const std::uint8_t> data, ScreenImage& image) {
  constexpr std::size_t kHeadSize = 5;
  if (data.size() < kHeadSize) return kShortImage;
  ScreenImage decoded;
  decoded.top = data[0];
  decoded.left = data[1];
  decoded.width = data[2];
  decoded.height = data[3];
  decoded.hasPalette = data[4] != 0;
  std::size_t pos = kHeadSize;
  if (decoded.hasPalette) {
    if (data.size() - pos < decoded.palette.size()) return kShortImage;
    std::memcpy(decoded.palette.data(), data.data() + pos, decoded.palette.size());
    pos += decoded.palette.size();
  }
  const std::size_t cells = static_cast<std::size_t>(decoded.width) * decoded.height;
  std::size_t used = 0;
  if (int result = DecodePlane(data.subspan(pos), cells, decoded.characters, used); result != kDone) return result;
  pos += used;
  if (int result = DecodePlane(data.subspan(pos), cells, decoded.attributes, used); result != kDone) return result;
  image = std::move(decoded);
  return kDone;
}

ScreenLibrary::ScreenLibrary(ScreenLibrary&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), directory_(other.directory_) {}

ScreenLibrary& ScreenLibrary::operator=(ScreenLibrary&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    directory_ = other.directory_;
  }
  return *this;
}

ScreenLibrary::~ScreenLibrary() { Close(); }

int ScreenLibrary::Open(const DosFiles& files, std::string_view fileName) {
  Close();
  const std::string_view name = UpToZeroByte(fileName);
  if (name.empty()) return kNotOpen;
  const std::string path = files.HostPath(name).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  // The reader never writes; a library installed read-only is still usable.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? kNotOpen : DosFailure(errno);

  std::array<std::uint8_t, kLibraryHeaderSize> header{};
  const long got = ReadAt(fd, 0, header.data(), header.size());
  constexpr std::size_t kSignatureLength = sizeof kLibrarySignature - 1;
  int result = kDone;
  if (got < 0) {
    result = DosFailure(static_cast<int>(-got));
  } else if (static_cast<std::size_t>(got) < header.size() ||
             std::memcmp(header.data(), kLibrarySignature, kSignatureLength) != 0 ||
             header[kSignatureLength] != 0x1A) {
    result = kNotOpen;
  }
  if (result != kDone) {
    ::close(fd);
    return result;
  }
  fd_ = fd;
  directory_ = DoubleWord(header.data() + kSignatureLength + 1);
  return kDone;
}

int ScreenLibrary::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  directory_ = 0;
  return kDone;
}

int ScreenLibrary::Load(std::string_view name, ScreenImage& image) {
  if (!IsOpen()) return kNotOpen;
  const std::string key = ScreenNameKey(UpToZeroByte(name));
  if (key.empty()) return kNoSuchScreen;
  DirectoryReader directory(fd_, directory_);
  DirectoryEntry entry;
  for (;;) {
    const int result = directory.Next(entry);
    if (result == kEndOfDirectory) return kNoSuchScreen;
    if (result != kDone) return result;
    if (entry.name == key) return LoadRecord(entry.recordOffset, image);
  }
}

int ScreenLibrary::LoadByNumber(int number, ScreenImage& image) {
  if (!IsOpen()) return kNotOpen;
  DirectoryReader directory(fd_, directory_);
  DirectoryEntry entry;
  for (int count = 1;; ++count) {
    const int result = directory.Next(entry);
    if (result == kEndOfDirectory) return kNoSuchScreen;
    if (result != kDone) return result;
    if (count == number) return LoadRecord(entry.recordOffset, image);
  }
}

std::vector<std::string> ScreenLibrary::Names() {
  std::vector<std::string> names;
  if (!IsOpen()) return names;
  DirectoryReader directory(fd_, directory_);
  DirectoryEntry entry;
  while (directory.Next(entry) == kDone) names.emplace_back(entry.name);
  return names;
}

int ScreenLibrary::LoadRecord(std::uint32_t offset, ScreenImage& image) {
  std::array<std::uint8_t, kRecordHeadSize> head{};
  const long got = ReadAt(fd_, offset, head.data(), head.size());
  if (got < 0) return DosFailure(static_cast<int>(-got));
  // A record offset at or past the end of the file reads short, which DOS shows as a bad mark.
  if (static_cast<std::size_t>(got) < head.size() || Word(head.data() + 4) != kRecordMark) return kBadRecord;
  if (head[6] != 0) return kWrongType;
  const std::uint16_t length = Word(head.data());
  const std::size_t dataLength = length >= 3 ? length - 3u : 0u;
  std::vector<std::uint8_t> data(dataLength);
  const long read = ReadAt(fd_, static_cast<std::uint64_t>(offset) + kRecordHeadSize, data.data(), dataLength);
  if (read < 0) return DosFailure(static_cast<int>(-read));
  if (static_cast<std::size_t>(read) < dataLength) return kShortImage;
  return DecodeImage(data, image);
}

}  // namespace numora
