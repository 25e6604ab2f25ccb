/*
 * Runs dictionary searches in a scripted editor and checks what is listed, spoken and left on
 * disk. The first tests take the parts alone: the key, the word at the cursor, the encoding check.
 * Later ones call run_dictionary_search or dictionary_search over dictionaries in a temp folder,
 * with the keys queued beforehand because the prompts read them during the call. Screens at a
 * prompt are caught inside the speech sink, since the editing screen is put back before
 * dictionary_search returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "reference/dictionary_encoding.h"
#include "reference/dictionary_lines.h"
#include "reference/dictionary_search.h"
#include "reference/dictionary_search_key.h"
#include "support/document_builder.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  TempDir() {
    char pattern[] = "/tmp/tevo-dict-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~TempDir() { fs::remove_all(path); }
  std::string file(const std::string& name) const { return path + "/" + name; }
  // The stream is closed before the path is returned, so the bytes can be read at once and the
  // result can go straight into a setting.
  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
  }
  std::string path;
};

// A file that cannot be opened reads as empty; the missing dictionary case counts on that when it
// compares the file before and after.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The rows of the screen that hold text, as UTF-8, top to bottom.
std::vector<std::string> listed_rows(const platform::TextScreen& screen) {
  // Blank rows are dropped, so an index into the result is not a screen row.
  std::vector<std::string> rows;
  std::istringstream text(test::screen_text(screen));
  for (std::string row; std::getline(text, row);)
    if (!row.empty()) rows.push_back(row);
  return rows;
}

std::string u8(std::string_view cp932) {
  return cp932_to_utf8_lossy(cp932);
}

// A leading / asks for readings and leaves the key, blanks at the end go, and letters become
// capitals. The form to mark is full-width, with hiragana for half-width kana, and loses the * of
// a group heading, which the search form keeps. ﾏﾞ has no voiced kana of its own, so its mark
// stays a separate ゛.
TEST(DictionaryKey, TheKeyAsSearchedAndAsMarked) {
  struct Case {
    std::string typed, search, highlight;  // UTF-8
    bool show_readings;
  } cases[] = {
      {"ｶﾞｯｺｳ", "ｶﾞｯｺｳ", "がっこう", false},
      {"ｳﾞｧ", "ｳﾞｧ", "ヴぁ", false},
      {"ﾏﾞ", "ﾏﾞ", "ま゛", false},
      {"ﾊﾟﾝ", "ﾊﾟﾝ", "ぱん", false},
      {"/cat  ", "CAT", "ＣＡＴ", true},
      {"*animals", "*ANIMALS", "ＡＮＩＭＡＬＳ", false},
      {"＊動物", "＊動物", "動物", false},
      // Japanese keys write their blanks as the dictionaries do: □.
      {"愛　情", "愛□情", "愛□情", false},
      {"愛 情", "愛□情", "愛□情", false},
      {" 愛 情", "□愛□情", "□愛□情", false},
      {"a b", "A B", "Ａ　Ｂ", false},
  };
  for (const auto& c : cases) {
    const DictionaryKey key = prepare_dictionary_key(sj(c.typed));
    EXPECT_EQ(u8(key.search), c.search) << c.typed;
    EXPECT_EQ(u8(key.highlight), c.highlight) << c.typed;
    EXPECT_EQ(key.show_readings, c.show_readings) << c.typed;
  }
}

TEST(DictionaryKey, HalfWidthFormOfTheWord) {
  // が becomes two characters, ｶ and ﾞ, while 愛 has no half-width form and is kept.
  EXPECT_EQ(u8(half_width_form(sj("がっこう１２ＡＢ愛"))), "ｶﾞｯｺｳ12AB愛");
}

// Columns count from 1. The word starts at the cursor even in the middle of a word, so column 2 of
// "AB CD" gives B, and it ends at the next blank, less one mark at its end.
TEST(DictionaryKey, TheBrailleWordAtTheCursor) {
  struct Case {
    std::string cells;
    int column;
    std::optional<std::string> word;
  } cases[] = {
      {"AB CD", 1, "AB"},         {"AB CD", 2, "B"}, {"AB CD", 4, "CD"},
      {"AB CD", 3, std::nullopt},                                         // on a blank
      {"AB CD", 6, std::nullopt},                                         // past the text
      {"AB4 C", 1, "AB"},         {"AB-", 1, "AB"},  {"AB;4", 1, "AB;"},  // one mark only
      {"4 C", 1, std::nullopt},                                           // nothing left
  };
  for (const auto& c : cases)
    EXPECT_EQ(braille_word_at(c.cells, c.column), c.word) << c.cells << " " << c.column;
}

TEST(DictionaryEncoding, TellsCp932FromUtf8AndDamagedBytes) {
  struct Case {
    const char* what;
    std::string bytes;
    DictionaryEncoding encoding;
    long line;
  } cases[] = {
      {"CP932", sj("ｱｲ/愛 love\r\nがっこう\r\n\x1A"), DictionaryEncoding::cp932, 0},
      {"ASCII only", "cat\r\n", DictionaryEncoding::cp932, 0},
      {"UTF-8", "\xE6\x84\x9B love\r\n", DictionaryEncoding::utf8, 0},
      {"a lead byte without its trail", "a\r\nb\r\n\x82", DictionaryEncoding::damaged, 3},
      {"a control byte", "a\r\nb\x1b[2J\r\n", DictionaryEncoding::damaged, 2},
      {"a byte that is no CP932", "a\xFF\r\n", DictionaryEncoding::damaged, 1},
  };
  for (const auto& c : cases) {
    // Lines count from 1 and 0 means that none is bad. Plain ASCII is valid in both encodings and
    // is taken as CP932, and the 0x1A closing the first case does not count as damage, unlike the
    // 0x1B in the fifth.
    const DictionaryCheck check = check_dictionary_bytes(c.bytes);
    EXPECT_EQ(check.encoding, c.encoding) << c.what;
    EXPECT_EQ(check.first_bad_line, c.line) << c.what;
  }
}

// A dictionary screen over two dictionaries in a directory of their own.
struct DictionaryScreen {
  DictionaryScreen(const std::string& memo, const std::string& note) {
    if (memo != "<none>") dir.write("MEMO.DIC", memo);
    if (note != "<none>") dir.write("NOTE.DIC", note);
    // The order matters: scope 0 searches entry 0, the note dictionary, and scope 1 entry 1, the
    // memo dictionary.
    t.ed.settings.reference_files[0] = dir.file("NOTE.DIC");
    t.ed.settings.reference_files[1] = dir.file("MEMO.DIC");
    // The console cursor goes to the top left, so that the listing starts at the same place in
    // each test.
    t.console.write("\x1b[1;1H");
  }
  TempDir dir;
  test::TestEditor t;
};

// For "cat" this gives three hits: the heading matches, and its members DOG, pets and COW are
// listed in its place.
const std::string kMemo = sj("ｱｲ/愛 LOVE\r\n*ANIMALS CAT\r\n+DOG/犬\r\n+,pets\r\n+COW");
// For "cat" this gives one hit, the first line. The others are a comment, a match after % and a
// match followed by a colon.
const std::string kNote = sj("CAT/猫\r\n# CAT\r\n100% CAT\r\nCAT: see\r\n");

TEST(RunDictionarySearch, ListsTheHitsOfTheDictionariesOfTheScope) {
  struct Case {
    const char* what;
    int scope;
    std::string key;
    int hits;
    std::vector<std::string> rows;  // the listing, UTF-8
  } cases[] = {
      // The memo group runs to the end of its file: the note dictionary is searched after it.
      {"both, memo first",
       2,
       "cat",
       4,
       {"使用辞書:\"@/MEMO.DIC\"", "     犬", "  pets", " COW", "使用辞書:\"@/NOTE.DIC\"",
        "    猫"}},
      {"memo only", 1, "cat", 3, {"使用辞書:\"@/MEMO.DIC\"", "     犬", "  pets", " COW"}},
      {"note only", 0, "cat", 1, {"使用辞書:\"@/NOTE.DIC\"", "    猫"}},
      {"readings shown", 0, "/cat", 1, {"使用辞書:\"@/NOTE.DIC\"", "CAT/猫"}},
      {"a reading is hidden, the word marked",
       1,
       "愛",
       1,
       {"使用辞書:\"@/MEMO.DIC\"", "   愛 LOVE"}},
      {"no hit in one of two",
       2,
       "love",
       1,
       {"使用辞書:\"@/MEMO.DIC\"", "   愛 LOVE", "使用辞書:\"@/NOTE.DIC\"", "\"LOVE\"  検索数 0"}},
  };
  // The count returned is the sum over the dictionaries searched, so scope 2 gives 3 + 1 = 4 for
  // "cat". The row saying 検索数 0 is not counted.
  for (const auto& c : cases) {
    DictionaryScreen d(kMemo, kNote);
    d.t.ed.settings.dictionary_scope = c.scope;
    EXPECT_EQ(run_dictionary_search(d.t.ed, sj(c.key)), c.hits) << c.what;
    std::vector<std::string> expected;
    for (std::string row : c.rows) {
      // @ stands for the temp folder, whose name is not known until the case runs.
      if (const size_t at = row.find('@'); at != std::string::npos) row.replace(at, 1, d.dir.path);
      expected.push_back(row);
    }
    EXPECT_EQ(listed_rows(d.t.screen), expected) << c.what;
    EXPECT_EQ(d.t.keyboard.pending_steps(), 0U) << c.what;
  }
}

TEST(RunDictionarySearch, MarksTheKeyInTheHighlightColour) {
  DictionaryScreen d("<none>", sj("ｱｲ/愛 あい\r\n"));
  d.t.ed.settings.dictionary_scope = 0;
  // The key matches the reading, which is itself hidden. Its three blanks, the two cells of 愛 and
  // one more blank make the six w; the four y are あい.
  EXPECT_EQ(run_dictionary_search(d.t.ed, sj("ｱｲ")), 1);
  // "   愛 あい": the hiragana form あい of the key is marked, nothing else.
  EXPECT_EQ(test::attribute_row(d.t.screen, 2).substr(0, 12), "wwwwwwyyyyww");
}

TEST(RunDictionarySearch, AWordFoundNowhereIsOfferedToTheMemoDictionary) {
  struct Case {
    const char* what;
    int scope;
    std::string keys;  // typed after the search
    std::string memo_after;
  } cases[] = {
      // The memo dictionary's last line has no line end: the word goes on a line of its own.
      {"yes, then RETURN and yes to appending", 2, "y\ry", kMemo + "\r\nhorse\r\n"},
      {"no", 1, "n", kMemo},
      {"not offered with the note dictionary only", 0, "", kMemo},
  };
  for (const auto& c : cases) {
    DictionaryScreen d(kMemo, kNote);
    d.t.ed.settings.dictionary_scope = c.scope;
    test::MessageCapture capture(d.t.ed);
    // The answers are queued before the search, which reads them as it asks. None may be left
    // over, or a question was skipped.
    test::type_keys(d.t, c.keys);
    EXPECT_EQ(run_dictionary_search(d.t.ed, "horse"), 0) << c.what;
    // The word is added as it was typed, in small letters, although letters are searched as
    // capitals.
    EXPECT_EQ(read_all(d.dir.file("MEMO.DIC")), c.memo_after) << c.what;
    EXPECT_EQ(d.t.keyboard.pending_steps(), 0U) << c.what;
    const bool asked = std::find(capture.spoken.begin(), capture.spoken.end(),
                                 sj("ｦ ｼﾞｼｮﾆ ﾄ'ｳﾛｸ ｼﾏｽｶ?")) != capture.spoken.end();
    EXPECT_EQ(asked, c.scope != 0) << c.what;
  }
}

// No scope is set here, so the cases rest on the editor's default taking in both dictionaries: the
// report is about the memo, and in the first three cases the hit comes from the note.
TEST(RunDictionarySearch, BadDictionariesAreReportedAndTheSearchGoesOn) {
  struct Case {
    const char* what;
    std::string memo, note;
    int hits;
    std::string said;    // UTF-8, one row of the listing
    std::string spoken;  // UTF-8, empty for none
  } cases[] = {
      {"a missing dictionary", "<none>", kNote, 1, "使用辞書:\"@/MEMO.DIC\" がみつかりません", ""},
      {"an empty dictionary", "", kNote, 1, "\"CAT\"  検索数 0", "ｹｯｶ 0ｹﾝ"},
      {"a dictionary in UTF-8", "CAT/\xE7\x8C\xAB\r\n", kNote, 1,
       "  UTF-8 で書かれた辞書は検索できません。CP932 で保存してください",
       "UTF-8 ﾉ ｼﾞｼｮﾜ ｹﾝｻｸ ﾃﾞｷﾏｾﾝ"},
      // The lines that are text are still searched.
      {"a dictionary with bytes that are no text", "\x01\r\nCAT\r\n", "", 1,
       "  1 行目に文字でないバイトがあります", "1 ｷﾞｮｰﾒﾆ ﾖﾒﾅｲ ﾓｼﾞｶﾞ ｱﾘﾏｽ"},
  };
  for (const auto& c : cases) {
    DictionaryScreen d(c.memo, c.note);
    // Written over the editing screen: nothing it held may run on after a report.
    for (int row = 1; row < 25; ++row) d.t.screen.put(row, 0, std::string(79, '~'), 0);
    test::MessageCapture capture(d.t.ed);
    const std::string before = read_all(d.dir.file("MEMO.DIC"));
    EXPECT_EQ(run_dictionary_search(d.t.ed, "cat"), c.hits) << c.what;
    std::string said = c.said;
    if (const size_t at = said.find('@'); at != std::string::npos) said.replace(at, 1, d.dir.path);
    const auto rows = listed_rows(d.t.screen);
    // Whole rows are compared, so a report with ~ left behind it would not be found.
    EXPECT_NE(std::find(rows.begin(), rows.end(), said), rows.end()) << c.what;
    if (!c.spoken.empty()) {
      EXPECT_NE(std::find(capture.spoken.begin(), capture.spoken.end(), sj(c.spoken)),
                capture.spoken.end())
          << c.what;
    }
    EXPECT_EQ(read_all(d.dir.file("MEMO.DIC")), before) << c.what << ": the file stays";
  }
}

TEST(RunDictionarySearch, EscAtThePagerEndsTheSearch) {
  std::string memo;
  // These 40 hits are more than a page holds. Had ESC been ignored, the count would be 41, with
  // the one hit of the note.
  for (int i = 0; i < 40; ++i) memo += "CAT " + std::to_string(i) + "\r\n";
  DictionaryScreen d(memo, kNote);
  test::MessageCapture capture(d.t.ed);
  test::type_keys(d.t, "\x1b");
  // The heading line and 22 hits fill the first page; ESC there: the note is not searched.
  EXPECT_EQ(run_dictionary_search(d.t.ed, "cat"), 22);
  EXPECT_EQ(std::count(capture.plain.begin(), capture.plain.end(), "MORE"), 1);
}

TEST(DictionarySearch, TheWordAtTheCursorIsLookedUpThenTheScreenComesBack) {
  struct Case {
    int variant;
    int column;
    std::string listed;  // a row of the listing while the prompt waits, UTF-8; "" none
    int beeps;
  } cases[] = {
      {1, 3, "１２ TWELVE", 0},  // #AB read as ink print
      {2, 3, "12 TWELVE", 0},    // in half-width form
      {1, 2, "", 2},             // on a blank: two beeps, no screen
  };
  for (const auto& c : cases) {
    test::DocumentEditor t;
    TempDir dir;
    // Both forms of the number are entries, so the row that gets listed tells which form was
    // looked up.
    dir.write("NOTE.DIC", sj("１２ TWELVE\r\n12 TWELVE\r\n"));
    t.ed.settings.reference_files[0] = dir.file("NOTE.DIC");
    t.ed.settings.dictionary_scope = 0;
    test::build_document(t.ed, {"X #AB4 Y"});
    // Column 3 is the #, and the word from there is #AB, with the 4 at its end dropped. Column 2
    // is the blank before it.
    t.ed.doc.cursor_column = c.column;
    // This stands for the editing screen, and must be back on its row when the search returns.
    t.screen.put(3, 0, "text row", platform::attr::white);
    std::vector<std::vector<std::string>> at_prompt;
    std::vector<std::string> spoken;
    t.ed.prompt.sinks.speech = [&](std::string_view s) {
      spoken.emplace_back(s);
      // The prompt is recognised by its spoken text, and the screen is copied at that moment.
      if (s == sj("ｼﾞｼｮ ｹﾝｻｸ")) at_prompt.push_back(listed_rows(t.screen));
    };
    // After the word is looked up the prompt waits for another key, and ESC leaves it. On a blank
    // there is no prompt, so a queued key would stay unread.
    if (c.beeps == 0) test::type_keys(t, "\x1b");
    dictionary_search(t.ed, c.variant);
    EXPECT_EQ(t.speaker.beeps(), c.beeps);
    EXPECT_EQ(test::screen_row(t.screen, 3), "text row") << c.variant;
    EXPECT_EQ(t.ed.settings.text_rows, 22);
    if (c.listed.empty()) {
      EXPECT_TRUE(spoken.empty());
      continue;
    }
    ASSERT_EQ(at_prompt.size(), 2U) << "spoken once for the word, once at the prompt";
    // The first copy was taken before the word was searched; the second shows its listing.
    const auto& rows = at_prompt[1];
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.listed), rows.end()) << c.variant;
    EXPECT_EQ(
        std::count_if(rows.begin(), rows.end(),
                      [](const std::string& r) { return r.find("TWELVE") != std::string::npos; }),
        1)
        << c.variant;
    EXPECT_EQ(spoken.back(), sj("ﾍﾝｼｭｰ"));
    t.ed.prompt.sinks = {};
  }
}

// What the editing screen left on the key's row (the guide line) does not run on after the word.
TEST(DictionarySearch, TheWordAtTheCursorIsShownAloneOnTheKeyRow) {
  test::DocumentEditor t;
  TempDir dir;
  t.ed.settings.reference_files[0] = dir.write("NOTE.DIC", sj("12 TWELVE\r\n"));
  t.ed.settings.dictionary_scope = 0;
  test::build_document(t.ed, {"X #AB4 Y"});
  t.ed.doc.cursor_column = 3;
  t.ed.screen.mode_text_rows = t.ed.settings.text_rows;  // as in the running editor
  // The leftover text goes on the row where the key will be shown, and is longer than the key's
  // line, so a row that was not cleared would show its end.
  t.screen.put(t.ed.settings.text_rows + 1, 0, "      guide line left over long after",
               platform::attr::white);
  std::vector<std::string> first_prompt;
  t.ed.prompt.sinks.speech = [&](std::string_view s) {
    // The first prompt is the one showing the word from the text; later ones are not kept.
    if (s == sj("ｼﾞｼｮ ｹﾝｻｸ") && first_prompt.empty()) first_prompt = listed_rows(t.screen);
  };
  test::type_keys(t, "\x1b");
  dictionary_search(t.ed, 2);
  // The sink refers to first_prompt, which is destroyed before the editor, so it is taken out
  // first.
  t.ed.prompt.sinks = {};
  ASSERT_FALSE(first_prompt.empty());
  // The key row is the lowest with text on it, hence back(). Variant 2 gives the number in
  // half-width form.
  EXPECT_EQ(first_prompt.back(), "辞書検索文字：12");
}

TEST(DictionarySearch, KeysTypedAtThePromptAreLookedUpUntilEsc) {
  DictionaryScreen d(kMemo, kNote);
  d.t.ed.settings.dictionary_scope = 0;
  std::vector<std::vector<std::string>> at_prompt;
  d.t.ed.prompt.sinks.speech = [&](std::string_view s) {
    if (s == sj("ｼﾞｼｮ ｹﾝｻｸ")) at_prompt.push_back(listed_rows(d.t.screen));
  };
  // RETURN looks up cat and brings the prompt back, where ESC leaves.
  test::type_keys(d.t, "cat\r\x1b");
  dictionary_search(d.t.ed, 0);
  d.t.ed.prompt.sinks = {};
  ASSERT_EQ(at_prompt.size(), 2U);
  const auto& rows = at_prompt[1];
  // The four blanks stand for the hidden CAT/ before 猫.
  EXPECT_NE(std::find(rows.begin(), rows.end(), "    猫"), rows.end());
  EXPECT_EQ(d.t.keyboard.pending_steps(), 0U);
}

TEST(DictionarySearch, TabAsksForAnotherMemoDictionaryAndEscThereGoesBackToTheKey) {
  DictionaryScreen d(kMemo, kNote);
  const std::string memo = d.t.ed.settings.reference_files[1];
  std::vector<std::string> spoken;
  d.t.ed.prompt.sinks.speech = [&](std::string_view s) { spoken.emplace_back(s); };
  // TAB opens the question for the memo dictionary, the first ESC returns to the key and the
  // second leaves the search.
  test::type_keys(d.t, "\t\x1b\x1b");
  dictionary_search(d.t.ed, 0);
  d.t.ed.prompt.sinks = {};
  EXPECT_EQ(d.t.ed.settings.reference_files[1], memo);
  EXPECT_EQ(std::count(spoken.begin(), spoken.end(), sj("ｼﾞｼｮ ｹﾝｻｸ")), 2) << "the key again";
  EXPECT_EQ(d.t.keyboard.pending_steps(), 0U);
  // The flag belongs to the editor's prompt, not to the search, so if it stayed set it would
  // change how TAB works in later fields.
  EXPECT_FALSE(d.t.ed.prompt.tab_ends_field) << "put back on leaving";
}

TEST(ShippedNoteDictionary, IsCp932AndItsEntriesAndGroupsAreFound) {
  const std::string text = read_all(TEVO_SOURCE_DIR "/data/NOTE.DIC");
  // A missing file reads as empty, so the test stops here before the cases fail for that reason.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(check_dictionary_bytes(text).encoding, DictionaryEncoding::cp932);
  struct Case {
    std::string key;  // UTF-8
    std::vector<std::string> listed;
  } cases[] = {
      {"ｶﾞｯｺｳ", {"      学校 ガッコー"}},
      {"*ﾁｮｳｵﾝ",
       {"   ウ段の長音は「ー」で書く　例 クーキ（空気）",
        "   オ段の長音は「ー」で書く　例 トーキョー（東京）",
        "  エ段の「えい」「けい」は書いたとおり　例 エイガ（映画）"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> listed;
    // The key is prepared as for a real search. Readings are hidden, so the five bytes of ｶﾞｯｺｳ
    // and the / become six blanks before 学校, while the key with * lists the members of its group.
    for (const auto& hit : dictionary_hits(text, prepare_dictionary_key(sj(c.key)).search, false))
      listed.push_back(u8(hit.text));
    EXPECT_EQ(listed, c.listed) << c.key;
  }
}

}  // namespace
}  // namespace tevo
