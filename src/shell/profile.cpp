/*
 * Keeps the last document and the cursor's place in it across runs, as a line of text in the start
 * directory. write_profile() replaces the file with one line, and read_profile() puts what it
 * finds into the profile_ fields of the settings, without opening the document itself.
 */
#include "shell/profile.h"

#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "shell/decimal.h"
#include "shell/settings_io.h"

namespace tevo {
namespace {

constexpr std::string_view kProfileName = "TEVO.PRF";

// Until further drive letters are mapped to directories, only A: (the root) is ready.
bool on_ready_drive(std::string_view name) {
  if (name.size() < 2 || name[1] != ':') return true;
  return name[0] == 'A' || name[0] == 'a';
}

int at_least_one(std::string_view word) {
  long v = read_decimal(word);
  return v < 1 ? 1 : static_cast<int>(v);
}

// The words of `line` between any runs of the `delimiters`.
std::vector<std::string_view> split_words(std::string_view line, std::string_view delimiters) {
  // The words are views into `line` and are valid only as long as its text is.
  std::vector<std::string_view> words;
  size_t i = 0;
  while ((i = line.find_first_not_of(delimiters, i)) != std::string_view::npos) {
    size_t end = line.find_first_of(delimiters, i);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

}  // namespace

void read_profile(Editor& ed) {
  auto path = find_file(ed.shell.start_dir, kProfileName);
  if (!path) return;
  Settings& s = ed.settings;
  for_each_line(*path, [&](std::string_view line) {
    // The explicit length 2 makes the NUL part of the set; as a plain C string it would end the
    // set after the CR.
    line = line.substr(0, line.find_first_of(std::string_view("\r\0", 2)));
    if (line.empty() || line[0] == ' ') return;
    auto words = split_words(line, " ,\t");
    // The drive test comes before file_time(), so a name on a drive that is not ready is not
    // looked up.
    if (words.empty() || !on_ready_drive(words[0]) || !file_time(words[0])) return;
    s.profile_name = std::string(words[0]);
    // The position belongs to the file named: what the line leaves out starts at 1.
    s.profile_line = words.size() > 1 ? at_least_one(words[1]) : 1;
    s.profile_row = words.size() > 2 ? at_least_one(words[2]) : 1;
    s.profile_column = words.size() > 3 ? at_least_one(words[3]) : 1;
  });
}

bool write_profile(const Editor& ed, std::string_view document_name) {
  auto path = find_file(ed.shell.start_dir, kProfileName);
  // An existing profile is replaced where find_file() found it; otherwise a new one is made.
  std::string target = path ? *path : join_path(ed.shell.start_dir, kProfileName);
  std::string text(document_name);
  text += ' ' + std::to_string(ed.doc.current_line_no) + ' ' + std::to_string(ed.doc.cursor_row) +
          ' ' + std::to_string(ed.doc.cursor_column) + "\r\n";
  return write_file_replacing(target, text);
}

}  // namespace tevo
