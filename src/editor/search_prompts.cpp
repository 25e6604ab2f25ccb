// The prompts of search and replace: the search, replacement and copy strings are edited in a
// braille field after their label, with a history shared by all three.
#include <algorithm>
#include <array>

#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/search.h"
#include "platform/cp932.h"
#include "speech/read_aloud.h"
#include "translate/kana_to_braille.h"
#include "ui/braille_field.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// The spoken names of the prompts, by SearchField.
constexpr std::array<const char*, 3> kSearchLabels = {"ﾁｶﾝ", "ｹﾝｻｸ", "ﾌｸｼｬ"};

// The search and copy prompts share one string, so an edit in either changes what the other finds.
// The answer is a reference, and editing works on the stored string directly.
std::string& field_string(Editor& ed, SearchField kind) {
  return kind == SearchField::replacement ? ed.search.replace_string : ed.search.search_string;
}

bool ink_print_view(const Settings& s) {
  return s.view() == KanaView::ink_print || s.view() == KanaView::japanese_english_ink;
}

}  // namespace

// Finds the entry's slot or the one after the last, then shifts the slots before it down by one.
// An entry in slot 3 moves 2 to 3 and 1 to 2, then enters slot 1. With 20 entries a new one pushes
// the oldest into slot 21, outside the count. `cells` must not refer to a history slot, as the
// shift would overwrite it.
void add_to_search_history(Editor& ed, const std::string& cells) {
  SearchState& h = ed.search;
  int i = 1;
  while (i <= h.search_history_count && h.search_history[static_cast<size_t>(i)] != cells) ++i;
  if (i > h.search_history_count) {
    h.search_history_count = std::min(h.search_history_count + 1, kSearchHistoryEntries);
  }
  for (int j = i; j >= 2; --j) {
    h.search_history[static_cast<size_t>(j)] = h.search_history[static_cast<size_t>(j - 1)];
  }
  h.search_history[1] = cells;
}

uint8_t edit_search_field(Editor& ed, SearchField kind) {
  SearchState& h = ed.search;
  std::string& text = field_string(ed, kind);
  // Must come before the clear below, because ESC restores the string from slot 0.
  h.search_history[0] = text;
  int index = 1;
  // The copy prompt keeps its string and counts as standing on slot 1, so Up leads to slot 2. The
  // others start empty at 0, so the first Up brings the most recent entry.
  if (kind != SearchField::copy) {
    text.clear();
    index = 0;
  }
  uint8_t key = 0;
  for (bool editing = true; editing;) {
    // Each pass reads the string aloud again, so a recalled entry is heard before it is edited.
    read_line(ed, text);
    auto& screen = *ed.platform.screen;
    screen.cursor_row = message_row(ed);
    screen.cursor_column = kSearchFieldColumn - 1;
    ed.field.link_field_prefix.clear();
    if (ed.settings.notetaker_link) {
      ed.field.link_field_prefix = kana_to_braille(sj(kSearchLabels[static_cast<size_t>(kind)]));
    }
    key = EditBrailleField(ed, text, kSearchFieldCells, true);
    switch (key) {
      case field_end::enter:
        // An empty string is accepted as the answer but does not enter the history.
        if (!text.empty()) add_to_search_history(ed, text);
        editing = false;
        break;
      case field_end::escape:
        text = h.search_history[0];
        editing = false;
        break;
      case field_end::up:
        if (++index > h.search_history_count) index = 1;
        text = h.search_history[static_cast<size_t>(index)];
        break;
      case field_end::down:
        // Wraps to the oldest entry, also from the starting index 0.
        if (--index < 1) index = h.search_history_count;
        text = h.search_history[static_cast<size_t>(index)];
        break;
      // Another ending key reopens the field with the text as edited so far.
      default:
        break;
    }
  }
  double_beep_if_asked(ed);
  return key;
}

// Announces the prompt, then hands over to the field. In the ink-print views it answers ESC before
// anything is shown or the string is touched.
uint8_t search_prompt(Editor& ed, SearchField kind) {
  if (ink_print_view(ed.settings)) return field_end::escape;
  const char* label = kind == SearchField::search ? "検索" : "置換";
  const std::string spoken =
      format_text(sj("%sﾓｼﾞ").c_str(), sj(kSearchLabels[static_cast<size_t>(kind)]).c_str());
  send_message(ed, {.spoken = spoken,
                    .plain = without_marks(spoken),
                    .display = format_text(sj("%s文字列：").c_str(), sj(label).c_str())});
  if (edit_search_field(ed, kind) == field_end::escape) return field_end::escape;
  ed.loop.guide_refresh = false;
  return field_end::enter;
}

ReplaceRun replace_prompts(Editor& ed) {
  for (;;) {
    // On a second round the field opens empty again, but the string just entered is the first one
    // Up brings back.
    if (search_prompt(ed, SearchField::search) == field_end::escape) return ReplaceRun::cancelled;
    if (ed.search.search_string.empty()) return ReplaceRun::cancelled;
    // ESC at the replacement asks for the search string again; an empty replacement deletes.
    if (search_prompt(ed, SearchField::replacement) != field_end::escape) break;
  }
  const Answer answer = ask_question(ed,
                                     {.spoken = sj("ｾﾞ'ﾝﾌﾞ ﾁｶﾝｼﾏ*ｽｶ? YN"),
                                      .plain = sj("ｲﾁﾄﾞﾆ ﾁｶﾝｼﾏｽｶ? YN"),
                                      .display = sj("全部一度に置換しますか ? ")},
                                     QuestionMode::yes_no_escape);
  if (answer == Answer::yes) return ReplaceRun::all_at_once;
  if (answer == Answer::no) return ReplaceRun::confirm_each;
  // ESC at the question cancels the run, yet both strings stay as entered.
  return ReplaceRun::cancelled;
}

}  // namespace tevo
