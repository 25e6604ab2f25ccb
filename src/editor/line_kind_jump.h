#pragma once

namespace tevo {

struct Editor;

// Kinds of lines the jumps look for.
enum class LineKind { blank = 1, paragraph_start = 2, title = 3 };

// Moves the cursor to the previous or next line of the kind (never the line the cursor is in,
// unless it stands in the line's leading blanks), to the column after its leading blanks.
// Nothing found: the cursor goes back where it was. Answers whether a line was found; the
// command says what was not found.
bool jump_to_line_kind(Editor& ed, LineKind kind, bool forward);

}  // namespace tevo
