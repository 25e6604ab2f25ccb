// A blind transcriber's session by ear: the real editor in a terminal whose screen the script
// never reads, its speech heard at a private speech-dispatcher. Everything asserted is what
// reached the speech server.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/editor_sandbox.h"
#include "support/private_speechd.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

TEST(BlindSession, FromNoBookToQuittingEverythingIsHeard) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  PrivateSpeechd server;
  ASSERT_EQ(server.error, "");
  EditorSandbox sandbox;
  if (!sandbox.ready()) GTEST_SKIP() << "the editor binary is missing";
  std::ofstream(sandbox.home() + "/TEVO.SPK")
      << "engine = speech-dispatcher\naddress = " << server.address() << "\n";
  TmuxSession s(sandbox.bare_command({"/V", "/I"}), sandbox.env());
  ASSERT_TRUE(s.started());
  // Each step waits for what is heard after the step before.
  size_t at = 0;
  auto hear = [&](const std::string& text) {
    const size_t found = server.wait_for(text, at, 8000);
    if (found != std::string::npos) at = found + 1;
    return found != std::string::npos;
  };
  ASSERT_TRUE(hear("DATA:|ﾍﾝｼｭｰﾌｧｲﾙ")) << "the file prompt\n" << server.log();
  s.send_keys({"newbook", "Enter"});
  ASSERT_TRUE(hear("NEWBOOK.TVO") && hear("ﾐﾂｶﾘﾏｾﾝ ｱﾀﾗｼｲ ﾌｧｲﾙ")) << "not found: a new book?\n"
                                                                 << server.log();
  s.send_keys({"y"});
  ASSERT_TRUE(hear("ｹﾀ")) << "the new book's cells and lines\n" << server.log();
  s.send_keys({"Enter"});
  ASSERT_TRUE(hear("ﾍﾝｼｭｰ")) << "editing\n" << server.log();
  s.send_keys({"f"});  // dot 1: the cell A, echoed as ｱ
  ASSERT_TRUE(hear("DATA:|ｱ")) << "the cell echoed\n" << server.log();
  s.send_keys({"Up"});  // a move says where the cursor went
  ASSERT_TRUE(hear("DATA:|1ﾉ 2")) << "the position: line 1, column 2\n" << server.log();
  s.send_keys({"F1"});
  ASSERT_TRUE(hear("NEWBOOK.TVO") && hear("ﾃﾞ ﾎｶﾝ ｼﾏｽｶ YN")) << "the save question\n"
                                                             << server.log();
  s.send_keys({"y"});
  ASSERT_TRUE(hear("ｶｷｺﾐ ｼｭｰﾘｮｰ")) << "the save's answer\n" << server.log();
  s.send_keys({"d"});  // another cell: a change after the save
  ASSERT_TRUE(hear("DATA:|ﾂ")) << "the cell echoed\n" << server.log();
  s.send_keys({"Escape"});
  ASSERT_TRUE(hear("ｴｽｹｰﾌﾟ")) << "the file menu\n" << server.log();
  s.send_keys({"q"});
  ASSERT_TRUE(hear("ｦ ﾎｶﾝ ｼﾏｽｶ YN")) << "the offer to save before quitting\n" << server.log();
}

}  // namespace
}  // namespace tevo::test
