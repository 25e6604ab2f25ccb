// A blind transcriber's session by ear and by finger: the real editor in a terminal whose
// screen the script never reads, its speech heard at a private speech-dispatcher and its braille
// display a BRLTTY virtual display reached through BrlAPI. What is asserted is what reached
// the speech server and the display's dots (and, once the editor has ended, the saved book).
#include <gtest/gtest.h>

// The display is reached through BrlAPI: built without it, the editor has none to feel.
#ifdef TEVO_HAVE_BRLAPI
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "support/brltty_peer.h"
#include "support/editor_sandbox.h"
#include "support/file_test_support.h"
#include "support/private_speechd.h"
#include "support/tmux_session.h"
#include "translate/kana_to_braille.h"

namespace tevo::test {
namespace {

constexpr int kDisplayCells = 80;

// Whether `wanted` stands somewhere in `shown`, cell for cell.
bool holds_cells(const std::vector<std::string>& shown, const std::vector<std::string>& wanted) {
  if (wanted.size() > shown.size()) return false;
  for (size_t at = 0; at + wanted.size() <= shown.size(); ++at) {
    if (std::equal(wanted.begin(), wanted.end(), shown.begin() + static_cast<long>(at)))
      return true;
  }
  return false;
}

// A message's plain kana (UTF-8) as the display's dots.
std::vector<std::string> plain_dots(const std::string& plain) {
  return dots_of_cells(kana_to_braille(sj(plain)));
}

// The peers, the editor in tmux, and what was heard and felt so far. Each wait looks only at
// what came after the last thing found, so the steps are heard and felt in their order.
struct BlindSession {
  Brltty brltty;
  PrivateSpeechd speechd;
  EditorSandbox sandbox;
  std::unique_ptr<TmuxSession> tmux;
  size_t heard_at = 0;

  // Starts the peers and then the editor with `args` (a peer that does not start fails).
  void start(const std::vector<std::string>& args) {
    ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
    ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
    ASSERT_EQ(speechd.error, "");
    ASSERT_TRUE(brltty.started()) << "BRLTTY cannot be started";
    ASSERT_TRUE(brltty.connect_display(kDisplayCells)) << "BRLTTY's virtual driver never listened";
    ASSERT_TRUE(brltty.wait_api()) << "BRLTTY's BrlAPI server never answered";
    // BRLTTY's own first line says its braille driver runs: what is written from now is shown.
    ASSERT_FALSE(brltty.braille_until([](const auto&) { return true; }, 10000).empty())
        << "BRLTTY showed nothing";
    std::ofstream(sandbox.home() + "/TEVO.SPK")
        << "engine = speech-dispatcher\naddress = " << speechd.address() << "\n";
    std::ofstream(sandbox.home() + "/TEVO.LNK")
        << "display = brltty\nbrltty-host = " << brltty.host() << "\n";
    tmux = std::make_unique<TmuxSession>(sandbox.bare_command(args), sandbox.env());
    ASSERT_TRUE(tmux->started());
  }
  // Keys as a listener presses them, a moment after what was heard: a prompt drops the keys
  // typed ahead of it.
  void keys(const std::vector<std::string>& k) {
    sleep_ms(200);
    tmux->send_keys(k);
  }
  // Six-key chords, each pressed as one.
  void chords(const std::vector<std::vector<std::string>>& cells) {
    for (const auto& c : cells) tmux->send_keys(c, 0);
  }

