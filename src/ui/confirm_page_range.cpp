/*
 * Asks for a page range and stores it in the document once the user agrees. The first and last
 * page live in local variables through the loop of editing and asking, so abandoning at any point
 * leaves range_first_page and range_last_page as they were. Answering no goes back to the editing,
 * while yes ends the loop with true.
 */
#include "ui/confirm_page_range.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "files/page_range_dialog.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/page_range_texts.h"

namespace tevo {
namespace {

// The page fields hold three digits; 999 stands for the last page.
constexpr int kLastPage = 999;

// The pattern with its %s (if any) replaced by the argument.
std::string fill_in(std::string_view pattern, std::string_view argument) {
  std::string out(pattern);
  const size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, argument);
  return out;
}

}  // namespace

bool confirm_page_range(Editor& ed, PageRangeKind kind) {
  const PageRangeTexts& texts = kPageRangeTexts[static_cast<size_t>(kind)];
  auto& doc = ed.doc;
  // At least 1, because it divides below.
  const long per_page = std::max(ed.settings.lines_per_page, 1);
  int first = doc.range_first_page, last = doc.range_last_page;
  if (kind != PageRangeKind::file_printing) {
    first = static_cast<int>(std::min<long>((doc.current_line_no - 1) / per_page + 1, kLastPage));
    last = static_cast<int>(std::min<long>(doc.line_count / per_page + 1, kLastPage));
  }
  const std::string plain_title = sj(texts.plain);
  const std::string title = fill_in(sj(texts.spoken), plain_title);
  send_message(ed, {.spoken = title, .plain = title});

  PageRangeStep state = PageRangeStep::first_page;
  for (;;) {
    show_message(
        ed, fill_in(sj(texts.display), ed.settings.notetaker_link ? " B.Note " : sj("点字印刷")));
    state = edit_page_range(ed, state, first, last);
    if (state == PageRangeStep::abandoned) return false;
    if (state == PageRangeStep::name) {  // there is nothing before the first page here
      state = PageRangeStep::first_page;
      continue;
    }
    const bool reading = kind == PageRangeKind::reading_aloud;
    const bool link_form = kind == PageRangeKind::serial_output && ed.settings.notetaker_link;
    const Answer answer = ask_question(
        ed,
        {.spoken = format_text(sj("ﾍﾟｰｼﾞ %d'ｶﾗ %d'ﾏﾃﾞｦ %s%sﾏ*ｽ YN").c_str(), first, last,
                               plain_title.c_str(), reading ? "" : sj("ｼ").c_str()),
         .plain = link_form ? format_text(sj("rs232c %dｶﾗ %d ﾏﾃﾞｦ ｼｭﾂﾘｮｸ YN").c_str(), first, last)
                            : std::string(),
         .display =
             format_text(sj("P.%d - P.%d の%sます").c_str(), first, last, sj(texts.verb).c_str())},
        QuestionMode::yes_no_escape);
    if (answer == Answer::yes) {
      doc.range_first_page = first;
      doc.range_last_page = last;
      return true;
    }
    if (answer == Answer::no) {
      // The editing resumes at the last page, with both numbers kept.
      state = PageRangeStep::last_page;
      continue;
    }
    // An answer other than yes or no abandons the range.
    if (ed.settings.beep_on_messages) beep_twice(ed);
    return false;
  }
}

}  // namespace tevo
