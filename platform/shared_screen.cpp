/*
 * Gives a program its screen memory by mapping the segment an earlier program left open, or by
 * creating one. The environment carries the descriptor's number as decimal text. Inherited checks
 * that number, the file size and the header before it hands the memory on, and Fresh sets up all
 * three for the programs that follow.
 */
#include "platform/shared_screen.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>

namespace numora {

namespace {

constexpr std::uint32_t kMagic = 0x4E4D5331;  // "NMS1"

SharedScreen* Map(int fd) {
  void* memory = mmap(nullptr, sizeof(SharedScreen), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return memory == MAP_FAILED ? nullptr : static_cast<SharedScreen*>(memory);
}

// The segment of the previous program, when the environment names a valid one.
SharedScreen* Inherited() {
  const char* text = std::getenv(kSharedScreenVariable);
  if (text == nullptr || *text == '\0') return nullptr;
  char* end = nullptr;
  const long fd = std::strtol(text, &end, 10);
  // A trailing character refuses the value, so "12x" is no descriptor, and the upper bound keeps
  // the cast to int exact.
  if (*end != '\0' || fd < 0 || fd > 1 << 20) return nullptr;
  struct stat info {};
  // The size is checked before mapping, because touching mapped pages past the end of a file
  // raises SIGBUS.
  if (fstat(static_cast<int>(fd), &info) != 0 || info.st_size != static_cast<off_t>(sizeof(SharedScreen))) return nullptr;
  SharedScreen* shared = Map(static_cast<int>(fd));
  if (shared == nullptr) return nullptr;
  if (shared->magic != kMagic || shared->size != sizeof(SharedScreen)) {
    munmap(shared, sizeof(SharedScreen));
    return nullptr;
  }
  return shared;
}

SharedScreen* Fresh() {
  // No close-on-exec: the descriptor must survive the start of the next program.
  const int fd = memfd_create("numora-screen", 0);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, sizeof(SharedScreen)) != 0) {
    close(fd);
    return nullptr;
  }
  SharedScreen* shared = Map(fd);
  if (shared == nullptr) {
    close(fd);
    return nullptr;
  }
  // This initialises the whole object, so the header and the cleared video have to be written
  // after it.
  new (shared) SharedScreen{};
  shared->magic = kMagic;
  shared->size = sizeof(SharedScreen);
  shared->video.Clear();
  shared->shown.valid = false;
  setenv(kSharedScreenVariable, std::to_string(fd).c_str(), 1);
  return shared;
}

}  // namespace

SharedScreen* AttachSharedScreen() {
  if (SharedScreen* shared = Inherited()) return shared;
  return Fresh();
}

}  // namespace numora
