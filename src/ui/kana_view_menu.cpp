/*
 * Runs a blocking key loop that edits the kana display settings in place. The menu's label row and
 * the announcement go out first; then keys are read until one makes a choice or ESC leaves.
 * Settings change as soon as the key is read, and on the way out the plain label set is put back.
 */
#include "ui/kana_view_menu.h"

#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/grade2_switch.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kF1 = 0xE0;  // f1..f10 give E0h..E9h while the menu keys are programmed

void announce(Editor& ed) {
  static const std::string kSpoken =
      sj("ｶﾅｹ'ｰｼｷ,1ｽﾐｼﾞﾃ'ﾝｼﾞ,2ｽﾐｼﾞ,3ﾜ'ｴｰ ｺﾝｻﾞｲ,4ﾜ'ｴｰ ｺﾝｻﾞｲｽ'ﾐｼﾞ,5ﾀﾞｸﾃﾝ ﾋｮｰｼﾞ ﾍ'ﾝｺｰ");
  static const std::string kPlain = sj("ﾋｮｰｼﾞ ｹｰｼｷ ﾍﾝｺｰ 1ｶﾗ 5");
  static const std::string kDisplay =
      sj("かな表示 1:墨字点字混在 2:墨字表示 3:和英混在 4:和英墨字 5:濁点表示変更 .. ? ");
  send_message(ed, {.spoken = kSpoken, .plain = kPlain, .display = kDisplay});
}

}  // namespace

void kana_view_menu(Editor& ed) {
  Settings& s = ed.settings;
  show_labels(ed, kLabelSetKanaMenu);
  announce(ed);
  for (bool chosen = false; !chosen;) {
    const uint8_t key = ReadMenuKey(ed);
    // Taken as settled beforehand, so each acting branch ends the loop by itself; only + and
    // unknown keys reset it and read again.
    chosen = true;
    if (key == '1' || key == kF1) {
      s.set_translation_mode(KanaView::mixed);
    } else if (key == '2' || key == kF1 + 1) {
      s.set_translation_mode(KanaView::ink_print);
    } else if (key == '3' || key == kF1 + 2) {
      s.set_translation_mode(KanaView::japanese_english);
    } else if (key == '4' || key == kF1 + 3) {
      s.set_translation_mode(KanaView::japanese_english_ink);
    } else if (key == '5' || key == kF1 + 4) {
      // A toggle, independent of the translation mode: pressing 5 leaves modes 1 to 4 as they
      // were.
      s.cellwise_kana = !s.cellwise_kana;
    } else if (key == kF1 + 5) {
      switch_grade2(ed);
    } else if (key == '+') {
      announce(ed);
      chosen = false;
    } else if (key != kEsc) {
      chosen = false;
    }
  }
  // ESC comes through here too, so the beeps mark leaving the menu, not a change.
  if (s.beep_on_messages) beep_twice(ed);
  show_labels(ed, kLabelSetPlain);
}

}  // namespace tevo
