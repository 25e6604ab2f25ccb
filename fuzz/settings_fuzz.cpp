// The settings readers over arbitrary bytes: the same bytes as TEVO.DEF, TEVO.PRF, TEVO.TDF and
// as an option word. Every reader must take them without a crash and keep its values in range.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "shell/options.h"
#include "shell/profile.h"
#include "shell/settings_file.h"
#include "shell/short_text_file.h"

namespace {

const std::string& scratch_dir() {
  // Made once per process; later inputs write over the same three files. mkdtemp fills in the X's
  // in place, so it needs a writable string.
  static const std::string dir = [] {
    std::string tmpl = "/tmp/tevo-settings-fuzz-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    return tmpl + "/";
  }();
  return dir;
}

// The temporary stream is closed at the end of the statement, so the bytes are handed to the file
// before a reader opens it. Truncating drops the tail of a longer earlier input.
void write(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string& dir = scratch_dir();
  write(dir + "TEVO.DEF", bytes);
  write(dir + "TEVO.PRF", bytes);
  write(dir + "TEVO.TDF", bytes);

  // A fresh editor for each input, so that no setting carries over from the last one. The four
  // readers then work on it in turn, and the check sees their combined result.
  tevo::Editor ed;
  ed.shell.start_dir = dir;
  ed.shell.drive_count = 4;
  ed.settings.short_text_file = dir + "TEVO.TDF";
  tevo::read_settings_lines(ed, dir + "TEVO.DEF");
  tevo::apply_option_word(ed, bytes);
  tevo::read_profile(ed);
  tevo::read_short_text_file(ed);

  const auto& s = ed.settings;
  bool in_range =
      s.kana_view >= 0 && s.kana_view < 8 && s.keyboard_type >= 0 && s.keyboard_type < 6 &&
      s.speech_device >= 0 && s.speech_device < 8 && s.start_line >= 1 && s.profile_line >= 1 &&
      s.profile_row >= 1 && s.profile_column >= 1 && s.new_cells_per_line >= 10 &&
      s.new_cells_per_line <= 65 && s.new_lines_per_page >= 5 && s.new_lines_per_page <= 99 &&
      s.external_programs[0].label.size() <= 6 && s.external_programs[1].label.size() <= 6;
  for (const std::string& text : ed.short_texts.texts) {
    in_range = in_range && text.size() <= tevo::kShortTextCells;
    // Where char is signed, a byte of 0x80 or more is negative and fails the lower bound; where it
    // is unsigned, it fails the upper one.
    for (char c : text) in_range = in_range && c >= 0x20 && c <= 0x5F;
  }
  if (!in_range) std::abort();
  return 0;
}
