#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/key_map.h"
#include "platform/key_matrix.h"
#include "platform/legacy_decoder.h"

namespace tevo::platform {
namespace {

// A PC-9801 event in a few words: scan code, action, "exact", the shift keys it came with,
// "latch", "break", and the BIOS key it puts in the buffer (scan:character), or the console
// text in hex.
std::string describe(const Pc98KeyEvent& e) {
  char buf[96];
  if (!e.console.empty()) {
    std::string s = "console";
    for (unsigned char c : e.console) std::snprintf(buf, sizeof buf, " %02X", c), s += buf;
    return s;
  }
  static const char* actions[] = {"", "press", "repeat", "release"};
  std::snprintf(buf, sizeof buf, "%02X %s%s%s%s%s%s%s", e.scan, actions[e.action],
                e.exact ? " exact" : "", e.shift & shift_bit::shift ? " +S" : "",
                e.shift & shift_bit::ctrl ? " +C" : "", e.shift & shift_bit::grph ? " +G" : "",
                e.nfer_latch ? " latch" : "", e.sets_break ? " break" : "");
  std::string s = buf;
  if (auto k = bios_key_for(e, 0)) {
    std::snprintf(buf, sizeof buf, " %02X:%02X", k->scan, k->character);
    s += buf;
  }
  return s;
}

std::vector<std::string> decode(const std::string& bytes, bool kitty, uint64_t settle = 1000) {
  LegacyDecoder d;
  d.set_kitty_events(kitty);
  KeyMap map;
  std::vector<PcKeyEvent> events;
  d.feed(bytes, 0, events);
  d.expire(settle, events);
  std::vector<std::string> out;
  for (const auto& e : events)
    if (auto m = map_key_event(e, map)) out.push_back(describe(*m));
  return out;
}

struct Case {
  const char* bytes;
  std::vector<std::string> events;
};

TEST(KeyDecoder, KittyReportsGiveExactPc98Events) {
  const Case cases[] = {
      {"\x1b[102;1:1u", {"20 press exact 20:66"}},
      {"\x1b[102;1:2u", {"20 repeat exact 20:66"}},
      {"\x1b[102;1:3u", {"20 release exact"}},
      {"\x1b[102u", {"20 press exact 20:66"}},
      {"\x1b[1092::102;1:1u", {"20 press exact 20:66"}},  // a Cyrillic layout: by position
      {"\x1b[97;2u", {"1D press exact +S 1D:41"}},
      {"\x1b[99;5u", {"2B press exact +C 2B:03"}},
      {"\x1b[122;3u", {"29 press exact 29:7A"}},  // GRPH comes from the Left Alt key
      {"\x1b[57441;2:1u\x1b[57441;1:3u", {"70 press exact +S", "70 release exact"}},
      {"\x1b[57442u", {"74 press exact"}},
      {"\x1b[57443u", {"73 press exact"}},
      {"\x1b[57449u", {"51 press exact 51:00"}},  // Right Alt is NFER
      {"\x1b[57399u", {"4E press exact 4E:30"}},
      {"\x1b[57403;1:3u", {"46 release exact"}},
      {"\x1b[57413u", {"49 press exact 49:2B"}},
      {"\x1b[57414u", {"1C press exact 1C:0D"}},
      {"\x1b[57417u", {"46 press exact 46:34"}},  // the keypad with Num Lock off
      {"\x1b[57362u", {"60 press exact break 60:00"}},
      {"\x1b[57362;5u", {"60 press exact +C break 60:00"}},
      {"\x1b[57359u", {"72 press exact"}},  // Scroll Lock: kana lock
      {"\x1b[27u", {"00 press exact 00:1B"}},
      {"\x1b[13u\x1b[9u\x1b[127u",
       {"1C press exact 1C:0D", "0F press exact 0F:09", "0E press exact 0E:08"}},
      {"\x1b[1;5P", {"62 press exact +C 92:00"}},
      {"\x1b[15;2:1~", {"66 press exact +S 86:00"}},
      {"\x1b[23~\x1b[24~", {"51 press exact latch 51:00", "35 press exact 35:00"}},
      {"\x1b[1;1:3A", {"3A release exact"}},
      {"\x1b[6~\x1b[5~", {"36 press exact 36:00", "37 press exact 37:00"}},
      {"\x1b[2~\x1b[3~\x1b[H\x1b[F",
       {"38 press exact 38:00", "39 press exact 39:7F", "3E press exact 3E:1E",
        "3F press exact 3F:00"}},
      {"\x1b[57444u", {}},            // Super is no PC-9801 key
      {"\x1b[?15u\x1b[?62;22c", {}},  // replies are no keys
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.bytes, true), c.events) << c.bytes + 1;
}

TEST(KeyDecoder, LegacySequencesAndTextGiveHeldTimeEvents) {
  const Case cases[] = {
      {"\x1b[15;5~", {"66 press +C 96:00"}},
      {"\x1b[1;2H", {"3E press +S AE:1A"}},
      {"\x1bOP\x1b[11~\x1b[21~", {"62 press 62:00", "62 press 62:00", "6B press 6B:00"}},
      {"\x1bOq\x1bOk\x1bOM\x1bOn",
       {"4A press 4A:31", "49 press 49:2B", "1C press 1C:0D", "50 press 50:2E"}},
      {"\x1bO5P", {"62 press +C 92:00"}},
      {"\x03", {"2B press +C 2B:03"}},
      {"\x13\x11\x1a", {"1E press +C 1E:13", "10 press +C 10:11", "29 press +C 29:1A"}},
      {"aA!=", {"1D press 1D:61", "1D press +S 1D:41", "01 press +S 01:21", "0B press +S 0B:3D"}},
      {"\x1bz", {"29 press +G 29:00"}},
      {"\x1b[Z", {"0F press +S 0F:09"}},
      {"\x7f\r\t ", {"0E press 0E:08", "1C press 1C:0D", "0F press 0F:09", "34 press 34:20"}},
      {"\x1b", {"00 press 00:1B"}},
      {"\xef\xbd\xb1", {"03 press 03:B1"}},  // half-width katakana: its key, with kana
      {"\xe6\x97\xa5\xe6\x9c\xac", {"console 93 FA", "console 96 7B"}},
      {"\xc3\xa9", {}},     // no CP932 form
      {"\x1b[12;40R", {}},  // a cursor position report is no key
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.bytes, false), c.events) << c.bytes;
}

