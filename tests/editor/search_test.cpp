/*
 * Tests searching in both directions, the search history, taking the search string from the text,
 * and replacing with and without a question. Most tests build a short document, set search_string
 * and replace_string in the editor's search state, run a command or the function beneath it, and
 * compare the cursor or the whole document. Replacing builds on searching: after each replacement
 * the saved position must lie on the last cell written, so that the next search starts behind the
 * new text. The last test runs random replacements there and back.
 */
#include "editor/search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/line_list.h"
#include "platform/cp932.h"
#include "platform/keyboard.h"
#include "support/document_builder.h"
#include "support/message_capture.h"

namespace tevo {
namespace {

using test::build_document;
using test::dump_document;
using Lines = std::vector<std::string>;

const std::string kFull = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";  // 32 cells

// A document (page-number lines off unless asked), the cursor on `line` in `column`.
struct Doc : test::DocumentEditor {
  explicit Doc(const Lines& lines, long line = 1, int column = 1, bool page_lines = false) {
    ed.settings.page_lines_on = page_lines ? 1 : 0;
    build_document(ed, lines);
    at(line, column);
  }
  void at(long line, int column) {
    ed.doc.current_line = line_at(ed, line);
    ed.doc.current_line_no = line;
    ed.doc.cursor_row = static_cast<int>(line);
    ed.doc.cursor_column = column;
  }
  long line() const { return ed.doc.current_line_no; }
  int column() const { return ed.doc.cursor_column; }
};

struct Place {
  long line;
  int column;
  bool operator==(const Place&) const = default;
};
// GoogleTest finds this operator through the type's namespace and uses it to print both places
// when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Place& p) {
  return os << "line " << p.line << " column " << p.column;
}

TEST(Search, ForwardAndBackwardStopAtTheRightCellAndNeverCrossALineEnd) {
  struct Case {
    const char* what;
    Lines lines;
    Place from;
    std::string wanted;
    void (*command)(Editor&);
    Place expected;  // where the cursor ends (the start when nothing is found)
    bool found;
  };
  const std::string last_z = std::string(31, 'A') + "Z";
  // A forward search starts after the cursor: from column 1 of "AB AB" it finds column 4, not the
  // occurrence it stands on. A backward search takes an occurrence that starts before the cursor
  // even if it reaches over it, so from column 5 it finds column 4, and from column 2 of "ABC" it
  // finds column 1.
  const std::vector<Case> cases = {
      {"forward from an occurrence finds the next",
       {"AB AB"},
       {1, 1},
       "AB",
       SearchForward,
       {1, 4},
       true},
      {"forward past the last occurrence", {"AB AB"}, {1, 4}, "AB", SearchForward, {1, 4}, false},
      {"forward never joins two lines", {"XA", "BX"}, {1, 1}, "AB", SearchForward, {1, 1}, false},
      {"forward on a later line", {"X", "Y", "QAB"}, {1, 1}, "AB", SearchForward, {3, 2}, true},
      {"forward to the last column", {last_z}, {1, 1}, "Z", SearchForward, {1, 32}, true},
      {"forward from the end of a line to the next",
       {"AB", "AB"},
       {1, 2},
       "AB",
       SearchForward,
       {2, 1},
       true},
      {"backward from column 5", {"AB AB"}, {1, 5}, "AB", SearchBackward, {1, 4}, true},
      {"backward from column 4", {"AB AB"}, {1, 4}, "AB", SearchBackward, {1, 1}, true},
      {"backward from the occurrence's own cell",
       {"AB"},
       {1, 1},
       "AB",
       SearchBackward,
       {1, 1},
       false},
      {"backward finds one that runs past the cursor",
       {"ABC"},
       {1, 2},
       "ABC",
       SearchBackward,
       {1, 1},
       true},
      {"backward to a line above", {"AB", "CD"}, {2, 1}, "AB", SearchBackward, {1, 1}, true},
      {"backward to the rightmost on a line above",
       {"AB AB", "CD"},
       {2, 1},
       "AB",
       SearchBackward,
       {1, 4},
       true},
      {"backward to a one-cell string in the last column",
       {last_z, "Q"},
       {2, 1},
       "Z",
       SearchBackward,
       {1, 32},
       true},
      {"backward never joins two lines", {"XA", "BX"}, {2, 2}, "AB", SearchBackward, {2, 2}, false},
      {"a string longer than the line", {kFull}, {1, 1}, kFull + "A", SearchForward, {1, 1}, false},
  };
  for (const Case& c : cases) {
    Doc t(c.lines, c.from.line, c.from.column);
    test::MessageCapture messages(t.ed);
    t.ed.search.search_string = c.wanted;
    c.command(t.ed);
    EXPECT_EQ((Place{t.line(), t.column()}), c.expected) << c.what;
    // The pointer must have moved, or been put back, together with the number.
    EXPECT_EQ(t.ed.doc.current_line, line_at(t.ed, t.line())) << c.what;
    // A failed search must end with the message that the string was not found, and a successful
    // one must not; the cursor alone cannot tell them apart when it ends where it began.
    const bool reported = !messages.plain.empty() && messages.plain.back() == sj("ﾓｼﾞｶﾞ ﾐﾂｶﾘﾏｾﾝ");
    EXPECT_EQ(reported, !c.found) << c.what;
    EXPECT_EQ(test::view_problems(t.ed), "") << c.what;
  }
}

TEST(Search, PageNumberLinesAreSearchedLikeAnyLine) {
  // 3 lines a page: lines 1 and 4 are page-number lines.
  Doc t({"  #A", "X", "Y", "  #B", "Z"}, 2, 1, true);
  t.ed.settings.lines_per_page = 3;
  t.ed.search.search_string = "#B";
  SearchForward(t.ed);
  // The two blanks before the sign put it on column 3. The second search starts from this place,
  // so it passes over the text lines between the two page-number lines.
  EXPECT_EQ((Place{t.line(), t.column()}), (Place{4, 3}));
  t.ed.search.search_string = "#A";
  SearchBackward(t.ed);
  EXPECT_EQ((Place{t.line(), t.column()}), (Place{1, 3}));
}

TEST(Search, AFailedSearchPutsTheWholePositionBack) {
  test::DocumentEditor t;
  t.ed.settings.page_lines_on = 0;
  build_document(t.ed, test::numbered_lines(60));
  t.ed.settings.text_rows = 22;
  t.ed.doc.current_line = line_at(t.ed, 30);
  t.ed.doc.current_line_no = 30;
  t.ed.doc.top_line = line_at(t.ed, 25);
  t.ed.doc.cursor_row = 6;
  t.ed.doc.cursor_column = 2;
  for (auto* command : {SearchForward, SearchBackward}) {
    t.ed.search.search_string = "QQ";
    command(t.ed);
    EXPECT_EQ(t.ed.doc.current_line_no, 30);
    EXPECT_EQ(t.ed.doc.current_line, line_at(t.ed, 30));
    EXPECT_EQ(t.ed.doc.top_line, line_at(t.ed, 25));
    EXPECT_EQ(t.ed.doc.cursor_row, 6);
    EXPECT_EQ(t.ed.doc.cursor_column, 2);
  }
}

TEST(Search, AnEmptyStringGoesToTheBlankLines) {
  Doc t({"AB", "CD", " ", "EF", " ", "GH"}, 1, 1);
  // No search string has been set, so it is still empty, and the commands then step from one blank
  // line to the next.
  SearchForward(t.ed);
  EXPECT_EQ(t.line(), 3);
  SearchForward(t.ed);
  EXPECT_EQ(t.line(), 5);
  SearchBackward(t.ed);
  EXPECT_EQ(t.line(), 3);
  t.ed.doc.saved_position.column = 0;
  // Going to blank lines belongs to the commands; search_forward called directly with an empty
  // string answers false.
  EXPECT_FALSE(search_forward(t.ed, false)) << "an empty string is never found";
}

TEST(SearchHistory, MovesToTheFrontAndKeepsTwentyEntries) {
  test::TestEditor t;
  SearchState& h = t.ed.search;
  add_to_search_history(t.ed, "A");
  add_to_search_history(t.ed, "B");
  EXPECT_EQ(h.search_history_count, 3);  // B, A and the empty string of the start
  // Slot 1 holds the newest entry and higher slots hold older ones.
  EXPECT_EQ(h.search_history[1], "B");
  EXPECT_EQ(h.search_history[2], "A");
  EXPECT_EQ(h.search_history[3], "");

  add_to_search_history(t.ed, "A");
  EXPECT_EQ(h.search_history_count, 3) << "an entry already there only moves";
  EXPECT_EQ(h.search_history[1], "A");
  EXPECT_EQ(h.search_history[2], "B");

  // Adds CA to CY, 25 strings. CY ends in slot 1, and CF, nineteen entries older, in slot 20. CE
  // is pushed on into slot 21, which lies beyond the count but is still read below, so the storage
  // must reach that far.
  for (int i = 0; i < 25; ++i) add_to_search_history(t.ed, std::string(1, 'C') + char('A' + i));
  EXPECT_EQ(h.search_history_count, kSearchHistoryEntries);
  EXPECT_EQ(h.search_history[1], "CY");
  EXPECT_EQ(h.search_history[20], "CF");
  EXPECT_EQ(h.search_history[21], "CE") << "the entry that fell off the end";

  // Strings are kept whole, however long.
  const std::string long_word(65, 'K');
  add_to_search_history(t.ed, long_word);
  EXPECT_EQ(h.search_history[1], long_word);
}

TEST(SearchSetFromWord, TakesTheWordFromTheCursorWholeIntoStringAndHistory) {
  struct Case {
    Lines lines;
    int column;
    int cells_per_line;
    std::string expected;
  };
  const std::string word65(65, 'W');
  // The word is taken from the cursor, not from its own start: column 2 of "ABC D" gives BC. The
  // last case widens the line to 65 cells, so that a long word fits on one line and any cut would
  // show.
  const std::vector<Case> cases = {
      {{"ABC D"}, 2, 32, "BC"},
      {{"ABC D"}, 4, 32, ""},  // on a blank: nothing to take
      {{"ABC"}, 4, 32, ""},    // after the text
      {{word65}, 1, 65, word65},
  };
  for (const Case& c : cases) {
    test::DocumentEditor t;
    t.ed.settings.page_lines_on = 0;
    t.ed.settings.cells_per_line = c.cells_per_line;
    test::MessageCapture messages(t.ed);
    build_document(t.ed, c.lines);
    t.ed.doc.cursor_column = c.column;
    t.ed.search.search_string = "OLD";
    SearchSetFromWord(t.ed);
    // An empty expectation stands for a refusal, which must leave the old search string as it was.
    if (c.expected.empty()) {
      EXPECT_EQ(t.ed.search.search_string, "OLD");
      ASSERT_FALSE(messages.spoken.empty());
      EXPECT_EQ(messages.spoken.back(), sj("ﾄﾘｺﾐ ﾃﾞｷﾏｾﾝ"));
    } else {
      EXPECT_EQ(t.ed.search.search_string, c.expected);
      EXPECT_EQ(t.ed.search.search_history[1], c.expected);
      // The word and the empty string that the history starts with.
      EXPECT_EQ(t.ed.search.search_history_count, 2);
    }
  }
}

// ---- replacing ----

// Replaces every occurrence from the cursor without asking.
unsigned long replace_all(Editor& ed, const std::string& from, const std::string& to) {
  ed.search.search_string = from;
  ed.search.replace_string = to;
  return replace_from_cursor(ed, false);
}

TEST(Replace, OccurrencesAreRewrittenAndTheNextSearchStartsAfterThem) {
  struct Case {
    const char* what;
    Lines lines;
    Place from;
    std::string search;
    std::string replacement;
    Lines expected;
    unsigned long count;
  };
  // Each expected list ends with the document's empty end line. Turning A into AA in "A A" counts
  // 2 and ends, because the search goes on behind the new cells and never sees them again. In
  // "from the cursor on" the cursor stands on the blank in column 3, so the first AB stays.
  const std::vector<Case> cases = {
      {"longer", {"AB C"}, {1, 1}, "AB", "XYZ", {"XYZ C", " "}, 1},
      {"shorter", {"ABC D"}, {1, 1}, "ABC", "X", {"X D", " "}, 1},
      {"deleted", {"AXBXC"}, {1, 1}, "X", "", {"ABC", " "}, 2},
      // The shorter lines are rewrapped: the paragraph closes up.
      {"at column 1 of line 1", {"AB AB", "AB"}, {1, 1}, "AB", "C", {"C C C", " "}, 3},
      {"at column 1 of a paragraph's line",
       {"AB", "  AB"},
       {1, 1},
       "AB",
       "C",
       {"C", "  C", " "},
       2},
      {"the replacement holds the string", {"A A"}, {1, 1}, "A", "AA", {"AA AA", " "}, 2},
      {"from the cursor on", {"AB AB"}, {1, 3}, "AB", "Q", {"AB Q", " "}, 1},
      {"nothing there", {"AB"}, {1, 1}, "Q", "R", {"AB", " "}, 0},
  };
  for (const Case& c : cases) {
    Doc t(c.lines, c.from.line, c.from.column);
    EXPECT_EQ(replace_all(t.ed, c.search, c.replacement), c.count) << c.what;
    EXPECT_EQ(dump_document(t.ed), c.expected) << c.what;
    EXPECT_EQ(test::document_problems(t.ed), "") << c.what;
    EXPECT_EQ(t.ed.edit.deleted_cell_count, 0) << c.what << ": replaced cells are not kept";
    // The display must be switched on again when the run is over.
    EXPECT_TRUE(t.ed.screen.display_enabled);
  }
}

TEST(Replace, TheCursorStandsOnTheLastCellWritten) {
  Doc t({"AB C"});
  t.ed.search.search_string = "AB";
  t.ed.search.replace_string = "XYZ";
  // There is no search before this call, so the cursor has to stand on the occurrence already,
  // here on AB in column 1. XYZ then fills columns 1 to 3.
  replace_at_cursor(t.ed);
  EXPECT_EQ(t.column(), 3);
  EXPECT_EQ(t.ed.doc.saved_position.column, 3);
  EXPECT_TRUE(t.ed.settings.insert_mode) << "the user's insert mode is back";
}

TEST(Replace, EachAnswerToTheQuestion) {
  struct Case {
    const char* what;
    std::vector<std::pair<uint8_t, uint8_t>> keys;  // scan, character
    Lines expected;
    unsigned long count;
  };
  namespace sc = platform::scan;
  // Return counts as yes and Tab as no, and letters work in either case. In the third case the
  // first key decides nothing, so four keys answer for three occurrences. ESC leaves the current
  // occurrence and all later ones as they are, but the replacement already made stays and is
  // counted.
  const std::vector<Case> cases = {
      {"yes, no, yes", {{0x15, 'y'}, {0x2E, 'n'}, {0x15, 'Y'}}, {"X A X", " "}, 2},
      {"return and tab", {{sc::ret, '\r'}, {sc::tab, '\t'}, {sc::ret, '\r'}}, {"X A X", " "}, 2},
      {"other keys are asked again",
       {{0x1D, 'a'}, {0x15, 'y'}, {0x2E, 'N'}, {0x2E, 'N'}},
       {"X A A", " "},
       1},
      {"ESC stops the run", {{0x15, 'y'}, {sc::esc, 0x1B}}, {"X A A", " "}, 1},
  };
  for (const Case& c : cases) {
    Doc t({"A A A"});
    for (auto [scan, ch] : c.keys) t.keyboard.bios_key(scan, ch, 10);
    t.ed.search.search_string = "A";
    t.ed.search.replace_string = "X";
    EXPECT_EQ(replace_from_cursor(t.ed, true), c.count) << c.what;
    EXPECT_EQ(dump_document(t.ed), c.expected) << c.what;
    // Every scripted key must have been read, which shows that an unsuitable key is used up by the
    // question and not left for later.
    EXPECT_EQ(t.keyboard.pending_steps(), 0u) << c.what;
  }
}

TEST(Replace, AReplacementThatOverflowsAFullLineLosesNothing) {
  // A full line of words: each replacement makes the line longer, word wrap moves the rest on.
  Doc t({"AB AB AB AB AB AB AB AB AB AB AB", "Q"});
  // Eleven words of two cells and ten blanks between them make exactly 32, so the first
  // replacement already overflows the line.
  ASSERT_EQ(std::string(line_at(t.ed, 1)->text).size(), 32u);
  EXPECT_EQ(replace_all(t.ed, "AB", "ABXY"), 11u);
  std::string all;
  for (const std::string& line : dump_document(t.ed)) all += line + " ";
  std::string words;
  for (char c : all) {
    // Runs of blanks shrink to one, so the comparison sees only the words and their order,
    // wherever word wrap has broken the lines.
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words.push_back(c);
  }
  EXPECT_EQ(words, "ABXY ABXY ABXY ABXY ABXY ABXY ABXY ABXY ABXY ABXY ABXY Q ");
  EXPECT_EQ(test::document_problems(t.ed), "");
}

TEST(Replace, AFullPageStoreStopsTheRunWithNothingLost) {
  // A store with room for no more lines: the replacement that needs a wrapped line cannot have
  // one. The run stops there, says so, and keeps every cell.
  test::DocumentEditor t(4);
  t.ed.settings.page_lines_on = 0;
  Lines lines(static_cast<size_t>(t.ed.doc.line_capacity - 1), "  Q");
  lines[0] = "AB AB AB AB AB AB AB AB AB AB AB";
  build_document(t.ed, lines);
  t.keyboard.bios_key(platform::scan::ret, '\r', 1000);  // read the store's report
  const unsigned long count = replace_all(t.ed, "AB", "ABXY");
  EXPECT_LT(count, 11u);
  const Lines after = dump_document(t.ed);
  std::string first = after[0] + " " + after[1];
  size_t abxy = 0, ab = 0;
  // ABXY begins with AB, so this search meets replaced and unreplaced words alike: ab counts them
  // all, abxy only the replaced ones. Their sum over the text must stay 11 and abxy must match the
  // count the run returned.
  for (size_t at = first.find("AB"); at != std::string::npos; at = first.find("AB", at + 1)) {
    ++ab;
    if (first.compare(at, 4, "ABXY") == 0) ++abxy;
  }
  EXPECT_EQ(ab, 11u) << first << ": every word is still there";
  EXPECT_EQ(abxy, count) << first;
  // The same number of lines as before, the end line included.
  EXPECT_EQ(after.size(), lines.size() + 1);
  EXPECT_EQ(test::document_problems(t.ed), "");
}

TEST(Replace, TheCommandRefusesWithoutWordWrapAndSaysWhy) {
  Doc t({"AB"});
  test::MessageCapture messages(t.ed);
  t.ed.settings.word_wrap = false;
  // Word wrap is on in the tests above; with it off, the command must refuse before it touches the
  // text.
  Replace(t.ed);
  EXPECT_EQ(dump_document(t.ed), (Lines{"AB", " "}));
  ASSERT_FALSE(messages.plain.empty());
  EXPECT_EQ(messages.plain.back(), sj("ﾜｰﾄﾞﾗｯﾌﾟ ｵﾌ ﾁｶﾝ ﾌｶ"));
  EXPECT_EQ(t.speaker.beeps(), 3);
}

// Replacing X by Y and then Y by X gives the text back when Y is nowhere in it: the text is
// made of cells that Y never holds.
TEST(Replace, ThereAndBackGivesTheOriginal) {
  // A fixed seed repeats the same sequence of rounds on each run, so a failure can be reproduced.
  std::mt19937 random(19);
  const std::string text_cells = "ABCD ";
  const std::string other_cells = "XYZ";
  for (int round = 0; round < 200; ++round) {
    auto pick = [&](const std::string& from, int lo, int hi) {
      std::string s(std::uniform_int_distribution<int>(lo, hi)(random), ' ');
      for (char& c : s) c = from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
      return s;
    };
    std::string x = pick("ABCD", 1, 3);
    std::string y = pick(other_cells, 0, 3);
    // The lines stay short enough that no replacement wraps them.
    const int growth = std::max<int>(0, static_cast<int>(y.size() - x.size()));
    // The more a replacement grows, the shorter the lines: with growth 0 up to ten cells follow
    // the first one, with growth 2 at most 10 / 3 = 3.
    Lines lines;
    for (int i = 0; i < 6; ++i) {
      // Each line its own paragraph (indented), so rewrapping never joins two of them.
      std::string line = "  " + pick("ABCD", 1, 1) + pick(text_cells, 0, 10 / (1 + growth));
      while (line.back() == ' ') line.pop_back();
      // The cell from ABCD after the indent is never a blank, so the trimming above stops there at
      // the latest and the indent survives.
      lines.push_back(line);
    }
    if (y.empty()) {
      // The growth worked out above still holds, since x has at least one cell and a single X is
      // no longer than that.
      y = "X";  // a deletion could not be undone
    }
    Doc t(lines);
    const Lines original = dump_document(t.ed);
    const unsigned long there = replace_all(t.ed, x, y);
    // The first run leaves the cursor further down, and replacing works only from the cursor on,
    // so without this step the way back would miss the earlier occurrences.
    t.at(1, 1);
    const unsigned long back = replace_all(t.ed, y, x);
    EXPECT_EQ(there, back) << x << " -> " << y;
    EXPECT_EQ(dump_document(t.ed), original) << x << " -> " << y;
  }
}

}  // namespace
}  // namespace tevo
