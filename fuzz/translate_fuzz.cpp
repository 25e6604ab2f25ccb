// Both braille readers over arbitrary bytes. The first two bytes choose the settings; the rest
// is the line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "files/file_purposes.h"
#include "translate/back_translate.h"
#include "translate/grade2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tevo::Editor* ed = [] {
    auto* e = new tevo::Editor;
    tevo::prepare_translation(e->translate);
    return e;
  }();
  if (size < 2) return 0;
  uint8_t a = data[0], b = data[1];
  std::string_view line(reinterpret_cast<const char*>(data + 2), size - 2);

  tevo::reset_back_translation(ed->translate);
  auto& s = ed->settings;
  s.kana_mode = 1 + a % 5;
  s.kana_view = a / 5 % 8;
  s.grade2_mode = b % 3;
  s.cellwise_kana = b / 3 % 2;
  s.cell_grid = b / 6 % 3;
  s.no_underline = b / 18 % 2;
  s.cells_per_line = b & 0x80 ? 65 : 32;
  ed->translate.reading_aloud = (b & 0x40) != 0;
  ed->translate.output_purpose =
      a & 0x80 ? tevo::FilePurpose::kana_text : tevo::FilePurpose::editing;
  ed->translate.no_end_marker = (a & 0x40) != 0;

  // Twice, so that what one line leaves behind meets the next.
  for (int pass = 0; pass < 2; ++pass) {
    tevo::back_translate_line(*ed, line);
    const auto& r = ed->translate.result;
    if (r.text_length < 0 || r.text_length >= tevo::KanaLineResult::kBufferSize ||
        r.kana_text_buffer[r.text_length] != '\0' ||
        r.attribute_count > tevo::KanaLineResult::kBufferSize) {
      std::abort();
    }
  }
  // A word straight to the grade-2 word reader, bytes and all.
  std::string word = tevo::translate_grade2_word(ed->translate, line);
  if (word.size() > 16 * line.size() + 16) std::abort();
  return 0;
}
