// The link's settings from the mode menu: the toggle of the display link and the RS menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "scripted_port.h"
#include "serial/link_menu.h"
#include "serial/link_state.h"
#include "support/document_builder.h"
#include "support/message_capture.h"

namespace tevo {
namespace {

constexpr char E = 0x1B;
// The device commands checked here are two ESC bytes followed by one letter.
std::string esc(char letter) {
  return std::string{E, E, letter};
}

// The port is in use but the link setting keeps its default, which is off, so the first toggle
// turns the link on. The capture records the messages spoken.
struct MenuEditor : test::DocumentEditor {
  MenuEditor() {
    test::build_document(ed, {"AB"});
    ed.settings.notetaker_kind = static_cast<int>(NotetakerKind::b40a);
    ed.settings.serial_speed_code = 7;
    ed.link.port = port;
  }
  void type(std::string_view keys) {
    for (const char k : keys) keyboard.console_text(std::string(1, k), 5);
  }
  std::shared_ptr<test::ScriptedPort> port = std::make_shared<test::ScriptedPort>();
  test::MessageCapture capture{ed};
};

TEST(LinkToggle, TurnsTheLinkOnAndOffWithItsSequences) {
  MenuEditor t;
  link_toggle(t.ed);
  EXPECT_TRUE(t.ed.settings.notetaker_link);
  EXPECT_EQ(t.port->sent.substr(0, 3), esc('@')) << "started";
  EXPECT_EQ(t.capture.spoken.back(), sj("ﾋﾟﾝ ﾃﾞｨｽﾌﾟﾚｰ ｺﾏ'ﾝﾄﾞｦ ｵｸﾘﾏ'ｽ"));
  // Emptied so that the closing sequence can be compared as a whole, without the bytes of the
  // start.
  t.port->sent.clear();
  link_toggle(t.ed);
  EXPECT_FALSE(t.ed.settings.notetaker_link);
  EXPECT_EQ(t.port->sent, esc('N') + esc('H') + esc('@')) << "closed down first";
  EXPECT_EQ(t.capture.spoken.back(), sj("ﾋﾟﾝ ﾃﾞｨｽﾌﾟﾚｰ ｺﾏ'ﾝﾄﾞｦ ｵｸﾘﾏｾ'ﾝ"));

  MenuEditor unused;
  // With the port not used there is nothing to link to: the toggle leaves the setting off and
  // sends nothing.
  unused.ed.settings.serial_speed_code = 0;
  link_toggle(unused.ed);
  EXPECT_FALSE(unused.ed.settings.notetaker_link);
  EXPECT_EQ(unused.port->sent, "");
}

TEST(RsMenu, KeysSetSpeedTimeOutAndModel) {
  struct Case {
    const char* keys;
    int speed;
    bool flow;
    int kind;
    bool pin;
    int baud;  // the speed the port was last set to (0: not set again)
  };
  // A value that the key does not concern stays at its start: speed 7, flow control on, kind 3,
  // pin off. T changes only the flow control, yet the port is set up again at 9600; the model keys
  // leave the port alone, so baud stays 0.
  const Case cases[] = {
      {"1", 4, true, 3, false, 1200},   {"F4", 6, true, 3, false, 4800},
      {"x+9", 7, true, 3, false, 9600},  // other keys passed over, + shows the menu again
      {"T", 7, false, 3, false, 9600},  {"C", 7, true, 2, false, 0},
      {"D", 7, true, 4, false, 0},      {"A", 7, true, 0, false, 0},
      {"P", 7, true, 3, true, 0},       {"\x1b", 7, true, 3, false, 0},
      {"0", 0, true, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    MenuEditor t;
    if (std::string(c.keys) == "F4") {
      t.keyboard.press(platform::scan::f1 + 3, 5);  // the function key, programmed for menus
    } else {
      t.type(c.keys);
    }
    // An exception is turned into a failure of this one case, so the remaining cases still run.
    try {
      rs_menu(t.ed);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(t.ed.settings.serial_speed_code, c.speed);
    EXPECT_EQ(t.ed.settings.serial_flow_control, c.flow);
    EXPECT_EQ(t.ed.settings.notetaker_kind, c.kind);
    EXPECT_EQ(t.ed.settings.pin_display_link, c.pin);
    EXPECT_EQ(t.port->baud, c.baud);
    // The menu must have read each key queued for it, which shows that it did not close too early.
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(RsMenu, APortThatCannotBeSetUpIsGivenUp) {
  MenuEditor t;
  // A result other than 0 makes opening the port fail. Of the keys typed next, 2 chooses a speed
  // and the space answers the error prompt.
  t.port->open_result = 2;
  t.type("2 ");
  rs_menu(t.ed);
  EXPECT_EQ(t.ed.settings.serial_speed_code, 0);
  EXPECT_NE(t.capture.spoken.back().find(sj("ｴ'ﾗｰ")), std::string::npos);
}

}  // namespace
}  // namespace tevo
