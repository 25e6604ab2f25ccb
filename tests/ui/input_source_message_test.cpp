/*
 * Checks the notice that tells the typist which key source the terminal offers, first as text and
 * then as drawn on the message row. A scripted keyboard reports whatever source and hold time a
 * test gives it and records each text-input switch it is sent. The first test compares the three
 * forms of the text from input_source_message, and the second follows announce_input_source
 * through entry into the editor loop.
 */
#include <gtest/gtest.h>

#include "editor/editor_loop.h"
#include "platform/cp932.h"
#include "support/document_builder.h"
#include "support/screen_dump.h"
#include "ui/input_source_message.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// The scripted keyboard posing as one of the terminal's key sources.
class SourceKeyboard : public test::ScriptedKeyboard {
 public:
  using ScriptedKeyboard::ScriptedKeyboard;
  platform::MatrixSource source = platform::MatrixSource::script;
  int hold_ms = 0;
  std::vector<bool> text_input_calls;
  platform::MatrixSource matrix_source() const override { return source; }
  int hold_time_ms() const override { return hold_ms; }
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
      {MatrixSource::hold_time, 60, "キー入力: 保持時間 60ms（NFER は次の点字の先押し）"},
      {MatrixSource::hold_time, 125, "キー入力: 保持時間 125ms（NFER は次の点字の先押し）"},
      {MatrixSource::script, 0, ""},
  };
  for (const auto& c : cases) {
    test::VirtualClock clock;
    SourceKeyboard keyboard(clock);
    keyboard.source = c.source;
    keyboard.hold_ms = c.hold_ms;
    const InputSourceMessage m = input_source_message(keyboard);
    EXPECT_EQ(cp932_to_utf8_lossy(m.display), c.display);
    // The limit counts CP932 bytes, in which a full-width character takes two.
    EXPECT_LE(m.display.size(), kMessageBytes);
    EXPECT_EQ(m.spoken.empty(), c.display.empty()) << c.display;
    EXPECT_EQ(m.plain.empty(), c.display.empty()) << c.display;
    // A hold time of 0 marks a source with no time to tell; 60 and 125 must show their digits in
    // the spoken and plain forms too.
    if (c.hold_ms != 0) {
      EXPECT_NE(m.spoken.find(std::to_string(c.hold_ms)), std::string::npos);
      EXPECT_NE(m.plain.find(std::to_string(c.hold_ms)), std::string::npos);
    }
  }
}

TEST(InputSourceMessage, SetsTheKeyReportingAndOutlivesTheFirstDrawing) {
  for (int text_input : {0, 1}) {
    test::VirtualClock clock;
    SourceKeyboard keyboard(clock);
    keyboard.source = platform::MatrixSource::kitty;
    test::DocumentEditor t;
    // The editor is given a bare pointer, so keyboard is declared before t and outlives it.
    t.ed.platform.keyboard = &keyboard;
    test::build_document(t.ed, {"A"});
    t.ed.settings.text_input = text_input;
    announce_input_source(t.ed);
    // Exactly one call is wanted: {false} for setting 0, {true} for setting 1.
    EXPECT_EQ(keyboard.text_input_calls, std::vector<bool>{text_input != 0});
    editor_loop_enter(t.ed);
    EXPECT_EQ(test::screen_row(t.screen, message_row(t.ed)), "キー入力: kitty プロトコル");
    EXPECT_FALSE(t.ed.loop.guide_refresh);  // the first pass keeps it
  }
}

}  // namespace
}  // namespace tevo
