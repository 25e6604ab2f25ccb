#pragma once
#include <string>
#include <string_view>

namespace tevo {

struct Editor;

inline constexpr int kLoadNormal = 0, kLoadInsert = 2;

// Loads a braille data file. In whole-document mode (no document parked) it replaces the
// document: the old one stays untouched until the file's header has passed. In page-range
// mode (the document parked by stash_document) it reads pages range_first_page ..
// range_last_page into the store as a chain of lines for insertion. A name that is not there
// is offered as a new file (its ".TVO" added to `path`). Answers 1 loaded, 0 failed or
// refused, -1 the store had no room for a line.
int load_data_file(Editor& ed, std::string& path, int mode);

// The reports other readers of data-file headers share.
void report_bad_header(Editor& ed, std::string_view path);
void report_start_page_too_large(Editor& ed, std::string_view path);

}  // namespace tevo
