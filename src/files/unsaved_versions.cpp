#include "files/unsaved_versions.h"

#include "editor/editor.h"
#include "files/data_file_header.h"
#include "files/file_purposes.h"
#include "files/safety_messages.h"
#include "platform/dos_path.h"

namespace tevo {
namespace {

// A version bigger than this is no book of ours.
constexpr size_t kMaxVersionBytes = 64u << 20;

// Whether the file is a whole data file: a sound header and the end mark at its end.
bool is_whole_data_file(platform::Dos& dos, const std::string& path) {
  int handle = -1;
  if (dos.open(path, platform::OpenMode::read, handle) != 0) return false;
  std::string bytes;
  char buffer[64 * 1024];
  size_t got = 0;
  bool ok = true;
  do {
    ok = dos.read(handle, buffer, sizeof buffer, got) == 0;
    bytes.append(buffer, got);
  } while (ok && got > 0 && bytes.size() <= kMaxVersionBytes);
  dos.close(handle);
  constexpr size_t kHeader = 514;
  return ok && bytes.size() > kHeader && bytes.size() <= kMaxVersionBytes && bytes.back() == 0x1A &&
         bytes[kHeader - 2] == '\r' && bytes[kHeader - 1] == '\n' &&
         parse_data_file_header(std::string_view(bytes).substr(0, kHeader)).has_value();
}

struct Candidate {
  std::string path;
  int64_t modified = 0;
};

}  // namespace

std::optional<std::string> find_unsaved_version(Editor& ed, const std::string& book) {
  platform::Dos& dos = *ed.platform.dos;
  platform::FindData found;
  if (dos.find_first(book, 0, found) != 0) return std::nullopt;
  const int64_t book_time = found.modified;
  const platform::PathParts parts = platform::split_path(book);
  // Saves write their temp files beside the file a link points to; a closed terminal keeps
  // its copy beside the name the book was opened by.
  std::string real;
  if (dos.link_target(book, real) != 0) real = book;
  const platform::PathParts real_parts = platform::split_path(real);
  const std::string temp_dir = real_parts.drive + real_parts.dir;
  const std::string kept_dir = parts.drive + parts.dir;
  const std::string temp_pattern = temp_dir + "TEVO*" + kDefaultExtensions[kExtTemp];
  const std::string kept_pattern =
      kept_dir + parts.name + "_KEPT*" + kDefaultExtensions[kExtDataFile];

  std::optional<Candidate> best;
  for (const bool temps : {true, false}) {
    const std::string& pattern = temps ? temp_pattern : kept_pattern;
    std::vector<platform::FindData> entries;
    for (int err = dos.find_first(pattern, 0, found); err == 0; err = dos.find_next(found)) {
      entries.push_back(found);
    }
    for (const auto& e : entries) {
      const std::string path = (temps ? temp_dir : kept_dir) + e.name;
      if (!is_whole_data_file(dos, path)) {
        // Ours and cut short: a temp file that never became a version.
        if (temps) dos.remove(path);
        continue;
      }
      if (e.modified < book_time) continue;
      if (!best || e.modified > best->modified) best = Candidate{path, e.modified};
    }
  }
  if (!best) return std::nullopt;
  return best->path;
}

std::optional<std::string> offer_unsaved_version(Editor& ed, const std::string& book) {
  const auto version = find_unsaved_version(ed, book);
  if (!version) return std::nullopt;
  if (safety_question(ed, SafetyMessage::unsaved_version, *version, 2) != 1) return std::nullopt;
  return version;
}

void forget_recovered_version(Editor& ed) {
  std::string& version = ed.files.recovered_version;
  if (version.empty()) return;
  ed.platform.dos->remove(version);
  version.clear();
}

}  // namespace tevo
