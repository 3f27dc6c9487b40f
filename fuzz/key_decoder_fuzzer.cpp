// Random terminal bytes at random times: the decoder must not crash, must keep its pending
// bytes under the cap, and must give only keys a program can read (one character, or a zero
// byte and a scan code).
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"

namespace {

using numora::Key;
using numora::KeyDecoder;
using std::chrono::milliseconds;

void CheckKeys(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (key.size() != 1 && !(key.size() == 2 && key[0] == '\0')) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  milliseconds now{0};
  std::size_t at = 0;
  // Each chunk: a control byte (low bits: chunk length, high bit: settle first), a time step,
  // then the bytes of one read.
  while (at + 2 <= size) {
    const std::uint8_t control = data[at];
    now += milliseconds{data[at + 1] % 40};
    at += 2;
    if (control & 0x80) decoder.Settle(now, keys);
    const std::size_t length = std::min<std::size_t>(control & 0x3F, size - at);
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + at), length), now, keys);
    at += length;
    if (decoder.PendingBytes() > KeyDecoder::kMaxPending) std::abort();
    // The quiet time runs from the last byte that came.
    const auto deadline = decoder.SettleDeadline();
    if (length > 0 && deadline && *deadline != now + KeyDecoder::kEscQuietTime) std::abort();
  }
  CheckKeys(keys);
  // Long after the last byte nothing may be left pending.
  decoder.Settle(now + milliseconds{1000}, keys);
  CheckKeys(keys);
  if (decoder.PendingBytes() != 0 || decoder.SettleDeadline()) std::abort();
  return 0;
}
