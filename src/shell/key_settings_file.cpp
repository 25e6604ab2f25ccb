/*
 * Gathers a key settings file into one text and hands it to the keyboard loader together with the
 * options to fill in. Overlong lines, a file with too many lines and the loader's own complaints
 * all end up in the one list that the caller gets back.
 */
#include "shell/key_settings_file.h"

#include <sys/stat.h>

#include "platform/keyboard_settings.h"
#include "shell/settings_io.h"

namespace tevo {

std::vector<std::string> read_key_settings(const std::string& path,
                                           platform::TerminalKeyboardOptions& options) {
  std::vector<std::string> problems;
  struct stat st {};
  const std::string native = native_path(path);
  if (::stat(native.c_str(), &st) != 0) return problems;  // no file: the defaults stand
  if (!S_ISREG(st.st_mode)) {
    problems.push_back("not a regular file: not read");
    return problems;
  }
  std::string text;
  int lines = 0;
  bool cut = false;
  const bool read = for_each_line(path, [&](std::string_view line) {
    if (++lines > kKeySettingsLines) {
      cut = true;
      return;
    }
    if (line.size() >= kSettingsLineBytes) {
      problems.push_back("line " + std::to_string(lines) + ": longer than " +
                         std::to_string(kSettingsLineBytes) + " bytes: not used");
      // An overlong line goes in as an empty one, so the lines after it keep their numbers in the
      // text.
      line = {};
    }
    text.append(line);
    text += '\n';
  });
  // A failed read leaves the options as they were: the text gathered so far is dropped.
  if (!read) {
    problems.push_back("cannot be read");
    return problems;
  }
  if (cut) {
    problems.push_back("more than " + std::to_string(kKeySettingsLines) +
                       " lines: the rest is not read");
  }
  for (auto& p : platform::load_keyboard_settings(text, options)) problems.push_back(std::move(p));
  return problems;
}

}  // namespace tevo
