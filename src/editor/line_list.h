#pragma once
#include "editor/document.h"

namespace tevo {

struct Editor;

// Takes the line out of the document's list, keeping first_line, last_line, top_line and
// current_line on lines that remain, and lowers line_count. The line itself is kept.
void unlink_line(Editor& ed, LineRecord* line);
// Links an unlinked line in front of `before` (at the end when `before` is null).
void link_line_before(Editor& ed, LineRecord* line, LineRecord* before);

// Unlinks and frees the line; clears the overflow mark.
void delete_line(Editor& ed, LineRecord* line);
// Deletes `line` and every line after it.
void delete_lines_from(Editor& ed, LineRecord* line);

// A new " " line in front of `before` (the first line when `before` is first_line); null after
// the overflow report.
LineRecord* insert_line_before(Editor& ed, LineRecord* before);

// The line numbered n (from 1), or null.
LineRecord* line_at(const Editor& ed, long n);

// Splices the lines just loaded (ed.doc holds them as a chain) into the parked document before
// its page t: the chain's empty end line is dropped and the chain padded with blank lines to
// whole pages. False when a line could not be created: the chain is then freed and the parked
// document is untouched. On success ed.doc.line_count is the number of lines spliced in.
bool splice_before_page(Editor& ed, DocumentState& parked, long t);

}  // namespace tevo
