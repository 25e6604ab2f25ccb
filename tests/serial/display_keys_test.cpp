// A display reached through BRLTTY, as the editor sees it: its window over the line, and its
// keys as the link's keys and typed cells.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "editor/editor.h"
#include "editor_link_calls.h"
#include "platform/cp932.h"
#include "serial/braille_display.h"
#include "serial/brltty_link.h"
#include "serial/link.h"
#include "shell/run_program.h"
#include "support/document_builder.h"
#include "support/message_capture.h"
#include "translate/kana_to_braille.h"
#include "ui/keyboard_input.h"

namespace tevo {
namespace {

class FakeDisplay : public BrailleDisplay {
 public:
  explicit FakeDisplay(int cells) : cells_(cells) {}
  int width() const override { return cells_; }
  bool write(std::string_view cells, int cursor) override {
    if (gone) return false;
    shown = std::string(cells);
    cursor_at = cursor;
    return true;
  }
  std::optional<DisplayKey> read_key() override {
    if (gone || keys.empty()) return std::nullopt;
    const DisplayKey k = keys.front();
    keys.pop_front();
    return k;
  }
  bool lost() const override { return gone; }
  std::string describe() const override { return "fake"; }
  void hand_back() override { ++handed_back; }
  void take_again() override { ++taken_again; }

  int handed_back = 0;
  int taken_again = 0;

  std::string shown;
  int cursor_at = -2;
  std::deque<DisplayKey> keys;
  bool gone = false;  // BRLTTY has gone: writes fail, nothing is read

