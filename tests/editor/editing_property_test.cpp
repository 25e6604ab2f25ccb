#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_operations.h"
#include "editor/typed_cell.h"
#include "support/document_builder.h"

namespace tevo {
namespace {

using test::build_document;
using test::document_problems;
using test::DocumentEditor;
using test::view_problems;

using Command = void (*)(Editor&);

struct Named {
  const char* name;
  Command command;
  bool edits;  // changes the text, so it is kept off page-number lines (see below)
};

// The cursor and editing commands run at random. A question some of them ask (the recall of
// whole pages) is answered by the RETURN keys the test keeps queued: yes.
const Named kCommands[] = {
    {"CursorUp", CursorUp, false},
    {"CursorDown", CursorDown, false},
    {"CursorRight", CursorRight, false},
    {"CursorLeft", CursorLeft, false},
    {"WordRight", WordRight, false},
    {"WordLeft", WordLeft, false},
    {"ScrollDown", ScrollDown, false},
    {"ScrollUp", ScrollUp, false},
    {"ScreenForward", ScreenForward, false},
    {"ScreenBack", ScreenBack, false},
    {"DeleteLeft", DeleteLeft, true},
    {"DeleteChar", DeleteChar, true},
    {"InsertToggle", InsertToggle, false},
    {"NewLine", NewLine, false},
    {"SplitLine", SplitLine, true},
    {"DeleteToLineStart", DeleteToLineStart, true},
    {"DeleteToLineEnd", DeleteToLineEnd, true},
    {"DeleteWord", DeleteWord, true},
    {"DeleteLine", DeleteLine, false},
    {"InsertLine", InsertLine, true},
    {"LineStart", LineStart, false},
    {"LineEnd", LineEnd, false},
    {"PageTop", PageTop, false},
    {"PageBottom", PageBottom, false},
    {"PageTopBottom", PageTopBottom, false},
    {"ScreenEnd", ScreenEnd, false},
    {"DocumentTop", DocumentTop, false},
    {"DocumentEnd", DocumentEnd, false},
    {"TitleBack", TitleBack, false},
    {"TitleForward", TitleForward, false},
    {"ParagraphBack", ParagraphBack, false},
    {"ParagraphForward", ParagraphForward, false},
    {"TabStopToggle", TabStopToggle, false},
    {"TabForward", TabForward, false},
    {"TabIndent", TabIndent, true},
    {"AlignLeft", AlignLeft, true},
    {"AlignCenter", AlignCenter, true},
    {"AlignRight", AlignRight, true},
    {"LineMemoryStore", LineMemoryStore, true},
    {"LineMemoryRecall", LineMemoryRecall, false},
    {"DeletedRestore", DeletedRestore, true},
    {"DuplicateLine", DuplicateLine, true},
    {"PositionSave", PositionSave, false},
    {"PositionSwap", PositionSwap, false},
};

// Cells typed at random: words, blanks and the sentence ends; never the number sign, which
// marks the page-number lines.
const char kCells[] = "ABCDEF  4 5 6";

// The page-number line of page p holds its page number, as the numbering writes it; a
// page-number line made later is empty.
std::string marker(long page) {
  std::string out = "#";
  for (char digit : std::to_string(page))
    out += digit == '0' ? 'J' : static_cast<char>(digit - '1' + 'A');
  return out;
}

// With page-number lines on, every page-number line holds its own page's number (any page
// number once whole pages have moved: `strict` off), or is empty when the page was made
// afresh, and no other line holds a number sign.
std::string page_line_problems(const Editor& ed, bool strict) {
  if (!ed.settings.page_lines_on) return "";
  std::string problems;
  long n = 1;
  for (const LineRecord* line = ed.doc.first_line; line != nullptr; line = line->next, ++n) {
    const std::string text = line->text;
    if (is_page_line(ed, n)) {
      const bool number = text.size() >= 2 && text[0] == '#' &&
                          text.find_first_not_of("ABCDEFGHIJ", 1) == std::string::npos;
      if (text != " " && (strict ? text != marker(page_of_line(ed, n)) : !number))
        problems += "page-number line " + std::to_string(n) + " holds " + text + "; ";
    } else if (text.find('#') != std::string::npos) {
      problems += "line " + std::to_string(n) + " holds a page number: " + text + "; ";
    }
  }
  return problems;
}

// The document and the cursor, for the report of a failing step.
std::string describe(const Editor& ed) {
  std::string out;
  for (const auto& line : test::dump_document(ed)) out += "[" + line + "]";
  const auto& s = ed.settings;
  out += " line " + std::to_string(ed.doc.current_line_no) + " column " +
         std::to_string(ed.doc.cursor_column) + " row " + std::to_string(ed.doc.cursor_row) +
         ", capacity " + std::to_string(ed.doc.line_capacity) + ", deleted " +
         std::to_string(ed.doc.deleted_count) + ", " + std::to_string(s.cells_per_line) +
         " cells, " + std::to_string(s.lines_per_page) + " lines a page, page lines " +
         std::to_string(s.page_lines_on) + ", word wrap " + std::to_string(s.word_wrap) +
         ", insert " + std::to_string(s.insert_mode);
  return out;
}

// Random small documents with random settings, then random commands and typed cells; after
// every step the document keeps its stored form, its empty end line, a cursor on one of its
// lines and its page-number lines in place. Editing on a page-number line itself is left out:
// a transcriber may change that line's text, which this check could not tell from a move.
TEST(EditingProperty, RandomEditsKeepTheDocumentWhole) {
  std::mt19937 random(20240611);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int run = 0; run < 300; ++run) {
    DocumentEditor t;
    Editor& ed = t.ed;
    ed.settings.cells_per_line = 10 + pick(3);
    ed.settings.lines_per_page = 5 + pick(3);
    ed.settings.page_lines_on = pick(4) != 0;
    ed.settings.word_wrap = pick(4) != 0;
    ed.settings.one_space_after_period = pick(4) == 0;
    ed.settings.two_spaces_after_mark = pick(2);
    ed.settings.insert_mode = pick(3) != 0;
    ed.settings.scroll_by_page = pick(2);
    ed.settings.text_rows = pick(2) != 0 ? 22 : 17;
    ed.settings.speech_device = pick(3) == 0 ? 1 : 0;
    ed.screen.tab_ruler_shown = true;  // no pause to show the ruler
    compute_capacity(ed);

    std::vector<std::string> lines;
    const int count = pick(30);
    for (int i = 1; i <= count; ++i) {
      if (ed.settings.page_lines_on && is_page_line(ed, i)) {
        lines.push_back(marker(page_of_line(ed, i)));
        continue;
      }
      std::string text(static_cast<size_t>(pick(pick(3) == 0 ? 4 : ed.settings.cells_per_line)),
                       ' ');
      for (char& c : text) c = kCells[pick(sizeof kCells - 1)];
      lines.push_back(text);
    }
    build_document(ed, lines);
    // The end line must not stand at a page-number line's place.
    if (ed.settings.page_lines_on && ed.doc.line_count > 1 && is_page_line(ed, ed.doc.line_count)) {
      append_line(ed);
    }
    // Some documents run into the store's limit.
    if (pick(4) == 0) ed.doc.line_capacity = ed.doc.line_count + pick(4);
    ASSERT_EQ(document_problems(ed) + view_problems(ed) + page_line_problems(ed, true), "") << run;
    // Some runs delete, recall and number whole pages, which moves page numbers between pages.
    // (Not with a change of the lines per page: pages deleted before it come back in their old
    // length.)
    const bool page_operations = pick(3) == 0;

    std::string trail;
    uint64_t key_at = 0;
    for (int step = 0; step < 150; ++step) {
      // The overflow report (and the conversion's failure after it) waits for a key typed
      // after it appeared, and the page range and the questions take RETURN for yes: four
      // are always due a little later than now.
      while (key_at < t.clock.now_ms() + 4500) {
        t.keyboard.bios_key(0x1C, 0x0D, 1000);
        key_at = std::max(key_at, t.clock.now_ms()) + 1000;
      }
      const std::string before = describe(ed);
      const bool on_page_line =
          ed.settings.page_lines_on && is_page_line(ed, ed.doc.current_line_no);
      if (page_operations && pick(15) == 0) {
        // From the current page to the last, recalled (whole pages) by LineMemoryRecall.
        trail += "DeletePages ";
        DeletePages(ed);
      } else if (page_operations && pick(15) == 0) {
        trail += "PageNumbersAdd ";
        PageNumbersAdd(ed);
      } else if (!page_operations && pick(40) == 0) {
        const int per_page = 5 + pick(3);
        trail += "convert to " + std::to_string(per_page) + " ";
        convert_lines_per_page(ed, per_page);
      } else if (pick(5) < 2) {
        const char cell = kCells[pick(sizeof kCells - 1)];
        if (on_page_line) continue;
        trail += std::string("'") + cell + "' ";
        typed_cell(ed, static_cast<BrailleCell>(cell));
      } else {
        const Named& c = kCommands[pick(sizeof kCommands / sizeof kCommands[0])];
        if (on_page_line && c.edits) continue;
        trail += std::string(c.name) + " ";
        c.command(ed);
      }
      const std::string problems =
          document_problems(ed) + view_problems(ed) + page_line_problems(ed, !page_operations);
      ASSERT_EQ(problems, "") << "run " << run << ", step " << step << ": " << trail
                              << "\nbefore: " << before;
      if (ed.doc.store_overflowed && pick(3) == 0) {
        // Let the document take lines again (as a deletion would).
        ed.doc.store_overflowed = false;
        ed.doc.line_capacity += 2;
      }
    }
  }
}

}  // namespace
}  // namespace tevo
