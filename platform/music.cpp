#include "platform/music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/text_case.h"

namespace numora {
namespace {

constexpr int kHighestNote = 84;
constexpr int kHighestOctave = 6;
constexpr int kLongestNumber = 1000000;  // keeps an endless run of digits from overflowing

// Walks a music string; blanks between a command and its number or suffixes do not count,
// as in BASIC ("T 180").
class MusicReader {
 public:
  explicit MusicReader(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return position_ >= text_.size();
  }
  char Next() { return UpperAscii(text_[position_++]); }
  // Consumes the next non-blank character when it is one of `choices`.
  std::optional<char> TakeIf(std::string_view choices) {
    SkipBlanks();
    if (position_ >= text_.size() || choices.find(UpperAscii(text_[position_])) == std::string_view::npos) {
      return std::nullopt;
    }
    return Next();
  }
  std::optional<int> TakeNumber() {
    SkipBlanks();
    if (position_ >= text_.size() || !IsDigit(text_[position_])) return std::nullopt;
    int value = 0;
    while (position_ < text_.size() && IsDigit(text_[position_])) {
      value = std::min(kLongestNumber, value * 10 + (text_[position_] - '0'));
      ++position_;
      SkipBlanks();
    }
    return value;
  }
  // Each dot makes the note half as long again.
  double TakeDots() {
    double factor = 1.0;
    while (TakeIf(".")) factor *= 1.5;
    return factor;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  void SkipBlanks() {
    while (position_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[position_]))) ++position_;
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

// A number in [low, high], or nothing when it is missing or out of range.
std::optional<int> TakeNumberIn(MusicReader& reader, int low, int high) {
  const auto value = reader.TakeNumber();
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// Seconds of a note of length 1/`length` at the state's tempo (a whole note is four quarters).
double NoteSeconds(const MusicState& state, int length, double dots) {
  return 240.0 / (state.tempo * length) * dots;
}

// Semitone of a note letter above C.
int Semitone(char letter) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  return kSemitones[letter - 'A'];
}

void AddSilence(Tune& tune, double seconds) {
  if (seconds > 0) tune.tones.push_back({0.0, seconds});
}

// A sounding note: the articulation's part of its time, then silence for the rest.
void AddNote(Tune& tune, const MusicState& state, int noteNumber, double seconds) {
  const double sounding = seconds * state.articulation;
  tune.tones.push_back({NoteFrequency(noteNumber), sounding});
  AddSilence(tune, seconds - sounding);
}

// Pre: the note letter has just been read.
void ReadLetterNote(MusicReader& reader, MusicState& state, char letter, Tune& tune) {
  int semitone = Semitone(letter);
  if (const auto accidental = reader.TakeIf("#+-")) semitone += *accidental == '-' ? -1 : 1;
  const auto length = TakeNumberIn(reader, 0, 64);
  const double dots = reader.TakeDots();
  // Length 0 means the current length, as in BASIC.
  const double seconds = NoteSeconds(state, length.value_or(0) > 0 ? *length : state.length, dots);
  const int noteNumber = std::clamp(state.octave * 12 + semitone + 1, 1, kHighestNote);
  AddNote(tune, state, noteNumber, seconds);
}

// Pre: "P" has just been read. A missing length pauses for the current length.
void ReadPause(MusicReader& reader, const MusicState& state, Tune& tune) {
  const auto length = TakeNumberIn(reader, 0, 64);
  const double dots = reader.TakeDots();
  if (length == 0) return;
  AddSilence(tune, NoteSeconds(state, length.value_or(state.length), dots));
}

// Pre: "N" has just been read. N 0 is a rest of the current length.
void ReadNoteNumber(MusicReader& reader, const MusicState& state, Tune& tune) {
  const auto noteNumber = TakeNumberIn(reader, 0, kHighestNote);
  const double dots = reader.TakeDots();
  if (!noteNumber) return;
  const double seconds = NoteSeconds(state, state.length, dots);
  if (*noteNumber == 0) {
    AddSilence(tune, seconds);
  } else {
    AddNote(tune, state, *noteNumber, seconds);
  }
}

// Pre: "M" has just been read.
void ReadMode(MusicReader& reader, MusicState& state) {
  const auto mode = reader.TakeIf("NLSFB");
  if (!mode) return;
  switch (*mode) {
    case 'N': state.articulation = 7.0 / 8.0; break;
    case 'L': state.articulation = 1.0; break;
    case 'S': state.articulation = 3.0 / 4.0; break;
    case 'F': state.background = false; break;
    case 'B': state.background = true; break;
  }
}

void ReadCommand(MusicReader& reader, MusicState& state, char command, Tune& tune) {
  if (command >= 'A' && command <= 'G') return ReadLetterNote(reader, state, command, tune);
  switch (command) {
    case 'P': return ReadPause(reader, state, tune);
    case 'N': return ReadNoteNumber(reader, state, tune);
    case 'M': return ReadMode(reader, state);
    case 'O': state.octave = TakeNumberIn(reader, 0, kHighestOctave).value_or(state.octave); return;
    case 'T': state.tempo = TakeNumberIn(reader, 32, 255).value_or(state.tempo); return;
    case 'L': state.length = TakeNumberIn(reader, 1, 64).value_or(state.length); return;
    case '<': state.octave = std::max(0, state.octave - 1); return;
    case '>': state.octave = std::min(kHighestOctave, state.octave + 1); return;
    default: return;  // not a command: skipped
  }
}

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void AppendSample(std::string& out, bool high, bool silent, int bitsPerSample) {
  if (bitsPerSample == 8) {
    out.push_back(static_cast<char>(silent ? 128 : high ? 128 + 40 : 128 - 40));
    return;
  }
  // A quarter of full scale: a full-scale square wave is painfully loud.
  const std::int16_t level = silent ? 0 : high ? 8192 : -8192;
  AppendLittleEndian(out, static_cast<std::uint16_t>(level), 2);
}

}  // namespace

double NoteFrequency(int noteNumber) { return 440.0 * std::pow(2.0, (noteNumber - 46) / 12.0); }

Tune ParseMusic(std::string_view music, MusicState& state) {
  Tune tune;
  MusicReader reader(music);
  while (!reader.AtEnd()) ReadCommand(reader, state, reader.Next(), tune);
  tune.background = state.background;
  return tune;
}

double TuneSeconds(const Tune& tune) {
  double total = 0;
  for (const Tone& tone : tune.tones) total += tone.durationSeconds;
  return total;
}

std::string RenderSquareWave(const std::vector<Tone>& tones, PcmFormat format) {
  std::string out;
  if (format.sampleRate <= 0) return out;
  // Tone boundaries come from the running time, so rounding never adds up over a long tune.
  double elapsed = 0;
  long long written = 0;
  for (const Tone& tone : tones) {
    elapsed += std::max(0.0, tone.durationSeconds);
    const long long end = std::llround(elapsed * format.sampleRate);
    const bool silent = tone.frequencyHz <= 0;
    const double cyclesPerSample = tone.frequencyHz / format.sampleRate;
    for (long long k = 0; written < end; ++k, ++written) {
      const double phase = static_cast<double>(k) * cyclesPerSample;
      AppendSample(out, phase - std::floor(phase) < 0.5, silent, format.bitsPerSample);
    }
  }
  return out;
}

std::string RenderWav(const std::vector<Tone>& tones, PcmFormat format) {
  const std::string samples = RenderSquareWave(tones, format);
  const std::uint32_t bytesPerSample = format.bitsPerSample == 8 ? 1 : 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size());
  const auto rate = static_cast<std::uint32_t>(std::max(format.sampleRate, 0));
  std::string wav = "RIFF";
  AppendLittleEndian(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, 16, 4);                     // size of the format block
  AppendLittleEndian(wav, 1, 2);                      // PCM
  AppendLittleEndian(wav, 1, 2);                      // mono
  AppendLittleEndian(wav, rate, 4);
  AppendLittleEndian(wav, rate * bytesPerSample, 4);  // bytes a second
  AppendLittleEndian(wav, bytesPerSample, 2);         // bytes a frame
  AppendLittleEndian(wav, bytesPerSample * 8, 2);
  wav += "data";
  AppendLittleEndian(wav, dataSize, 4);
  return wav + samples;
}

}  // namespace numora
