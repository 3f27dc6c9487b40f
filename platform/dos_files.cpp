// Placeholder until the DOS file layer lands: it only keeps the current directory.
#include "platform/dos_files.h"

namespace numora {

DosFiles::DosFiles(std::filesystem::path currentDirectory) : current_(std::move(currentDirectory)) {}

}  // namespace numora