  bool hear(const std::string& text, int ms = 8000) {
    const size_t found = speechd.wait_for(text, heard_at, ms);
    if (found != std::string::npos) heard_at = found + 1;
    return found != std::string::npos;
  }
  // Waits for the display to show `cells` somewhere on it.
  bool feel(const std::vector<std::string>& cells, int ms = 8000) {
    return holds_cells(
        brltty.braille_until(
            [&](const std::vector<std::string>& s) { return holds_cells(s, cells); }, ms),
        cells);
  }
  bool feel_plain(const std::string& plain) { return feel(plain_dots(plain)); }
  // The line at the cursor: its Braille ASCII cells, the cursor cell (from 0) with dots 7 and 8.
  bool feel_line(const std::string& cells, int cursor) {
    return feel(dots_of_cells(cells + " ", cursor));
  }
  // What the server was sent (its DATA lines) and what the display showed, for a failure.
  std::string both() const {
    std::string said;
    const std::string log = speechd.log();
    for (size_t at = log.find("DATA:|"); at != std::string::npos; at = log.find("DATA:|", at + 1))
      said += log.substr(at + 6, log.find('\n', at) - at - 6) + "\n";
    return "\n-- heard:\n" + said + "-- felt:\n" + brltty.felt();
  }
};

const std::vector<std::string> kA = {"f"}, kB = {"f", "d"}, kC = {"f", "j"},  // dots 1, 12, 14
    kK = {"f", "s"}, kL = {"f", "d", "s"}, kM = {"f", "s", "j"};              // 13, 123, 134

TEST(BlindSession, FromNoBookToQuittingEverythingIsHeardAndFelt) {
  BlindSession b;
  ASSERT_NO_FATAL_FAILURE(b.start({"/V", "/I"}));
  ASSERT_TRUE(b.hear("DATA:|ﾍﾝｼｭｰﾌｧｲﾙ")) << "the file prompt" << b.both();
  ASSERT_TRUE(b.feel_plain("ﾍﾝｼｭｰ ﾌｧｲﾙﾒｲ?")) << "the file prompt" << b.both();
  b.keys({"newbook", "Enter"});
  ASSERT_TRUE(b.hear("NEWBOOK.TVO") && b.hear("ﾐﾂｶﾘﾏｾﾝ ｱﾀﾗｼｲ ﾌｧｲﾙ"))
      << "not found: a new book?" << b.both();
  ASSERT_TRUE(b.feel_plain("ﾜ ｱﾘﾏｾﾝ ｱﾀﾗｼｲ ﾌｧｲﾙ? YN")) << "not found: a new book?" << b.both();
  b.keys({"y"});
  ASSERT_TRUE(b.hear("ｹﾀ")) << "the new book's cells and lines" << b.both();
  ASSERT_TRUE(b.feel_plain("ｹﾀ ｷﾞｮｰ 3222")) << "the new book's cells and lines" << b.both();
  b.keys({"Enter"});
  ASSERT_TRUE(b.hear("ﾍﾝｼｭｰ")) << "editing" << b.both();

  // Three lines of braille, each cell echoed as it is typed.
  const std::vector<std::pair<std::vector<std::vector<std::string>>, std::string>> lines = {
      {{kA, kB, kC}, "ｱｲｳ"}, {{kK, kL, kM}, "ﾅﾆﾇ"}, {{kA, kK}, "ｱﾅ"}};
  const char* const cells[] = {"ABC", "KLM", "AK"};
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& [typed, kana] = lines[i];
    for (size_t c = 0; c < typed.size(); ++c) {
      b.chords({typed[c]});
      ASSERT_TRUE(b.hear("DATA:|" + kana.substr(c * 3, 3))) << "cell " << c << b.both();
    }
    ASSERT_TRUE(b.feel_line(cells[i], static_cast<int>(typed.size()))) << cells[i] << b.both();
    if (i + 1 < lines.size()) b.keys({"Enter"});
  }
  b.keys({"Up", "Up"});  // a move says where the cursor went: line 2 of the page
  ASSERT_TRUE(b.hear("DATA:|2ﾉ ")) << "the position" << b.both();
  ASSERT_TRUE(b.feel_line("ABC", 2)) << b.both();
  b.tmux->send_text("\x1b[53;5u");  // CTRL+5, as a terminal with CSI u reports it
  ASSERT_TRUE(b.hear("ｱｲｳ")) << "the line aloud" << b.both();

  b.keys({"F6"});
  ASSERT_TRUE(b.hear("ｹﾝｻｸ")) << "the search prompt" << b.both();
  b.chords({kL});
  ASSERT_TRUE(b.hear("DATA:|ﾆ")) << "the search string's cell" << b.both();
  b.chords({kM});
  ASSERT_TRUE(b.hear("DATA:|ﾇ")) << "the search string's cell" << b.both();
  b.keys({"Enter", "S-PPage"});  // SHIFT+ROLL DOWN (the PC's Page Up): the next occurrence
  ASSERT_TRUE(b.hear("DATA:|ﾅﾆﾇ") && b.hear("DATA:|3ﾉ 2")) << "where it was found" << b.both();
  ASSERT_TRUE(b.feel_line("KLM", 1)) << "where it was found" << b.both();

