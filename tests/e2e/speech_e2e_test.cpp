// Speech end to end: the real editor in tmux with a speech device chosen (option V) and the
// position and echo on (option I), its speech captured where the engine receives it (the
// transcript engine of TEVO.SPK).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/editor_sandbox.h"
#include "support/private_speechd.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

// The speech settings may name "{home}", the program's directory of the run.
struct SpeakingEditor {
  explicit SpeakingEditor(std::string settings, const std::string& book = {}) {
    for (size_t at; (at = settings.find("{home}")) != std::string::npos;) {
      settings.replace(at, 6, sandbox.home());
    }
    std::ofstream(sandbox.home() + "/TEVO.SPK") << settings;
    if (!book.empty()) sandbox.write_file("book.tvo", book);
    std::vector<std::string> args = {"/V", "/I"};
    if (!book.empty()) args.push_back("book.tvo");
    session = std::make_unique<TmuxSession>(sandbox.command(args), sandbox.env());
  }
  std::string transcript_path() const { return sandbox.home() + "/spoken.txt"; }
  std::vector<std::string> heard() const {
    std::ifstream in(transcript_path());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // Waits until an utterance after the first `from` holds `text`; its index or -1.
  int wait_heard(const std::string& text, size_t from = 0, int ms = 5000) const {
    for (int waited = 0; waited <= ms; waited += 20) {
      const auto lines = heard();
      for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }
  std::string all_heard() const {
    std::string all;
    for (const auto& l : heard()) all += l + "\n";
    return all;
  }

  EditorSandbox sandbox;
  std::unique_ptr<TmuxSession> session;
};

std::string file_engine(int pace_ms) {
  return "engine = file\nfile = {home}/spoken.txt\nfile_pace = " + std::to_string(pace_ms) + "\n";
}

// A book of `lines` lines that read ｱｲｳ ﾅﾆﾇ ... aloud.
std::string book_of(int lines) {
  std::string book = std::string(504, ' ') + "00013222\r\n";
  for (int i = 0; i < lines; ++i) book += "ABC KLM ABC KLM ABC KLM ABC KLM\r\n";
  return book + "\x1A";
}

TEST(SpeechEndToEnd, AChordACursorMoveAndTheFileMenuAreHeard) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  SpeakingEditor e(file_engine(0));
  ASSERT_TRUE(e.session->started());
  ASSERT_TRUE(e.session->wait_for_text("６点式")) << e.session->capture();
  int at = e.wait_heard("ﾍﾝｼｭｰ");
  ASSERT_GE(at, 0) << e.all_heard();

  e.session->send_keys({"f"});  // dot 1: the cell A, the kana ｱ
  at = e.wait_heard("voice=main ｱ", static_cast<size_t>(at) + 1);
  EXPECT_GE(at, 0) << e.all_heard();

  e.session->send_keys({"Up"});
  at = e.wait_heard("ﾉ ", static_cast<size_t>(std::max(at, 0)) + 1);
  EXPECT_GE(at, 0) << "the new position is said\n" << e.all_heard();

  e.session->send_keys({"Escape"});
  EXPECT_GE(e.wait_heard("ｴｽｹｰﾌﾟ", static_cast<size_t>(std::max(at, 0)) + 1), 0) << e.all_heard();
  EXPECT_NE(e.all_heard().find("voice=main ｵﾝｾｰ ｿｳﾁ"), std::string::npos)
      << "the start says which speech is used\n"
      << e.all_heard();
}

TEST(SpeechEndToEnd, EscDuringReadAloudDocumentStopsWithinOneUtterance) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  // Each character takes 15 ms to "say", so that the reading is still going when ESC comes.
  SpeakingEditor e(file_engine(15), book_of(66));
  ASSERT_TRUE(e.session->started());
  ASSERT_TRUE(e.session->wait_for_text("６点式")) << e.session->capture();
  const int ready = e.wait_heard("ﾍﾝｼｭｰ");
  ASSERT_GE(ready, 0) << e.all_heard();

  e.session->send_text("\x1b[56;5u");  // CTRL+8 as a terminal with CSI u reports it
  ASSERT_GE(e.wait_heard("ｱｲｳ ﾅﾆﾇ", static_cast<size_t>(ready), 5000), 0) << e.all_heard();
  // Let it read a few utterances, then stop it.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  const size_t before_esc = e.heard().size();
  e.session->send_keys({"Escape"});
  const int stopped = e.wait_heard("ﾖﾐｱｹﾞﾁｭｰｼ", static_cast<size_t>(ready));
  ASSERT_GE(stopped, 0) << e.all_heard();
  const auto lines = e.heard();
  int read_after_esc = 0;
  for (size_t i = before_esc; i < static_cast<size_t>(stopped); ++i) {
    read_after_esc += lines[i].find("ｱｲｳ") != std::string::npos;
  }
  EXPECT_LE(read_after_esc, 1) << e.all_heard();
  EXPECT_EQ(e.all_heard().find("ﾖﾐｱｹﾞｼｭｰﾘｮｰ"), std::string::npos) << "it did not run to the end";
}

// The same through a speech-dispatcher of the test's own: its log shows what it received.
TEST(SpeechEndToEnd, SpeechDispatcherHearsTheEditor) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  PrivateSpeechd server;
  ASSERT_EQ(server.error, "");
  SpeakingEditor e("engine = speech-dispatcher\naddress = " + server.address() + "\n");
  ASSERT_TRUE(e.session->started());
  ASSERT_TRUE(e.session->wait_for_text("６点式")) << e.session->capture();
  size_t at = server.wait_for("DATA:|ﾍﾝｼｭｰ");
  ASSERT_NE(at, std::string::npos) << e.session->capture();
  EXPECT_NE(server.wait_for("SET SELF LANGUAGE ja"), std::string::npos);
  e.session->send_keys({"f"});
  at = server.wait_for("DATA:|ｱ", at);
  EXPECT_NE(at, std::string::npos);
  e.session->send_keys({"Escape"});
  EXPECT_NE(server.wait_for("DATA:|ｴｽｹｰﾌﾟ", at == std::string::npos ? 0 : at), std::string::npos);
}

TEST(SpeechEndToEnd, AMissingEngineOrDeviceIsSaidAndTheEditorGoesOnSilently) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  for (const std::string settings :
       {"engine = speech-dispatcher\naddress = unix_socket:/nonexistent/speechd.sock\n",
        "port = /nonexistent/lp0\n"}) {
    SCOPED_TRACE(settings);
    SpeakingEditor e(settings);
    ASSERT_TRUE(e.session->started());
    ASSERT_TRUE(e.session->wait_for_text("音声が使えません", 8000)) << e.session->capture();
    // The question of the message waits for nothing: the editing screen follows and works.
    ASSERT_TRUE(e.session->wait_for_text("６点式")) << e.session->capture();
    e.session->send_keys({"f"});
    EXPECT_TRUE(e.session->wait_for_text("\u2801")) << e.session->capture();
  }
}

}  // namespace
}  // namespace tevo::test
