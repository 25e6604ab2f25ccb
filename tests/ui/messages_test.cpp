/*
 * Checks the message line, the beeps, the yes/no question, the reading of prompt keys and the
 * swapping of the system's key definition table. Input is scripted: keys are queued on the
 * editor's keyboard with delays in milliseconds, then the prompt function is called and reads them
 * on the simulated clock. Output is read back from the screen cells, the cursor and the list of
 * sounds. Function keys answer a menu only after PrepareKeyDefinitions, InstallKeyDefinitions and
 * ProgramMenuKeys have run in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/cp932.h"
#include "shell/fatal_stop.h"
#include "support/test_editor.h"
#include "ui/key_definitions.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

namespace scan = platform::scan;
using test::TestEditor;

constexpr int kMessageRow = 23;  // 22 text rows: the 24th row of the screen

// Returns the raw CP932 bytes of columns from up to, but not including, to. A double-byte
// character fills two cells with one byte each, so the caller converts the string before comparing
// it with UTF-8 text.
std::string row_text(const TestEditor& t, int row, int from = 0, int to = 80) {
  std::string s;
  for (int c = from; c < to; ++c) s.push_back(static_cast<char>(t.screen.at(row, c).byte));
  return s;
}

TEST(ShowMessage, WritesTheDisplayFormOnTheMessageLine) {
  TestEditor t;
  // The row starts full of x, so blanks after the message prove that the rest of the line was
  // cleared.
  t.screen.put(kMessageRow, 0, std::string(80, 'x'), platform::attr::white);
  t.ed.settings.colour_settings[4] = 0x16;  // reverse cyan
  show_message(t.ed, sj("保存しました"));
  EXPECT_EQ(cp932_to_utf8_lossy(row_text(t, kMessageRow)), "保存しました" + std::string(68, ' '));
  // Six double-byte characters fill columns 0 to 11. The message colour covers just those cells;
  // column 12 is already plain white, and the cursor stops there.
  EXPECT_EQ(t.screen.at(kMessageRow, 0).attribute, 0xA5);
  EXPECT_EQ(t.screen.at(kMessageRow, 12).attribute, platform::attr::white);
  EXPECT_EQ(t.screen.cursor_row, kMessageRow);
  EXPECT_EQ(t.screen.cursor_column, 12);

  // The dictionary screen moves the message line down one row.
  t.ed.prompt.message_row_offset = 1;
  show_message(t.ed, "x");
  EXPECT_EQ(t.screen.at(kMessageRow + 1, 0).byte, 'x');
}

TEST(ShowMessage, CutsAt79BytesWithoutSplittingACharacter) {
  TestEditor t;
  const std::string kanji = sj("漢");
  // After 78 single bytes the kanji would end at byte 80, past the limit of 79, so it is dropped
  // whole and two blanks remain. After 77 it ends at byte 79 and stays. The last column is blank
  // both times.
  show_message(t.ed, std::string(78, 'a') + kanji + "tail");
  EXPECT_EQ(row_text(t, kMessageRow), std::string(78, 'a') + "  ");
  show_message(t.ed, std::string(77, 'a') + kanji + "tail");
  EXPECT_EQ(row_text(t, kMessageRow), std::string(77, 'a') + kanji + " ");
}

TEST(Beeps, OnlyErrorsBeepWhenMessagesAreQuiet) {
  struct Case {
    int beep_on_messages;
    int message_beeps, question_beeps, error_beeps;
  } cases[] = {{0, 0, 0, 3}, {1, 1, 3, 4}};
  // The speaker is cleared between the steps, so each count stands for one call. With
  // beep_on_messages on, the error gives 4: its own three beeps and one from the message line.
  for (const auto& c : cases) {
    TestEditor t;
    t.ed.settings.beep_on_messages = c.beep_on_messages;
    show_message(t.ed, "m");
    EXPECT_EQ(t.speaker.beeps(), c.message_beeps);
    t.speaker.clear();
    t.keyboard.console_text("y", 5);
    ask_yes_no(t.ed, QuestionMode::yes_no, "q");
    EXPECT_EQ(t.speaker.beeps(), c.question_beeps);
    t.speaker.clear();
    send_message(
        t.ed,
        {.spoken = sj("ｴﾗｰ"), .plain = sj("ｴﾗｰ"), .display = sj("エラー"), .beep = Beep::error});
    EXPECT_EQ(t.speaker.beeps(), c.error_beeps);
  }
}

TEST(Beeps, BellsAre30MsApart) {
  TestEditor t;
  beep_three(t.ed);
  ASSERT_EQ(t.speaker.sounds.size(), 3u);
  EXPECT_EQ(t.speaker.sounds[1].at_ms - t.speaker.sounds[0].at_ms, 30u);
  EXPECT_EQ(t.speaker.sounds[2].at_ms - t.speaker.sounds[1].at_ms, 30u);
  // Beeps and tones share one list of sounds, so it is emptied to make index 0 the click and index
  // 1 the column tone.
  t.speaker.clear();
  tone_click(t.ed);
  tone_column(t.ed);
  ASSERT_EQ(t.speaker.tones(), 2);
  EXPECT_GT(t.speaker.sounds[1].ms, t.speaker.sounds[0].ms);  // the column buzz is the long one
}

// The bytes 0xC0, 0xD0 and 0xDD are the half-width kana on the Q, N and Y keys. They count as no,
// escape and yes, whatever the letter on the key means. An answer that the mode does not offer is
// ignored and the question goes on waiting: in yes_no, ESC, Q, q and 0xD0 are passed over and N
// answers.
TEST(AskYesNo, EachModeTakesOnlyItsAnswers) {
  struct Case {
    QuestionMode mode;
    std::string keys;  // the last key is the one that answers
    Answer answer;
  } cases[] = {
      {QuestionMode::yes_only,
       "\x1b"
       "N"
       "n"
       "\t"
       "Q"
       "q"
       "\xc0"
       "\xd0"
       "x\r",
       Answer::yes},
      {QuestionMode::yes_only, "Y", Answer::yes},
      {QuestionMode::yes_only, "y", Answer::yes},
      {QuestionMode::yes_only, "\xdd", Answer::yes},
      {QuestionMode::yes_no, "\x1bQq\xd0N", Answer::no},
      {QuestionMode::yes_no, "\t", Answer::no},
      {QuestionMode::yes_no, "\xc0", Answer::no},
      {QuestionMode::yes_no_escape, "n", Answer::no},
      {QuestionMode::yes_no_escape, "q", Answer::escape},
      {QuestionMode::yes_no_escape, "\x1b", Answer::escape},
      {QuestionMode::yes_no_escape, "\xd0", Answer::escape},
      {QuestionMode::yes_escape, "Nn\t\xc0Q", Answer::escape},
      {QuestionMode::yes_escape, "\r", Answer::yes},
  };
  for (const auto& c : cases) {
    TestEditor t;
    // Cleared first, so that the true checked below must come from the question.
    t.ed.loop.guide_refresh = false;
    for (char k : c.keys) t.keyboard.console_text(std::string(1, k), 5);
    EXPECT_EQ(ask_yes_no(t.ed, c.mode, "?"), c.answer) << static_cast<int>(c.mode) << " " << c.keys;
    // A key accepted too early would leave the later ones unread, which the answer alone might not
    // show.
    EXPECT_EQ(t.keyboard.pending_steps(), 0u) << "every key was read";
    EXPECT_TRUE(t.ed.loop.guide_refresh);
    EXPECT_EQ(t.screen.attribute, platform::attr::white);
  }
}

TEST(AskYesNo, KanaShiftTurnsTheQKeyIntoNoAndTheNKeyIntoQuit) {
  struct Case {
    bool kana;
    uint8_t key;
    Answer answer;
  } cases[] = {
      {false, 0x10, Answer::escape}, {false, 0x2E, Answer::no},
      {false, 0x15, Answer::yes},  // Q, N, Y
      {true, 0x10, Answer::no},      {true, 0x2E, Answer::escape},
      {true, 0x15, Answer::yes},  // ﾀ, ﾐ, ﾝ
  };
  for (const auto& c : cases) {
    TestEditor t;
    // The kana key is pressed and not released, so it is still down when the answer key is tapped.
    if (c.kana) t.keyboard.press(scan::kana);
    t.keyboard.tap(c.key, 5);
    EXPECT_EQ(ask_yes_no(t.ed, QuestionMode::yes_no_escape, "?"), c.answer)
        << c.kana << " " << int(c.key);
  }
}

// The suffix may end at column 78 at the latest. After 75 characters the 7 bytes of " [Y/N] "
// would end at 82, so they start at 71 and cover the last four characters of the text.
TEST(AskYesNo, SuffixFollowsTheTextButNeverPassesColumn78) {
  struct Case {
    int text_length;
    QuestionMode mode;
    int suffix_at;  // from 0
    std::string suffix;
  } cases[] = {
      {10, QuestionMode::yes_no, 10, " [Y/N] "},        {10, QuestionMode::yes_only, 10, " [Y] "},
      {71, QuestionMode::yes_no_escape, 71, " [Y/N] "},  // ends exactly at column 78
      {75, QuestionMode::yes_no, 71, " [Y/N] "},         // would end at 82: moved left to end at 78
      {79, QuestionMode::yes_escape, 73, " [Y] "},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.keyboard.console_text("\r", 5);
    ask_yes_no(t.ed, c.mode, std::string(static_cast<size_t>(c.text_length), 'a'));
    const int end = c.suffix_at + static_cast<int>(c.suffix.size());
    EXPECT_EQ(row_text(t, kMessageRow, c.suffix_at, end), c.suffix) << c.text_length;
    // Text longer than the moved suffix shows again behind it. For length 79 the suffix covers 73
    // to 77, one a remains at 78 and one blank follows; for length 10 there is no text left, only
    // 63 blanks.
    EXPECT_EQ(row_text(t, kMessageRow, end, 80),
              std::string(static_cast<size_t>(std::max(c.text_length - end, 0)), 'a') +
                  std::string(static_cast<size_t>(80 - std::max(c.text_length, end)), ' '));
  }
}

TEST(AskYesNo, HalfCharactersAroundTheSuffixAreBlanked) {
  TestEditor t;
  const std::string kanji = sj("漢");
  // Characters at columns 70-71 and 77-78 (from 0): the suffix at 71..77 covers one half of each.
  const std::string text = std::string(70, 'a') + kanji + std::string(5, 'a') + kanji;
  t.keyboard.console_text("\r", 5);
  ask_yes_no(t.ed, QuestionMode::yes_no, text);
  // The suffix begins on the second byte of one kanji and ends on the first byte of the other. The
  // halves left at 70 and 78 become blanks; otherwise a stray lead byte would pair with the cell
  // after it.
  EXPECT_EQ(row_text(t, kMessageRow, 60, 80), std::string(10, 'a') + "  [Y/N]  " + " ");
}

TEST(AskYesNo, AnImpossibleModeStopsTheProgram) {
  TestEditor t;
  // The call leaves by an exception instead of returning an Answer, and shell.fatal is already set
  // when the exception is caught.
  EXPECT_THROW(ask_yes_no(t.ed, static_cast<QuestionMode>(4), "?"), FatalStop);
  EXPECT_TRUE(t.ed.shell.fatal);
}

TEST(ReadMenuKey, TurnsOnlyFullWidthDigitsAndLettersIntoKeys) {
  struct Case {
    const char* typed;  // UTF-8
    uint8_t key;
  } cases[] = {
      {"a", 'A'},  {"Z", 'Z'},  {"5", '5'},  {"０", '0'}, {"９", '9'},
      {"Ａ", 'A'}, {"Ｚ", 'Z'}, {"ａ", 'A'}, {"ｚ", 'Z'}, {"あ", 0},
      {"ア", 0},   {"漢", 0},   {"鸞", 0},   {"ﾀ", 0xC0}, {"\r", 0x0D},
  };
  for (const auto& c : cases) {
    TestEditor t;
    // The next key after the character shows that no half of it is left behind.
    t.keyboard.console_text(sj(c.typed), 5).console_text("x", 5);
    // Letters come back in upper case, full-width ones too. Another double-byte character gives 0
    // with both its bytes consumed, while a half-width kana is a single byte and comes back
    // unchanged.
    EXPECT_EQ(ReadMenuKey(t.ed), c.key) << c.typed;
    EXPECT_EQ(ReadMenuKey(t.ed), 'X') << c.typed;
  }
}

TEST(ReadMenuKey, EchoesThePrintableChoiceAndPutsTheCursorBack) {
  TestEditor t;
  t.screen.cursor_row = 5;
  t.screen.cursor_column = 10;
  t.keyboard.console_text("b\xc0", 5);
  EXPECT_EQ(ReadMenuKey(t.ed), 'B');
  EXPECT_EQ(t.screen.at(5, 10).byte, 'B');
  EXPECT_EQ(t.screen.cursor_column, 10);
  EXPECT_FALSE(t.screen.cursor_visible);
  // The B echoed by the first call is wiped, so that a blank after the second call means nothing
  // was drawn.
  t.screen.put_byte(5, 10, ' ', platform::attr::white);
  EXPECT_EQ(ReadMenuKey(t.ed), 0xC0);
  EXPECT_EQ(t.screen.at(5, 10).byte, ' ');  // half-width kana are not echoed
}

// A key that comes while the prompt polls the braille display, after it found no console
// input waiting, is read at the next look, not dropped as a key that sends nothing.
TEST(ReadPromptChar, AKeyThatComesDuringTheDisplayPollIsRead) {
  struct LateKeyboard : test::ScriptedKeyboard {
    using ScriptedKeyboard::ScriptedKeyboard;
    bool console_input_waiting() override {
      // The first call returns false without asking the base class, as exchange yields true and
      // clears the flag. Later calls get false from exchange and pass on the real state.
      return !std::exchange(first_look, false) && ScriptedKeyboard::console_input_waiting();
    }
    bool first_look = true;
  };
  TestEditor t;
  LateKeyboard late(t.clock);
  // The prompt now reads from late, so the keys must be queued there and not on t.keyboard. Both
  // run on the same clock.
  t.ed.platform.keyboard = &late;
  // The x is there to tell the outcomes apart: if q were dropped, the call would return x.
  late.bios_key(0x10, 'q').bios_key(0x2A, 'x', 5);
  EXPECT_EQ(ReadPromptChar(t.ed), 'q');
}

TEST(ReadMenuKey, StopAnswersWithEsc) {
  TestEditor t;
  // The x behind STOP shows that STOP gives one ESC and leaves the following input readable.
  t.keyboard.stop(5).console_text("x", 5);
  EXPECT_EQ(ReadMenuKey(t.ed), 0x1B);
  EXPECT_EQ(ReadMenuKey(t.ed), 'X');
}

TEST(ReadMenuKey, FunctionKeysAnswerOnlyWhileProgrammedForMenus) {
  TestEditor t;
  PrepareKeyDefinitions(t.ed);
  InstallKeyDefinitions(t.ed);
  // f1 + 4 is the scan code of f5. Installing the definitions is not enough to make it answer;
  // ProgramMenuKeys gives it the byte 0xE4, and ClearMenuKeys silences the function keys again.
  t.keyboard.tap(scan::f1 + 4, 5).console_text("x", 5);
  EXPECT_EQ(ReadMenuKey(t.ed), 'X');  // f5 sent nothing
  ProgramMenuKeys(t.ed);
  t.keyboard.tap(scan::f1 + 4, 5).tap(scan::roll_up, 5);
  EXPECT_EQ(ReadMenuKey(t.ed), 0xE4);
  EXPECT_EQ(ReadMenuKey(t.ed), 0xEA);
  ClearMenuKeys(t.ed);
  t.keyboard.tap(scan::f1 + 9, 5).console_text("y", 5);
  EXPECT_EQ(ReadMenuKey(t.ed), 'Y');
}

TEST(ReadFreshChar, DropsKeysTypedBeforeThePrompt) {
  TestEditor t;
  t.keyboard.tap(0x1D).tap(0x1E, 50);  // A now, S after the prompt appears
  // The clock stands at 10 when the prompt starts: A has been typed by then, while S is due later.
  // The result is lower case, as ReadFreshChar does not fold letters the way ReadMenuKey does.
  t.clock.advance(10);
  EXPECT_EQ(ReadFreshChar(t.ed), 's');
}

TEST(KeyDefinitions, InstallAndRestoreGiveTheSystemItsOwnTableBack) {
  TestEditor t;
  platform::KeyDefinitions system{};
  // The two marker bytes make this table differ from the editor's, so the comparisons can tell
  // which one is in force.
  system[0] = 'd';
  system[1] = 'i';
  t.keyboard.set_key_definitions(system);
  RestoreKeyDefinitions(t.ed);  // never installed: leaves the system's table alone
  EXPECT_EQ(t.keyboard.key_definitions(), system);

  PrepareKeyDefinitions(t.ed);
  InstallKeyDefinitions(t.ed);
  const auto mine = t.keyboard.key_definitions();
  EXPECT_EQ(mine[0], 0xFE);
  // The length 6 is given because the expected bytes end in a NUL, which would otherwise cut the
  // string to five blanks.
  EXPECT_EQ(std::string(mine.begin() + 1, mine.begin() + 7), std::string("     \0", 6));
  EXPECT_EQ(mine[320], 0xEA);          // ROLL UP
  // Entries from 320 on are 6 bytes long, so the tenth starts at 320 + 54 = 374.
  EXPECT_EQ(mine[320 + 6 * 9], 0xED);  // HELP
  ProgramMenuKeys(t.ed);
  // Entries from 160 on are 16 bytes long, so the tenth starts at 304 and its byte 6 is at 310.
  // The menu byte follows the 0xFE and the five blanks, where an entry not programmed for menus
  // has its NUL.
  EXPECT_EQ(t.keyboard.key_definitions()[160 + 16 * 9 + 6], 0xE9);  // SHIFT+f10
  // Restoring gives back the whole table that was in force before the install, even though menu
  // bytes have been written since.
  RestoreKeyDefinitions(t.ed);
  EXPECT_EQ(t.keyboard.key_definitions(), system);
}

}  // namespace
}  // namespace tevo
