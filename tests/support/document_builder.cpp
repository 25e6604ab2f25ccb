/*
 * Fills an Editor with known lines for tests and reads its state back as strings. build_document
 * empties the live list, appends through append_line and stores each text with set_line_text; the
 * dump functions walk the live and the deleted chain. The two problem checkers only read the
 * editor and join their findings, each ended by "; ", so one call can report several faults at
 * once.
 */
#include "support/document_builder.h"

#include <cstring>

#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_store.h"

namespace tevo::test {

DocumentEditor::DocumentEditor(int blocks) {
  init_store(ed, blocks);
}

// Text beyond cells_per_line is cut: at a width of 32, a 40-byte text keeps 32 bytes and the
// terminator goes to text[32], so the buffer needs one byte more than the width. store_trimmed
// then works on that same buffer.
void set_line_text(Editor& ed, LineRecord* line, std::string_view cells) {
  const size_t n = std::min(cells.size(), static_cast<size_t>(ed.settings.cells_per_line));
  std::memcpy(line->text, cells.data(), n);
  line->text[n] = '\0';
  store_trimmed(ed, line->text);
}

// With no lines and end_line false nothing is appended, so the current and top line stay null
// while current_line_no is 1, a state document_problems reports.
void build_document(Editor& ed, const std::vector<std::string>& lines, bool end_line) {
  DocumentState& doc = ed.doc;
  delete_lines_from(ed, doc.first_line);
  doc.first_line = doc.last_line = doc.current_line = doc.top_line = nullptr;
  for (const auto& text : lines) set_line_text(ed, append_line(ed), text);
  if (end_line) append_line(ed);
  // Set only after the appends, because first_line is null until then.
  doc.current_line = doc.top_line = doc.first_line;
  doc.current_line_no = 1;
  doc.cursor_row = 1;
  doc.cursor_column = 1;
  doc.document_modified = false;
}

std::vector<std::string> numbered_lines(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back("L" + std::to_string(i));
  return out;
}

std::vector<std::string> dump_document(const Editor& ed) {
  std::vector<std::string> out;
  for (const LineRecord* line = ed.doc.first_line; line != nullptr; line = line->next) {
    out.emplace_back(line->text);
  }
  return out;
}

// The deleted chain starts at its newest entry and is followed through prev, not next.
std::vector<std::string> dump_deleted(const Editor& ed) {
  std::vector<std::string> out;
  for (const LineRecord* line = ed.store.deleted_lines; line != nullptr; line = line->prev) {
    out.emplace_back(line->text);
  }
  return out;
}

// Numbers lines from 1 in a single forward pass, then compares what it counted with the stored
// counts and pointers.
std::string document_problems(const Editor& ed) {
  const DocumentState& doc = ed.doc;
  std::string problems;
  auto note = [&](const std::string& what) { problems += what + "; "; };
  long count = 0;
  long current_no = 0;
  bool top_seen = false;
  // Starts as null, so the first line must have a null prev; after the loop it is the last line
  // reached, or null for an empty list, and must equal last_line.
  const LineRecord* prev = nullptr;
  for (const LineRecord* line = doc.first_line; line != nullptr; line = line->next) {
    ++count;
    if (line->prev != prev) note("line " + std::to_string(count) + " has a wrong prev link");
    if ((line->flags & kLineInUse) == 0) note("line " + std::to_string(count) + " is not in use");
    const std::string text = line->text;
    if (text.empty()) note("line " + std::to_string(count) + " is empty (not \" \")");
    if (static_cast<int>(text.size()) > ed.settings.cells_per_line)
      note("line " + std::to_string(count) + " is longer than the width");
    // A lone " " is the stored form of an empty line, so it passes, while "ab " is reported.
    if (text.size() > 1 && text.back() == ' ')
      note("line " + std::to_string(count) + " keeps trailing blanks");
    if (line == doc.current_line) current_no = count;
    if (line == doc.top_line) top_seen = true;
    prev = line;
  }
  if (prev != doc.last_line) note("last_line is not the list's end");
  if (count != doc.line_count)
    note("line_count " + std::to_string(doc.line_count) + " but " + std::to_string(count) +
         " lines");
  if (doc.last_line != nullptr && std::string(doc.last_line->text) != " ")
    note("the last line holds cells");
  // Line numbers start at 1, so 0 can mean that the pass never met current_line.
  if (current_no == 0) {
    note("current_line is not in the document");
  } else if (current_no != doc.current_line_no) {
    note("current_line_no " + std::to_string(doc.current_line_no) + " but the line is " +
         std::to_string(current_no));
  }
  if (!top_seen) note("top_line is not in the document");
  long deleted = 0;
  for (const LineRecord* line = ed.store.deleted_lines; line != nullptr; line = line->prev) {
    ++deleted;
  }
  if (deleted != doc.deleted_count)
    note("deleted_count " + std::to_string(doc.deleted_count) + " but " + std::to_string(deleted) +
         " entries");
  return problems;
}

std::string view_problems(const Editor& ed) {
  const DocumentState& doc = ed.doc;
  std::string problems;
  auto note = [&](const std::string& what) { problems += what + "; "; };
  if (doc.cursor_row < 1 || doc.cursor_row > ed.settings.text_rows)
    note("cursor_row " + std::to_string(doc.cursor_row));
  // The cursor may stand one past the last cell: at a width of 32, column 33 is accepted and 34 is
  // reported.
  if (doc.cursor_column < 1 || doc.cursor_column > ed.settings.cells_per_line + 1)
    note("cursor_column " + std::to_string(doc.cursor_column));
  const LineRecord* line = doc.top_line;
  // Row 1 is the top line itself, so cursor_row 3 takes two steps; running off the list leaves
  // null, which differs from a non-null current line.
  for (int row = 1; row < doc.cursor_row && line != nullptr; ++row) line = line->next;
  if (line != doc.current_line)
    note("the current line is not on row " + std::to_string(doc.cursor_row));
  if (ed.settings.page_lines_on && doc.line_count > 1 && is_page_line(ed, doc.line_count))
    note("the end line stands at a page-number line's place");
  long n = 0;
  for (const LineRecord* d = ed.store.deleted_lines; d != nullptr; d = d->prev) {
    ++n;
    const std::string text = d->text;
    if (text.empty() || static_cast<int>(text.size()) > ed.settings.cells_per_line ||
        (text.size() > 1 && text.back() == ' '))
      note("deleted line " + std::to_string(n) + " is not in its stored form");
  }
  return problems;
}

}  // namespace tevo::test
