#include "convert/kana_book.h"

#include "editor/editor.h"
#include "files/file_purposes.h"
#include "interchange/braille_ascii.h"
#include "platform/cp932.h"
#include "translate/back_translate.h"

namespace tevo {
namespace {

// CP932 as UTF-8, where the braille glyphs (lead byte EBh, trail byte cell + 7Fh) the
// back-translator leaves for cells it shows as they are become Unicode braille.
void append_utf8(std::string& out, std::string_view cp932) {
  size_t from = 0;
  for (size_t i = 0; i < cp932.size(); ++i) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    if (b == 0xEB && i + 1 < cp932.size()) {
      const auto cell = static_cast<uint8_t>(static_cast<unsigned char>(cp932[i + 1]) - 0x7F);
      out += cp932_to_utf8_lossy(cp932.substr(from, i - from));
      append_unicode_braille(out, std::string(1, static_cast<char>(cell)));
      from = i + 2;
      ++i;
    } else if (is_sjis_lead(b)) {
      ++i;
    }
  }
  out += cp932_to_utf8_lossy(cp932.substr(from));
}

}  // namespace

std::string kana_book_bytes(Editor& ed, const PlainBook& book, bool utf8) {
  reset_back_translation(ed.translate);
  ed.settings.cells_per_line = book.cells_per_line;
  ed.translate.output_purpose = FilePurpose::kana_text;
  ed.translate.no_end_marker = true;
  std::string out;
  for (size_t p = 0; p < book.pages.size(); ++p) {
    if (p > 0) out += '\f';
    for (const auto& line : book.pages[p]) {
      back_translate_line(ed, line.empty() ? std::string_view(" ") : line);
      std::string_view kana = ed.translate.result.kana_text_buffer.data();
      while (!kana.empty() && kana.back() == ' ') kana.remove_suffix(1);
      if (utf8) {
        append_utf8(out, kana);
        out += '\n';
      } else {
        out += kana;
        out += "\r\n";
      }
    }
  }
  return out;
}

}  // namespace tevo
