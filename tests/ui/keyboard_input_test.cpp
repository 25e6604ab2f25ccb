/*
 * Tests the way from scripted key presses to editor input. ReadInput joins dot keys into cells or
 * returns a command, ReadKeyCode returns a 16-bit code with modifier or prefix, and PollKey and
 * stop_key_poll look at the keyboard without needing a key. Scripts run on a virtual clock, and a
 * read that waits past the end of a script throws ScriptExhausted, which the tests use to prove
 * that no key is left over. The break flag is global, so it has to be cleared between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/command_numbers.h"
#include "platform/braille_layouts.h"
#include "platform/break_flag.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/keyboard_input.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::ScriptedKeyboard;
namespace sc = platform::scan;

// PC-9801 scan codes of the keys the cases type.
constexpr uint8_t k1 = 0x01, kQ = 0x10, kW = 0x11, kY = 0x15, kA = 0x1D, kS = 0x1E, kD = 0x1F,
                  kF = 0x20, kG = 0x21, kK = 0x24, kZ = 0x29, kDot = 0x31, k5 = 0x05;
constexpr uint8_t kTen1 = 0x4A, kTen2 = 0x4B, kTen8 = 0x43;

// A copy of the InputResult fields with equality and a stream operator, so that vectors of them
// can be compared and printed when a test fails.
struct Read {
  bool is_cell;
  uint16_t value;
  int kind = 0;
  bool operator==(const Read&) const = default;
};
Read cell(char c, int kind = 0) {
  return {true, static_cast<uint8_t>(c), kind};
}
Read command(int n, int kind = 0) {
  return {false, static_cast<uint16_t>(n), kind};
}

// Switches back to std::dec because std::hex stays in force on the stream and would change the
// kind and whatever is printed later.
std::ostream& operator<<(std::ostream& os, const Read& r) {
  return os << (r.is_cell ? "cell " : "command ") << std::hex << r.value << std::dec << " kind "
            << r.kind;
}

class KeyboardInput : public ::testing::Test {
 protected:
  // The flag outlives a single test. Left set, it would turn up as an ESC in the next one.
  void SetUp() override { break_flag = false; }
  void layout(int type) {
    ed.settings.keyboard_type = type;
    ed.shell.starting_up = true;
    SetKeyboardLayout(ed);
    ed.shell.starting_up = false;
  }
  std::vector<Read> read_inputs(size_t n) {
    std::vector<Read> out;
    for (size_t i = 0; i < n; ++i) {
      const InputResult r = ReadInput(ed);
      out.push_back({r.is_cell, r.value, r.kind});
    }
    return out;
  }
  std::vector<uint16_t> read_codes(size_t n) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < n; ++i) out.push_back(ReadKeyCode(ed));
    return out;
  }

  // The two references below bind to parts of t, so t has to be declared before them.
  test::TestEditor t;
  Editor& ed = t.ed;
  ScriptedKeyboard& kb = t.keyboard;
};

// A cell is complete when the last dot key goes up, and it holds each dot pressed since the chord
// began. The kind tells whether NFER was held: 7 if so, 0 if not.
TEST_F(KeyboardInput, ChordsGiveOneCellEach) {
  const struct {
    const char* name;
    int layout;
    std::function<void(ScriptedKeyboard&)> script;
    std::vector<Read> expected;
  } cases[] = {
      {"F+D+S together",
       0,
       [](auto& k) {
         // F, D and S are dots 1, 2 and 3 in layout 0, which make the cell L.
         k.chord({kF, kD, kS});
       },
       {cell('L')}},
      {"F, then D, then S, F held throughout",
       0,
       [](auto& k) {
         // D and S are never down together, but F bridges them, so the three dots still form one
         // chord and give L.
         k.press(kF).press(kD, 15).release(kD, 15).press(kS, 15).release(kS, 15).release(kF, 15);
       },
       {cell('L')}},
      {"F+D released, then S",
       0,
       [](auto& k) {
         // Here both keys are up before S goes down. The first chord ends as B, and S alone is dot
         // 3, the apostrophe cell.
         k.chord({kF, kD}).tap(kS, 40);
       },
       {cell('B'), cell('\'')}},
      {"layout 3, F+D+S",
       3,
       [](auto& k) {
         // The same three keys are dots 4, 5 and 6 in layout 3, so the cell is '_' instead of L.
         k.chord({kF, kD, kS});
       },
       {cell('_')}},
      {"a tap shorter than one look", 0, [](auto& k) { k.tap(kF, 0, 0); }, {cell('A')}},
      {"ten-key layout 1",
       5,
       [](auto& k) {
         k.chord({kTen1, kTen2});
       },
       {cell('B')}},
      {"ten 8 is SPACE on the ten-key layouts", 2, [](auto& k) { k.tap(kTen8); }, {cell(' ')}},
      {"NFER held during a chord",
       0,
       [](auto& k) {
         // NFER goes down before the chord and up after it, so the cell carries kind 7.
         k.press(sc::nfer).chord({kF, kD}, 20).release(sc::nfer, 20);
       },
       {cell('B', 7)}},
      {"NFER tapped before the chord",
       0,
       [](auto& k) {
         // A tapped NFER gives no input of its own and leaves no trace on the chord that follows,
         // whose kind stays 0.
         k.tap(sc::nfer).chord({kF, kD}, 40);
       },
       {cell('B')}},
      {"NFER held with a command key",
       0,
       [](auto& k) { k.press(sc::nfer).tap(kA, 20).release(sc::nfer, 20); },
       {command(cmd::CursorLeft, 7)}},
      {"an unbound key is dropped",
       0,
       [](auto& k) { k.tap(kW).tap(kY, 30); },
       {command(cmd::CursorUp)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own editor and keyboard, so keys left by a failed case cannot reach the
    // next.
    test::TestEditor fresh;
    Editor& e = fresh.ed;
    e.settings.keyboard_type = c.layout;
    e.shell.starting_up = true;
    SetKeyboardLayout(e);
    c.script(fresh.keyboard);
    std::vector<Read> got;
    // Catching the exception here lets the comparison below still show which inputs did arrive
    // before the script ended.
    try {
      for (size_t i = 0; i < c.expected.size(); ++i) {
        const InputResult r = ReadInput(e);
        got.push_back({r.is_cell, r.value, r.kind});
      }
    } catch (const test::ScriptExhausted&) {
      ADD_FAILURE() << "the script ran out";
    }
    EXPECT_EQ(got, c.expected);
    // One read more than expected has to run out of script. A surplus cell or command would be
    // returned here instead.
    EXPECT_THROW(ReadInput(e), test::ScriptExhausted) << "a key left over";
  }
}

TEST_F(KeyboardInput, SpaceGivesABlankCellAndBeepsPastTheLineEnd) {
  // The first column, the last one and the place just past it. The blank cell is returned at each
  // of them, and the beep comes only at the last.
  for (int column : {1, ed.settings.cells_per_line, ed.settings.cells_per_line + 1}) {
    SCOPED_TRACE(column);
    ed.doc.cursor_column = column;
    t.speaker.clear();
    kb.tap(sc::space, 10);
    EXPECT_EQ(read_inputs(1), std::vector<Read>{cell(' ')});
    EXPECT_EQ(t.speaker.beeps(), column == ed.settings.cells_per_line + 1 ? 1 : 0);
  }
}

TEST_F(KeyboardInput, SpaceDuringAChordBeepsOnce) {
  // SPACE goes down and up while F is held. It is refused with a beep and adds no blank cell, and
  // the chord still ends as A.
  kb.press(kF).press(sc::space, 5).release(sc::space, 30).release(kF, 5);
  EXPECT_EQ(read_inputs(1), std::vector<Read>{cell('A')});
  EXPECT_EQ(t.speaker.beeps(), 1);
}

// The low byte is the key and the high byte its modifier or prefix: 0xFD for CTRL, 0xFE for SHIFT,
// 0x08 for GRPH. CTRL+1 is thus 0xFD31, while CTRL with a letter is the plain control code, as
// 0x001A for Z. Six-key input turns letters into capitals, 0x59 for Y, where text input gives
// 0x79. SHIFT+1 keeps its prefix only in six-key input.
TEST_F(KeyboardInput, KeyCodes) {
  // After ^K or ^Q the prefix becomes the high byte and the next letter is reduced to its control
  // code, whether or not CTRL is still down: W is 0x57, its low five bits are 0x17, and ^Q W gives
  // 0x1117. DEL after ^K gives the same code as G.
  const struct {
    const char* name;
    int text_input;
    std::function<void(ScriptedKeyboard&)> script;
    std::vector<uint16_t> expected;
  } cases[] = {
      {"CTRL+1 held",
       0,
       [](auto& k) {
         // The key stays down for a long time but gives one code. Without that, the second read
         // would return 0xFD31 again instead of the Y.
         k.press(sc::ctrl).press(k1, 10).release(k1, 100).release(sc::ctrl, 10).tap(kY, 10);
       },
       {0xFD31, 0x0059}},
      {"CTRL+1 pressed twice",
       0,
       [](auto& k) { k.press(sc::ctrl).tap(k1, 10).tap(k1, 50).release(sc::ctrl, 10); },
       {0xFD31, 0xFD31}},
      {"CTRL+Z twice, both in the buffer",
       0,
       [](auto& k) { k.press(sc::ctrl).tap(kZ, 0, 0).tap(kZ, 0, 0).release(sc::ctrl, 5); },
       {0x001A, 0x001A}},
      {"CTRL+Z while CTRL+1 is held",
       0,
       [](auto& k) {
         // The 1 is still down when Z has been read, and it is reported a second time after it.
         // Holding a key suppresses repeats only until another key comes between.
         k.press(sc::ctrl).press(k1, 10).tap(kZ, 30).release(k1, 30).release(sc::ctrl);
       },
       {0xFD31, 0x001A, 0xFD31}},
      {"^K G",
       0,
       [](auto& k) { k.press(sc::ctrl).tap(kK, 5).release(sc::ctrl, 20).tap(kG, 10); },
       {0x0B07}},
      {"^K DEL",
       0,
       [](auto& k) { k.press(sc::ctrl).tap(kK, 5).release(sc::ctrl, 20).tap(sc::del, 10); },
       {0x0B07}},
      {"^Q CTRL+W",
       0,
       [](auto& k) { k.press(sc::ctrl).tap(kQ, 5).tap(kW, 20).release(sc::ctrl, 20); },
       {0x1117}},
      {"^Q W",
       0,
       [](auto& k) { k.press(sc::ctrl).tap(kQ, 5).release(sc::ctrl, 20).tap(kW, 10); },
       {0x1117}},
      {"^Q ESC",
       0,
       [](auto& k) { k.press(sc::ctrl).tap(kQ, 5).release(sc::ctrl, 20).tap(sc::esc); },
       {0x111B}},
      {"GRPH+Z", 0, [](auto& k) { k.press(sc::grph).tap(kZ, 5).release(sc::grph, 30); }, {0x085A}},
      {"SHIFT+CTRL+Z",
       0,
       [](auto& k) {
         // SHIFT and CTRL together give the same code as GRPH, 0x085A for Z.
         k.press(sc::shift).press(sc::ctrl).tap(kZ, 5).release(sc::ctrl, 30).release(sc::shift);
       },
       {0x085A}},
      {"SHIFT+1 in six-key input",
       0,
       [](auto& k) { k.press(sc::shift).tap(k1, 5).release(sc::shift, 30); },
       {0xFE21}},
      {"SHIFT+1 in text input",
       1,
       [](auto& k) { k.press(sc::shift).tap(k1, 5).release(sc::shift, 30); },
       {0x0021}},
      {"SHIFT let go before the next key",
       0,
       [](auto& k) { k.press(sc::shift).tap(k1, 5).release(sc::shift, 30).tap(kY, 30); },
       {0xFE21, 0x0059}},
      {"CTRL let go before the next key",
       0,
       [](auto& k) {
         // The modifier belongs to the key pressed with it. After CTRL goes up, Right is 0x001C
         // and not 0xFD1C, and 1 is a bare 0x0031.
         k.press(sc::ctrl).tap(k1, 5).release(sc::ctrl, 30).tap(sc::right, 30).tap(k1, 30);
       },
       {0xFD31, 0x001C, 0x0031}},
      {"a letter in six-key input", 0, [](auto& k) { k.tap(kY); }, {0x0059}},
      {"a letter in text input", 1, [](auto& k) { k.tap(kY); }, {0x0079}},
      {"CTRL+Right keeps CTRL",
       0,
       [](auto& k) { k.press(sc::ctrl).tap(sc::right, 5).release(sc::ctrl, 30); },
       {0xFD1C}},
      {"SHIFT+f1",
       0,
       [](auto& k) { k.press(sc::shift).tap(sc::f1, 5).release(sc::shift, 30); },
       {0xFEE0}},
      {"BS, ROLL UP, HOME CLR, NFER",
       0,
       [](auto& k) { k.tap(sc::bs).tap(sc::roll_up, 30).tap(sc::home_clr, 30).tap(sc::nfer, 30); },
       {0x00EE, 0x00EA, 0x00EC, 0x00F0}},
      {"STOP is one ESC", 0, [](auto& k) { k.tap(sc::stop).tap(kY, 30); }, {0x001B, 0x0059}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestEditor fresh;
    fresh.ed.settings.text_input = c.text_input;
    // Cleared for each case, since SetUp runs once for the whole table and the STOP case may touch
    // the flag.
    break_flag = false;
    c.script(fresh.keyboard);
    std::vector<uint16_t> got;
    try {
      for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(ReadKeyCode(fresh.ed));
    } catch (const test::ScriptExhausted&) {
      ADD_FAILURE() << "the script ran out";
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_THROW(ReadKeyCode(fresh.ed), test::ScriptExhausted) << "a key left over";
  }
}

// Calls the translation directly with scan code, character and modifier, without a keyboard.
// Function keys arrive with other scan codes under SHIFT and CTRL, yet end in the same range:
// 0x62, 0x82 and 0x92 all give 0xE0, and 0x6B, nine further on, gives 0xE9.
TEST_F(KeyboardInput, TranslateKeyGivesTheSpecialCodes) {
  // The same values that ReadKeyCode puts in the high byte. 0xFD in the table is CTRL.
  constexpr uint8_t none = 0x00, shift = 0xFE, grph = 0x08;
  const struct {
    uint8_t scan, character, modifier;
    int layout, text_input;
    uint8_t result;
  } cases[] = {
      {0x0E, 0x08, none, 0, 0, 0xEE},
      {0x35, 0, none, 0, 0, 0xEF},
      {0xA5, 0, shift, 0, 0, 0xEF},
      {0xB5, 0, none, 0, 0, 0xEF},
      {0x51, 0, none, 0, 0, 0xF0},
      {0xA1, 0, shift, 0, 0, 0xF0},
      {0xB1, 0, none, 0, 0, 0xF0},
      {0x36, 0, none, 0, 0, 0xEA},
      {0x37, 0, none, 0, 0, 0xEB},
      {0x38, 0, none, 0, 0, 0x10},
      {0x39, 0, none, 0, 0, 0x07},
      {0x3A, 0, none, 0, 0, 0x1E},
      {0x3B, 0, none, 0, 0, 0x1D},
      {0x3C, 0, none, 0, 0, 0x1C},
      {0x3D, 0, none, 0, 0, 0x1F},
      {0x3E, 0, none, 0, 0, 0xEC},
      {0xAE, 0, shift, 0, 0, 0xEC},
      {0x3F, 0, none, 0, 0, 0xED},
      {0x60, 0, none, 0, 0, 0x1B},
      {0x62, 0, none, 0, 0, 0xE0},
      {0x6B, 0, none, 0, 0, 0xE9},
      {0x82, 0, shift, 0, 0, 0xE0},
      {0x8B, 0, shift, 0, 0, 0xE9},
      {0x92, 0, 0xFD, 0, 0, 0xE0},
      {0x9B, 0, 0xFD, 0, 0, 0xE9},
      {0x1C, 0x0D, none, 0, 0, 0x0D},
      // GRPH gives the legend of the key.
      {0x13, 0xAD, grph, 0, 0, 'R'},
      {0x19, 0, grph, 0, 0, 'P'},
      {0x1A, 0, grph, 0, 0, '@'},
      {0x1D, 0, grph, 0, 0, 'A'},
      {0x1E, 0, grph, 0, 0, 'S'},
      {0x20, 0, grph, 0, 0, 'F'},
      {0x24, 0, grph, 0, 0, 'K'},
      {0x25, 0, grph, 0, 0, 'L'},
      {0x29, 0, grph, 0, 0, 'Z'},
      {0x2A, 0, grph, 0, 0, 'X'},
      {0x2B, 0, grph, 0, 0, 'C'},
      {0x2D, 0, grph, 0, 0, 'B'},
      {0x2E, 0, grph, 0, 0, 'N'},
      {0x2F, 0, grph, 0, 0, 'M'},
      {0x30, 0, grph, 0, 0, ','},
      {0x31, 0, grph, 0, 0, '.'},
      {0x32, 0, grph, 0, 0, '/'},
      {0x0D, 0, grph, 0, 0, '\\'},
      {0x29, 'Z', shift, 0, 0, 'Z'},
      {0x21, 0x9E, grph, 0, 0, 0x9E},
      // Beside the dot keys of the ten-key layouts: BS, SPACE, DEL, TAB, and Left, Right in 2.
      {0x42, '7', none, 2, 0, 0xEE},
      {0x43, '8', none, 2, 0, 0x20},
      {0x44, '9', none, 2, 0, 0x07},
      {0x4F, ',', none, 2, 0, 0x09},
      {0x42, '7', none, 5, 0, 0xEE},
      {0x43, '8', none, 5, 0, 0x20},
      {0x44, '9', none, 5, 0, 0x07},
      {0x4F, ',', none, 5, 0, 0x09},
      {0x4B, '2', none, 2, 0, 0x1D},
      {0x4C, '3', none, 2, 0, 0x1C},
      {0x4B, '2', none, 5, 0, '2'},
      {0x4C, '3', none, 5, 0, '3'},
      {0x42, '7', none, 0, 0, '7'},
      {0x43, '8', shift, 2, 0, '8'},
      {0x43, '8', none, 2, 1, '8'},
  };
  // The cases share one editor, so both settings are written each time. They matter for the
  // ten-key rows: 8 becomes a space in layouts 2 and 5, but stays '8' with SHIFT, in text input or
  // in layout 0.
  for (const auto& c : cases) {
    ed.settings.keyboard_type = c.layout;
    ed.settings.text_input = c.text_input;
    EXPECT_EQ(TranslateKey(ed, c.scan, c.character, c.modifier), c.result)
        << std::hex << "scan " << int(c.scan) << " modifier " << int(c.modifier) << std::dec
        << " layout " << c.layout << " text input " << c.text_input;
  }
}

TEST_F(KeyboardInput, PollKeyNeverWaits) {
  // With an empty buffer the result is 0, and no ScriptExhausted is thrown because nothing waits.
  EXPECT_EQ(PollKey(ed), 0);
  kb.tap(sc::roll_down).tap(sc::f1).tap(kY);
  // PollKey does not move time forward to the scripted keys, so the test has to do it before they
  // can be seen.
  t.clock.advance(100);
  EXPECT_EQ(PollKey(ed), 0xEB);
  EXPECT_EQ(PollKey(ed), 0xE0);  // a key with no character
  // The character comes back as typed, in lower case, although ReadKeyCode gives a capital in
  // six-key input.
  EXPECT_EQ(PollKey(ed), 'y');
  // The Y behind the ESC must be thrown away with it.
  kb.tap(sc::esc).tap(kY);
  t.clock.advance(100);
  EXPECT_EQ(PollKey(ed), 0x1B);
  EXPECT_FALSE(KeyWaiting(ed)) << "ESC empties the buffer";
  break_flag = true;  // STOP from outside, nothing in the buffer
  // A raised break flag reads as ESC and is used up by that read, so it cannot stop a second
  // operation.
  EXPECT_EQ(PollKey(ed), 0x1B);
  EXPECT_FALSE(break_flag);
}

// A result of -1 tells the speech output to stop and 0 lets it go on. ESC is left in the buffer
// for the next reader, whereas 5 is consumed. After a full stop the poll waits, and the key that
// ends the pause is consumed as well, so the Y is gone afterwards.
TEST_F(KeyboardInput, StopKeyPollBetweenSpeechBytes) {
  const struct {
    const char* name;
    std::function<void(ScriptedKeyboard&)> script;
    int result;
    bool key_stays;
    int beeps;
  } cases[] = {
      {"no key", [](auto&) {}, 0, false, 0},
      {"ESC", [](auto& k) { k.tap(sc::esc); }, -1, true, 0},
      {"SHIFT+ESC", [](auto& k) { k.press(sc::shift).tap(sc::esc).release(sc::shift, 30); }, 0,
       true, 0},
      {"5 flushes", [](auto& k) { k.tap(k5); }, 0, false, 0},
      {"another key stays for its reader", [](auto& k) { k.tap(kY); }, 0, true, 0},
      {"a full stop pauses until a key", [](auto& k) { k.tap(kDot).tap(kY, 500); }, 0, false, 3},
  };
  // The waiting key is checked after the poll, because the result alone does not show whether the
  // key was taken or left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestEditor fresh;
    // Between the bytes of direct output the poll always looks at the keyboard.
    fresh.ed.speech.buffered = false;
    c.script(fresh.keyboard);
    EXPECT_EQ(stop_key_poll(fresh.ed), c.result);
    EXPECT_EQ(KeyWaiting(fresh.ed), c.key_stays);
    EXPECT_EQ(fresh.speaker.beeps(), c.beeps);
  }
  ed.speech.buffered = false;
  // The flag stops speech with no key in the buffer, and the poll clears it.
  break_flag = true;
  EXPECT_EQ(stop_key_poll(ed), -1);
  EXPECT_FALSE(break_flag);

  // Buffered with nothing queued there is nothing to stop: the key is left for its reader.
  test::TestEditor idle;
  idle.keyboard.tap(sc::esc);
  EXPECT_EQ(stop_key_poll(idle.ed), 0);
  EXPECT_TRUE(KeyWaiting(idle.ed));
}

// Types 0 and 3 share a message, as do 1 and 4, although each type loads its own entry of
// kBrailleLayouts. The dot keys are therefore compared as well as the text.
TEST_F(KeyboardInput, SetKeyboardLayoutAnnouncesTheLayout) {
  const struct {
    int type;
    const char* message;
  } cases[] = {
      {0, "キーボードをパーキンス方式にしました"}, {1, "キーボードをカニタイプ方式にしました"},
      {2, "キーボードをテンキー方式２にしました"}, {3, "キーボードをパーキンス方式にしました"},
      {4, "キーボードをカニタイプ方式にしました"}, {5, "キーボードをテンキー方式１にしました"},
  };
  ed.settings.beep_on_messages = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ed.settings.keyboard_type = c.type;
    // Set beforehand, so that finding it false afterwards proves that SetKeyboardLayout cleared
    // it.
    ed.loop.guide_refresh = true;
    t.speaker.clear();
    SetKeyboardLayout(ed);
    EXPECT_EQ(ed.keys.dot_keys, platform::kBrailleLayouts[static_cast<size_t>(c.type)].dot_keys);
    EXPECT_EQ(test::screen_row(t.screen, message_row(ed)), c.message);
    EXPECT_FALSE(ed.loop.guide_refresh) << "the message stays";
    EXPECT_EQ(t.speaker.beeps(), 3);  // two for the switch, one for the message
  }
  // At start-up the layout is loaded quietly; a damaged type keeps the keys.
  ed.shell.starting_up = true;
  // Removes the message of the last case. Otherwise the empty row expected below would not show
  // whether the start-up call was silent.
  clear_message_line(ed);
  ed.settings.keyboard_type = 1;
  SetKeyboardLayout(ed);
  EXPECT_EQ(test::screen_row(t.screen, message_row(ed)), "");
  // Valid types run from 0 to 5. With 6 the dot keys must stay those of layout 1, loaded just
  // before.
  ed.settings.keyboard_type = 6;
  SetKeyboardLayout(ed);
  EXPECT_EQ(ed.keys.dot_keys, platform::kBrailleLayouts[1].dot_keys);
}

}  // namespace
}  // namespace tevo
