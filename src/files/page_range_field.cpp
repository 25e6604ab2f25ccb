/*
 * Edits the two page numbers on the message line and turns the key that ends each field into the
 * next dialog state. edit_page_range redraws both numbers on each turn and returns once the state
 * is neither the first nor the last page. Edits go straight into the caller's variables, so they
 * persist even when the user goes back or gives up.
 */
#include "files/page_range_field.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "speech/speech.h"
#include "ui/line_input.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kFieldWidth = 3;
constexpr int kHighestPage = 999;

// The number the field starts with, 0 when it holds none; never outside 0..999.
int page_number(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
  int n = 0;
  // The first character that is not a digit ends the number: "12 " gives 12 and "1 2" gives 1.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    n = n * 10 + (text[i] - '0');
  return n > kHighestPage ? kHighestPage : n;
}

// Edits one page number at `column` (from 1) of the message line; returns the ending key.
uint8_t edit_page(Editor& ed, int& page, int column, const char* spoken) {
  std::string text = format_text("%-3d", page);
  pad_with_blanks(text, kFieldWidth);
  speak_message(ed, format_text(spoken, text.c_str()));
  if (ed.settings.beep_on_messages) beep_once(ed);
  auto& screen = *ed.platform.screen;
  screen.attribute = message_colour(ed);
  screen.cursor_row = message_row(ed);
  // `column` counts from 1 and the cursor from 0, so 46 lands on 45, just after the "[" at
  // kPageRangeColumn.
  screen.cursor_column = column - 1;
  const uint8_t key = LineInput(ed, text, true, 1);
  page = page_number(text);
  return key;
}

}  // namespace

int edit_page_range(Editor& ed, int state, int& first, int& last) {
  const std::string first_spoken = sj("ｶｲｼ ﾍﾟｰｼﾞ %s");
  const std::string last_spoken = sj("ｼｭｰﾘｮｰ ﾍﾟｰｼﾞ %s");
  for (;;) {
    write_clipped(ed, message_row(ed), kPageRangeColumn,
                  format_text(sj("[%3d]から[%3d]頁 [↑]戻る[ESC]中止").c_str(), first, last),
                  message_colour(ed));
    link_message(ed, format_text(sj("ｶｲｼ %-3d ｼｭｰﾘｮｰ %-3d").c_str(), first, last));
    if (state == kRangeFirst) {
      // A key not handled below leaves the state as it is, so the same field is edited again.
      const uint8_t key = edit_page(ed, first, 46, first_spoken.c_str());
      if (key == kKeyReturn || key == kKeyDown) {
        // There is no page 0: the start page is asked again.
        if (first < 1)
          beep_three(ed);
        else
          state = kRangeLast;
      } else if (key == kKeyEsc) {
        state = kRangeAbandoned;
      } else if (key == kKeyUp) {
        state = kRangeName;
      }
    } else if (state == kRangeLast) {
      const uint8_t key = edit_page(ed, last, 55, last_spoken.c_str());
      if (key == kKeyReturn) {
        // The caller may enter at the last page, so the first page is tested here as well. With
        // first 5 and last 3 the state stays, and the last page is asked again.
        if (first < 1) {
          beep_three(ed);
          state = kRangeFirst;
        } else if (last < 1 || last < first) {
          beep_three(ed);
        } else {
          state = kRangeConfirmed;
        }
      } else if (key == kKeyEsc) {
        state = kRangeAbandoned;
      } else if (key == kKeyUp) {
        state = kRangeFirst;
      }
    } else {
      return state;
    }
  }
}

}  // namespace tevo
