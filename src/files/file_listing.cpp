#include "files/file_listing.h"

#include <algorithm>
#include <utility>

#include "editor/editor.h"
#include "files/drive_check.h"
#include "files/filer_tables.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "platform/dos_path.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

// The length of the UTF-8 sequence starting at text[i], 0 when it is not one.
size_t utf8_length(std::string_view text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  size_t n = b < 0x80             ? 1
             : (b & 0xE0) == 0xC0 ? 2
             : (b & 0xF0) == 0xE0 ? 3
             : (b & 0xF8) == 0xF0 ? 4
                                  : 0;
  if (n == 0 || i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// The extension of a name: from its last dot (not a leading one), dot included.
size_t extension_at(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? name.size() : dot;
}

std::string padded(std::string text, int columns) {
  pad_with_blanks(text, columns);
  return text;
}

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

const std::array<std::string_view, 4>& extension_group(FilePurpose purpose) {
  for (const auto& g : kExtensionGroups)
    if (g.purpose == purpose) return g.extensions;
  return kOtherExtensions;
}

}  // namespace

std::string display_name(std::string_view host_name) {
  if (auto whole = utf8_to_cp932(host_name)) return *whole;
  std::string out;
  for (size_t i = 0; i < host_name.size();) {
    const size_t n = utf8_length(host_name, i);
    std::optional<std::string> one;
    if (n > 0) one = utf8_to_cp932(host_name.substr(i, n));
    out += one ? *one : std::string(kNameReplacement);
    i += n > 0 ? n : 1;
  }
  return out;
}

std::string shorten_name(std::string_view cp932, int columns) {
  if (columns <= 0) return {};
  const auto room = static_cast<size_t>(columns);
  if (fit_text(cp932, room) == cp932.size()) return std::string(cp932);
  std::string out(cp932.substr(0, fit_text(cp932, room - 1)));
  out += '~';
  return out;
}

std::string directory_text(std::string_view display) {
  return padded("<" + shorten_name(display, kEntryColumns - 2) + ">", kEntryColumns);
}

std::string file_text(std::string_view display) {
  const size_t ext = extension_at(display);
  return padded(shorten_name(display.substr(0, ext), 8), 8) +
         padded(shorten_name(display.substr(ext), 5), 5);
}

FilerEntry make_directory_entry(std::string_view name, std::string_view host_name) {
  std::string display = display_name(host_name);
  return {directory_text(display), std::string(name), std::move(display), EntryState::directory};
}

FilerEntry make_file_entry(std::string_view name, std::string_view host_name) {
  std::string display = display_name(host_name);
  return {file_text(display), std::string(name), std::move(display), EntryState::file};
}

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

Listing list_files(Editor& ed, std::string& path, FilePurpose purpose) {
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
  for (int err = dos.find_first(parts.drive + parts.dir + "*.*", search, f); err == 0;
       err = dos.find_next(f)) {
    found.push_back(f);
  }

  for (const FindData& d : found) {
    if ((d.attributes & attr::directory) == 0 || d.name == ".") continue;
    list.entries.push_back(d.name == ".."
                               ? FilerEntry{"<..>         ", "..", "..", EntryState::directory}
                               : make_directory_entry(d.name, d.host_name));
  }
  std::sort(list.entries.begin(), list.entries.end(), listed_before);
  list.directory_count = static_cast<int>(list.entries.size());

  // Files that match one pattern, in name order among themselves.
  auto add_files = [&](const std::string& pattern) {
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
  if (parts.ext.empty() && !wild && files == 1) {
    const platform::PathParts one = platform::split_path(list.entries.back().name);
    parts.name = one.name;
    parts.ext = one.ext;
    path = platform::merge_path(parts);
    ed.filer.parts = parts;
  }
  if (list.entries.empty()) return wild ? Listing::nothing : Listing::as_typed;
  if (files == 0) return wild ? Listing::selector : Listing::as_typed;
  if (files == 1 && !wild) return Listing::one_file;
  return Listing::selector;
}

void save_directory(Editor& ed) {
  platform::Dos& dos = *ed.platform.dos;
  ed.filer.saved_drive = dos.current_drive();
  ed.filer.saved_directory = dos.current_directory(ed.filer.saved_drive);
}

void restore_directory(Editor& ed) {
  const int drive = ed.filer.saved_drive;
  if (drive < 0 || check_drive_ready(ed, drive, kCheckRead) != 1) return;
  platform::Dos& dos = *ed.platform.dos;
  dos.select_drive(drive);
  dos.change_directory(std::string(1, static_cast<char>('A' + drive)) + ":" +
                       ed.filer.saved_directory);
}

}  // namespace tevo
