// Sending pages over the port: to the notetaker in blocks the user reads one by one, or
// straight through to a braille printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "pty_notetaker.h"
#include "scripted_port.h"
#include "serial/link_state.h"
#include "serial/page_transfer.h"
#include "serial/termios_port.h"
#include "support/document_builder.h"

namespace tevo {
namespace {

size_t count_lines(const std::string& sent) {
  size_t n = 0;
  // The search goes on two bytes further, past the pair just found, so each CR LF is counted once.
  for (size_t at = sent.find("\r\n"); at != std::string::npos; at = sent.find("\r\n", at + 2)) ++n;
  return n;
}

// 300 lines of 30 cells (32 bytes each with CR LF) on pages of 22 lines.
struct TransferEditor : test::DocumentEditor {
  explicit TransferEditor(bool link_on, std::shared_ptr<SerialPort> serial_port) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back(std::string(30, static_cast<char>('A' + i % 26)));
    test::build_document(ed, lines);
    ed.settings.notetaker_kind = static_cast<int>(NotetakerKind::b40a);
    ed.settings.notetaker_link = link_on;
    ed.settings.serial_speed_code = 7;
    ed.link.port = std::move(serial_port);
    // The hook runs while the prompt is being spoken, before its key is read, so a test sees the
    // port exactly as it stands at the pause.
    ed.prompt.sinks.speech = [this](std::string_view s) {
      spoken.emplace_back(s);
      if (s == sj("ｿｰｼﾝﾏﾁ ﾖ'ﾐ ｵﾜ'ﾚﾊﾞ ﾘﾀｰﾝｷｰｦ ｵｼﾃｸﾀﾞ'ｻｲ") && at_pause) at_pause();
    };
    // Prompts shown to the link are swallowed, so they add no bytes to the pages that the tests
    // count.
    ed.prompt.sinks.link = [](std::string_view) {};
  }
  void type(std::string_view keys) {
    for (const char k : keys) keyboard.console_text(std::string(1, k), 5);
  }
  std::vector<std::string> spoken;
  std::function<void()> at_pause;
};

TEST(PageTransfer, NotetakerBlocksPauseWhereTheByteCountPasses6000) {
  struct Case {
    const char* name;
    std::string keys;  // the range, the answer at the pause, the key after the end
    size_t lines_sent;
    const char* last_word;
  };
  // A complete output has 301 lines: the document's 300 and a closing one that holds a single
  // space. ESC at the pause ends it with the 188 lines already sent.
  const Case cases[] = {
      {"RETURN goes on", "\r\ry\r ", 301, "ｼｭﾂﾘｮｸｼｭｰﾘｮｰ"},
      {"ESC stops", "\r\ry\x1b ", 188, "ｼｭﾂﾘｮｸﾁｭｰｼ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto port = std::make_shared<test::ScriptedPort>();
    TransferEditor t(true, port);
    std::vector<size_t> pauses;
    t.at_pause = [&] { pauses.push_back(count_lines(port->sent)); };
    t.type(c.keys);
    EXPECT_EQ(link_output(t.ed), c.lines_sent == 301);
    // 187 lines are 5984 bytes; the 188th passes 6000.
    EXPECT_EQ(pauses, std::vector<size_t>{188});
    EXPECT_EQ(count_lines(port->sent), c.lines_sent);
    ASSERT_FALSE(t.spoken.empty());
    EXPECT_EQ(t.spoken.back(), sj(c.last_word));
    EXPECT_TRUE(t.ed.settings.notetaker_link) << "the link is back on";
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(PageTransfer, PrinterOnThePortGetsEverythingWithoutPause) {
  auto port = std::make_shared<test::ScriptedPort>();
  TransferEditor t(false, port);
  bool paused = false;
  t.at_pause = [&] { paused = true; };
  // No key is queued for a pause or for the end, since a printer gets the pages straight through.
  t.type("\r\ry");
  EXPECT_TRUE(link_output(t.ed));
  EXPECT_FALSE(paused);
  std::string expected;
  for (int i = 0; i < 300; ++i)
    expected += std::string(30, static_cast<char>('A' + i % 26)) + "\r\n";
  expected += " \r\n";
  EXPECT_EQ(port->sent, expected);
  EXPECT_NE(std::find(t.spoken.begin(), t.spoken.end(), sj("ﾃﾝｼﾞｲﾝｻﾂ ｼｭﾂﾘｮｸ ｶｲｼ")), t.spoken.end());
}

TEST(PageTransfer, PortNotUsedIsRefused) {
  auto port = std::make_shared<test::ScriptedPort>();
  TransferEditor t(true, port);
  // The link is on but the port is not used. Output must be refused before any byte is sent, and
  // the reason spoken.
  t.ed.settings.serial_speed_code = 0;
  EXPECT_FALSE(link_output(t.ed));
  EXPECT_EQ(port->sent, "");
  ASSERT_FALSE(t.spoken.empty());
  EXPECT_EQ(t.spoken.back(), sj("RSﾆｰｻ'ﾝﾆｰC ﾉ ｾｯﾃｰｶﾞ ﾐ'ｼﾖｳﾆ ﾅｯﾃｲﾏｽ ｼｭ'ﾂﾘｮｸ ﾃﾞ'ｷﾏｾﾝ"));
}

TEST(PageTransfer, ToANotetakerOnAPseudoTerminal) {
  test::PtyNotetaker peer;
  ASSERT_TRUE(peer.ok()) << "no pseudo-terminal";
  auto port = std::make_shared<TermiosPort>(peer.device());
  ASSERT_EQ(port->open(9600, 600), 0);
  TransferEditor t(true, port);
  size_t at_pause = 0;
  // Counted at the device's end, after the bytes under way have arrived, so the 188 lines are
  // known to have left the port before the user is asked.
  t.at_pause = [&] { at_pause = count_lines(peer.settle(30)); };
  t.type("\r\ry\r ");
  EXPECT_TRUE(link_output(t.ed));
  EXPECT_EQ(at_pause, 188u);
  const std::string received = peer.settle(50);
  EXPECT_EQ(count_lines(received), 301u);
  // The lines themselves arrive as they are, between the close-down and the new start.
  const std::string first_line = std::string(30, 'A') + "\r\n" + std::string(30, 'B') + "\r\n";
  // The first document line must follow straight after the '@' command that ends the close-down,
  // with no display output between them.
  EXPECT_NE(received.find(std::string{0x1B, 0x1B, '@'} + first_line), std::string::npos);
}

}  // namespace
}  // namespace tevo
