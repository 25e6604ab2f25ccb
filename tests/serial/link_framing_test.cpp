// What goes down the wire for each model: the display lines, the marked cursor cell, the
// position text, the framed packets, the start-up and close-down sequences and detection.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scripted_port.h"
#include "serial/link_driver.h"
#include "serial/link_tables.h"
#include "shell/settings.h"
#include "support/virtual_clock.h"

namespace tevo {
namespace {

using test::bytes;

constexpr char E = 0x1B;

// Owns what a SerialLink works on. The link refers to this state and these settings, so a test may
// change them after making the link and can read back what a call left there; the Driver must
// outlive its links.
struct Driver {
  explicit Driver(NotetakerKind kind, bool link_on = true) {
    settings.notetaker_kind = static_cast<int>(kind);
    settings.notetaker_link = link_on;
    // Any test that expects output needs a code other than 0, since 0 means that the port is not
    // used.
    settings.serial_speed_code = 7;
    state.port = port;
  }
  // The cursor counts from 1: link(5) marks line[4].
  SerialLink link(int cursor = 1) { return SerialLink{state, settings, &clock, {}, cursor}; }

  test::VirtualClock clock;
  Settings settings;
  LinkState state;
  // Built before the constructor body runs, so state.port shares this object and the tests see in
  // it what the driver sent.
  std::shared_ptr<test::ScriptedPort> port = std::make_shared<test::ScriptedPort>();
};

std::string esc(char letter) {
  return std::string{E, E, letter};
}

// A 40-cell line of letters A..Z then digits, so that every cell is distinct.
std::string forty_cells() {
  std::string s;
  // Index 25 gives 'Z', 26 gives '0' and 39 gives '3' (13 % 10).
  for (int i = 0; i < 40; ++i)
    s.push_back(static_cast<char>(i < 26 ? 'A' + i : '0' + (i - 26) % 10));
  return s;
}

// The cursor cell is replaced by seven bytes: ESC ESC, a letter, the code, then ESC ESC 'A'. An
// ordinary cell takes 'd' and its own code with 0x11 set; the other five take 'e' or 'u' and a
// fixed code.
TEST(LinkFraming, FortyCellLineMarksTheCursorCell) {
  struct Case {
    const char* name;
    char cursor_cell;
    std::string marked;
  };
  const Case cases[] = {
      {"letter", 'E', std::string{E, E, 'd', static_cast<char>(b46c_code('E') | 0x11), E, E, 'A'}},
      {"blank", ' ', std::string{E, E, 'e', static_cast<char>(0x80), E, E, 'A'}},
      {"comma", ',', std::string{E, E, 'e', static_cast<char>(0x8C), E, E, 'A'}},
      {"period", '.', std::string{E, E, 'e', static_cast<char>(0x8E), E, E, 'A'}},
      {"equals", '=', std::string{E, E, 'e', static_cast<char>(0x9D), E, E, 'A'}},
      {"caret", '^', std::string{E, E, 'u', static_cast<char>(0xFD), E, E, 'A'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d(NotetakerKind::b40a);
    std::string line = forty_cells();
    line[4] = c.cursor_cell;
    SerialLink link = d.link(5);
    const uint64_t start = d.clock.now_ms();
    ASSERT_EQ(send_display_line(link, line), 1);
    const std::string expected = esc('@') + line.substr(0, 4) + c.marked + line.substr(5) + "\n";
    EXPECT_EQ(d.port->sent, expected);
    // 20 ms before the line, 10 after ESC ESC '@', 3 after each byte of the link.
    EXPECT_GE(d.clock.now_ms() - start, 20u + 10 + 3 * 40);
  }
}

TEST(LinkFraming, MarkedCodesAvoidFlowControlBytes) {
  // The five cells with codes of their own are the ones whose ordinary code would be XON,
  // XOFF, ESC or FFh (or would clash with '^').
  EXPECT_EQ(b46c_code(' ') | 0x11, 0x11);
  // 0x13 is XOFF: with software flow control it would be taken as a signal to stop sending, not as
  // a cell.
  EXPECT_EQ(b46c_code(',') | 0x11, 0x13);
  EXPECT_EQ(b46c_code('.') | 0x11, 0x1B);
  EXPECT_EQ(b46c_code('=') | 0x11, 0xFF);
  EXPECT_EQ(b46c_code('^') | 0x11, 0x1D);
  // All 64 codes from blank to '_' are tried, so a change to the code table that brings back one
  // of these bytes shows here.
  for (int c = 0x20; c <= 0x5F; ++c) {
    const MarkedCell m = marked_cell(static_cast<uint8_t>(c));
    EXPECT_NE(m.code, 0x11) << c;
    EXPECT_NE(m.code, 0x13) << c;
    EXPECT_NE(m.code, 0x1B) << c;
  }
}

// The line feed and back space stand in place of ESC ESC '@', and neither blanks nor a line feed
// follow the text.
TEST(LinkFraming, UpperCaseOptionStartsLinesWithLineFeedBackSpace) {
  Driver d(NotetakerKind::b40a);
  d.settings.notetaker_upper = true;
  d.state.mark_cursor_cell = false;
  SerialLink link = d.link(1);
  send_display_line(link, "AB");
  EXPECT_EQ(d.port->sent, "\n\bAB");
}

TEST(LinkFraming, MarkedCursorBeyondTheTextIsPadded) {
  Driver d(NotetakerKind::b40a);
  SerialLink link = d.link(4);
  send_display_line(link, "AB");
  const std::string blank_marked{E, E, 'e', static_cast<char>(0x80), E, E, 'A'};
  // Two letters, one blank up to the cursor, the marked blank in cell 4 and 36 more blanks make 40
  // cells.
  EXPECT_EQ(d.port->sent, esc('@') + "AB " + blank_marked + std::string(36, ' ') + "\n");
}

TEST(LinkFraming, TwentyCellHalves) {
  Driver d(NotetakerKind::b20a);
  d.state.mark_cursor_cell = false;
  const std::string line = forty_cells();
  // Cell 25 lies in the second half, so cells 21 to 40 are shown.
  SerialLink link = d.link(25);
  send_display_line(link, line);
  EXPECT_EQ(d.port->sent, esc('@') + line.substr(20, 20) + "\n");

  d.port->sent.clear();
  d.state.half_selector = 29;  // scroll back: the first half of the same line
  // With a half selected, the text comes from the line kept at the last send and the argument is
  // not used. The selector works once and goes back to 0.
  send_display_line(link, "ignored");
  EXPECT_EQ(d.port->sent, esc('@') + line.substr(0, 20) + "\n");
  EXPECT_EQ(d.state.half_selector, 0);

  // Forward on a short line whose cursor was in the first half: nothing to show.
  d.port->sent.clear();
  link.cursor_column = 3;
  send_display_line(link, "SHORT");
  // Drops the output of the normal send, so that the check below sees only what the forward step
  // sends.
  d.port->sent.clear();
  d.state.half_selector = 28;
  send_display_line(link, "");
  EXPECT_EQ(d.port->sent, "");
}

TEST(LinkFraming, PositionTextAfterTheLine) {
  struct Case {
    const char* name;
    NotetakerKind kind;
    int mode;
    // On the 46C, 28 puts the text after the line and 29 before it, which moves the line to cell
    // index 6.
    int side;
    LinePosition at;
    size_t text_at;
    std::string text;
    size_t line_at;
  };
  const Case cases[] = {
      {"line and column", NotetakerKind::b40a, 1, 28, {3, 7, 1}, 33, "#C-G", 0},
      {"column 10", NotetakerKind::b40a, 1, 28, {12, 10, 1}, 33, "#AB-AJ", 0},
      {"page", NotetakerKind::b40a, 2, 28, {1, 1, 105}, 33, "#AJE,P", 0},
      {"46C right", NotetakerKind::b46c, 1, 28, {3, 7, 1}, 34, "#C-G", 0},
      {"46C left", NotetakerKind::b46c, 1, 29, {3, 7, 1}, 0, "#C-G", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d(c.kind);
    d.settings.cells_per_line = 32;
    d.state.display_position_mode = c.mode;
    d.state.status_cells_side = c.side;
    const std::string line(32, 'X');
    const std::string cells = display_cells(d.link(), line, c.at);
    EXPECT_EQ(cells.size(), c.kind == NotetakerKind::b46c ? 46u : 40u);
    EXPECT_EQ(cells.substr(c.text_at, c.text.size()), c.text);
    EXPECT_EQ(cells.substr(c.line_at, 32), line);
  }
  // Lines longer than 32 cells leave no room: the line alone.
  Driver d(NotetakerKind::b40a);
  // A 40-cell line fills the display, so the position is left out although its mode is on.
  d.settings.cells_per_line = 40;
  d.state.display_position_mode = 1;
  EXPECT_EQ(display_cells(d.link(), forty_cells(), {3, 7, 1}), forty_cells());
}

TEST(LinkFraming, PowerBraillePacket) {
  Driver d(NotetakerKind::power_braille);
  SerialLink link = d.link(3);
  ASSERT_EQ(send_display_line(link, "A="), 1);
  std::string expected = bytes({0xFF, 0xFF, 0x02, 0x01, 0x02, 0x01, 0x01, 0x3F});
  // The packet has 86 bytes however short the line is; the cells after 'A' (0x01) and '=' (0x3F,
  // all six dots) stay zero.
  expected.resize(86, '\0');
  EXPECT_EQ(d.port->sent, expected);
  // Control strings are not for the display.
  d.port->sent.clear();
  // The call reports success although nothing is sent, so the result does not tell whether bytes
  // went out.
  EXPECT_EQ(link_send(link, "\x1b\x1b@"), 1);
  EXPECT_EQ(d.port->sent, "");
}

TEST(LinkFraming, FortySixCellPacket) {
  Driver d(NotetakerKind::b46c);
  d.state.mark_cursor_cell = false;
  SerialLink link = d.link(50);
  // Side 29 without a position mode does not move the line: 'A' is still the first cell.
  d.state.status_cells_side = 29;
  ASSERT_EQ(send_display_line(link, "A="), 1);
  std::string expected = bytes({0xFF, 0xFF, 0x00, 46 + 6, 0x01, 0x80, 0xEE});
  // Five bytes come before the 46 cells, which makes 51; 0x80 and 0xEE are the codes of 'A' and
  // '='.
  expected.resize(51, '\0');
  EXPECT_EQ(d.port->sent, expected);
  // An escape sequence goes out as it is.
  d.port->sent.clear();
  link_send(link, esc('B'));
  EXPECT_EQ(d.port->sent, esc('B'));
}

TEST(LinkFraming, PacketsOnlyWhileTheDisplayIsOn) {
  // A page transfer (link off) to a 46C or a Power Braille goes out as plain bytes.
  for (const NotetakerKind kind : {NotetakerKind::b46c, NotetakerKind::power_braille}) {
    Driver d(kind, false);
    SerialLink link = d.link(1);
    ASSERT_EQ(link_send(link, "ABC\r\n"), 1);
    EXPECT_EQ(d.port->sent, "ABC\r\n");
  }
  // The pin display keeps its packets.
  Driver d(NotetakerKind::power_braille, false);
  // This setting alone is enough for packets: the link is off here, yet one letter goes out as 86
  // bytes.
  d.settings.pin_display_link = true;
  SerialLink link = d.link(1);
  link_send(link, "A");
  EXPECT_EQ(d.port->sent.size(), 86u);
}

TEST(LinkFraming, ByteCountRestartsTheDeviceEvery8192Bytes) {
  Driver d(NotetakerKind::b40a);
  // The count is looked at when a send begins. 8191 is still below the limit, so "AB" goes out
  // whole and takes it to 8193; the restart comes before the next send, never between these two
  // bytes.
  d.state.byte_count = 8191;
  SerialLink link = d.link(1);
  link_send(link, "AB");
  EXPECT_EQ(d.port->sent, "AB");
  EXPECT_EQ(d.state.byte_count, 8193);
  d.port->sent.clear();
  link_send(link, "C");
  EXPECT_EQ(d.port->sent, esc('@') + "C");
}

// Callers need not ask whether a port is in use: sending reports success and polling finds no key.
TEST(LinkFraming, PortNotUsedSendsNothingAndSucceeds) {
  Driver d(NotetakerKind::b40a);
  d.settings.serial_speed_code = 0;
  SerialLink link = d.link(1);
  EXPECT_EQ(link_send(link, "ABC"), 1);
  EXPECT_EQ(send_display_line(link, "ABC"), 1);
  EXPECT_EQ(show_line(link, "ABC", {}), 1);
  EXPECT_EQ(link_poll(link), 0);
  EXPECT_EQ(d.port->sent, "");
}

TEST(LinkFraming, StartAndStopSequences) {
  struct Case {
    const char* name;
    NotetakerKind kind;
    bool upper;
    std::string start;
    std::string stop;
  };
  std::string ten_h, ten_g;
  // The comma makes both appends part of the loop, so each string gets ten sequences.
  for (int i = 0; i < 10; ++i) ten_h += esc('H'), ten_g += esc('G');
  const Case cases[] = {
      {"40A", NotetakerKind::b40a, false, esc('@') + esc('F') + esc('A') + esc('M') + ten_h,
       esc('N') + esc('H') + esc('@')},
      {"20A upper", NotetakerKind::b20a, true, esc('@') + esc('F') + esc('A') + esc('M') + ten_g,
       esc('N') + esc('H') + esc('@')},
      {"46C", NotetakerKind::b46c, false, esc('d') + esc('B') + esc('E'), ""},
      {"Power Braille", NotetakerKind::power_braille, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d(c.kind);
    d.settings.notetaker_upper = c.upper;
    SerialLink link = d.link(1);
    link_start(link);
    EXPECT_EQ(d.port->sent, c.start);
    // Cleared so that the stop sequence is compared alone.
    d.port->sent.clear();
    link_stop(link);
    EXPECT_EQ(d.port->sent, c.stop);
    EXPECT_EQ(d.state.byte_count, 0);
  }
}

TEST(LinkFraming, DetectionAnswers) {
  struct Case {
    std::string answer;
    NotetakerKind found;
  };
  const Case cases[] = {
      {"2", NotetakerKind::b20a},  {"4", NotetakerKind::b40a},
      {"x6", NotetakerKind::b46c},  // other bytes are passed over
      {"", NotetakerKind::none},   {"9", NotetakerKind::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Driver d(NotetakerKind::detect);
    // The answer is queued only when the '?' goes out, as a device would reply. An empty answer
    // must also bring detection to an end, with none as the result.
    d.port->on_put = [&](uint8_t b) {
      if (b == '?') d.port->reply(c.answer);
    };
    SerialLink link = d.link(1);
    link_detect(link);
    EXPECT_EQ(link_kind(d.settings), c.found);
    EXPECT_EQ(d.port->sent.substr(0, 3), esc('?'));
  }
  Driver pin(NotetakerKind::detect);
  // With the pin display on, the model is set without asking the port.
  pin.settings.pin_display_link = true;
  SerialLink link = pin.link(1);
  link_detect(link);
  EXPECT_EQ(pin.settings.notetaker_kind, static_cast<int>(NotetakerKind::power_braille));
  EXPECT_EQ(pin.port->sent, "");
}

}  // namespace
}  // namespace tevo
