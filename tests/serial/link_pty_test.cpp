// A pseudo-terminal plays the notetaker: the editor's termios port on one end, each model's
// answers on the other, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "editor/editor.h"
#include "editor_link_calls.h"
#include "platform/linux_clock.h"
#include "pty_notetaker.h"
#include "scripted_port.h"
#include "serial/link.h"
#include "serial/link_driver.h"
#include "serial/link_tables.h"
#include "serial/termios_port.h"
#include "support/document_builder.h"
#include "support/message_capture.h"

namespace tevo {
namespace {

using test::bytes;

constexpr char E = 0x1B;
std::string esc(char letter) {
  return std::string{E, E, letter};
}

// Joins the link code to a real terminal device whose other end the test holds. The peer is
// declared first and so destroyed last, after state and port have let go of the device.
struct PtyLink {
  explicit PtyLink(NotetakerKind kind) {
    EXPECT_TRUE(peer.ok()) << "no pseudo-terminal";
    settings.notetaker_kind = static_cast<int>(kind);
    settings.notetaker_link = true;
    settings.serial_speed_code = 7;
    port = std::make_shared<TermiosPort>(peer.device());
    state.port = port;
    EXPECT_EQ(port->open(9600, 600), 0);
  }
  SerialLink link(int cursor = 1) {
    SerialLink l{state, settings, &clock, {}, cursor};
    return l;
  }
  // Takes in what the device sent (within 2 s) and answers the slot it stands for.
  int key_slot() {
    SerialLink l = link();
    l.waits_for_xon = false;
    for (int i = 0; i < 2000; ++i) {
      link_poll(l);
      uint16_t code = 0;
      uint8_t b = 0;
      // Keys arrive by two ways: two-byte codes wait in packet_keys, single bytes in the ring.
      // Setting the top bit gives a single byte the form that link_key_slot takes, and also keeps
      // it from being 0, which here means that nothing has come.
      if (!state.packet_keys.empty()) {
        code = state.packet_keys.front();
        state.packet_keys.pop_front();
      } else if (state.ring.pop(b)) {
        code = static_cast<uint16_t>(b | 0x80);
      }
      if (code != 0) return link_key_slot(link_kind(settings), code);
      clock.sleep_ms(1);
    }
    // No key came in about 2000 tries of 1 ms. The value cannot be taken for slot 0, which is
    // RETURN.
    return -2;
  }

