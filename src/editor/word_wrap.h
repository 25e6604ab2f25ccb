#pragma once
#include <cstdint>
#include <string_view>

#include "editor/document.h"

namespace tevo {

struct Editor;

// Blanks written after a line that ends in `last`: 2 after a full stop (and after the question
// and exclamation marks when two spaces follow marks), else 1; always 1 with one space after
// a period. Answers the extra blank (0 or 1).
int extra_blank(const Editor& ed, BrailleCell last);
// Where an overflowing line is cut: after its last blank, or at the width (no blank, or word
// wrap off).
int wrap_point(const Editor& ed, const char* text);
// The same cut for a line of `cells` cells per line, apart from an Editor.
int wrap_point(std::string_view text, int cells, bool word_wrap);

enum class WrapResult : uint8_t {
  unchanged,             // nothing to wrap
  wrapped,               // the line was cut
  wrapped_and_reflowed,  // ... and words were pulled up into the lines after it
  no_room,               // the new line could not be created: the line is unchanged
};
// Moves the part of the current line beyond the width (or, with split_request, from the
// cursor) to a new line after it, keeps page-number lines in place and reflows.
// split_request is cleared in every case. The caller gives the wrap cue.
WrapResult wrap_line(Editor& ed);
// The cue of text moved to another line: one beep for each move, with a speech device only
// (a listener does not see the line break).
void wrap_cue(Editor& ed, WrapResult result);

enum class PullResult { full, paragraph_end };
// Pulls the first word of the following text line up into `line` (number line_no).
PullResult pull_up(Editor& ed, LineRecord* line, long line_no, bool& changed);
// Pulls words up from `line` to the end of its paragraph. Answers whether any line changed.
bool reflow_from(Editor& ed, LineRecord* line, long line_no);
// After cells of the current line were deleted: pulls text up into it and redraws, with the
// wrap cue when text was pulled up.
void reflow_after_delete(Editor& ed);

}  // namespace tevo