  b.keys({"F1"});
  ASSERT_TRUE(b.hear("NEWBOOK.TVO") && b.hear("ﾃﾞ ﾎｶﾝ ｼﾏｽｶ YN")) << "the save question" << b.both();
  ASSERT_TRUE(b.feel_plain("ﾃﾞ ﾎｶﾝｼﾏｽｶ? YN")) << "the save question" << b.both();
  b.keys({"y"});
  ASSERT_TRUE(b.hear("ｶｷｺﾐ ｼｭｰﾘｮｰ")) << "the save's answer" << b.both();
  ASSERT_TRUE(b.feel_plain("ｶｷｺﾐ ｼｭｰﾘｮｰ")) << "the save's answer" << b.both();
  b.chords({kC});  // a change after the save
  ASSERT_TRUE(b.hear("DATA:|ｳ")) << "the cell echoed" << b.both();
  b.keys({"Escape"});
  ASSERT_TRUE(b.hear("ｴｽｹｰﾌﾟ")) << "the file menu" << b.both();
  ASSERT_TRUE(b.feel_plain("ｴｽｹｰﾌﾟ")) << "the file menu" << b.both();
  b.keys({"q"});
  ASSERT_TRUE(b.hear("ｦ ﾎｶﾝ ｼﾏｽｶ YN")) << "the offer to save before quitting" << b.both();
  ASSERT_TRUE(b.feel_plain("ﾎｶﾝｼﾏｽｶ? YN")) << "the offer to save" << b.both();
  b.keys({"n"});  // the change after the save is let go
  ASSERT_TRUE(b.hear("ｼｭｰﾘｮｰ ｼﾏｽｶ YN")) << "quit?" << b.both();
  ASSERT_TRUE(b.feel_plain("ｼｭｰﾘｮｰｼﾏｽｶ? YN")) << "quit?" << b.both();
  b.keys({"y"});
  ASSERT_TRUE(b.tmux->wait_ended(8000)) << b.both();
  const std::string saved = b.sandbox.read_file("newbook.tvo");
  EXPECT_NE(saved.find("ABC\r\nKLM\r\nAK"), std::string::npos) << saved;
}

// A peer that dies mid-session: the editor says so in the forms left, goes on, and loses
// nothing (the book is saved and the editor ends as asked).
struct DyingPeerCase {
  const char* what;
  bool speech_dies;  // else BRLTTY dies
};

class PeerDiesMidSession : public testing::TestWithParam<DyingPeerCase> {};

TEST_P(PeerDiesMidSession, TheEditorSaysSoAndGoesOnWithNothingLost) {
  const bool speech_dies = GetParam().speech_dies;
  BlindSession b;
  b.sandbox.write_file("book.tvo", data_file(1, {"", "ABC"}));
  ASSERT_NO_FATAL_FAILURE(b.start({"/V", "/I", "book.tvo"}));
  ASSERT_TRUE(b.hear("ﾍﾝｼｭｰ")) << "editing" << b.both();
  b.chords({kK});
  ASSERT_TRUE(b.hear("DATA:|ﾅ")) << b.both();
  ASSERT_TRUE(b.feel_line("KABC", 1)) << b.both();

  if (speech_dies) {
    // The engine is found gone at the next thing said: the cell typed.
    b.speechd.kill();
    b.chords({kL});
    ASSERT_TRUE(b.feel_plain("ｵﾝｾｲｴﾝｼﾞﾝｶﾞ ﾄﾏﾘﾏｼﾀ")) << b.both();
    EXPECT_TRUE(b.tmux->wait_for_text("音声エンジンが止まりました")) << b.tmux->capture();
  } else {
    // BRLTTY is found gone while the editor waits for a key.
    b.brltty.kill();
    ASSERT_TRUE(b.hear("ﾃﾝｼﾞ ﾃﾞｨｽﾌﾟﾚｰﾄﾉ ｾﾂｿﾞｸｶﾞ ｷﾚﾏｼﾀ")) << b.both();
    EXPECT_TRUE(b.tmux->wait_for_text("点字ディスプレイとの接続が切れました")) << b.tmux->capture();
    b.chords({kL});
    ASSERT_TRUE(b.hear("DATA:|ﾆ")) << b.both();
  }

  // The editor goes on: a cell is typed, felt or heard, and the book is saved whole.
  b.chords({kM});
  if (speech_dies) {
    // The message stays on the display until a key has been pressed after it.
    b.keys({"Left"});
    ASSERT_TRUE(b.feel_line("KLMABC", 2)) << b.both();
  } else {
    ASSERT_TRUE(b.hear("DATA:|ﾇ")) << b.both();
  }
  b.keys({"F1"});
  if (speech_dies) {
    ASSERT_TRUE(b.feel_plain("ﾃﾞ ﾎｶﾝｼﾏｽｶ? YN")) << b.both();
  } else {
    ASSERT_TRUE(b.hear("ﾃﾞ ﾎｶﾝ ｼﾏｽｶ YN")) << b.both();
  }
  b.keys({"y"});
  const auto saved = [&] {
    return b.sandbox.read_file("book.tvo").find("\r\nKLMABC\r\n") != std::string::npos;
  };
  for (int waited = 0; waited < 8000 && !saved(); waited += 50) sleep_ms(50);
  EXPECT_TRUE(saved()) << b.sandbox.read_file("book.tvo") << b.both();
  b.keys({"Escape"});
  b.keys({"q"});
  b.keys({"y"});
  ASSERT_TRUE(b.tmux->wait_ended(8000)) << b.tmux->capture() << b.both();
  EXPECT_EQ(b.tmux->exit_status(), 0) << b.both();
}

INSTANTIATE_TEST_SUITE_P(BlindSession, PeerDiesMidSession,
                         testing::Values(DyingPeerCase{"speech_dispatcher", true},
                                         DyingPeerCase{"brltty", false}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace tevo::test
#else
TEST(BlindSession, NeedsBrlapi) {
  GTEST_SKIP() << "built without BrlAPI: no braille display to feel";
}
#endif
