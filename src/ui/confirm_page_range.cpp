#include "ui/confirm_page_range.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "speech/speech.h"
#include "ui/ask_number.h"
#include "ui/line_input.h"
#include "ui/messages.h"
#include "ui/page_range_texts.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

// The page fields hold three digits; 999 stands for the last page.
constexpr int kLastPage = 999;
constexpr int kFieldWidth = 3;

// States of the range field: editing the first page, the last page; done with Up on the first
// page, abandoned, confirmed.
enum RangeState { kBack = 1, kFirst = 2, kSecond = 3, kAbandoned = 4, kConfirmed = 5 };

// The pattern with its %s (if any) replaced by the argument.
std::string fill_in(std::string_view pattern, std::string_view argument) {
  std::string out(pattern);
  const size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, argument);
  return out;
}

// Edits one page number at `column` (from 1) of the message line; returns the ending key.
uint8_t edit_page(Editor& ed, int& page, int column, std::string_view spoken) {
  std::string text = format_text("%-3d", page);
  pad_with_blanks(text, kFieldWidth);
  speak_message(ed, fill_in(spoken, text));
  if (ed.settings.beep_on_messages) beep_once(ed);
  auto& screen = *ed.platform.screen;
  screen.attribute = message_colour(ed);
  screen.cursor_row = message_row(ed);
  screen.cursor_column = column - 1;
  const uint8_t key = LineInput(ed, text, true, 1);
  long number = 0;
  page = field_number(text, number) ? static_cast<int>(std::clamp(number, 0L, long{kLastPage})) : 0;
  return key;
}

// The two page numbers, edited in turn until confirmed, abandoned or left with Up.
int edit_range_field(Editor& ed, int state, int& first, int& last) {
  for (;;) {
    write_clipped(ed, message_row(ed), 44,
                  format_text(sj("[%3d]から[%3d]頁 [↑]戻る[ESC]中止").c_str(), first, last),
                  message_colour(ed));
    link_message(ed, format_text(sj("ｶｲｼ %-3d ｼｭｰﾘｮｰ %-3d").c_str(), first, last));
    if (state == kFirst) {
      const uint8_t key = edit_page(ed, first, 46, sj("ｶｲｼ ﾍﾟｰｼﾞ %s"));
      if (key == kKeyReturn || key == kKeyDown)
        state = kSecond;
      else if (key == kKeyEsc)
        state = kAbandoned;
      else if (key == kKeyUp)
        state = kBack;
    } else if (state == kSecond) {
      const uint8_t key = edit_page(ed, last, 55, sj("ｼｭｰﾘｮｰ ﾍﾟｰｼﾞ %s"));
      if (key == kKeyReturn) {
        if (last < first)
          beep_three(ed);
        else
          state = kConfirmed;
      } else if (key == kKeyEsc) {
        state = kAbandoned;
      } else if (key == kKeyUp) {
        state = kFirst;
      }
    } else {
      return state;
    }
  }
}

}  // namespace

int confirm_page_range(Editor& ed, PageRangeKind kind) {
  const PageRangeTexts& texts = kPageRangeTexts[static_cast<size_t>(kind)];
  auto& doc = ed.doc;
  const long per_page = std::max(ed.settings.lines_per_page, 1);
  int first = doc.range_first_page, last = doc.range_last_page;
  if (kind != PageRangeKind::file_printing) {
    first = static_cast<int>(std::min<long>((doc.current_line_no - 1) / per_page + 1, kLastPage));
    last = static_cast<int>(std::min<long>(doc.line_count / per_page + 1, kLastPage));
  }
  const std::string plain_title = sj(texts.plain);
  const std::string title = fill_in(sj(texts.spoken), plain_title);
  speak_message(ed, title);
  link_message(ed, title);

  int state = kFirst;
  for (;;) {
    show_message(
        ed, fill_in(sj(texts.display), ed.settings.notetaker_link ? " B.Note " : sj("点字印刷")));
    state = edit_range_field(ed, state, first, last);
    if (state == kAbandoned) return 0;
    if (state == kBack) {  // there is nothing before the first page here
      state = kFirst;
      continue;
    }
    const bool reading = kind == PageRangeKind::reading_aloud;
    speak_message(ed, format_text(sj("ﾍﾟｰｼﾞ %d'ｶﾗ %d'ﾏﾃﾞｦ %s%sﾏ*ｽ YN").c_str(), first, last,
                                  plain_title.c_str(), reading ? "" : sj("ｼ").c_str()));
    if (kind == PageRangeKind::serial_output && ed.settings.notetaker_link)
      link_message(ed, format_text(sj("rs232c %dｶﾗ %d ﾏﾃﾞｦ ｼｭﾂﾘｮｸ YN").c_str(), first, last));
    const int answer = ask_yes_no(
        ed, 2,
        format_text(sj("P.%d - P.%d の%sます").c_str(), first, last, sj(texts.verb).c_str()));
    if (answer == 1) {
      doc.range_first_page = first;
      doc.range_last_page = last;
      return 1;
    }
    if (answer == 0) {
      state = kSecond;
      continue;
    }
    if (ed.settings.beep_on_messages) beep_twice(ed);
    return 0;
  }
}

}  // namespace tevo