TEST(KeyDecoder, LoneEscAfterTheTimeoutAndAltAsPrefix) {
  LegacyDecoder d(50);
  std::vector<PcKeyEvent> ev;
  d.feed("\x1b", 0, ev);
  d.expire(49, ev);
  EXPECT_TRUE(ev.empty());
  EXPECT_EQ(d.deadline(), 50u);
  d.expire(50, ev);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].pc_key, PcKey::escape);
  EXPECT_EQ(d.deadline(), std::nullopt);

  ev.clear();
  d.feed("\x1b", 100, ev);
  d.feed("z", 120, ev);  // within the timeout: Alt+z
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].text, U'z');
  EXPECT_EQ(ev[0].mods, pc_mod::alt);

  ev.clear();
  d.feed("\x1b", 200, ev);
  d.feed("z", 260, ev);  // too late: ESC, then z
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].pc_key, PcKey::escape);
  EXPECT_EQ(ev[1].text, U'z');
  EXPECT_EQ(ev[1].mods, 0);
}

TEST(KeyDecoder, SequencesSplitAcrossReadsDecodeWhole) {
  const std::string bytes = "\x1b[102;1:1u\x1b[100;1:1u\x1b[102;1:3u\xe6\x97\xa5\x1b[100;1:3u";
  LegacyDecoder whole;
  whole.set_kitty_events(true);
  std::vector<PcKeyEvent> expected, got;
  whole.feed(bytes, 0, expected);
  ASSERT_EQ(expected.size(), 5u);
  for (size_t cut = 1; cut < 8; ++cut) {
    LegacyDecoder d;
    d.set_kitty_events(true);
    got.clear();
    for (size_t i = 0; i < bytes.size(); i += cut) d.feed(bytes.substr(i, cut), i, got);
    EXPECT_EQ(got, expected) << "pieces of " << cut;
  }
}

// Feeds events to a matrix as the terminal keyboard does and says which keys are down.
struct MatrixFeed {
  KeyMap map;
  LegacyDecoder decoder;
  KeyMatrix matrix;
  void feed(const std::string& bytes, uint64_t now) {
    std::vector<PcKeyEvent> ev;
    decoder.feed(bytes, now, ev);
    decoder.expire(now, ev);
    for (const auto& e : ev) {
      if (e.kind == PcKeyEvent::dropped) matrix.release_all();
      if (auto m = map_key_event(e, map)) matrix.apply(*m, now);
    }
  }
};

