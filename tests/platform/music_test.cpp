/*
 * Checks the path from a music string to sound. ParseMusic turns the string into tones,
 * RenderSquareWave and RenderWav turn tones into samples and a WAV file, and RealSpeaker hands
 * that file to an external player or rings the bell. Settings such as tempo and octave live in a
 * MusicState that the caller passes in, so they outlast a single string. The speaker tests run no
 * real player: a fake runner records the commands, and a pipe collects the bell characters.
 */
#include "platform/music.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/real_speaker.h"

namespace numora {
namespace {

// A tune as text: "N53 23.44" for note number 53 sounding 23.44 ms, "- 7.81" for silence.
std::string Describe(const Tune& tune) {
  std::string text;
  for (const Tone& tone : tune.tones) {
    char item[48];
    const double ms = tone.durationSeconds * 1000;
    if (tone.frequencyHz > 0) {
      // Turns the frequency back into a note number, with 12 notes to an octave and 440 Hz as
      // number 46. For 261.63 Hz the logarithm is -0.75, so the result is -9 + 46 = 37. Silence
      // has frequency 0, which has no logarithm, hence the separate branch.
      const long note = std::lround(12 * std::log2(tone.frequencyHz / 440.0) + 46);
      std::snprintf(item, sizeof item, "N%ld %.2f", note, ms);
    } else {
      std::snprintf(item, sizeof item, "- %.2f", ms);
    }
    text += (text.empty() ? "" : ", ") + std::string(item);
  }
  return text;
}

// Starts from default settings each time, so no row of the table can depend on the one before it.
std::string DescribeFresh(std::string_view music) {
  MusicState state;
  return Describe(ParseMusic(music, state));
}

// With the default tempo a quarter note lasts 500 ms and a whole note 2000. L64 is thus 31.25 ms,
// which staccato splits into 23.44 of sound and 7.81 of silence. Each dot multiplies by 1.5, so
// C4.. is 500 * 2.25 = 1125. Lengths 0 and 99 fall back to the current L, and > in octave 6 or <
// in octave 0 leaves the octave alone. Legato notes have no silent part at all.
TEST(MusicParser, TunesOfTheSuiteAndEachCommand) {
  struct Case {
    const char* music;
    const char* tones;
  } cases[] = {
      // The error tune: staccato sixty-fourths of E in octave 4, a pause between.
      {"MS O4 L64 E P64  E", "N53 23.44, - 7.81, - 31.25, N53 23.44, - 7.81"},
      // The selection chime.
      {"MS O4 C8P18C18C18G1",
       "N49 187.50, - 62.50, - 111.11, N49 83.33, - 27.78, N49 83.33, - 27.78, N56 1500.00, - 500.00"},
      {"T255 C", "N49 205.88, - 29.41"},  // normal articulation is 7/8
      {"T 180 ML C", "N49 333.33"},        // blanks before a number
      {"ML C4. C4..", "N49 750.00, N49 1125.00"},
      {"ML N0 N46 N37.", "- 500.00, N46 500.00, N37 750.00"},
      {"ML O3 A# B- C+ E-", "N47 500.00, N47 500.00, N38 500.00, N40 500.00"},
      {"ML O6 > C O0 < C O2 > C", "N73 500.00, N1 500.00, N37 500.00"},
      {"ML L8 C C16 C0 C99", "N49 250.00, N49 125.00, N49 250.00, N49 250.00"},
      {"P4 P0 P P8.", "- 500.00, - 500.00, - 375.00"},
      {"ms o3 a", "N46 375.00, - 125.00"},
      // Settings out of range and characters that are no command change nothing.
      {"ML T20 O9 L99 X?;=Q MQ C", "N49 500.00"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeFresh(c.music), c.tones) << "music \"" << c.music << "\"";
}

// Every string here relies on the ones before it. G4 at tempo 180 is 333.33 ms, split 7/8 to 1/8
// into 291.67 and 41.67. The last C has no octave, tempo or articulation of its own and still
// comes out as N37 for the full 333.33 ms. Background mode also persists until MF ends it, even
// for a string that yields no tones.
TEST(MusicParser, StateCarriesAcrossStrings) {
  MusicState state;
  const Tune setup = ParseMusic("MB T 180", state);
  EXPECT_TRUE(setup.tones.empty());
  EXPECT_TRUE(setup.background);

  const Tune fanfare = ParseMusic("MN O3 G4", state);
  EXPECT_TRUE(fanfare.background);
  EXPECT_EQ(Describe(fanfare), "N44 291.67, - 41.67");
  EXPECT_EQ(Describe(ParseMusic("MLG8", state)), "N44 166.67");

  const Tune after = ParseMusic("MF C", state);
  EXPECT_FALSE(after.background);
  EXPECT_EQ(Describe(after), "N37 333.33");
}

TEST(MusicParser, PitchAndLength) {
  EXPECT_DOUBLE_EQ(NoteFrequency(46), 440.0);
  EXPECT_NEAR(NoteFrequency(37), 261.63, 0.01);  // middle C opens octave 3
  EXPECT_DOUBLE_EQ(NoteFrequency(58), 880.0);
  MusicState state;
  // Three sixty-fourths of 31.25 ms each, with the silent parts of the notes included.
  EXPECT_DOUBLE_EQ(TuneSeconds(ParseMusic("MS O4 L64 E P64  E", state)), 0.09375);
}

int CountHigh(const std::string& samples, unsigned char high) {
  int count = 0;
  // The cast matters where char is signed: there the sample 168 is stored as a negative number and
  // would never equal the value sought.
  for (const char s : samples) count += static_cast<unsigned char>(s) == high;
  return count;
}

TEST(MusicWave, SquareWaveSamples) {
  // 8-bit: 500 Hz at 8000 Hz is 8 samples up, 8 down; silence sits at the middle.
  const std::string samples = RenderSquareWave({{500, 0.01}, {0, 0.005}}, {8000, 8});
  ASSERT_EQ(samples.size(), 120u);
  EXPECT_EQ(CountHigh(samples.substr(0, 80), 168), 40);
  EXPECT_EQ(CountHigh(samples.substr(0, 80), 88), 40);
  EXPECT_EQ(static_cast<unsigned char>(samples[0]), 168);
  EXPECT_EQ(static_cast<unsigned char>(samples[8]), 88);
  EXPECT_EQ(samples.substr(80), std::string(40, '\x80'));

  // 16-bit little-endian; boundaries of thirds of a second do not drift.
  const std::string wide = RenderSquareWave({{100, 1.0 / 3}, {0, 1.0 / 3}, {100, 1.0 / 3}}, {8000, 16});
  ASSERT_EQ(wide.size(), 16000u);
  EXPECT_EQ(wide.substr(0, 2), std::string("\x00\x20", 2));
  EXPECT_EQ(wide.substr(2 * 2667, 2), std::string("\x00\x00", 2));
  // A sample rate of 0 must give no samples.
  EXPECT_TRUE(RenderSquareWave({{440, 1}}, {0, 16}).empty());
}

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Goes from the last byte down, since that one is the most significant. The bytes 22 56 (hex)
  // give 86 * 256 + 34 = 22050.
  for (int i = size - 1; i >= 0; --i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(MusicWave, WavHeader) {
  // Half a second is 11025 samples of two bytes, so the data size is 22050 and only happens to
  // equal the sample rate. The RIFF size field leaves out its own four bytes and the four of
  // "RIFF", hence the 8 subtracted below.
  const std::string wav = RenderWav({{440, 0.5}}, {22050, 16});
  ASSERT_EQ(wav.size(), 44u + 22050u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(LittleEndianAt(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(LittleEndianAt(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(LittleEndianAt(wav, 24, 4), 22050u);  // sample rate
  EXPECT_EQ(LittleEndianAt(wav, 28, 4), 44100u);  // bytes a second
  EXPECT_EQ(LittleEndianAt(wav, 34, 2), 16u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(LittleEndianAt(wav, 40, 4), 22050u);
}

// Records the players the speaker runs and answers with a given exit status.
class FakeRunner : public CommandRunner {
 public:
  struct Call {
    std::vector<std::string> argv;
    std::string input;
    std::chrono::milliseconds timeout;
    bool waited;
  };
  CommandResult Run(const std::vector<std::string>& argv, std::string_view input,
                    std::chrono::milliseconds timeout) override {
    // The input is copied because the view need not outlive the call, while the tests read it
    // afterwards. The last field tells Run, which the speaker waits for, from Start, which it does
    // not.
    calls.push_back({argv, std::string(input), timeout, true});
    return {true, exitStatus, ""};
  }
  void Start(const std::vector<std::string>& argv, std::string_view input, std::chrono::milliseconds timeout) override {
    calls.push_back({argv, std::string(input), timeout, false});
  }
  std::vector<Call> calls;
  int exitStatus = 0;
};

// A speaker whose players are the executables put into a fresh folder, whose bell goes to a pipe.
class MusicSpeaker : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes that run at the same time out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("numora-speaker-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // Non-blocking, because Bells also reads when nothing has been written. On a blocking pipe
    // that read would hang, as the write end stays open in this process.
    ASSERT_EQ(pipe2(bell_, O_NONBLOCK), 0);
  }
  void TearDown() override {
    close(bell_[0]);
    close(bell_[1]);
    std::filesystem::remove_all(folder_);
  }
  void AddPlayer(const std::string& name) {
    const auto path = folder_ / name;
    std::ofstream(path) << "#!/bin/sh\n";
    // Without the execute permission the file would not count as a player.
    chmod(path.c_str(), 0755);
  }
  RealSpeaker MakeSpeaker() {
    auto runner = std::make_unique<FakeRunner>();
    // The speaker owns the runner, so this pointer is usable only after MakeSpeaker and only while
    // that speaker lives.
    runner_ = runner.get();
    return RealSpeaker(bell_[1], std::move(runner), folder_.string());
  }
  // Reading empties the pipe, so each call counts the bells since the previous one. An empty pipe
  // makes read fail, which counts as 0.
  int Bells() {
    char buffer[64];
    const ssize_t got = read(bell_[0], buffer, sizeof buffer);
    if (got <= 0) return 0;
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(got)), std::string(static_cast<std::size_t>(got), '\a'));
    return static_cast<int>(got);
  }

  std::filesystem::path folder_;
  int bell_[2]{-1, -1};
  FakeRunner* runner_ = nullptr;
};

TEST_F(MusicSpeaker, WithoutPlayerTheBellRingsOncePerTune) {
  AddPlayer("not-a-player");
  RealSpeaker speaker = MakeSpeaker();
  speaker.Play("MS O4 L64 E P64  E");
  EXPECT_EQ(Bells(), 1);
  speaker.Play("MB T 180");  // settings only: no tune, no bell
  EXPECT_EQ(Bells(), 0);
  speaker.Beep();
  EXPECT_EQ(Bells(), 1);
  EXPECT_TRUE(runner_->calls.empty());
}

TEST_F(MusicSpeaker, ForegroundWaitsForThePlayerBackgroundDoesNot) {
  AddPlayer("aplay");
  AddPlayer("paplay");
  RealSpeaker speaker = MakeSpeaker();
  speaker.Play("MS O4 L64 E P64  E");
  ASSERT_EQ(runner_->calls.size(), 1u);
  const auto& tune = runner_->calls[0];
  // Both players are installed, and paplay is preferred.
  EXPECT_EQ(tune.argv, (std::vector<std::string>{"paplay"}));
  EXPECT_TRUE(tune.waited);
  EXPECT_EQ(tune.input.substr(0, 4), "RIFF");
  // The tune lasts 93.75 ms, so these bounds ask for about two seconds on top of it.
  EXPECT_GE(tune.timeout.count(), 2094);  // the tune's length and the grace time
  EXPECT_LE(tune.timeout.count(), 2200);

  speaker.Play("MB T255 C");
  ASSERT_EQ(runner_->calls.size(), 2u);
  EXPECT_FALSE(runner_->calls[1].waited);
  EXPECT_EQ(Bells(), 0);
}

TEST_F(MusicSpeaker, ATuneWaitsForTheBackgroundTuneBeforeIt) {
  AddPlayer("aplay");
  RealSpeaker speaker = MakeSpeaker();
  speaker.Play("MB ML L1 C");  // two seconds in the background
  speaker.Play("MF ML C");     // half a second, after the rest of those two
  ASSERT_EQ(runner_->calls.size(), 2u);
  const std::size_t halfSecond = 22050;  // bytes of 16-bit samples at 22050 Hz
  // Only lower bounds are possible, as the part of the first tune still to come depends on the
  // time that passes between the two calls. The 44 is the size of the WAV header.
  EXPECT_GT(runner_->calls[1].input.size(), 44 + 3 * halfSecond);
  EXPECT_GT(runner_->calls[1].timeout.count(), 4000);
}

// The failed tune is not played again by the other player: it gets the bell. The speaker remembers
// the failure, so the second Play goes straight to aplay and the runner has seen two calls, not
// three.
TEST_F(MusicSpeaker, AFailingPlayerGivesTheBellAndTheNextPlayer) {
  AddPlayer("pw-play");
  AddPlayer("aplay");
  RealSpeaker speaker = MakeSpeaker();
  runner_->exitStatus = 1;
  speaker.Play("C");
  EXPECT_EQ(Bells(), 1);
  runner_->exitStatus = 0;
  speaker.Play("C");
  ASSERT_EQ(runner_->calls.size(), 2u);
  EXPECT_EQ(runner_->calls[0].argv, (std::vector<std::string>{"pw-play", "-"}));
  EXPECT_EQ(runner_->calls[1].argv, (std::vector<std::string>{"aplay", "-q"}));
  EXPECT_EQ(Bells(), 0);
}

TEST_F(MusicSpeaker, PlayersAreFoundOnlyAsExecutableFiles) {
  AddPlayer("aplay");
  std::filesystem::create_directories(folder_ / "paplay");
  std::ofstream(folder_ / "pw-play") << "not executable";
  // The search has to go past a missing folder and an empty entry before it reaches the right one.
  // A folder usually has execute permission too, so checking the permission alone would accept the
  // paplay directory.
  const std::string path = "/nonexistent::" + folder_.string();
  EXPECT_TRUE(IsOnPath("aplay", path));
  EXPECT_FALSE(IsOnPath("paplay", path));
  EXPECT_FALSE(IsOnPath("pw-play", path));
  EXPECT_FALSE(IsOnPath("../aplay", path));
  EXPECT_FALSE(IsOnPath("aplay", ""));
}

}  // namespace
}  // namespace numora