 private:
  int cells_;
};

struct DisplayEditor : test::DocumentEditor {
  DisplayEditor() {
    test::build_document(ed, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "SECOND"});
    ed.settings.cells_per_line = 32;
    ed.settings.notetaker_link = true;
    auto d = std::make_unique<FakeDisplay>(10);
    display = d.get();
    ed.link.brltty = std::move(d);
  }
  FakeDisplay* display;
};

TEST(BrailleDisplayWindow, FollowsTheCursorAndPans) {
  DisplayEditor t;
  t.ed.doc.cursor_column = 14;
  link_show_current_line(t.ed, true);
  EXPECT_EQ(t.display->shown, "KLMNOPQRST");
  EXPECT_EQ(t.display->cursor_at, 3);
  pin_scroll(t.ed, 29);  // back: the window before, without the cursor
  EXPECT_EQ(t.display->shown, "ABCDEFGHIJ");
  EXPECT_EQ(t.display->cursor_at, -1);
  pin_scroll(t.ed, 28);
  pin_scroll(t.ed, 28);
  EXPECT_EQ(t.display->shown, "UVWXYZ");
  pin_scroll(t.ed, 28);  // nothing beyond the line's end
  EXPECT_EQ(t.display->shown, "UVWXYZ");
  // A routing key counts from the window's start.
  t.display->keys.push_back({DisplayKey::Kind::route, 2});
  test::read_link_key(t.ed);
  EXPECT_EQ(t.ed.doc.cursor_column, 23);
  // A message starts at the display's left edge, without a cursor.
  test::send_link_message(t.ed, "AB");
  EXPECT_EQ(t.display->cursor_at, -1);
  EXPECT_EQ(t.display->shown.substr(0, 1), ";");
}

TEST(BrailleDisplayKeys, KeysBecomeTheLinksKeysAndCells) {
  struct Case {
    DisplayKey key;
    uint16_t editor_key;
    uint8_t prompt_key;
  };
  const Case cases[] = {
      {{DisplayKey::Kind::line_up}, 0x001E, 0x1E},
      {{DisplayKey::Kind::line_down}, 0x001F, 0x1F},
      {{DisplayKey::Kind::pan_left}, 0x00F1, 0xF1},
      {{DisplayKey::Kind::pan_right}, 0x00F2, 0xF2},
      {{DisplayKey::Kind::enter}, 0x000D, 0x0D},
      {{DisplayKey::Kind::escape}, 0x001B, 0x1B},
      {{DisplayKey::Kind::back_space}, 0x00EE, 0x08},
      {{DisplayKey::Kind::space}, kLinkCellKey | ' ', ' '},
      {{DisplayKey::Kind::dots, 0x07}, kLinkCellKey | 'L', 'L'},  // dots 1 2 3
      {{DisplayKey::Kind::dots, 0x3F}, kLinkCellKey | '=', '='},  // all six
      {{DisplayKey::Kind::dots, 0x3D}, kLinkCellKey | 'Y', 'Y'},  // dots 1 3 4 5 6: yes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor_key);
    DisplayEditor t;
    t.display->keys.push_back(c.key);
    EXPECT_EQ(test::read_link_key(t.ed), c.editor_key);
    t.display->keys.push_back(c.key);
    EXPECT_EQ(test::read_link_prompt_key(t.ed), c.prompt_key);
  }
}

TEST(BrailleDisplayKeys, TypedCellEntersAsAChordDoes) {
  DisplayEditor t;
  t.display->keys.push_back({DisplayKey::Kind::dots, 0x07});
  const InputResult in = ReadSixKeyInput(t.ed);
  EXPECT_TRUE(in.is_cell);
  EXPECT_EQ(in.value, 'L');
}

TEST(BrailleDisplayWindow, AnotherProgramGetsTheDisplayBackUntilItEnds) {
  DisplayEditor t;
  ProgramRun run;
  run.argv = {"true"};
  t.display->shown.clear();
  run_handed_over(t.ed, run, false, "");
  EXPECT_EQ(t.display->handed_back, 1);
  EXPECT_EQ(t.display->taken_again, 1);
  EXPECT_EQ(t.display->shown, "ABCDEFGHIJ") << "the line is shown again";
}

// BRLTTY gone, found by a write or by a key read: the display is dropped, the next key read
// says so once, and the editor goes on with the link off.
TEST(BrailleDisplayLost, IsDroppedAndToldOnceAndTheEditorGoesOn) {
  for (const bool found_by_write : {true, false}) {
    SCOPED_TRACE(found_by_write ? "found by a write" : "found by a key read");
    DisplayEditor t;
    test::MessageCapture messages(t.ed);
    t.display->gone = true;
    if (found_by_write) {
      link_show_current_line(t.ed, true);
      EXPECT_EQ(t.ed.link.brltty, nullptr);
      EXPECT_TRUE(messages.spoken.empty()) << "not told from inside a write";
    }
    EXPECT_EQ(test::read_link_key(t.ed), 0);
    EXPECT_EQ(t.ed.link.brltty, nullptr);
    EXPECT_FALSE(t.ed.settings.notetaker_link);
    ASSERT_EQ(messages.spoken.size(), 1u);
    EXPECT_EQ(messages.spoken[0], sj("ﾃﾝｼﾞ ﾃﾞｨｽﾌﾟﾚ'ｰﾄﾉ ｾﾂｿﾞｸｶﾞ ｷﾚﾏｼﾀ"));
    EXPECT_EQ(test::read_link_key(t.ed), 0);
    EXPECT_EQ(test::read_link_prompt_key(t.ed), 0);
    link_show_current_line(t.ed, true);
    EXPECT_EQ(messages.spoken.size(), 1u) << "told once";
  }
}

// A message longer than the display is read window by window with the pan keys, which do not
// reach the editor meanwhile (at a question too); once the line is shown they pan the line.
TEST(BrailleDisplayWindow, PanKeysReadALongMessageThrough) {
  DisplayEditor t;
  const std::string plain = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  const std::string full = kana_to_braille(plain);
  ASSERT_GT(full.size(), 20u);
  test::send_link_message(t.ed, plain);
  EXPECT_EQ(t.display->shown, full.substr(0, 10));
  const struct {
    DisplayKey::Kind key;
    size_t first;  // the message's cell at the left edge
  } steps[] = {{DisplayKey::Kind::pan_right, 10}, {DisplayKey::Kind::pan_right, 20},
               {DisplayKey::Kind::pan_right, 20},  // its end
               {DisplayKey::Kind::pan_left, 10},  {DisplayKey::Kind::pan_left, 0},
               {DisplayKey::Kind::pan_left, 0}};
  for (const auto& step : steps) {
    t.display->keys.push_back({step.key});
    EXPECT_EQ(test::read_link_prompt_key(t.ed), 0) << step.first;
    EXPECT_EQ(t.display->shown, full.substr(step.first, 10));
    EXPECT_EQ(t.display->cursor_at, -1);
  }
  link_show_current_line(t.ed, true);
  t.display->keys.push_back({DisplayKey::Kind::pan_right});
  EXPECT_EQ(test::read_link_key(t.ed), 0x00F2) << "the line's own pan";
}

}  // namespace
}  // namespace tevo
