#pragma once
// DOS files and drives on a Linux folder tree. Names are matched case-insensitively, new files
// are created in upper case, and drive letters map to folders of the suite's current directory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_errors.h"
#include "platform/dos_names.h"
#include "platform/record_file.h"
#include "platform/write_gate.h"

namespace numora {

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
  WriteGate* gate_ = nullptr;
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
  // Opens an existing random-access file; a missing one stays missing (error: file not found).
  RecordFile OpenExistingRecords(std::string_view dosName, int recordLength, int* error = nullptr) const;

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
  // Removes the temporary files ReplaceWhole left in the folder a prefix names ("C:", "D:\X\")
  // when its process was killed: those whose process no longer runs. Those of a running process
  // are kept. Returns how many went.
  int RemoveStaleTemporaries(std::string_view prefix) const;

  // Every later write of these files, and of the record files they open, passes the gate first
  // (tests cut writes there); none by default.
  void SetWriteGate(WriteGate* gate) { gate_ = gate; }

 private:
  void BeforeWrite() const;
  std::filesystem::path current_;
  WriteGate* gate_ = nullptr;
};

}  // namespace numora
