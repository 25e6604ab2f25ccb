#pragma once

namespace tevo {

struct Editor;

// The store is full: the three forms of the overflow message with the line count and the free
// room, one key awaited, and the overflow mark set (typed cells are refused until a deletion).
void report_line_overflow(Editor& ed);

}  // namespace tevo
