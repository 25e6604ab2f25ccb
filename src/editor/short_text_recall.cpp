/*
 * Finds the short text that a cell or an index calls and feeds its cells one by one to typed_cell,
 * so they enter the document by the same path as typing.
 */
#include "editor/short_text_recall.h"

#include <string>

#include "editor/editor.h"
#include "editor/redraw_seams.h"
#include "editor/short_text_keys.h"
#include "editor/typed_cell.h"
#include "platform/cp932.h"
#include "ui/message_route.h"

namespace tevo {

void recall_short_text(Editor& ed, int index) {
  if (index < 0 || index >= kShortTextCount) return;
  // A copy: typing may not change the table, but the text must stay whole while it is typed.
  const std::string cells = ed.short_texts.texts[static_cast<size_t>(index)];
  // Drawing is held back until the last cell is in; the text rows must be redrawn afterwards.
  ed.screen.display_enabled = false;
  for (const char c : cells) typed_cell(ed, static_cast<BrailleCell>(c));
  ed.screen.display_enabled = true;
}

uint8_t short_text_by_cell(Editor& ed, uint16_t cell, bool do_it) {
  if (cell < 0x20 || cell > 0x5F) {
    refuse(ed, {.spoken = sj("ﾀﾝｺﾞﾉ ｷｰﾃﾞﾜ ｱﾘﾏｾ'ﾝ"),
                .plain = sj("ﾀﾝｺﾞﾉ ｷｰﾃﾞﾜ ｱﾘﾏｾﾝ"),
                .display = sj("短文のキーではありません")});
    return 0;
  }
  uint8_t key = kShortTextKeyTable[cell - 0x20];
  // Mapped before the range test, so '-' types entry 0.
  if (key == '-') key = kShortTextFirstKey;
  if (do_it && key >= kShortTextFirstKey && key <= kShortTextLastKey) {
    recall_short_text(ed, key - kShortTextFirstKey);
    redraw_text_rows(ed);
  }
  return key;
}

// The 48 keys B0h..DFh give entries 0 to 47; 0, 46 and 47 have spoken names of their own.
std::string spoken_key_name(int index) {
  if (index == 0) return sj("ﾁｮ'ｰｵﾝ");
  if (index == kShortTextCount - 2) return sj("ﾀﾞ'ｸﾃﾝ");
  if (index == kShortTextCount - 1) return sj("ﾊﾝﾀﾞ'ｸﾃﾝ");
  std::string name(1, static_cast<char>(kShortTextFirstKey + index));
  return name + "~";
}

}  // namespace tevo
