#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tevo {

// One directory or file listed by the file selector. The text is what the grid shows (13
// columns of CP932); the name is the entry's real name, by which it is opened, so that a name
// shortened or not convertible for display is still found.
struct FilerEntry {
  std::string text;
  std::string name;     // the name as the directory search gives it (the extension included)
  std::string display;  // the whole name in CP932, as it is spoken
  uint16_t state = 0;   // kEntryFile, kEntryMarked or kEntryDirectory
};

inline constexpr uint16_t kEntryFile = 0, kEntryMarked = 1, kEntryDirectory = 2;
inline constexpr int kEntryColumns = 13;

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

}  // namespace tevo
