#pragma once
// The PC speaker: tunes in the music macro notation, and the plain beep.
#include <string_view>

namespace numora {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Plays a music string ("MS O4 L64 E P64  E"); MB plays it in the background, MF waits for its end.
  virtual void Play(std::string_view music) = 0;
  // The plain beep (character 7 written to the screen on DOS).
  virtual void Beep() = 0;
};

}  // namespace numora
