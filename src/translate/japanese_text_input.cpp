#include "translate/japanese_text_input.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "translate/input_method_text.h"
#include "translate/japanese_text.h"
#include "ui/message_route.h"

namespace tevo {
namespace {

constexpr uint16_t kFirstKanji = 0x889F;  // 亜: the two-byte units from here on are kanji

// Each character on its own: kana, marks and full-width ASCII as their half-width units.
std::string units_one_by_one(std::string_view cp932, bool& kanji) {
  std::string out;
  kanji = false;
  for (size_t k = 0; k < cp932.size(); ++k) {
    const auto b = static_cast<uint8_t>(cp932[k]);
    if (is_sjis_lead(b) && k + 1 < cp932.size()) {
      const auto unit = static_cast<uint16_t>(b << 8 | static_cast<uint8_t>(cp932[++k]));
      const std::string units = half_width_units(unit);
      kanji = kanji || (units.empty() && unit >= kFirstKanji);
      out += units;
    } else if ((b >= 0x20 && b <= 0x7E) || is_halfwidth_kana(b)) {
      out += static_cast<char>(b);
    }
  }
  return out;
}

}  // namespace

Message japanese_reader_missing() {
  return {.spoken = sj("ｶﾝｼﾞｦ ﾖﾑ ｼﾞｼｮｶﾞ ｱﾘﾏｾﾝ"),
          .plain = sj("ｶﾝｼﾞｦ ﾖﾑ ｼﾞｼｮｶﾞ ｱﾘﾏｾﾝ"),
          .display = sj("漢字を読む辞書がありません。mecab-ipadic-utf8を入れてください"),
          .beep = Beep::error};
}

bool japanese_reader_ready(Editor& ed) {
  TextInputState& t = ed.text_input;
  if (!t.japanese_tried) {
    t.japanese_tried = true;
    t.japanese_ready = !open_analyzer(t.japanese);
  }
  return t.japanese_ready;
}

std::string input_method_units(Editor& ed, std::string_view cp932) {
  bool kanji = false;
  std::string units = units_one_by_one(cp932, kanji);
  if (!kanji) return units;
  if (!japanese_reader_ready(ed)) {
    // Said once: the kanji of every later text are left out the same way.
    if (!ed.text_input.japanese_missing_told) send_message(ed, japanese_reader_missing());
    ed.text_input.japanese_missing_told = true;
    return units;
  }
  int unread = 0;
  units = japanese_text_units(ed.text_input.japanese, cp932_to_utf8_lossy(cp932), unread);
  if (unread > 0) send_message(ed, {.beep = Beep::error});
  return units;
}

}  // namespace tevo
