/*
 * Checks how raw terminal input bytes become key values, either extended keys built from a scan
 * code or one-byte characters. The table tests run each row through two fresh decoders, once as a
 * single read and once a byte at a time, and compare the results as text. The timing tests instead
 * drive one decoder by hand through Feed and Settle. No real clock is involved: the time is an
 * argument of each call, so a quiet period is just a larger number, and within a test it never
 * goes backwards.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace numora {
namespace {

using std::chrono::milliseconds;
using Keys = std::vector<Key>;

Key Ext(unsigned char scanCode) { return ExtendedKey(scanCode); }
Key Chr(char c) { return Key(1, c); }

// Bytes as they would be written in a test: printable ASCII as is, everything else as \xNN.
std::string Escaped(std::string_view bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    // The backslash is escaped too, as \x5C. Otherwise a typed backslash followed by "x1B" would
    // look the same in a failure message as a real Esc byte.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      text += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      text += hex;
    }
  }
  return text;
}

// Each key gets its own quotes, so one key of two bytes reads differently from two keys of one
// byte. An empty list gives "{ }", which is what rows for dropped input compare against.
std::string Describe(const Keys& keys) {
  std::string text = "{";
  for (const Key& key : keys) text += " \"" + Escaped(key) + "\"";
  return text + " }";
}

// All bytes in one read, then quiet long enough for anything pending to settle.
Keys DecodeAtOnce(std::string_view bytes) {
  // A new decoder for each input keeps unfinished bytes of one row from joining the next. All
  // bytes arrive at time 0, so Settle at 1000 ms is far past the 25 ms quiet time.
  KeyDecoder decoder;
  Keys keys;
  decoder.Feed(bytes, milliseconds{0}, keys);
  decoder.Settle(milliseconds{1000}, keys);
  return keys;
}

// One byte per read, each right after the other: every sequence is cut at every point.
Keys DecodeByteByByte(std::string_view bytes) {
  KeyDecoder decoder;
  Keys keys;
  // The view covers only the loop variable, which the next round overwrites. A decoder must
  // therefore hold its own copy of an unfinished sequence; keeping the view would break every
  // multi-byte row here.
  for (char c : bytes) decoder.Feed(std::string_view(&c, 1), milliseconds{0}, keys);
  decoder.Settle(milliseconds{1000}, keys);
  return keys;
}

struct Row {
  std::string bytes;
  Keys keys;
};

// Comparing the described text instead of the key lists makes a failure print readable bytes. The
// two checks have separate messages, so a row that fails only byte by byte points at state kept
// between Feed calls, not at the key tables.
void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    EXPECT_EQ(Describe(DecodeAtOnce(row.bytes)), Describe(row.keys)) << "input: " << Escaped(row.bytes);
    EXPECT_EQ(Describe(DecodeByteByByte(row.bytes)), Describe(row.keys))
        << "input fed byte by byte: " << Escaped(row.bytes);
  }
}

// One key has several spellings, and all must give the same scan code: Home arrives as [H, OH, [1~
// or [7~ and is 71 each time. The letter's case matters as well: [A is Up, [a is also Up (72)
// because Shift is ignored there, but Ob is Ctrl+Down (145).
TEST(KeyDecoder, CursorAndEditingKeysOfEveryTerminal) {
  ExpectRows({
      {"\x1B[A", {Ext(72)}},      {"\x1B[B", {Ext(80)}},       {"\x1B[D", {Ext(75)}},
      {"\x1B[C", {Ext(77)}},      {"\x1BOA", {Ext(72)}},       {"\x1BOD", {Ext(75)}},
      {"\x1B[1;5A", {Ext(141)}},   {"\x1B[1;2D", {Ext(75)}},    {"\x1B[a", {Ext(72)}},
      {"\x1BOb", {Ext(145)}},      {"\x1B[H", {Ext(71)}},       {"\x1B[F", {Ext(79)}},
      {"\x1BOH", {Ext(71)}},      {"\x1BOF", {Ext(79)}},       {"\x1B[1~", {Ext(71)}},
      {"\x1B[4~", {Ext(79)}},     {"\x1B[7~", {Ext(71)}},      {"\x1B[8~", {Ext(79)}},
      {"\x1B[7^", {Ext(119)}},     {"\x1B[1;5H", {Ext(119)}},    {"\x1B[5~", {Ext(73)}},
      {"\x1B[6~", {Ext(81)}},     {"\x1B[2~", {Ext(82)}},      {"\x1B[3~", {Ext(83)}},
      {"\x1B[3;5~", {Ext(147)}},   {"\x1B[2$", {Ext(82)}},      {"\x1B[6@", {Ext(118)}},
      {"\x1B[Z", {Ext(15)}},
  });
}

// The modifier can stand in different places: [1;5P is Ctrl+F1 (94), and O2P is Shift+F1 (84) with
// the number directly after the O. The numbers before ~ have gaps, as F5 is 15 but F6 is 17, and
// F10 is 21 but F11 is 23, so they cannot be computed from the key number by a fixed offset.
TEST(KeyDecoder, FunctionKeysOfEveryTerminal) {
  ExpectRows({
      {"\x1BOP", {Ext(59)}},     {"\x1BOQ", {Ext(60)}},     {"\x1BOR", {Ext(61)}},    {"\x1BOS", {Ext(62)}},
      {"\x1B[11~", {Ext(59)}},   {"\x1B[12~", {Ext(60)}},   {"\x1B[13~", {Ext(61)}},  {"\x1B[14~", {Ext(62)}},
      {"\x1B[15~", {Ext(63)}},   {"\x1B[17~", {Ext(64)}},   {"\x1B[18~", {Ext(65)}},  {"\x1B[19~", {Ext(66)}},
      {"\x1B[20~", {Ext(67)}},   {"\x1B[21~", {Ext(68)}},   {"\x1B[23~", {Ext(133)}}, {"\x1B[24~", {Ext(134)}},
      {"\x1B[[A", {Ext(59)}},    {"\x1B[[B", {Ext(60)}},    {"\x1B[[E", {Ext(63)}},   {"\x1B[1;5P", {Ext(94)}},
      {"\x1B[1;2S", {Ext(87)}},  {"\x1BO2P", {Ext(84)}},    {"\x1B[15;2~", {Ext(88)}}, {"\x1B[24;5~", {Ext(138)}},
  });
}

// Shift, Ctrl and Alt on the keys where the PC gives them scan codes of their own; Shift on a
// cursor key is the plain key, and Alt wins over Ctrl, Ctrl over Shift.
TEST(KeyDecoder, ModifiersGiveThePcsOwnScanCodes) {
  struct Case {
    const char* key;
    const char* plain;  // the key's sequence with "%d" where the xterm modifier goes
    int noModifier, shift, ctrl, alt;
  } cases[] = {
      {"F1", "\x1B[1;%dP", 59, 84, 94, 104},    {"F2", "\x1B[1;%dQ", 60, 85, 95, 105},
      {"F3", "\x1B[1;%dR", 61, 86, 96, 106},    {"F4", "\x1B[1;%dS", 62, 87, 97, 107},
      {"F5", "\x1B[15;%d~", 63, 88, 98, 108},   {"F6", "\x1B[17;%d~", 64, 89, 99, 109},
      {"F7", "\x1B[18;%d~", 65, 90, 100, 110},  {"F8", "\x1B[19;%d~", 66, 91, 101, 111},
      {"F9", "\x1B[20;%d~", 67, 92, 102, 112},  {"F10", "\x1B[21;%d~", 68, 93, 103, 113},
      {"F11", "\x1B[23;%d~", 133, 135, 137, 139}, {"F12", "\x1B[24;%d~", 134, 136, 138, 140},
      {"Up", "\x1B[1;%dA", 72, 72, 141, 152},   {"Down", "\x1B[1;%dB", 80, 80, 145, 160},
      {"Left", "\x1B[1;%dD", 75, 75, 115, 155}, {"Right", "\x1B[1;%dC", 77, 77, 116, 157},
      {"Home", "\x1B[1;%dH", 71, 71, 119, 151}, {"End", "\x1B[1;%dF", 79, 79, 117, 159},
      {"PgUp", "\x1B[5;%d~", 73, 73, 132, 153}, {"PgDn", "\x1B[6;%d~", 81, 81, 118, 161},
      {"Ins", "\x1B[2;%d~", 82, 82, 146, 162},  {"Del", "\x1B[3;%d~", 83, 83, 147, 163},
  };
  // xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4 (+ Meta 8, read as Alt).
  for (const auto& c : cases) {
    // Fills the modifier into the key's pattern. For F1 and modifier 5 it gives Esc [1;5P,
    // expected as 94. Modifier 6 is 1 + 1 + 4, Shift with Ctrl, and gives the Ctrl code; 7 is 1 +
    // 2 + 4, Alt with Ctrl, and gives the Alt code.
    const auto sequence = [&](int modifier) {
      char bytes[32];
      std::snprintf(bytes, sizeof bytes, c.plain, modifier);
      return std::string(bytes);
    };
    ExpectRows({
        {sequence(1), {Ext(static_cast<unsigned char>(c.noModifier))}},
        {sequence(2), {Ext(static_cast<unsigned char>(c.shift))}},
        {sequence(5), {Ext(static_cast<unsigned char>(c.ctrl))}},
        {sequence(3), {Ext(static_cast<unsigned char>(c.alt))}},
        {sequence(6), {Ext(static_cast<unsigned char>(c.ctrl))}},  // Ctrl+Shift
        {sequence(7), {Ext(static_cast<unsigned char>(c.alt))}},   // Ctrl+Alt
        {sequence(9), {Ext(static_cast<unsigned char>(c.alt))}},   // Meta
    });
  }
  // rxvt marks the modifiers in the final byte.
  ExpectRows({
      {"\x1B[20^", {Ext(102)}}, {"\x1B[20$", {Ext(92)}}, {"\x1B[20@", {Ext(102)}}, {"\x1B[c", {Ext(77)}},
      {"\x1BOc", {Ext(116)}},   {"\x1B[5^", {Ext(132)}},
  });
}

// Only a line feed directly after a carriage return is absorbed, so "\r\n" is one Enter while
// "\n\r" is two. The NUL row needs an explicit length, since a plain literal would end at the NUL
// and test empty input. In the last row each final byte is the character plus 0x40: p is 0x70 and
// gives '0', 0x30.
TEST(KeyDecoder, OrdinaryBytesEnterBackspaceAndControls) {
  ExpectRows({
      {"a1 Z~", {Chr('a'), Chr('1'), Chr(' '), Chr('Z'), Chr('~')}},
      {"\x7F", {Chr(8)}},
      {"\x08", {Chr(8)}},
      {"\r", {Chr(13)}},
      {"\n", {Chr(13)}},
      {"\r\n", {Chr(13)}},
      {"\r\r", {Chr(13), Chr(13)}},
      {"\n\r", {Chr(13), Chr(13)}},
      {"\r\n\r\n", {Chr(13), Chr(13)}},
      {"\r\nx\n", {Chr(13), Chr('x'), Chr(13)}},
      {"\x1BOM", {Chr(13)}},
      {"\t", {Chr(9)}},
      {"\x01\x1A\x1F", {Chr(1), Chr(26), Chr(31)}},
      {std::string("\0", 1), {}},
      {"\x1BOp\x1BOy\x1BOk", {Chr('0'), Chr('9'), Chr('+')}},
  });
}

TEST(KeyDecoder, AltWithALetterGivesItsScanCode) {
  // Some literals are split, as in "\x1B" "d", because a hex escape takes in every hex digit that
  // follows it, and d would become part of the number. For the meta rows, 0xE4 is 0x64 ('d') with
  // the top bit set. An x after it cannot continue a UTF-8 character, so the Alt key is settled at
  // once and x follows as its own key.
  ExpectRows({
      {"\x1B" "d", {Ext(32)}},   // Esc prefix
      {"\x1B" "D", {Ext(32)}},
      {"\x1Bi", {Ext(23)}},
      {"\xE4", {Ext(32)}},       // meta bit on 'd'; a UTF-8 lead byte with nothing after it
      {"\xE4x", {Ext(32), Chr('x')}},
      {"\xC1", {Ext(30)}},       // meta bit on 'A', never a UTF-8 lead
      {"\xE9", {Ext(23)}},
      {"\x1BO", {Ext(24)}},      // Alt+Shift+O alone, not an SS3 sequence
      {"\x1BO\r", {Ext(24), Chr(13)}},
      {"\x1B" "1", {}},          // Alt with a digit has no key
  });
  const char* qwerty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Indexed by letter minus 'A': D is index 3 and gives 32, the value the rows above expect for
  // Alt+d.
  const unsigned char scanCodes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  for (int i = 0; i < 26; ++i) {
    const char lower = static_cast<char>(qwerty[i] - 'A' + 'a');
    EXPECT_EQ(AltLetterKey(qwerty[i]), Ext(scanCodes[i])) << qwerty[i];
    // The table is checked with capitals and the decoder with small letters, so both cases must
    // lead to the same scan code.
    EXPECT_EQ(DecodeAtOnce(std::string("\x1B") + lower), Keys{Ext(scanCodes[i])}) << "Alt+" << lower;
  }
  // '[' directly follows 'Z' in ASCII, so this catches a range check that reaches one entry past
  // the alphabet.
  EXPECT_EQ(AltLetterKey('['), std::nullopt);
}

// When the next byte cannot form an Alt key or a sequence with it, Esc is delivered as a key of
// its own and that byte is decoded afresh. In Esc Esc [A the second Esc therefore still opens the
// Up sequence.
TEST(KeyDecoder, EscapeOnItsOwnAndBeforeOtherKeys) {
  ExpectRows({
      {"\x1B", {Chr(27)}},
      {"\x1B\x1B", {Chr(27), Chr(27)}},
      {"\x1B\x1B[A", {Chr(27), Ext(72)}},
      {"\x1B\r", {Chr(27), Chr(13)}},
      {"\x1B\xC3\xA9", {Chr(27), Chr('\x82')}},
  });
}

// A character cut short after two bytes is dropped, even at the end of input, whereas a single
// lead byte such as 0xE4 would become an Alt key. The byte that breaks off a character is not
// lost: the A after E2 82 is still delivered.
TEST(KeyDecoder, Utf8BecomesCodePage437OrIsDropped) {
  ExpectRows({
      {"\xC3\xA9", {Chr('\x82')}},                        // é is 130
      {"a\xC3\xA9" "b", {Chr('a'), Chr('\x82'), Chr('b')}},
      {"\xE2\x95\x91", {Chr('\xBA')}},                    // ║ is 186
      {"\xC2\xA0", {Chr('\xFF')}},
      {"\xE2\x82\xAC", {}},                                // € is not in the code page
      {"\xF0\x9F\x98\x80z", {Chr('z')}},                   // nor is an emoji
      {"\xE2\x98\xBA", {}},                                // ☺ is a picture of 1, not Ctrl+A
      {"\xC2\x80", {}},                                    // a C1 control
      {"\xE2\x82" "A", {Chr('A')}},                        // broken off: the fragment is dropped
      {"\xE2\x82", {}},
  });
}

// Whatever the decoder does not know must be swallowed up to its final byte, or its tail would
// show up as typed text. In the X10 mouse row the space and the two exclamation marks are the
// report's data, and only x is a key. A new Esc ends an unfinished sequence and starts its own.
TEST(KeyDecoder, UnknownAndBrokenSequencesAreDroppedWhole) {
  ExpectRows({
      {"\x1B[99;99z", {}},
      {"\x1B[99;99za", {Chr('a')}},
      {"\x1B[25~", {}},
      {"\x1B[~", {}},
      {"\x1B[12;40R", {}},                          // cursor position report
      {"\x1B[?1;2c", {}},                           // device attributes report
      {"\x1B[<0;10;5M", {}},                        // SGR mouse report
      {"\x1B[M !!x", {Chr('x')}},                   // X10 mouse report and its three bytes
      {"\x1B[I\x1B[O", {}},                         // focus in and out
      {"\x1B[1\xC3\xA9" "A", {}},                   // garbage inside the sequence
      {"\x1B[1\x01;5A", {}},
      {"\x1B[1;\x1B[B", {Ext(80)}},                 // broken off by the next sequence
      {"\x1B[[Z", {}},
      {"\x1B[", {}},
      {"\x1B[1;5", {}},
      {"\x1BOz", {}},
      {"\x1B[1 q", {}},                             // intermediate byte
      {"\x1B[200~ab\x1B[201~", {Chr('a'), Chr('b')}},  // bracketed paste markers
  });
}

TEST(KeyDecoder, EscapeWaitsForTheQuietTime) {
  KeyDecoder decoder;
  Keys keys;
  EXPECT_EQ(decoder.SettleDeadline(), std::nullopt);
  decoder.Feed("\x1B", milliseconds{100}, keys);
  // The deadline is the time of the last byte plus 25 ms: 100 + 25 = 125. Settle acts when the
  // time reaches the deadline, not only after it, as the next two calls show.
  EXPECT_EQ(decoder.SettleDeadline(), milliseconds{125});
  decoder.Settle(milliseconds{124}, keys);
  EXPECT_TRUE(keys.empty()) << "Esc after 24 ms is not yet Esc";
  decoder.Settle(milliseconds{125}, keys);
  EXPECT_EQ(keys, Keys{Chr(27)}) << "after 25 ms it is";
  EXPECT_EQ(decoder.SettleDeadline(), std::nullopt);
}

TEST(KeyDecoder, SequenceCutAcrossReadsWithinTheQuietTime) {
  KeyDecoder decoder;
  Keys keys;
  decoder.Feed("\x1B[1;", milliseconds{0}, keys);
  decoder.Settle(milliseconds{20}, keys);
  decoder.Feed("5", milliseconds{20}, keys);
  EXPECT_EQ(decoder.SettleDeadline(), milliseconds{45}) << "the quiet time counts from the last byte";
  // At 44 ms the deadline of 45 has not come, so the A still completes [1;5A. Counted from the
  // first byte, the sequence would have expired at 25.
  decoder.Feed("A", milliseconds{44}, keys);
  EXPECT_EQ(keys, Keys{Ext(141)});  // Ctrl+Up
  EXPECT_EQ(decoder.SettleDeadline(), std::nullopt);
}

TEST(KeyDecoder, BytesAfterTheQuietTimeAreNewKeysEvenWithoutSettle) {
  KeyDecoder decoder;
  Keys keys;
  decoder.Feed("\x1B", milliseconds{0}, keys);
  // The Esc expired at 25 ms, so Feed at 30 first delivers it and only then reads the new bytes,
  // which are now plain characters.
  decoder.Feed("[A", milliseconds{30}, keys);
  EXPECT_EQ(Describe(keys), Describe({Chr(27), Chr('['), Chr('A')}));

  keys.clear();
  decoder.Feed("\x1B[1;", milliseconds{100}, keys);
  decoder.Settle(milliseconds{125}, keys);
  decoder.Feed("5Ab", milliseconds{130}, keys);
  EXPECT_EQ(Describe(keys), Describe({Chr('5'), Chr('A'), Chr('b')})) << "the unfinished sequence was dropped";
}

// One byte above 0x7F can be Alt with a letter or the start of a UTF-8 character, and only the
// next byte or the quiet time decides. C3 followed by A9 within 24 ms is é; E4 followed by nothing
// is Alt+D.
TEST(KeyDecoder, MetaByteWaitsForAPossibleUtf8Continuation) {
  KeyDecoder decoder;
  Keys keys;
  decoder.Feed("\xC3", milliseconds{0}, keys);
  decoder.Settle(milliseconds{24}, keys);
  EXPECT_TRUE(keys.empty());
  decoder.Feed("\xA9", milliseconds{24}, keys);
  EXPECT_EQ(keys, Keys{Chr('\x82')});

  keys.clear();
  decoder.Feed("\xE4", milliseconds{100}, keys);
  decoder.Settle(milliseconds{125}, keys);
  EXPECT_EQ(keys, Keys{Ext(32)});
}

TEST(KeyDecoder, LineFeedJoinsOnlyTheCarriageReturnJustBeforeIt) {
  KeyDecoder decoder;
  Keys keys;
  decoder.Feed("\r", milliseconds{0}, keys);
  decoder.Feed("\n", milliseconds{5}, keys);
  EXPECT_EQ(keys, Keys{Chr(13)});
  decoder.Feed("\r", milliseconds{100}, keys);
  decoder.Feed("\n", milliseconds{200}, keys);
  // The list is not cleared in between: one Enter from the joined pair, then one from each of the
  // two later bytes.
  EXPECT_EQ(keys, (Keys{Chr(13), Chr(13), Chr(13)})) << "a line feed pressed later is its own Enter";
}

// The limit applies to what is stored, not to what is skipped. After the cap is reached the
// decoder must still follow the sequence to its final byte A, so that only b comes out. The second
// half checks that an overlong sequence also expires, at 10 + 25 = 35 ms, and leaves the decoder
// ready for new keys.
TEST(KeyDecoder, EndlessSequenceKeepsNoMoreThanTheCap) {
  KeyDecoder decoder;
  Keys keys;
  decoder.Feed("\x1B[" + std::string(10000, '1'), milliseconds{0}, keys);
  EXPECT_LE(decoder.PendingBytes(), KeyDecoder::kMaxPending);
  decoder.Feed(std::string(10000, ';') + "Ab", milliseconds{1}, keys);
  EXPECT_EQ(Describe(keys), Describe({Chr('b')}));

  keys.clear();
  decoder.Feed("\x1B[" + std::string(100, '2'), milliseconds{10}, keys);
  EXPECT_TRUE(decoder.SettleDeadline().has_value());
  decoder.Settle(milliseconds{35}, keys);
  EXPECT_EQ(decoder.SettleDeadline(), std::nullopt);
  decoder.Feed("\x1B[1;5B", milliseconds{36}, keys);
  EXPECT_EQ(keys, Keys{Ext(145)});  // Ctrl+Down
}

}  // namespace
}  // namespace numora
