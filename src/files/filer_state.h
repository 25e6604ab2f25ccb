#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos_path.h"

namespace tevo {

// What an entry of the listing is; a file can be marked in the selector.
enum class EntryState : uint8_t { file, marked, directory };

// One directory or file listed by the file selector. The text is what the grid shows (13
// columns of CP932); the name is the entry's real name, by which it is opened, so that a name
// shortened or not convertible for display is still found.
struct FilerEntry {
  std::string text;
  std::string name;     // the name as the directory search gives it (the extension included)
  std::string display;  // the whole name in CP932, as it is spoken
  EntryState state = EntryState::file;
};

inline constexpr int kEntryColumns = 13;

// The entries of the last listing: directories first, then files. It stays filled after the
// file-name prompt returns, so that a caller that let the user mark files can take them from
// it; each entry names a file in the directory that was current when the file selector ended.
struct FilerList {
  std::vector<FilerEntry> entries;
  int directory_count = 0;
};

// State of the file-name prompt and the file selector.
struct FilerState {
  FilerList list;
  // The path being resolved, in its four parts as split last, and the current directory of
  // its drive as the header of the selector shows it ("A:/home/books").
  platform::PathParts parts;
  std::string directory_text;
  // The path named a directory (and was given "/*" to list it).
  bool named_directory = false;
  // The file selector lets the user mark files (set by the callers that take marked files).
  bool marking_enabled = false;
  // save_directory / restore_directory.
  int saved_drive = -1;
  std::string saved_directory;
};

}  // namespace tevo
