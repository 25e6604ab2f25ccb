#include "files/unsaved_versions.h"

#include "editor/editor.h"
#include "files/data_file_header.h"
#include "files/drive_check.h"
#include "files/file_purposes.h"
#include "files/safety_messages.h"
#include "platform/dos_path.h"

namespace tevo {
namespace {

// A version bigger than this is no book of ours.
constexpr size_t kMaxVersionBytes = 64u << 20;

// A file's bytes, up to one more than a version can have; empty when it cannot be read.
std::string contents_of(platform::Dos& dos, const std::string& path) {
  int handle = -1;
  if (dos.open(path, platform::OpenMode::read, handle) != 0) return {};
  std::string bytes;
  char buffer[64 * 1024];
  size_t got = 0;
  bool ok = true;
  do {
    ok = dos.read(handle, buffer, sizeof buffer, got) == 0;
    bytes.append(buffer, got);
  } while (ok && got > 0 && bytes.size() <= kMaxVersionBytes);
  dos.close(handle);
  return ok ? bytes : std::string();
}

// Whether the bytes are a whole data file: a sound header and the end mark at its end.
bool is_whole_data_file(const std::string& bytes) {
  constexpr size_t kHeader = 514;
  return bytes.size() > kHeader && bytes.size() <= kMaxVersionBytes && bytes.back() == 0x1A &&
         bytes[kHeader - 2] == '\r' && bytes[kHeader - 1] == '\n' &&
         parse_data_file_header(std::string_view(bytes).substr(0, kHeader)).has_value();
}

struct Candidate {
  std::string path;
  int64_t modified = 0;
};

}  // namespace

UnsavedVersions find_unsaved_versions(Editor& ed, const std::string& book) {
  UnsavedVersions versions;
  platform::Dos& dos = *ed.platform.dos;
  platform::FindData found;
  if (dos.find_first(book, 0, found) != 0) return versions;
  const int64_t book_time = found.modified_ns;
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

  // An empty probe file is one a drive check made and never removed (killed in between).
  const std::string probe = temp_dir + kProbeFileName;
  if (dos.find_first(probe, 0, found) == 0 && found.size == 0) dos.remove(probe);

  std::optional<Candidate> best;
  std::string book_bytes;
  for (const bool temps : {true, false}) {
    const std::string& pattern = temps ? temp_pattern : kept_pattern;
    std::vector<platform::FindData> entries;
    for (int err = dos.find_first(pattern, 0, found); err == 0; err = dos.find_next(found)) {
      entries.push_back(found);
    }
    for (const auto& e : entries) {
      const std::string path = (temps ? temp_dir : kept_dir) + e.name;
      const std::string bytes = contents_of(dos, path);
      if (!is_whole_data_file(bytes)) {
        // Ours and cut short: a temp file that never became a version.
        if (temps) dos.remove(path);
        continue;
      }
      // A temp file that holds the book as it is (a backup copy cut short before its rename)
      // is no other version of it.
      if (temps) {
        if (book_bytes.empty()) book_bytes = contents_of(dos, book);
        if (bytes == book_bytes) {
          dos.remove(path);
          continue;
        }
      }
      if (e.modified_ns < book_time) continue;
      if (temps) versions.temps.push_back(path);
      if (!best || e.modified_ns > best->modified) best = Candidate{path, e.modified_ns};
    }
  }
  if (best) versions.newest = best->path;
  return versions;
}

std::optional<std::string> offer_unsaved_version(Editor& ed, const std::string& book) {
  const UnsavedVersions versions = find_unsaved_versions(ed, book);
  ed.files.passed_over_versions.clear();
  if (versions.newest.empty()) return std::nullopt;
  const bool taken = safety_question(ed, SafetyMessage::unsaved_version, versions.newest,
                                     QuestionMode::yes_no_escape) == Answer::yes;
  // The temp files not taken were seen and passed over for the book: once the book is saved
  // they are older than it and nobody would be offered them again.
  for (const auto& temp : versions.temps) {
    if (!taken || temp != versions.newest) ed.files.passed_over_versions.push_back(temp);
  }
  if (!taken) return std::nullopt;
  return versions.newest;
}

void forget_recovered_version(Editor& ed) {
  platform::Dos& dos = *ed.platform.dos;
  if (!ed.files.recovered_version.empty()) dos.remove(ed.files.recovered_version);
  ed.files.recovered_version.clear();
  for (const auto& temp : ed.files.passed_over_versions) dos.remove(temp);
  ed.files.passed_over_versions.clear();
}

}  // namespace tevo
