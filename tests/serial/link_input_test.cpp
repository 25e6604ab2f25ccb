// What the device sends: keys through each model's slots, routing keys, flow control, bytes
// that make no sense, and a port that goes away.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "editor/editor.h"
#include "editor_link_calls.h"
#include "scripted_port.h"
#include "serial/link.h"
#include "serial/link_driver.h"
#include "serial/link_tables.h"
#include "support/document_builder.h"
#include "support/message_capture.h"

namespace tevo {
namespace {

using test::bytes;

// An editor on a two-line document with the link switched on and a scripted port as the device.
// The display line is 32 cells, which is the upper limit for the routed columns checked below.
struct LinkEditor : test::DocumentEditor {
  explicit LinkEditor(NotetakerKind kind) {
    test::build_document(ed, {"ABCDEFGHIJ", "KLMNOP"});
    ed.settings.notetaker_kind = static_cast<int>(kind);
    ed.settings.notetaker_link = true;
    ed.settings.serial_speed_code = 7;
    ed.settings.cells_per_line = 32;
    ed.link.port = port;
  }
  // Everything the device sent, taken in, then the editor key it gave.
  uint16_t key_after(std::string_view from_device) {
    // The bytes are queued first, then a single poll has to take them in. A result of 0 means that
    // the device's input gave the editor no key, as when the link acted on it itself.
    port->reply(from_device);
    test::poll_link(ed);
    return test::read_link_key(ed);
  }
  // Declared after the constructor but already built when its body runs, so ed.link.port shares
  // this object and the tests can look at what was sent.
  std::shared_ptr<test::ScriptedPort> port = std::make_shared<test::ScriptedPort>();
};

TEST(LinkKeys, EachModelsCodesThroughTheSlots) {
  struct Case {
    const char* name;
    NotetakerKind kind;
    std::string from_device;
    uint16_t editor_key;
    uint8_t prompt_key;
  };
  // Codes that hold a zero byte go through bytes(), because a plain string literal would end at
  // the zero. The editor key and the prompt key may differ for one code: 0x17 gives the editor
  // nothing, since the link acts on it, but a prompt reads it as 'Q'.
  const Case cases[] = {
      {"40A return", NotetakerKind::b40a, "\x10", 0x000D, 0x0D},
      {"40A f3", NotetakerKind::b40a, "\x04", 0x00E2, 'E'},
      {"40A scroll back", NotetakerKind::b40a, "\x08", 0x00F1, 0xF1},
      {"undetected as 40A, CTRL+A the link's own", NotetakerKind::none, "\x17", 0, 'Q'},
      {"20A up before f3", NotetakerKind::b20a, "\x02", 0x001E, 0x1E},
      {"20A right before CTRL+F", NotetakerKind::b20a, "\x06", 0x001C, 0x1C},
      {"20A scroll forward", NotetakerKind::b20a, "\x04", 0x00F2, 0xF2},
      {"46C return", NotetakerKind::b46c, bytes({0x00, 0x21}), 0x000D, 0x0D},
      {"46C SHIFT+f5", NotetakerKind::b46c, bytes({0x00, 0x84}), 0xFEE4, 'S'},
      {"46C unknown code", NotetakerKind::b46c, bytes({0x00, 0x77}), 0, 0},
      {"Power Braille ESC", NotetakerKind::power_braille, bytes({0x10, 0x10}), 0x001B, 0x1B},
      {"Power Braille bit 0 is bit 8", NotetakerKind::power_braille, bytes({0x10, 0x01}), 0x00E2,
       'E'},
      {"Power Braille bit 2 is bit 10", NotetakerKind::power_braille, bytes({0x10, 0x04}), 0x0006,
       0x08},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Reading a key uses it up, so the editor key and the prompt key are each read from a fresh
      // editor that was sent the same bytes.
      LinkEditor t(c.kind);
      EXPECT_EQ(t.key_after(c.from_device), c.editor_key);
      EXPECT_EQ(test::read_link_key(t.ed), 0) << "one key only";
    }
    LinkEditor t(c.kind);
    t.port->reply(c.from_device);
    test::poll_link(t.ed);
    EXPECT_EQ(test::read_link_prompt_key(t.ed), c.prompt_key);
  }
}

TEST(LinkKeys, KeysTheLinkActsOnItself) {
  LinkEditor t(NotetakerKind::b40a);
  EXPECT_EQ(t.key_after("\x17"), 0);  // CTRL+A: the cursor cell unmarked, the line shown again
  EXPECT_FALSE(t.ed.link.mark_cursor_cell);
  EXPECT_NE(t.port->sent.find("ABCDEFGHIJ"), std::string::npos);
  EXPECT_EQ(t.key_after("\x12"), 0x0006);  // CTRL+F is an ordinary key but on the 46C

  LinkEditor c(NotetakerKind::b46c);
  // The same code twice moves the status cells to 29 and back to 28. Both times the result is 0,
  // because the link keeps this key for itself.
  EXPECT_EQ(c.key_after(bytes({0x00, 0x44})), 0);
  EXPECT_EQ(c.ed.link.status_cells_side, 29);
  EXPECT_EQ(c.key_after(bytes({0x00, 0x44})), 0);
  EXPECT_EQ(c.ed.link.status_cells_side, 28);
}

TEST(LinkRouting, RoutingKeysMoveTheCursorWithinTheLine) {
  struct Case {
    const char* name;
    NotetakerKind kind;
    int side;
    std::string packet;
    int column;
  };
  // Power Braille: 08h 09h, nine data bytes (routing area from the fifth), then the packet of
  // the keys' release (all zero).
  auto pb = [](int area_byte, int bit, bool long_form = false) {
    // The third byte is the number of data bytes that follow: 0x09 for nine, 0x0E for fourteen.
    std::string p = bytes({0x00, 0x08, long_form ? 0x0E : 0x09});
    std::string data(long_form ? 14 : 9, '\0');
    // Each routing byte covers eight cells, with bit 0 as the leftmost. pb(1, 2) sets bit 2 of the
    // second routing byte, so the cell is 1 * 8 + 2 + 1 = 11; pb(4, 7) gives cell 40.
    data[static_cast<size_t>(4 + area_byte)] = static_cast<char>(1 << bit);
    p +=
        data + bytes({0x00, 0x08, long_form ? 0x0E : 0x09}) + std::string(long_form ? 14 : 9, '\0');
    return p;
  };
  // With the side at 28 the 46C's number is the column itself. At 29 the first six cells are not
  // text: 10 becomes 10 - 6 = 4, while 3 falls among them and leaves the cursor on its starting
  // column 5. Numbers outside the line are brought to 1 or 32.
  const Case cases[] = {
      {"46C", NotetakerKind::b46c, 28, bytes({0xF0, 12}), 12},
      {"46C status cell left", NotetakerKind::b46c, 29, bytes({0xF0, 3}), 5},
      {"46C left of status cells", NotetakerKind::b46c, 29, bytes({0xF0, 10}), 4},
      {"46C column 0 clamped", NotetakerKind::b46c, 28, bytes({0xF0, 0}), 1},
      {"46C past the line clamped", NotetakerKind::b46c, 28, bytes({0xF0, 200}), 32},
      {"Power Braille", NotetakerKind::power_braille, 28, pb(1, 2), 11},
      {"Power Braille first cell", NotetakerKind::power_braille, 28, pb(0, 0), 1},
      {"Power Braille cell 40 clamped", NotetakerKind::power_braille, 28, pb(4, 7), 32},
      {"Power Braille long packet", NotetakerKind::power_braille, 28, pb(2, 0, true), 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkEditor t(c.kind);
    // A known start, so that an expected column of 5 means the packet did not move the cursor.
    t.ed.doc.cursor_column = 5;
    t.ed.link.status_cells_side = c.side;
    // Routing moves the cursor but must not also reach the editor as a key.
    EXPECT_EQ(t.key_after(c.packet), 0);
    EXPECT_EQ(t.ed.doc.cursor_column, c.column);
    // For the Power Braille this also shows that the release packet was taken in the same poll,
    // and not left to be read later as something else.
    EXPECT_TRUE(t.port->incoming.empty());
  }
}

TEST(LinkRouting, WrongRoutingPacketIsDropped) {
  LinkEditor t(NotetakerKind::power_braille);
  t.ed.doc.cursor_column = 5;
  // The second byte is 0x07 where a routing packet has 0x08. Three bytes are an odd number, so if
  // one were left behind, the two-byte key that follows would be paired wrongly and not come out
  // as ESC.
  t.port->reply(bytes({0x00, 0x07, 0x09}));
  test::poll_link(t.ed);
  EXPECT_EQ(t.ed.doc.cursor_column, 5);
  EXPECT_EQ(t.key_after(bytes({0x10, 0x10})), 0x001B) << "the next packet is read";
}

TEST(LinkInput, GarbageAndTruncatedPacketsLeaveNoKeyStuck) {
  for (const NotetakerKind kind : {NotetakerKind::b20a, NotetakerKind::b40a, NotetakerKind::b46c,
                                   NotetakerKind::power_braille}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The seed depends on the model alone, and mt19937 gives the same numbers on each platform, so
    // a failing round can be repeated.
    std::mt19937 random(static_cast<unsigned>(kind));
    for (int round = 0; round < 20; ++round) {
      LinkEditor t(kind);
      std::string noise;
      // The length runs from 0 to 63, so an empty input can occur as well.
      const int length = static_cast<int>(random() % 64);
      for (int i = 0; i < length; ++i) noise.push_back(static_cast<char>(random() & 0xFF));
      t.port->reply(noise);
      // The limit of 200 polls turns a link that stops taking bytes into a failed check below
      // instead of a test that never ends.
      for (int poll = 0; poll < 200 && !t.port->incoming.empty(); ++poll) {
        test::poll_link(t.ed);
        while (test::read_link_key(t.ed) != 0) {
        }
      }
      // Whatever the noise was, it is all taken and nothing stays waiting.
      test::poll_link(t.ed);
      while (test::read_link_key(t.ed) != 0) {
      }
      EXPECT_TRUE(t.port->incoming.empty());
      EXPECT_EQ(test::read_link_key(t.ed), 0);
      // Noise may happen to form a valid routing packet, so the cursor can move, but it must stay
      // within the 32 cells of the line.
      EXPECT_GE(t.ed.doc.cursor_column, 1);
      EXPECT_LE(t.ed.doc.cursor_column, 32);
    }
  }
  // A packet cut short is given up, and the editor is not held waiting for its end.
  LinkEditor t(NotetakerKind::power_braille);
  // Only the first half of a two-byte key arrives. The poll must return without a key, and the
  // complete pair sent next must still be read as ESC.
  EXPECT_EQ(t.key_after(bytes({0x10})), 0);
  EXPECT_EQ(t.key_after(bytes({0x10, 0x10})), 0x001B);
}

TEST(LinkInput, RingKeepsUnreadBytesWhenFull) {
  LinkRing ring;
  // The ring holds 255 bytes. Of 300 pushes the values 0 to 254 stay and the last 300 - 255 = 45
  // are counted as dropped, so a full ring refuses new bytes and never overwrites old ones.
  for (int i = 0; i < 300; ++i) ring.push(static_cast<uint8_t>(i));
  EXPECT_EQ(ring.count, 255);
  EXPECT_EQ(ring.dropped, 45u);
  uint8_t b = 0;
  ASSERT_TRUE(ring.pop(b));
  EXPECT_EQ(b, 0);
  ring.push(0xAA);  // room again: the new byte goes at the end
  // Takes the 254 bytes from 1 to 254, which leaves only the 0xAA pushed after the first pop.
  for (int i = 1; i < 255; ++i) ASSERT_TRUE(ring.pop(b));
  EXPECT_EQ(b, 254);
  ASSERT_TRUE(ring.pop(b));
  EXPECT_EQ(b, 0xAA);
  EXPECT_FALSE(ring.pop(b));
}

// The flow control of the 20A/40A: a device that sends XOFF holds the output until XON.
struct FlowDriver {
  FlowDriver() {
    settings.notetaker_kind = static_cast<int>(NotetakerKind::b40a);
    settings.notetaker_link = true;
    settings.serial_speed_code = 7;
    state.port = port;
  }
  SerialLink link() { return SerialLink{state, settings, &clock, hooks, 1}; }
  test::VirtualClock clock;
  Settings settings;
  LinkState state;
  LinkHooks hooks;
  std::shared_ptr<test::ScriptedPort> port = std::make_shared<test::ScriptedPort>();
};

TEST(LinkFlow, XoffHoldsOutputAndKeepsKeysSentMeanwhile) {
  FlowDriver d;
  // The clock starts away from zero because xoff_at uses 0 to mean that no XOFF has been sent yet.
  d.clock.set(1000);
  uint64_t xoff_at = 0;
  d.port->on_put = [&](uint8_t b) {
    if (b == 'A') {
      d.port->reply(bytes({0x13, 0x10}));  // XOFF, then a key while held
      xoff_at = d.clock.now_ms();
    }
  };
  size_t sent_at_xon = 0;
  d.port->on_rx = [&] {
    // XON follows once 50 ms have passed on the virtual clock. sent_at_xon doubles as the mark
    // that XON has gone out, so it is sent once; it records 1, since only the 'A' had left by
    // then.
    if (xoff_at != 0 && d.clock.now_ms() >= xoff_at + 50 && sent_at_xon == 0) {
      sent_at_xon = d.port->sent.size();
      d.port->reply("\x11");
    }
  };
  SerialLink link = d.link();
  ASSERT_EQ(link_send(link, "ABC"), 1);
  EXPECT_EQ(d.port->sent, "ABC");
  EXPECT_EQ(sent_at_xon, 1u) << "nothing went out between XOFF and XON";
  uint8_t key = 0;
  // The first byte in the ring is the key, although XOFF arrived before it: flow control bytes are
  // acted on and not stored as keys.
  ASSERT_TRUE(d.state.ring.pop(key));
  EXPECT_EQ(key, 0x10);
}

TEST(LinkFlow, StopKeyEndsTheWaitForXonWithTheLinkOnOrOff) {
  for (const bool link_on : {true, false}) {
    SCOPED_TRACE(link_on);
    FlowDriver d;
    d.settings.notetaker_link = link_on;
    // Each byte sent is answered with XOFF and no XON ever comes, so only the stop key can end the
    // wait.
    d.port->on_put = [&](uint8_t) { d.port->reply("\x13"); };
    int looks = 0;
    // The first 20 looks find no stop key, so the wait has to keep looking; the 21st finds it.
    d.hooks.stop_key = [&] { return ++looks > 20; };
    int asked = 0;
    // Answers yes each time and counts the questions. The user must be asked once, not again for
    // the bytes that are left.
    d.hooks.ask_stop = [&] { return ++asked > 0; };
    SerialLink link = d.link();
    EXPECT_EQ(link_send(link, "ABC"), 0);
    EXPECT_EQ(d.port->sent, "A");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(d.state.output_aborted);
  }
}

TEST(LinkFlow, NoToTheStopQuestionGoesOn) {
  FlowDriver d;
  d.settings.notetaker_link = false;
  int looks = 0;
  // The stop key is seen at the second look only. After the answer no, the remaining bytes must
  // still go out and the output must not be marked as aborted.
  d.hooks.stop_key = [&] { return ++looks == 2; };
  d.hooks.ask_stop = [] { return false; };
  SerialLink link = d.link();
  EXPECT_EQ(link_send(link, "ABC"), 1);
  EXPECT_EQ(d.port->sent, "ABC");
  EXPECT_FALSE(d.state.output_aborted);
}

TEST(LinkPort, PortGoneGivesTheErrorPromptAndEditingGoesOn) {
  LinkEditor t(NotetakerKind::b40a);
  test::MessageCapture capture(t.ed);
  t.port->gone = true;
  // Queued before the poll, because the error prompt appears inside it and needs a key to end.
  t.keyboard.console_text(" ");
  test::poll_link(t.ed);
  // Speed code 0 means that the port is not used. Together with the link switched off it makes the
  // later calls return without touching the port.
  EXPECT_EQ(t.ed.settings.serial_speed_code, 0);
  EXPECT_FALSE(t.ed.settings.notetaker_link);
  ASSERT_FALSE(capture.spoken.empty());
  EXPECT_NE(capture.spoken.back().find("RS232C"), std::string::npos);
  // From here on the link is quiet and nothing waits on it.
  test::poll_link(t.ed);
  test::send_link_message(t.ed, "ABC");
  EXPECT_EQ(test::read_link_key(t.ed), 0);
  EXPECT_EQ(t.port->sent, "");
}

TEST(LinkPort, SendErrorRetriesUntilTheUserGivesUp) {
  struct Case {
    const char* answers;
    int failures;
    bool port_kept;
  };
  // In the first case the byte fails twice, is tried again after each 'n' and goes out on the
  // third try. In the last case one more try would have succeeded, but RETURN gives the port up
  // before it is made.
  const Case cases[] = {
      {"nn", 2, true},   // any key but Y or RETURN tries the byte again
      {"nY", 5, false},  // Y gives the port up
      {"\r", 1, false},  // so does RETURN
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    LinkEditor t(NotetakerKind::b40a);
    test::MessageCapture capture(t.ed);
    t.port->fail_puts = c.failures;
    // The answers are queued in advance, one key for each error prompt that serial_put brings up.
    for (const char* a = c.answers; *a != '\0'; ++a)
      t.keyboard.console_text(std::string(1, *a), 10);
    SerialLink link = serial_link(t.ed);
    const int sent = serial_put(link, 'Q');
    // serial_put returns 0 when the byte went out. Giving up returns something else and sets the
    // speed code to 0.
    EXPECT_EQ(sent == 0, c.port_kept);
    EXPECT_EQ(t.ed.settings.serial_speed_code != 0, c.port_kept);
    EXPECT_EQ(t.port->sent, c.port_kept ? "Q" : "");
  }
}

}  // namespace
}  // namespace tevo
