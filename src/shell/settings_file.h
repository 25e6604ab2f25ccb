#pragma once
#include <string_view>

namespace tevo {

struct Editor;

// Records the program's own path and directory (`program_dir`, where TEVO.DEF, the note
// dictionary and the help file live), points the note dictionary and the help file there, and
// reads TEVO.DEF from the current directory, else from the program's directory. A missing file
// changes nothing more. Both paths are the file system's (UTF-8).
void read_settings_file(Editor& ed, std::string_view program_path, std::string_view program_dir);

// Reads the settings file at `path` (CP932): section 0 options, 1 colours, 2 tab stops, 3 print
// settings, 4 external-program keys, 5 file names. Lines that do not fit are ignored one by one.
// Answers false when the file cannot be opened.
bool read_settings_lines(Editor& ed, std::string_view path);

}  // namespace tevo
