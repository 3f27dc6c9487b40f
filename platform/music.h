#pragma once
// The PC music macro notation (BASIC's PLAY strings) as a list of tones, and the square wave
// the PC speaker made of them.
//
// Pitch: octave 3 starts with middle C, as the BASIC manuals document it. Note number
// N = 12 * octave + semitone + 1 (C = 0 ... B = 11), so N 37 is middle C (261.63 Hz) and
// N 46, the A of octave 3, is 440 Hz; equal temperament from there.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

// What a music string leaves behind for the next one, as BASIC keeps it between PLAYs.
struct MusicState {
  int octave = 4;                   // O, 0 to 6
  int tempo = 120;                  // T, quarter notes a minute, 32 to 255
  int length = 4;                   // L, 1 (whole note) to 64
  double articulation = 7.0 / 8.0;  // part of a note that sounds: MN 7/8, ML 1, MS 3/4
  bool background = false;          // MB; MF clears it
};

struct Tone {
  double frequencyHz;  // 0 is silence
  double durationSeconds;
};

struct Tune {
  std::vector<Tone> tones;
  bool background = false;
};

// Parses one music string on top of `state`, which it updates. Blanks are ignored; a
// character that is no command is skipped, a setting out of its range is left as it was, and
// a note length out of range means the current length, so any text gives a tune.
Tune ParseMusic(std::string_view music, MusicState& state);

// Frequency of note number 1 to 84 (see above).
double NoteFrequency(int noteNumber);

double TuneSeconds(const Tune& tune);

struct PcmFormat {
  int sampleRate = 22050;
  int bitsPerSample = 16;  // 8 (unsigned) or 16 (signed, little-endian)
};

// Mono square-wave samples of the tones, as little-endian bytes.
std::string RenderSquareWave(const std::vector<Tone>& tones, PcmFormat format);

// The same samples as a complete WAV file.
std::string RenderWav(const std::vector<Tone>& tones, PcmFormat format);

}  // namespace numora
