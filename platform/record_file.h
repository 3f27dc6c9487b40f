#pragma once
// A random-access file of fixed-length records, as BASIC's OPEN ... FOR RANDOM keeps it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/write_gate.h"

namespace numora {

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
  // Whether all bytes of record n lie inside the file.
  bool HoldsWhole(std::uint32_t record) const;
  // Record n (from 1); bytes past the end of the file read as zero bytes.
  std::string Read(std::uint32_t record) const;
  // Writes record n (padded with blanks or cut to the record length); extends the file when
  // needed. Returns a dos_error code.
  int Write(std::uint32_t record, std::string_view bytes);
  void Close();

  // Opens (creating when missing) a random-access file; never creates a folder (a missing drive
  // folder stays an empty drive). `error` gets a dos_error code.
  static RecordFile OpenOrCreate(const std::filesystem::path& path, int recordLength, int* error,
                                 WriteGate* gate = nullptr);
  // Opens an existing file only: opening for reading never creates one.
  static RecordFile OpenIfExists(const std::filesystem::path& path, int recordLength, int* error,
                                 WriteGate* gate = nullptr);

 private:
  int fd_ = -1;
  int recordLength_ = 0;
  WriteGate* gate_ = nullptr;
};

}  // namespace numora
