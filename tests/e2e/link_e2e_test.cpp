// The editor with a notetaker on its serial port (a pseudo-terminal playing a 40A): the line at
// the cursor follows a move on the display, and the save question appears there in braille.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/cp932.h"
#include "serial/link_tables.h"
#include "serial/pty_notetaker.h"
#include "support/editor_sandbox.h"
#include "support/file_test_support.h"
#include "support/tmux_session.h"
#include "translate/kana_to_braille.h"

namespace tevo::test {
namespace {

constexpr char E = 0x1B;
std::string esc(char letter) {
  return std::string{E, E, letter};
}

// Waits until the notetaker has received `what`.
bool received(PtyNotetaker& peer, const std::string& what, int timeout_ms = 5000) {
  for (int waited = 0; waited < timeout_ms; waited += 20) {
    if (peer.received().find(what) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(LinkEndToEnd, TheDisplayFollowsTheCursorAndShowsTheSaveQuestion) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  PtyNotetaker peer;
  ASSERT_TRUE(peer.ok()) << "no pseudo-terminal for the notetaker";
  peer.set_responder([](const std::string& all) {
    return all.size() >= 3 && all.compare(all.size() - 3, 3, esc('?')) == 0 ? std::string("4")
                                                                            : std::string();
  });
  sandbox.write_file("book.tvo", data_file(1, {"#A", "BOOK", "CAT"}));
  {
    std::ofstream lnk(sandbox.home() + "/TEVO.LNK");
    lnk << "port = " << peer.device() << "\ndisplay = notetaker\n";
  }
  TmuxSession s(sandbox.command({"-j", "book.tvo"}), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  // Detected as a 40A and started.
  ASSERT_TRUE(received(peer, esc('?') + esc('@') + esc('F') + esc('A') + esc('M'))) << s.capture();

  s.send_keys({"Down"});
  // The new line, its first cell marked as the cursor, blanks to the 40 cells, LF.
  const std::string marked_c{E, E, 'd', static_cast<char>(b46c_code('C') | 0x11), E, E, 'A'};
  EXPECT_TRUE(received(peer, esc('@') + marked_c + "AT" + std::string(37, ' ') + "\n"))
      << s.capture();

  // A cell typed, then the way out: the save question in its plain kana, as braille.
  s.send_keys({"f"});
  s.send_keys({"Escape"});
  ASSERT_TRUE(s.wait_for_text("Q)終了")) << s.capture();
  s.send_keys({"q"});
  ASSERT_TRUE(s.wait_for_text("編集テキストを保管しますか")) << s.capture();
  EXPECT_TRUE(received(peer, esc('@') + kana_to_braille(sj("ﾎｶﾝｼﾏｽｶ? YN")) + "\n")) << s.capture();
  s.send_keys({"n"});
  ASSERT_TRUE(s.wait_for_text("終了しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_ended()) << s.capture();
  EXPECT_EQ(s.exit_status(), 0);
}

}  // namespace
}  // namespace tevo::test
