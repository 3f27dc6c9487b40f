#pragma once
// The DOS error codes and file attributes the programs can see.
#include <cstdint>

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

}  // namespace numora
