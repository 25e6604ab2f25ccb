/*
 * Checks the start-up message that names where key states come from, and the mark the status line
 * keeps afterwards. A scripted keyboard reports a chosen source and hold time, and the message is
 * tested first as plain data and then through the editor's screen. The keyboard also records the
 * switches of text input, so the tests can see what the editor told it.
 */
#include <gtest/gtest.h>

#include "app/editor_loop.h"
#include "platform/cp932.h"
#include "support/document_builder.h"
#include "support/screen_dump.h"
#include "ui/input_source_message.h"
#include "ui/messages.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

// The scripted keyboard posing as one of the terminal's key sources.
class SourceKeyboard : public test::ScriptedKeyboard {
 public:
  using ScriptedKeyboard::ScriptedKeyboard;
  // The tests set these fields directly, and the overrides below report them to the editor.
  platform::MatrixSource source = platform::MatrixSource::script;
  int hold_ms = 0;
  std::vector<bool> text_input_calls;
  platform::MatrixSource matrix_source() const override { return source; }
  int hold_time_ms() const override { return hold_ms; }
  // Keeps each call in order, so a test can tell one call from a repeated one.
  void set_text_input(bool on) override { text_input_calls.push_back(on); }
};

TEST(InputSourceMessage, NamesEachSource) {
  using platform::MatrixSource;
  struct Case {
    MatrixSource source;
    int hold_ms;
    std::string display;  // UTF-8
  } cases[] = {
      {MatrixSource::kitty, 0, "キー入力: kitty プロトコル"},
      {MatrixSource::evdev, 0, "キー入力: evdev"},
      {MatrixSource::hold_time, 60,
       "キー入力: 保持時間 60ms（離鍵を送らない端末。正確な和音は kitty 等か evdev）"},
      {MatrixSource::hold_time, 125,
       "キー入力: 保持時間 125ms（離鍵を送らない端末。正確な和音は kitty 等か evdev）"},
      {MatrixSource::script, 0, ""},
  };
  // The two hold times, 60 and 125, show that the number comes from the keyboard and is not fixed
  // text. For the script source, the display, spoken and plain forms must all be empty.
  for (const auto& c : cases) {
    test::VirtualClock clock;
    SourceKeyboard keyboard(clock);
    keyboard.source = c.source;
    keyboard.hold_ms = c.hold_ms;
    const InputSourceMessage m = input_source_message(keyboard);
    EXPECT_EQ(cp932_to_utf8_lossy(m.display), c.display);
    // The size is in bytes of CP932, not characters, so a full-width character counts as two
    // against the limit.
    EXPECT_LE(m.display.size(), kMessageBytes);
    EXPECT_EQ(m.spoken.empty(), c.display.empty()) << c.display;
    EXPECT_EQ(m.plain.empty(), c.display.empty()) << c.display;
    if (c.hold_ms != 0) {
      EXPECT_NE(m.spoken.find(std::to_string(c.hold_ms)), std::string::npos);
      EXPECT_NE(m.plain.find(std::to_string(c.hold_ms)), std::string::npos);
    }
  }
}

TEST(InputSourceMessage, SetsTheKeyReportingAndOutlivesTheFirstDrawing) {
  for (int text_input : {0, 1}) {
    test::VirtualClock clock;
    // The clock and the keyboard are declared before the editor, which holds a pointer to the
    // keyboard, so they are destroyed after it.
    SourceKeyboard keyboard(clock);
    keyboard.source = platform::MatrixSource::kitty;
    test::DocumentEditor t;
    t.ed.platform.keyboard = &keyboard;
    test::build_document(t.ed, {"A"});
    t.ed.settings.text_input = text_input;
    announce_input_source(t.ed);
    // Comparing the whole list demands exactly one call, carrying the current text_input setting.
    EXPECT_EQ(keyboard.text_input_calls, std::vector<bool>{text_input != 0});
    editor_loop_enter(t.ed);
    EXPECT_EQ(test::screen_row(t.screen, message_row(t.ed)), "キー入力: kitty プロトコル");
    EXPECT_FALSE(t.ed.loop.guide_refresh);  // the first pass keeps it
  }
}

// After the first key the message is gone; the status line still says that chords come from
// the hold time (an "h" after the layout letter), and it says nothing of the exact sources.
// Notes of the start-up about the terminal come once, before the key source.
TEST(InputSourceMessage, TheStatusLineKeepsTheHoldTimeModeAndStartNotesComeOnce) {
  using platform::MatrixSource;
  for (MatrixSource source : {MatrixSource::hold_time, MatrixSource::kitty, MatrixSource::evdev}) {
    test::VirtualClock clock;
    SourceKeyboard keyboard(clock);
    keyboard.source = source;
    // Set for the exact sources too, so the "h" must depend on the source and not on a non-zero
    // hold time.
    keyboard.hold_ms = 60;
    test::DocumentEditor t;
    t.ed.platform.keyboard = &keyboard;
    test::build_document(t.ed, {"A"});
    t.ed.shell.start_notes = {sj("端末が 24 行: 20 行画面")};
    editor_loop_enter(t.ed);
    const std::string line = test::screen_row(t.screen, message_row(t.ed));
    // rfind with position 0 can match only at the start, which makes this a prefix test: the note
    // first, then the key source.
    EXPECT_EQ(line.rfind("端末が 24 行: 20 行画面  キー入力: ", 0), 0u) << line;
    EXPECT_TRUE(t.ed.shell.start_notes.empty());
    show_status(t.ed);
    // Offset 14 holds the input letter, 15 the layout letter and 16 the hold time mark or a blank.
    EXPECT_EQ(test::screen_row(t.screen, 0).substr(14, 3),
              source == MatrixSource::hold_time ? "Tfh" : "Tf ");
    t.ed.settings.text_input = 1;
    show_status(t.ed);
    EXPECT_EQ(test::screen_row(t.screen, 0).substr(16, 1), " ") << "text input: no chords";
  }
}

}  // namespace
}  // namespace tevo