  test::PtyNotetaker peer;
  platform::LinuxClock clock;
  Settings settings;
  LinkState state;
  std::shared_ptr<TermiosPort> port;
};

// Four commands, then the given letter's command ten times: 14 commands of three bytes, 42 bytes
// in all.
std::string start_sequence(char letter) {
  std::string s = esc('@') + esc('F') + esc('A') + esc('M');
  for (int i = 0; i < 10; ++i) s += esc(letter);
  return s;
}

TEST(PtyNotetaker, EachModelIsDetectedShowsALineAndSendsAKey) {
  struct Case {
    const char* name;
    char answer;
    NotetakerKind kind;
    std::string start;
    std::string line;  // "ABCD" with the cursor on column 2, unmarked
    std::string key;   // the device's RETURN
  };
  std::string packet_46c = bytes({0xFF, 0xFF, 0x00, 0x02, 0x01});
  for (const char c : std::string("ABCD")) packet_46c.push_back(static_cast<char>(b46c_code(c)));
  // Five header bytes and four cells make 9; the packet always has its full length, so 42 zero
  // bytes fill it up to 51.
  packet_46c.resize(51, '\0');
  const Case cases[] = {
      {"20A", '2', NotetakerKind::b20a, start_sequence('H'), esc('@') + "ABCD\n", "\x05"},
      {"40A", '4', NotetakerKind::b40a, start_sequence('H'), esc('@') + "ABCD\n", "\x10"},
      {"46C", '6', NotetakerKind::b46c, esc('d') + esc('B') + esc('E'), packet_46c,
       bytes({0x00, 0x21})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtyLink t(NotetakerKind::detect);
    const char answer = c.answer;
    // The responder is given everything received so far. It looks at the end only, so the answer
    // goes out when the query's last byte is in, even if the query came in pieces.
    t.peer.set_responder([answer](const std::string& all) {
      return all.size() >= 3 && all.compare(all.size() - 3, 3, esc('?')) == 0
                 ? std::string(1, answer)
                 : std::string();
    });
    SerialLink link = t.link(2);
    link_start(link);
    EXPECT_EQ(link_kind(t.settings), c.kind);
    t.state.mark_cursor_cell = false;
    ASSERT_EQ(send_display_line(link, "ABCD"), 1);
    const std::string expected = esc('?') + c.start + c.line;
    // Waiting for the full length comes first, since the bytes cross the terminal in their own
    // time. The settled text is then compared whole, so bytes too many fail the test as well.
    ASSERT_TRUE(t.peer.wait_for(expected.size()));
    EXPECT_EQ(t.peer.settle(50), expected);
    t.peer.send(c.key);
    EXPECT_EQ(t.key_slot(), 0) << "RETURN";
  }
}

TEST(PtyNotetaker, PowerBrailleShowsALineAndRoutesTheCursor) {
  PtyLink t(NotetakerKind::detect);
  // With this setting detection ends at the Power Braille without a query: the peer has no
  // responder, and the bytes expected below hold no ESC ESC ?.
  t.settings.pin_display_link = true;
  SerialLink link = t.link(3);
  link_start(link);
  EXPECT_EQ(link_kind(t.settings), NotetakerKind::power_braille);
  ASSERT_EQ(send_display_line(link, "AB"), 1);
  std::string expected = bytes({0xFF, 0xFF, 0x02, 0x01, 0x02, 0x01, 0x01, 0x03});
  expected.resize(86, '\0');
  ASSERT_TRUE(t.peer.wait_for(expected.size()));
  EXPECT_EQ(t.peer.settle(50), expected);

  t.peer.send(bytes({0x08, 0x00}));  // line down
  EXPECT_EQ(t.key_slot(), 3);
  // Of the nine data bytes the sixth is 0x04. The routing area begins at the fifth, so this is its
  // second byte, bit 2: cell 8 + 2 + 1 = 11. The packet after it is the release.
  std::string routing = bytes({0x00, 0x08, 0x09, 0, 0, 0, 0, 0, 0x04, 0, 0, 0});
  routing += bytes({0x00, 0x08, 0x09, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  t.peer.send(routing);
  SerialLink poll = t.link(3);
  poll.waits_for_xon = false;
  // A packet can arrive in parts, so polling goes on until the routing is seen, with a limit so
  // that a lost packet fails the test and does not hang it.
  for (int i = 0; i < 2000 && !t.state.cursor_routed; ++i) {
    link_poll(poll);
    t.clock.sleep_ms(1);
  }
  EXPECT_TRUE(t.state.cursor_routed);
  EXPECT_EQ(t.state.routed_column, 11);
}

TEST(PtyNotetaker, XoffHoldsTheLineUntilXon) {
  PtyLink t(NotetakerKind::b40a);
  t.state.mark_cursor_cell = false;
  // Atomic because the responder sets it while the release thread reads it.
  std::atomic<bool> held{false};
  t.peer.set_responder([&held](const std::string& all) {
    // XOFF after the line's first cell, and a key while the output is held.
    if (!held && all.size() == 4) {
      // Four bytes are ESC, ESC, '@' and the 'A'. The flag makes XOFF go out once and starts the
      // release thread's 300 ms.
      held = true;
      return bytes({0x13, 0x10});
    }
    return std::string();
  });
  std::thread release([&] {
    while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    t.peer.send("\x11");
  });
  SerialLink link = t.link(1);
  const int sent = send_display_line(link, "ABCD");
  // Joined before the first ASSERT: a failed ASSERT returns from the test at once, and destroying
  // a thread that is still joinable ends the whole program.
  release.join();
  ASSERT_EQ(sent, 1);
  const std::string expected = esc('@') + "ABCD\n";
  ASSERT_TRUE(t.peer.wait_for(expected.size()));
  EXPECT_EQ(t.peer.settle(50), expected);
  // The cells after XOFF waited for XON (the XOFF may meet the next cell already on its way).
  const auto at = t.peer.arrivals();
  auto longest = std::chrono::steady_clock::duration::zero();
  // Index 4 is the first byte after the 'A', so the start command is left out. One gap must show
  // the hold; 250 ms leaves some room below the 300 ms waited.
  for (size_t i = 4; i < at.size(); ++i) longest = std::max(longest, at[i] - at[i - 1]);
  EXPECT_GE(longest, std::chrono::milliseconds(250));
  uint8_t key = 0;
  ASSERT_TRUE(t.state.ring.pop(key));
  EXPECT_EQ(link_key_slot(NotetakerKind::b40a, static_cast<uint16_t>(key | 0x80)), 0);
}

TEST(PtyPort, MissingOrBusyPortIsAnErrorAtOnce) {
  TermiosPort missing("/dev/nonexistent-tevo-port");
  EXPECT_NE(missing.open(9600, 600), 0);
  TermiosPort plain_file("/etc/hostname");
  EXPECT_NE(plain_file.open(9600, 600), 0) << "only a terminal device is a port";

  test::PtyNotetaker peer;
  ASSERT_TRUE(peer.ok());
  TermiosPort first(peer.device());
  ASSERT_EQ(first.open(9600, 600), 0);
  // The first port is still open, so a second open of the same device has to be refused and not
  // share the line.
  TermiosPort second(peer.device());
  EXPECT_NE(second.open(9600, 600), 0) << "a port in use is busy";
  TermiosPort odd_speed(peer.device());
  EXPECT_NE(odd_speed.open(12345, 600), 0);
}

TEST(PtyPort, UnpluggedPortGivesTheErrorPromptAndEditingGoesOn) {
  test::DocumentEditor t;
  test::build_document(t.ed, {"ABC", "DEF"});
  test::MessageCapture capture(t.ed);
  test::PtyNotetaker peer;
  ASSERT_TRUE(peer.ok());
  t.ed.settings.notetaker_link = true;
  t.ed.settings.notetaker_kind = static_cast<int>(NotetakerKind::b40a);
  t.ed.settings.serial_speed_code = 7;
  // Here the editor makes its own port from the configured path, unlike the tests that hand one
  // over.
  t.ed.link.config.port_path = peer.device();
  ASSERT_EQ(serial_open(t.ed), 0);
  link_show_current_line(t.ed);
  // Bytes reaching the peer show that the link worked before the plug is pulled.
  EXPECT_TRUE(peer.wait_for(4));

  peer.unplug();
  t.keyboard.console_text(" ");
  test::poll_link(t.ed);
  EXPECT_EQ(t.ed.settings.serial_speed_code, 0);
  EXPECT_FALSE(t.ed.settings.notetaker_link);
  ASSERT_FALSE(capture.spoken.empty());
  EXPECT_NE(capture.spoken.back().find("RS232C"), std::string::npos);
  // No further key is queued, so these calls must come back without another prompt.
  link_show_current_line(t.ed);
  test::poll_link(t.ed);
  EXPECT_EQ(test::read_link_key(t.ed), 0);
}

}  // namespace
}  // namespace tevo
