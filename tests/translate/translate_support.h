#pragma once
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "files/file_purposes.h"
#include "platform/cp932.h"
#include "translate/back_translate.h"

namespace tevo::test {

// The text of a result in UTF-8, with every cell shown as braille written as ‹c›.
inline std::string readable(const KanaLineResult& r) {
  std::string cp932(r.kana_text_buffer.data(), static_cast<size_t>(r.text_length));
  std::string out;
  for (size_t k = 0; k < cp932.size();) {
    auto b = static_cast<unsigned char>(cp932[k]);
    if (b == 0xEB && k + 1 < cp932.size()) {
      out += "‹";
      out += static_cast<char>(static_cast<unsigned char>(cp932[k + 1]) - 0x7F);
      out += "›";
      k += 2;
    } else if (is_sjis_lead(b) && k + 1 < cp932.size()) {
      out += cp932_to_utf8_lossy(cp932.substr(k, 2));
      k += 2;
    } else {
      out += cp932_to_utf8_lossy(cp932.substr(k, 1));
      k += 1;
    }
  }
  return out;
}

// An editor whose translator starts fresh and adds neither fill nor end mark; blanks read as
// 　 (cell_grid 0).
struct TranslateFixture {
  TranslateFixture() {
    prepare_translation(ed.translate);
    ed.translate.output_purpose = FilePurpose::kana_text;
    ed.translate.no_end_marker = true;
    ed.settings.cell_grid = 0;
  }
  std::string read(std::string_view line) {
    back_translate_line(ed, line);
    return readable(ed.translate.result);
  }
  Editor ed;
};

}  // namespace tevo::test
