#include "platform/terminal_keyboard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/break_flag.h"
#include "support/virtual_clock.h"

namespace tevo::platform {
namespace {

// The terminal keyboard over a pipe standing in for the terminal, on a virtual clock.
struct Terminal {
  explicit Terminal(std::string replies, TerminalKeyboardOptions options = {}) {
    EXPECT_EQ(::pipe(fds), 0);
    options.detect_timeout_ms = 0;  // the replies are in the pipe before the query is made
    // The callback keeps this to append to written, so a Terminal must stay at one address while
    // its keyboard lives.
    keyboard = std::make_unique<TerminalKeyboard>(
        fds[0], [this](std::string_view s) { written += s; }, clock, std::move(options));
    send(replies);
    keyboard->start();
  }
  ~Terminal() {
    // The keyboard goes first: its destructor still writes the sequence that pops the flags, and
    // it must not outlive the pipe it reads.
    keyboard.reset();
    ::close(fds[0]);
    ::close(fds[1]);
    break_flag = false;
  }
  void send(const std::string& bytes) {
    if (!bytes.empty()) {
      EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
  }
  int fds[2];
  test::VirtualClock clock;
  std::string written;
  std::unique_ptr<TerminalKeyboard> keyboard;
};

// The first reply answers the kitty query with no flags set; the second answers the device
// attributes query, as a terminal without the protocol does too.
const std::string kitty_replies = "\x1b[?0u\x1b[?62;22c";
constexpr uint8_t F = 0x20, D = 0x1F;

TEST(TerminalKeyboard, DetectsTheKittyProtocolAndPushesAndPopsItsFlags) {
  {
    Terminal t(kitty_replies);
    EXPECT_TRUE(t.keyboard->kitty_detected());
    EXPECT_EQ(t.keyboard->matrix_source(), MatrixSource::kitty);
    EXPECT_EQ(t.keyboard->hold_time_ms(), 0);
    EXPECT_EQ(t.written, "\x1b[?u\x1b[c\x1b[>15u");
    t.keyboard->set_text_input(true);
    t.keyboard->set_text_input(false);
    // Text input on pops the flags and text input off pushes them again, so pushes do not pile up.
    EXPECT_EQ(t.written, "\x1b[?u\x1b[c\x1b[>15u\x1b[<u\x1b[>15u");
    t.keyboard.reset();
    EXPECT_EQ(t.written.substr(t.written.size() - 4), "\x1b[<u");
  }
  Terminal plain("\x1b[?62;22c");
  EXPECT_FALSE(plain.keyboard->kitty_detected());
  EXPECT_EQ(plain.keyboard->matrix_source(), MatrixSource::hold_time);
  EXPECT_EQ(plain.keyboard->hold_time_ms(), 60);
  EXPECT_EQ(plain.written, "\x1b[?u\x1b[c");
}

TEST(TerminalKeyboard, AsksOnceHowWideABrailleCharacterIsDrawn) {
  const std::string probe = "\x1b[2;1H\u28FF\x1b[6n\u25C7\x1b[6n\x1b[2K";
  struct Case {
    const char* replies;
    int columns, ambiguous;
    bool kitty;
  } cases[] = {
      {"\x1b[2;2R\x1b[2;3R\x1b[?62;22c", 1, 1, false},
      {"\x1b[?0u\x1b[2;3R\x1b[2;5R\x1b[?62;22c", 2, 2, true},
      {"\x1b[2;2R\x1b[2;4R\x1b[?62;22c", 1, 2, false},
      {"\x1b[2;2R\x1b[?62;22c", 1, 0, false},            // one report only
      {"\x1b[?62;22c", 0, 0, false},                     // no position report: not known
      {"\x1b[2;9R\x1b[2;10R\x1b[?62;22c", 0, 0, false},  // no terminal answers so
      {"\x1b[1;2R\x1b[?62;22c", 0, 0, false},            // SHIFT+F3, not the answer
      {"\x1b[?62;22c\x1b[2;2R", 0, 0, false},            // a report after the attributes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replies);
    TerminalKeyboardOptions options;
    options.probe_braille_width = true;
    Terminal t(c.replies, options);
    EXPECT_EQ(t.keyboard->braille_columns(), c.columns);
    EXPECT_EQ(t.keyboard->ambiguous_columns(), c.ambiguous);
    EXPECT_EQ(t.keyboard->kitty_detected(), c.kitty);
    EXPECT_EQ(t.written.substr(0, 4 + probe.size() + 3), "\x1b[?u" + probe + "\x1b[c");
    t.keyboard->stop();
    t.written.clear();
    t.keyboard->start();  // again after a shell: no second probe
    EXPECT_EQ(t.written.find("\x1b[6n"), std::string::npos);
    EXPECT_EQ(t.keyboard->braille_columns(), c.columns);
  }
}

TEST(TerminalKeyboard, KittyPressAndReleaseMakeOneChord) {
  Terminal t(kitty_replies);
  auto& kb = *t.keyboard;
  // The fields are the key code, the modifiers plus one and the event, 1 for a press and 3 for a
  // release.
  t.send("\x1b[100;1:1u");  // D down
  EXPECT_EQ(kb.read(), (BiosKey{D, 'd'}));
  kb.matrix_group(0);
  // A scan code is group times 8 plus bit: D, 0x1F, is group 3 bit 7, and F, 0x20, is group 4 bit
  // 0.
  EXPECT_EQ(kb.matrix_group(3), 0x80);
  t.send("\x1b[102;1:1u");  // F while D is held
  kb.matrix_group(0);
  EXPECT_EQ(kb.matrix_group(3), 0x80);
  EXPECT_EQ(kb.matrix_group(4), 0x01);
  t.send("\x1b[115;1:1u\x1b[115;1:3u\x1b[100;1:3u");  // S tapped, D let go, between looks
  t.clock.advance(1000);                              // however late the look comes
  kb.matrix_group(0);
  EXPECT_EQ(kb.matrix_group(3), 0x40);  // S: seen for this one look
  EXPECT_EQ(kb.matrix_group(4), 0x01);  // F still down
  t.send("\x1b[102;1:3u");
  EXPECT_EQ(kb.matrix_group(0), 0);
  EXPECT_EQ(kb.matrix_group(3) | kb.matrix_group(4), 0);
  // Looks at the matrix take nothing from the queue; D was read above, so F is next, ahead of S.
  EXPECT_EQ(kb.read(), (BiosKey{F, 'f'}));
}

TEST(TerminalKeyboard, ReleasesWithoutTheirPressesKeepNoKeyWaiting) {
  Terminal t(kitty_replies);
  auto& kb = *t.keyboard;
  // The releases of keys that were down before the flags were pushed, then J tapped.
  t.send("\x1b[102;1:3u\x1b[100;1:3u\x1b[115;1:3u\x1b[57441;1:3u\x1b[106;1:1u\x1b[106;1:3u");
  kb.wait_for_input(0);
  EXPECT_EQ(kb.read_if_waiting(), (BiosKey{0x23, 'j'}));
}

TEST(TerminalKeyboard, HeldTimeKeysLastTheHoldTime) {
  Terminal t("\x1b[?62c");
  auto& kb = *t.keyboard;
  t.send("fds");
  EXPECT_EQ(kb.matrix_group(0), 0);
  EXPECT_EQ(kb.matrix_group(3), 0xC0);
  EXPECT_EQ(kb.matrix_group(4), 0x01);
  t.clock.set(59);
  kb.matrix_group(0);
  EXPECT_EQ(kb.matrix_group(3), 0xC0);
  t.clock.set(60);
  kb.matrix_group(0);
  EXPECT_EQ(kb.matrix_group(3) | kb.matrix_group(4), 0);
  EXPECT_EQ(kb.read(), (BiosKey{F, 'f'}));
  EXPECT_EQ(kb.read(), (BiosKey{D, 'd'}));
  EXPECT_EQ(kb.read(), (BiosKey{0x1E, 's'}));
}

TEST(TerminalKeyboard, AKeyComingDuringAPollIsHandedOutWithItsShiftKeysInPlace) {
  Terminal t("\x1b[?62c");
  auto& kb = *t.keyboard;
  t.send("\x1b[1;2P");  // SHIFT+F1
  // This call takes the sequence in but returns no key, so the caller can see SHIFT in the matrix
  // and the status before a later call hands the key out.
  EXPECT_EQ(kb.read_if_waiting(), std::nullopt);
  EXPECT_EQ(kb.matrix_group(0x0E) & 0x01, 0x01);
  EXPECT_EQ(kb.shift_status() & shift_bit::shift, shift_bit::shift);
  EXPECT_EQ(kb.read_if_waiting(), (BiosKey{0x82, 0}));
  EXPECT_EQ(kb.read_if_waiting(), std::nullopt);
}

TEST(TerminalKeyboard, AKeyReadLateKeepsTheShiftKeysItCameWith) {
  Terminal t("\x1b[?62c");
  auto& kb = *t.keyboard;
  t.send("\x1b[1;5B");                            // CTRL+Down
  EXPECT_EQ(kb.read_if_waiting(), std::nullopt);  // the key comes in during this poll
  t.clock.set(500);                               // read long after its hold time
  kb.matrix_group(0);                             // and after a look at the matrix
  EXPECT_EQ(kb.shift_status() & shift_bit::ctrl, shift_bit::ctrl);
  EXPECT_EQ(kb.matrix_group(0x0E) & shift_bit::ctrl, shift_bit::ctrl);  // the reader's look
  ASSERT_TRUE(kb.read_if_waiting().has_value());
  EXPECT_EQ(kb.shift_status() & shift_bit::ctrl, 0);
  EXPECT_EQ(kb.matrix_group(0x0E) & shift_bit::ctrl, 0);
}

TEST(TerminalKeyboard, InputMethodTextReachesTheConsoleAsCp932) {
  Terminal t(kitty_replies);
  auto& kb = *t.keyboard;
  KeyDefinitions d{};
  d[320] = 0xEA;  // ROLL UP
  kb.set_key_definitions(d);
  t.send("\xe6\x97\xa5\x1b[6~a");  // 日, Page Down (ROLL UP), a
  EXPECT_TRUE(kb.console_input_waiting());
  EXPECT_EQ(kb.console_read(), 0x93);
  EXPECT_EQ(kb.console_read(), 0xFA);
  EXPECT_EQ(kb.console_read(), 0xEA);
  EXPECT_EQ(kb.console_read(), 'a');
  EXPECT_FALSE(kb.console_input_waiting());
}

TEST(TerminalKeyboard, PauseSetsTheBreakFlag) {
  Terminal t(kitty_replies);
  t.send("\x1b[57362u\x1b[57362;1:3u");
  t.keyboard->wait_for_input(0);
  EXPECT_TRUE(break_flag);
  EXPECT_EQ(t.keyboard->read(), (BiosKey{scan::stop, 0}));
}

TEST(TerminalKeyboard, ACapitalReadAsConsoleInputLeavesNoShiftForTheNextKey) {
  // A file name typed at a prompt, then a dot key long after: the key comes without SHIFT.
  struct Case {
    const char* name;
    std::string replies, typed, dot_key;
  } cases[] = {
      {"held time", "\x1b[?62c", "B\r", "f"},
      {"kitty", kitty_replies,
       "\x1b[57441;2u\x1b[98:66;2u\x1b[98:66;2:3u\x1b[57441;2:3u\x1b[13u\x1b[13;1:3u",
       "\x1b[102u\x1b[102;1:3u"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Terminal t(c.replies);
    auto& kb = *t.keyboard;
    t.send(c.typed);
    EXPECT_EQ(kb.console_read(), 'B');
    EXPECT_EQ(kb.console_read(), '\r');
    t.clock.advance(1000);
    EXPECT_EQ(kb.matrix_group(0x0E) & shift_bit::shift, 0);  // the reader's modifier
    t.send(c.dot_key);
    std::optional<BiosKey> key;
    for (int poll = 0; poll < 3 && !key; ++poll) {
      EXPECT_EQ(kb.matrix_group(0x0E) & shift_bit::shift, 0);
      key = kb.read_if_waiting();
    }
    EXPECT_EQ(key, (BiosKey{F, 'f'}));
  }
}

TEST(TerminalKeyboard, TextInputLetsGoOfExactKeys) {
  Terminal t(kitty_replies);
  auto& kb = *t.keyboard;
  t.send("\x1b[57441;2u");  // SHIFT down, its release will be sent in the plain encoding
  kb.wait_for_input(0);
  EXPECT_EQ(kb.shift_status() & shift_bit::shift, shift_bit::shift);
  // No release is sent here, so the switch itself has to let SHIFT go, or it would stay down.
  kb.set_text_input(true);
  EXPECT_EQ(kb.shift_status() & shift_bit::shift, 0);
}

TEST(TerminalKeyboard, RightAltIsNferAndLeavesTheDotKeysTheirCharacters) {
  Terminal t(kitty_replies);
  auto& kb = *t.keyboard;
  t.send("\x1b[57449;3u\x1b[102;3u");  // Right Alt, then F with the alt bit
  EXPECT_EQ(kb.read(), (BiosKey{scan::nfer, 0}));
  EXPECT_EQ(kb.read(), (BiosKey{F, 'f'}));
  kb.matrix_group(0);
  // The alt bit in F's modifiers comes from Right Alt, so it must neither change the character nor
  // show as GRPH.
  EXPECT_EQ(kb.matrix_group(10), 0x02);    // NFER
  EXPECT_EQ(kb.matrix_group(4), 0x01);     // F
  EXPECT_EQ(kb.matrix_group(0x0E), 0x00);  // no GRPH
}

}  // namespace
}  // namespace tevo::platform
