#pragma once
// DOS files and drives on a Linux folder tree. Names are matched case-insensitively, new files
// are created in upper case, and drive letters map to folders of the suite's current directory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

// DOS error codes the programs can see.
namespace dos_error {
inline constexpr int kNone = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kAccessDenied = 5;
inline constexpr int kNoMoreFiles = 18;  // 12h
inline constexpr int kWriteFault = 29;
inline constexpr int kDiskFull = 39;
}  // namespace dos_error

// DOS file attributes.
namespace dos_attr {
inline constexpr std::uint8_t kReadOnly = 0x01, kHidden = 0x02, kSystem = 0x04;
inline constexpr std::uint8_t kVolume = 0x08, kDirectory = 0x10, kArchive = 0x20;
}  // namespace dos_attr

// A plain DOS file name typed by the user or read from a data file: no path separators, no
// drive, not "." or "..", 1 to 8 name characters and an optional extension of up to 3.
bool IsPlainDosName(std::string_view name);

// Whether a name matches a DOS pattern with * and ? under 8.3 rules, case-insensitively.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

struct FoundFile {
  std::string name;        // as stored in the folder
  std::uint8_t attribute;  // dos_attr bits
  std::uint32_t size;
  int year, month, day;        // local date
  int hour, minute, second;    // local time, second even like the DOS directory keeps it
};

class DosFiles;

// find-first / find-next over one folder.
class DirectorySearch {
 public:
  // Next hit, or nullopt when there are no more files.
  std::optional<FoundFile> Next();

 private:
  friend class DosFiles;
  std::vector<FoundFile> hits_;
  std::size_t next_ = 0;
};

// A random-access file of fixed-length records, counted from 1.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(RecordFile&&) noexcept;
  RecordFile& operator=(RecordFile&&) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  bool IsOpen() const { return fd_ >= 0; }
  int RecordLength() const { return recordLength_; }
  // Records the file holds (a last partial record counts).
  std::uint32_t RecordCount() const;
  // Record n (from 1); bytes past the end of the file read as zero bytes.
  std::string Read(std::uint32_t record) const;
  // Writes record n (padded with blanks or cut to the record length); extends the file when
  // needed. Returns a dos_error code.
  int Write(std::uint32_t record, std::string_view bytes);
  void Close();

 private:
  friend class DosFiles;
  int fd_ = -1;
  int recordLength_ = 0;
};

// A whole-file replacement written piece by piece: the bytes go to a temporary file in the
// target's folder, which Commit renames over the target. Until then (and when anything fails)
// the old file stays as it was; a replacement dropped without Commit leaves no trace.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ReplacementFile(ReplacementFile&&) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) noexcept;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();

  bool IsOpen() const { return fd_ >= 0; }
  // Appends bytes; a failure is kept and reported by Commit.
  void Write(std::string_view bytes);
  // Writes out what is buffered, syncs and renames into place. Returns a dos_error code; on
  // failure the temporary file is removed and the old file is untouched.
  int Commit();
  // Drops the temporary file.
  void Abandon();

 private:
  friend class DosFiles;
  void Flush();
  int fd_ = -1;
  int error_ = 0;
  bool keepMode_ = false;
  unsigned keptMode_ = 0;
  std::int64_t offset_ = 0;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::string buffer_;
};

class DosFiles {
 public:
  // `currentDirectory` is drive C: and the folder every plain name is relative to.
  explicit DosFiles(std::filesystem::path currentDirectory);

  const std::filesystem::path& CurrentDirectory() const { return current_; }

  // The folder a data-directory prefix names: "C:" the current directory, "A:", "B:", "D:"
  // folders of that letter inside it, a path ending in ':' or '\' a folder relative to the
  // current directory or absolute.
  std::filesystem::path PrefixFolder(std::string_view prefix) const;

  // The host path of a DOS name, which may carry a prefix ("C:PICK6.ZEV", "D:\LOTTO\X.ZEV").
  // An existing entry is matched case-insensitively; otherwise the name in upper case.
  std::filesystem::path HostPath(std::string_view dosName) const;

  bool Exists(std::string_view dosName) const;
  // Whether NAME.EXE, or an executable NAME, is in the current directory.
  bool ProgramPresent(std::string_view exeName) const;

  // find-first: a pattern, possibly with a prefix ("C:*.ZEV"), and DOS attributes to include
  // besides ordinary files (directories only with dos_attr::kDirectory).
  DirectorySearch Search(std::string_view pattern, std::uint8_t attributes = 0) const;

  // Opens (creating when missing) a random-access file.
  RecordFile OpenRecords(std::string_view dosName, int recordLength, int* error = nullptr) const;

  // The whole file, or nullopt when it cannot be read.
  std::optional<std::string> ReadWhole(std::string_view dosName) const;
  // Replaces the whole file atomically (a temporary file in the same folder renamed into place).
  // Returns a dos_error code; on failure the old file is untouched.
  int ReplaceWhole(std::string_view dosName, std::string_view bytes) const;
  // Starts replacing a whole file that is written piece by piece (see ReplacementFile); on
  // failure the result is not open and `error` holds the dos_error code.
  ReplacementFile BeginReplace(std::string_view dosName, int* error = nullptr) const;
  // Deletes a file; returns a dos_error code.
  int Delete(std::string_view dosName) const;

 private:
  std::filesystem::path current_;
};

// The quoted, comma-separated sequential form: strings in double quotes, numbers bare, fields
// separated by commas, lines ended by CR LF.
class SequentialWriter {
 public:
  // A quote or a line end in the text is left out: the form has no way to carry them.
  void String(std::string_view text);
  void Number(double value);   // written as the number text without its sign blank
  void Number(long value);
  void EndLine();
  const std::string& Text() const { return text_; }

 private:
  void Separate();
  std::string text_;
  bool lineStarted_ = false;
};

// Reads fields back by the same rules: splits on commas and line ends, drops the quotes of a
// quoted field (a comma inside quotes belongs to the field), skips leading blanks. Empty lines
// give no field, a quote left open ends at the line end, and a Ctrl-Z ends the text.
class SequentialReader {
 public:
  explicit SequentialReader(std::string_view text) : text_(text) {}
  // The next field, or nullopt at the end of the file.
  std::optional<std::string> Next();
  bool AtEnd() const;

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace numora
