#pragma once
// The reader of the screen library file (ANFIL.SLB): header check, directory lookup by name or
// by number, screen records and the three plane codings. Nothing is cached: every lookup reads
// the directory afresh, so a library rebuilt while a program runs is seen at once.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_image.h"
#include "platform/dos_files.h"

namespace numora {

// Result codes of the screen operations.
namespace screen_result {
inline constexpr int kDone = 0, kNotOpen = -1, kBadEntry = -2, kNoSuchScreen = -3, kShortImage = -4,
                     kBadRecord = -6, kWrongType = -7;
// Added to a DOS error code (access denied gives 105h).
inline constexpr int kDosError = 0x100;
}  // namespace screen_result

// Directory read sizes: a first block, then refills behind the bytes left over.
inline constexpr int kDirectoryFirstBlock = 8000;
inline constexpr int kDirectoryRefillBlock = 4000;
// Record head: length, unused word, record mark, record type.
inline constexpr int kRecordHeadSize = 7;

class ScreenLibrary {
 public:
  ScreenLibrary() = default;
  ScreenLibrary(ScreenLibrary&& other) noexcept;
  ScreenLibrary& operator=(ScreenLibrary&& other) noexcept;
  ScreenLibrary(const ScreenLibrary&) = delete;
  ScreenLibrary& operator=(const ScreenLibrary&) = delete;
  ~ScreenLibrary();

  // Closes any open library, then opens and checks the named file (found case-insensitively).
  // kDone; kNotOpen when missing, shorter than the header or with a wrong signature;
  // kDosError + code for other failures. The name ends at a zero byte if it holds one.
  int Open(const DosFiles& files, std::string_view fileName);
  // Always kDone, also when nothing was open.
  int Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Finds the screen by name (turned to upper case, a to z only; first match wins) and decodes
  // it into `image`; a result code.
  int Load(std::string_view name, ScreenImage& image);
  // The same for the number-th directory entry, counting from 1.
  int LoadByNumber(int number, ScreenImage& image);
  // The stored names in directory order, up to the first damaged entry.
  std::vector<std::string> Names();

 private:
  // Reads the record at `offset` and decodes its image.
  int LoadRecord(std::uint32_t offset, ScreenImage& image);

  int fd_ = -1;
  std::uint32_t directory_ = 0;
};

// Decodes image data (the bytes after a record's 7-byte head) into `image`; a result code
// (kShortImage for malformed or short data).
int DecodeImage(std::span<const std::uint8_t> data, ScreenImage& image);

// Decodes one plane (method, count, coded bytes) at the start of `data` into exactly `cells`
// values. Sets `used` to the bytes the plane occupies. kDone or kShortImage.
int DecodePlane(std::span<const std::uint8_t> data, std::size_t cells, std::vector<std::uint8_t>& out,
                std::size_t& used);

// A name passed the DOS way, as text ending in a zero byte: the part before the first zero
// byte (all of it when there is none).
std::string_view UpToZeroByte(std::string_view text);

// A screen name as the directory stores it: letters a to z turned to upper case, every other
// byte kept as it is.
std::string ScreenNameKey(std::string_view name);

}  // namespace numora
