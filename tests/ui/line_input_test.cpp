#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "support/test_editor.h"
#include "ui/key_definitions.h"
#include "ui/line_input.h"

namespace tevo {
namespace {

namespace scan = platform::scan;
using test::TestEditor;

// A key for the script: text through the input method, or a key by scan code (ESC, whose scan
// code is 0, is typed as the text "\x1b").
struct Key {
  std::string text;  // UTF-8
  uint8_t scan = 0;
};
Key typed(const char* utf8) {
  return {utf8, 0};
}
Key key(uint8_t s) {
  return {"", s};
}

struct LineInputRun : TestEditor {
  LineInputRun() {
    PrepareKeyDefinitions(ed);
    InstallKeyDefinitions(ed);
    screen.cursor_row = 3;
    screen.cursor_column = 10;
  }
  // Types the keys, then RETURN; returns the field's text (UTF-8).
  std::string run(const char* utf8, bool digits, int start, const std::vector<Key>& keys,
                  uint8_t* ended = nullptr) {
    for (const auto& k : keys) {
      if (k.scan)
        keyboard.tap(k.scan, 5);
      else
        keyboard.console_text(sj(k.text), 5);
    }
    keyboard.console_text("\r", 5);
    text = sj(utf8);
    const uint8_t end = LineInput(ed, text, digits, start);
    if (ended) *ended = end;
    EXPECT_EQ(keyboard.pending_steps(), 0u);
    return cp932_to_utf8_lossy(text);
  }
  std::string text;
};

TEST(LineInput, EditsTheFieldInPlace) {
  struct Case {
    const char* field;
    bool digits;
    int insert, start;
    std::vector<Key> keys;
    const char* result;
  } cases[] = {
      // Digits: a full-width digit is its ASCII digit; letters and other characters are refused.
      {"12 ", true, 0, 1, {typed("５")}, "52 "},
      {"12 ", true, 0, 1, {typed("a"), typed("あ"), typed("-")}, "-2 "},
      // Overwriting a double-byte character with a single byte closes up the field.
      {"漢字ab", false, 0, 1, {typed("x")}, "x字ab "},
      // Inserting pushes bytes off the end; a character cut in half there becomes a blank.
      {"abcd", false, 1, 1, {typed("漢")}, "漢ab"},
      {"abcd", false, 1, 4, {typed("漢")}, "abcd"},  // no room for two bytes
      {"ab漢", false, 1, 1, {typed("x")}, "xab "},
      // Overwriting a single byte with a double-byte character.
      {"abc", false, 0, 1, {typed("漢")}, "漢b"},
      {"漢字", false, 0, 1, {typed("亜")}, "亜字"},
      // A kanji typed through the input method, one of them with a lead byte that the ROLL UP
      // key also sends.
      {"    ", false, 0, 1, {typed("漢"), typed("鸞")}, "漢鸞"},
      // BS at the first position does nothing; DEL on the last character blanks it.
      {"abc", false, 0, 1, {key(scan::bs)}, "abc"},
      {"abc", false, 0, 3, {key(scan::del)}, "ab "},
      {"漢ab", false, 0, 1, {key(scan::del)}, "ab  "},
      {"a漢b", false, 0, 4, {key(scan::bs)}, "ab  "},  // BS over a double-byte character
      // Cursor keys step over double-byte characters.
      {"漢ab", false, 0, 1, {key(scan::right), typed("x")}, "漢xb"},
      {"a漢b", false, 0, 4, {key(scan::left), typed("x")}, "axb "},
      // Right on the last position, or on a double-byte character that ends the field: stays.
      {"abc", false, 0, 3, {key(scan::right), typed("x")}, "abx"},
      {"a漢", false, 0, 2, {key(scan::right), typed("x")}, "ax "},
      // INS toggles insert mode.
      {"abc", false, 0, 1, {key(scan::ins), typed("x")}, "xab"},
      // The editing keys that send lead bytes are keys, never half of a character.
      {"   ", false, 0, 1, {key(scan::roll_up), typed("a")}, "a  "},
      {"   ", false, 0, 1, {key(scan::home_clr), typed("a"), key(scan::help), typed("b")}, "ab "},
      // A start beyond the field starts at its first position.
      {"abc", false, 0, 9, {typed("x")}, "xbc"},
  };
  for (const auto& c : cases) {
    LineInputRun t;
    t.ed.prompt.line_input_insert = c.insert;
    EXPECT_EQ(t.run(c.field, c.digits, c.start, c.keys), c.result) << c.field << " " << c.start;
    EXPECT_EQ(t.text.size(), sj(c.field).size()) << "the field keeps its length";
  }
}

TEST(LineInput, InsTogglesInsertForThisAndLaterFields) {
  LineInputRun t;
  t.ed.settings.beep_on_messages = 1;
  EXPECT_EQ(t.run("abc", false, 1, {key(scan::ins), typed("x")}), "xab");
  EXPECT_EQ(t.speaker.beeps(), 1);  // insert is on
  EXPECT_EQ(t.ed.prompt.line_input_insert, 1);
  EXPECT_EQ(t.run("abc", false, 1, {typed("y"), key(scan::ins), typed("z")}), "yzb");
  EXPECT_EQ(t.speaker.beeps(), 3);  // two more: overwrite again
  EXPECT_EQ(t.ed.prompt.line_input_insert, 0);
}

TEST(LineInput, AnEmptyFieldTakesNothing) {
  LineInputRun t;
  t.ed.prompt.line_input_column = 7;
  const auto before = t.screen.cells;
  EXPECT_EQ(t.run("", false, 0,
                  {typed("a"), typed("漢"), key(scan::del), key(scan::bs), key(scan::right),
                   key(scan::left)}),
            "");
  EXPECT_EQ(t.screen.cells, before);
  EXPECT_EQ(t.ed.prompt.line_input_column, 0);
}

TEST(LineInput, StartZeroContinuesWithinTheField) {
  LineInputRun t;
  EXPECT_EQ(t.run("abcdef", false, 6, {}), "abcdef");
  EXPECT_EQ(t.ed.prompt.line_input_column, 5);
  // A shorter field puts the cursor on its last position; on a double-byte character there, on
  // its first byte.
  EXPECT_EQ(t.run("abc", false, 0, {typed("x")}), "abx");
  t.ed.prompt.line_input_column = 5;
  EXPECT_EQ(t.run("ab漢", false, 0, {typed("x")}), "abx ");
}

TEST(LineInput, EndingKeys) {
  struct Case {
    bool tab_ends;
    std::vector<Key> keys;
    uint8_t ended;
    const char* result;
  } cases[] = {
      {false, {typed("a"), key(scan::tab), typed("b"), key(scan::ret)}, 0x0D, "ab "},
      {true, {typed("a"), key(scan::tab)}, 0x09, "a  "},
      {false, {typed("a"), key(scan::up)}, 0x1E, "a  "},
      {false, {typed("a"), key(scan::down)}, 0x1F, "a  "},
      {false, {typed("a"), typed("\x1b")}, 0x1B, "a  "},
  };
  for (const auto& c : cases) {
    LineInputRun t;
    t.ed.prompt.tab_ends_field = c.tab_ends;
    for (const auto& k : c.keys) {
      if (k.scan)
        t.keyboard.tap(k.scan, 5);
      else
        t.keyboard.console_text(sj(k.text), 5);
    }
    t.text = "   ";
    EXPECT_EQ(LineInput(t.ed, t.text, false, 1), c.ended);
    EXPECT_EQ(t.text, c.result);
  }
}

TEST(LineInput, StopEndsTheFieldWithEsc) {
  LineInputRun t;
  t.keyboard.console_text("a", 5).stop(5);
  t.text = "   ";
  EXPECT_EQ(LineInput(t.ed, t.text, false, 1), 0x1B);
  EXPECT_EQ(t.text, "a  ");
}

TEST(LineInput, DrawsTheFieldAndLeavesTheCursorOff) {
  LineInputRun t;
  t.run("abc", false, 1, {typed("漢")});
  std::string shown;
  for (int c = 10; c < 14; ++c) shown.push_back(static_cast<char>(t.screen.at(3, c).byte));
  EXPECT_EQ(cp932_to_utf8_lossy(shown), "漢b ");
  EXPECT_FALSE(t.screen.cursor_visible);
  EXPECT_EQ(t.screen.cursor_shape, platform::CursorShape::short_);
}

TEST(LineInput, AFieldThatWouldPassColumn80IsCut) {
  LineInputRun t;
  t.screen.cursor_column = 76;  // room for 4 bytes, but the character at 3 would cross column 80
  EXPECT_EQ(t.run("abc漢defg", false, 1, {typed("w"), typed("x"), typed("y"), typed("z")}),
            "wxz漢defg");
  EXPECT_EQ(t.screen.at(3, 78).byte, 'z');
  EXPECT_EQ(t.screen.at(3, 79).byte, ' ');
  for (int c = 0; c < 80; ++c) EXPECT_EQ(t.screen.at(4, c).byte, ' ') << c;
}

// A keyboard that cannot say where a console byte came from.
struct VagueKeyboard : test::ScriptedKeyboard {
  using ScriptedKeyboard::ScriptedKeyboard;
  std::optional<bool> console_byte_from_key() const override { return std::nullopt; }
};

TEST(LineInput, WithoutKnowingTheSourceALoneKeyByteIsAKey) {
  TestEditor t;
  VagueKeyboard vague(t.clock);
  t.ed.platform.keyboard = &vague;
  PrepareKeyDefinitions(t.ed);
  InstallKeyDefinitions(t.ed);
  vague.tap(scan::roll_up, 5).console_text("a", 5).console_text(sj("鸞"), 5).console_text("\r", 5);
  std::string text = "    ";
  LineInput(t.ed, text, false, 1);
  EXPECT_EQ(cp932_to_utf8_lossy(text), "a鸞 ");
}

}  // namespace
}  // namespace tevo
