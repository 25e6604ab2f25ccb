#pragma once
#include <string>
#include <string_view>

#include "files/file_purposes.h"
#include "files/filer_state.h"
#include "files/saved_directory.h"

namespace tevo {

struct Editor;

// The mark shown for a character of a name that has no CP932 form.
inline constexpr std::string_view kNameReplacement = "\x81\xAC";  // 〓

// A name of the file system (UTF-8, or bytes of no encoding) in CP932 for showing and
// speaking: each character without a CP932 form, and each byte that is not UTF-8, becomes the
// replacement mark.
std::string display_name(std::string_view host_name);

// The text cut to at most `columns` columns at a character boundary; when something was cut,
// its last column becomes "~" so that the cut shows.
std::string shorten_name(std::string_view cp932, int columns);

// The grid texts: a directory as "<" name ">", the parent as "<..>", a file as its name in 8
// columns and its extension (with the dot) in 5; always 13 columns.
std::string directory_text(std::string_view display);
std::string file_text(std::string_view display);

// The entries for a directory-search result: `name` is the name the search gives, `host_name`
// the file system's own.
FilerEntry make_directory_entry(std::string_view name, std::string_view host_name);
FilerEntry make_file_entry(std::string_view name, std::string_view host_name);

// What list_files found.
enum class Listing : uint8_t {
  nothing,   // no entry at all for a wild card
  as_typed,  // take the name as typed
  one_file,  // one file matched; the path now names it
  selector,  // show the file selector
};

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
Listing list_files(Editor& ed, std::string& path, FilePurpose purpose);


}  // namespace tevo
