#pragma once
#include <string>

namespace tevo {

struct Editor;

// What list_files found.
inline constexpr int kListNothing = 0;   // no entry at all for a wild card
inline constexpr int kListAsTyped = 1;   // take the name as typed
inline constexpr int kListOneFile = 2;   // one file matched; the path now names it
inline constexpr int kListSelector = 3;  // show the file selector

// Puts a typed path into the form the listing works on: a directory named without wild cards
// gets "/*"; the drive (the current one when none is given) becomes current, and so does the
// directory part when there is one; the directory part becomes the drive's current directory
// from its root, an empty name "*". The parts are kept in ed.filer. When the directory cannot
// be entered the path stays as it was.
void normalize_path(Editor& ed, std::string& path);

// Lists the directory that the path names into ed.filer.list: its subdirectories (the parent
// first), then the files that match, grouped by the purpose's extensions in their order when
// no extension was typed. Dot files and anything but directories and regular files are never
// listed. A plain name that matches one file alone is completed to it.
int list_files(Editor& ed, std::string& path, int purpose);

}  // namespace tevo
