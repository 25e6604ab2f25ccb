#pragma once
#include "editor/document.h"

namespace tevo {

struct Editor;

// The deleted-line store (the line memory): groups of lines stamped with a generation,
// newest first. A group is stored with a new generation and taken back out whole.

// The generation that follows (1 after 126) and the one before (126 before 1).
int next_generation(int generation);
int previous_generation(int generation);
// Starts a new group: deletion_generation advances.
void begin_deleted_group(Editor& ed);

// Moves the line from the document to the store with the current generation (the caller has
// begun the group).
void move_line_to_deleted(Editor& ed, LineRecord* line, bool whole_page);
// Moves the lines numbered skip + 1 .. last (never the document's last line) to the store as
// one group, in document order; current_line becomes the line after them. A range that holds
// no line stores no group. Answers the number of lines moved.
long delete_line_range(Editor& ed, long skip, long last, bool whole_page);
// Stores a copy of the line as a group of its own. False after the overflow report.
bool copy_line_to_deleted(Editor& ed, const LineRecord* line);
// Takes the newest group out and links it, in its former order, in front of `before`; a group
// deleted as whole pages is padded with blank lines to whole pages. Answers the first restored
// line, or null (nothing changed) when the store holds no group of the current generation.
LineRecord* restore_deleted_group(Editor& ed, LineRecord* before);
// Whether the newest group was deleted as whole pages (false when the store is empty).
bool newest_group_is_whole_pages(const Editor& ed);
// Frees every entry.
void clear_deleted(Editor& ed);
// After cells_per_line changed: every entry gets a cell slot of the new width, text cut to the
// new width. Answers false when a slot could not be had: that entry and all older ones are
// then dropped, so no entry of the old width remains.
bool rewidth_deleted(Editor& ed);

}  // namespace tevo