TEST(KeyDecoder, GarbageNeverCrashesNorLeavesAKeyDown) {
  std::mt19937 rng(7);
  const std::string pieces[] = {"\x1b", "[", "O", ";",    ":",    "1",    "2",    "5", "7",    "u",
                                "~",    "A", "?", "\xe6", "\x97", "\xff", "\x80", "f", "\x03", "3"};
  for (int round = 0; round < 2000; ++round) {
    MatrixFeed f;
    f.decoder.set_kitty_events(true);
    std::string junk;
    for (int i = 0; i < 40; ++i) junk += pieces[rng() % std::size(pieces)];
    // A key goes down, garbage may cut its release short; whatever happens, once the
    // garbage is over and the key has been let go, nothing is left down.
    f.feed("\x1b[102;1:1u", 0);
    f.feed(junk, 1);
    f.feed("\x1b[102;1:3u", 2);
    f.feed("", 5000);  // past every timeout and hold time
    f.matrix.look(5000);
    f.matrix.look(5001);
    EXPECT_FALSE(f.matrix.any_down(5001)) << "round " << round;
  }
  // A release cut short by garbage does not leave the key down.
  MatrixFeed f;
  f.decoder.set_kitty_events(true);
  f.feed("\x1b[102;1:1u", 0);
  f.feed("\x1b[102;1\x18", 1);
  EXPECT_FALSE(f.matrix.held(0x20, 2000));
}

// Looks every millisecond from `from` until a look sees no key, collecting what was seen in
// groups 3 and 4 (the F D S keys) into one chord.
uint16_t chord_from(KeyMatrix& m, uint64_t& now) {
  uint16_t seen = 0;
  for (;; ++now) {
    uint8_t g0 = m.look(now);
    uint8_t g3 = m.group(3, now), g4 = m.group(4, now);
    if (!(g0 | g3 | g4)) return seen;
    seen |= uint16_t(g3 << 8 | g4);
  }
}

TEST(KeyDecoder, HeldTimeMatrixFormsChordsFromKeysWithinTheHoldTime) {
  MatrixFeed f;  // legacy: no releases, 60 ms hold time
  f.feed("f", 0);
  f.feed("d", 20);
  f.feed("s", 45);
  uint64_t now = 1;
  EXPECT_EQ(chord_from(f.matrix, now), 0xC001);  // F D S: one chord
  EXPECT_EQ(now, 105u);                          // over 60 ms after the last key

  f.feed("f", 200);
  now = 201;
  EXPECT_EQ(chord_from(f.matrix, now), 0x0001);
  f.feed("d", 300);  // further apart than the hold time: a second chord
  now = 301;
  EXPECT_EQ(chord_from(f.matrix, now), 0x8000);

  // A tap in the middle of a chord counts even if the look comes late.
  f.feed("\x1b[102;1:1u", 400);
  f.decoder.set_kitty_events(true);
  f.feed("\x1b[102;1:1u\x1b[100;1:1u\x1b[100;1:3u", 400);
  f.feed("\x1b[102;1:3u", 450);
  now = 460;
  EXPECT_EQ(chord_from(f.matrix, now), 0x8001);
}

TEST(KeyDecoder, NferLatchServesTheNextChordOnly) {
  MatrixFeed f;
  f.feed("\x1b[23~", 0);  // F11
  EXPECT_TRUE(f.matrix.nfer_latched());
  EXPECT_EQ(f.matrix.look(10), 0);
  EXPECT_EQ(f.matrix.group(10, 10) & 0x02, 0);  // not shown with no chord
  f.feed("fd", 20);
  f.matrix.look(21);
  EXPECT_EQ(f.matrix.group(10, 21) & 0x02, 0x02);  // shown with the chord
  f.matrix.look(200);                              // chord over
  EXPECT_FALSE(f.matrix.nfer_latched());
  f.feed("f", 300);
  f.matrix.look(301);
  EXPECT_EQ(f.matrix.group(10, 301) & 0x02, 0);
  // Twice takes it back.
  f.feed("\x1b[23~", 400);
  f.feed("\x1b[23~", 410);
  EXPECT_FALSE(f.matrix.nfer_latched());
}

// A terminal without releases says only that a key came with a shift key: the shift key is held
// as long as that key, also when the key before, typed with it too, still holds it.
TEST(KeyDecoder, HeldTimeShiftKeyLastsAsLongAsEachKeyItCameWith) {
  const struct {
    const char* name;
    const char* bytes;  // Down with the shift key
    uint8_t bit;
  } cases[] = {
      {"SHIFT", "\x1b[1;2B", shift_bit::shift},
      {"CTRL", "\x1b[1;5B", shift_bit::ctrl},
      {"GRPH", "\x1b[1;3B", shift_bit::grph},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixFeed f;
    f.feed(c.bytes, 0);
    f.feed(c.bytes, 40);  // within the first key's hold time
    f.matrix.look(41);    // the latch of the presses is over
    EXPECT_EQ(f.matrix.group(0x0E, 99) & c.bit, c.bit) << "let go with the first key";
    EXPECT_EQ(f.matrix.group(0x0E, 100) & c.bit, 0) << "held past the second key";
  }
}

}  // namespace
}  // namespace tevo::platform
