/*
 * Turns a typed path into a full one and fills ed.filer.list from its directory. list_files calls
 * normalize_path first, which also changes the current drive and directory and leaves the split
 * path in ed.filer.parts. It then reads the directory once, puts subdirectories before files, and
 * returns a code telling the caller whether to take the name, open the selector or report nothing
 * found.
 */
#include "files/file_listing.h"

#include <algorithm>

#include "editor/editor.h"
#include "files/filer_tables.h"
#include "platform/dos.h"
#include "platform/dos_path.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

using platform::FindData;
namespace attr = platform::dos_attr;

bool ends_a_directory(const std::string& path) {
  if (path.empty()) return true;
  const char last = path.back();
  if (last == ':') return true;
  // A separator at the end that is a whole character (not the second byte of one).
  return platform::split_path(path).name.empty() && platform::split_path(path).ext.empty();
}

std::string trimmed(std::string text) {
  trim_trailing_blanks(text);
  return text;
}

// Directory names in any case side by side, the parent first.
bool listed_before(const FilerEntry& a, const FilerEntry& b) {
  if ((a.name == "..") != (b.name == "..")) return a.name == "..";
  const std::string ua = platform::upper_name(a.display), ub = platform::upper_name(b.display);
  // Names that differ only in case compare equal here, and the exact name then decides, so the
  // order is the same on every listing.
  if (ua != ub) return ua < ub;
  return a.name < b.name;
}

const std::array<std::string_view, 4>& extension_group(int purpose) {
  for (const auto& g : kExtensionGroups)
    if (g.purpose == purpose) return g.extensions;
  // A purpose without a group of its own gets the last one.
  return kExtensionGroups.back().extensions;
}

}  // namespace

void normalize_path(Editor& ed, std::string& path) {
  platform::Dos& dos = *ed.platform.dos;
  ed.filer.named_directory = false;
  if (!platform::has_wild_cards(path) && !path.empty()) {
    uint8_t a = 0;
    if (dos.get_attributes(path, a) == 0 && (a & attr::directory) != 0) {
      path += ends_a_directory(path) ? "*" : "/*";
      ed.filer.named_directory = true;
    }
  }
  platform::PathParts parts = platform::split_path(path);
  if (parts.drive.empty()) {
    parts.drive = std::string(1, static_cast<char>('A' + dos.current_drive())) + ":";
  }
  parts.drive = platform::upper_name(parts.drive);
  const int drive = platform::drive_of(parts.drive);
  if (dos.select_drive(drive)) ed.files.resolved_drive = drive;
  // Stored before the directory is entered, so that after a failed change the filer still holds
  // the typed parts for list_files to search with.
  ed.filer.parts = parts;
  ed.filer.directory_text = parts.drive + dos.current_directory(dos.current_drive());
  if (!parts.dir.empty()) {
    std::string dir = parts.dir;
    // "/work/" is entered as "/work", but the root "/" has to keep its only character.
    if (dir.size() > 1) dir.pop_back();  // the separator that ends it
    if (dos.change_directory(parts.drive + dir) != 0) return;
  }
  // Reading the directory back makes a relative part absolute: "sub/" typed in /work becomes
  // "/work/sub/".
  const std::string current = dos.current_directory(drive);
  parts.dir = current == "/" ? current : current + "/";
  parts.name = trimmed(parts.name);
  parts.ext = trimmed(parts.ext);
  if (parts.name.empty()) parts.name = "*";
  path = platform::merge_path(parts);
  ed.filer.parts = parts;
  ed.filer.directory_text = parts.drive + current;
}

int list_files(Editor& ed, std::string& path, int purpose) {
  normalize_path(ed, path);
  platform::Dos& dos = *ed.platform.dos;
  platform::PathParts parts = ed.filer.parts;
  const bool wild = platform::has_wild_cards(parts.name) || platform::has_wild_cards(parts.ext);

  FilerList& list = ed.filer.list;
  list.entries.clear();
  list.directory_count = 0;
  std::vector<FindData> found;
  FindData f;
  const uint8_t search = attr::directory | attr::read_only | attr::archive;
  // The search takes everything and the patterns are applied in memory, so one pass serves the
  // subdirectories and several extensions.
  for (int err = dos.find_first(parts.drive + parts.dir + "*.*", search, f); err == 0;
       err = dos.find_next(f)) {
    found.push_back(f);
  }

  for (const FindData& d : found) {
    if ((d.attributes & attr::directory) == 0 || d.name == ".") continue;
    list.entries.push_back(d.name == ".." ? FilerEntry{"<..>         ", "..", "..", kEntryDirectory}
                                          : make_directory_entry(d.name, d.host_name));
  }
  std::sort(list.entries.begin(), list.entries.end(), listed_before);
  // Taken before any file is added: the first directory_count entries are the directories, and the
  // number of files is worked out from it.
  list.directory_count = static_cast<int>(list.entries.size());

  // Files that match one pattern, in name order among themselves.
  auto add_files = [&](const std::string& pattern) {
    // Sorting starts at this group's first entry, which keeps the directories and the earlier
    // extension groups in place.
    const size_t from = list.entries.size();
    for (const FindData& d : found) {
      if ((d.attributes & attr::directory) != 0) continue;
      if (platform::wild_card_match(pattern, d.name))
        list.entries.push_back(make_file_entry(d.name, d.host_name));
    }
    std::sort(list.entries.begin() + static_cast<long>(from), list.entries.end(), listed_before);
  };
  if (!parts.ext.empty()) {
    add_files(parts.name + parts.ext);
  } else {
    for (std::string_view ext : extension_group(purpose))
      if (!ext.empty()) add_files(parts.name + std::string(ext));
  }

  const int files = static_cast<int>(list.entries.size()) - list.directory_count;
  // With files last in the list and just one of them, back() is that file. Typing "LETTER" where
  // only LETTER.TVO matches one of the group's extensions makes the path end in LETTER.TVO.
  if (parts.ext.empty() && !wild && files == 1) {
    const platform::PathParts one = platform::split_path(list.entries.back().name);
    parts.name = one.name;
    parts.ext = one.ext;
    path = platform::merge_path(parts);
    ed.filer.parts = parts;
  }
  if (list.entries.empty()) return wild ? kListNothing : kListAsTyped;
  // Only subdirectories are left here. "NEW" is then taken as typed, perhaps for a file yet to be
  // made, while "*.TXT" opens the selector.
  if (files == 0) return wild ? kListSelector : kListAsTyped;
  if (files == 1 && !wild) return kListOneFile;
  return kListSelector;
}

}  // namespace tevo
