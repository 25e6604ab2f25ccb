#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "support/test_editor.h"

namespace tevo::test {

// A TestEditor whose page store is created (with `blocks` blocks) and holds a document.
struct DocumentEditor : TestEditor {
  explicit DocumentEditor(int blocks = 160);
};

// Replaces the document by lines of these cell texts (stored without trailing blanks, " " when
// empty), followed by the empty end line unless `end_line` is false. The cursor goes to line 1,
// column 1, row 1.
void build_document(Editor& ed, const std::vector<std::string>& lines, bool end_line = true);
// n lines whose texts are "L1", "L2", ... (cells for the digits), then the end line.
std::vector<std::string> numbered_lines(int n);
// Sets the text of one line, in its stored form.
void set_line_text(Editor& ed, LineRecord* line, std::string_view cells);

// The texts of all lines from the first line, as stored.
std::vector<std::string> dump_document(const Editor& ed);
// The same for the deleted-line store, newest first.
std::vector<std::string> dump_deleted(const Editor& ed);

// Problems of the document's structure (links, counts, stored form, the cursor's line and
// number); empty when there are none.
std::string document_problems(const Editor& ed);
// Problems of the view on it: the cursor's row and column within the screen and the line,
// the current line on its row below the top line, and (with page-number lines on) the end
// line off a page-number line's place; the deleted lines in their stored form too. Empty when
// there are none.
std::string view_problems(const Editor& ed);

}  // namespace tevo::test
