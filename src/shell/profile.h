#pragma once
#include <string_view>

namespace tevo {

struct Editor;

// TEVO.PRF in start_dir: the last document and its position. Each line names a file and then its
// line, cursor row and cursor column; the last line naming an existing file wins, and values
// below 1 become 1. A file that cannot be read is skipped.
void read_profile(Editor& ed);

// Writes "name line row column" for the current document into start_dir. Answers false when the
// file could not be written (the old one then stays).
bool write_profile(const Editor& ed, std::string_view document_name);

}  // namespace tevo
