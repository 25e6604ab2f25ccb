/*
 * Cuts a line that outgrows the width or is split at the cursor, and refills lines with words from
 * below. wrap_line moves the cut text to a new line and lets reflow_from fill that line;
 * reflow_from calls pull_up line after line until the paragraph ends. reflow_after_delete starts
 * the same filling at the current line. Records and line numbers advance together, because
 * page-number lines are recognised by number and stepped over.
 */
#include "editor/word_wrap.h"

#include <cstring>

#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_lines.h"
#include "editor/page_store.h"
#include "editor/redraw_seams.h"
#include "ui/messages.h"

namespace tevo {
namespace {

bool page_line(const Editor& ed, long n) {
  return ed.settings.page_lines_on && is_page_line(ed, n);
}

BrailleCell last_cell(const char* text) {
  const int len = trimmed_length(text);
  return len > 0 ? static_cast<BrailleCell>(text[len - 1]) : kBlankCell;
}

}  // namespace

// The result is added to the one blank that pull_up writes between words. one_space_after_period
// is tested first, so it also overrides two_spaces_after_mark.
int extra_blank(const Editor& ed, BrailleCell last) {
  if (ed.settings.one_space_after_period) return 0;
  if (last == '4') return 1;
  if (ed.settings.two_spaces_after_mark && (last == '5' || last == '6')) return 1;
  return 0;
}

int wrap_point(const Editor& ed, const char* text) {
  return wrap_point(std::string_view(text), ed.settings.cells_per_line, ed.settings.word_wrap);
}

// The scan includes index `cells`, the one cell a line may hold beyond the width. With 10 cells,
// "abc defghij" has its blank at index 3, so the cut is 4: "abc " stays and "defghij" moves.
// Without a blank the cut is 10.
int wrap_point(std::string_view text, int cells, bool word_wrap) {
  if (!word_wrap) return cells;
  int point = -1;
  for (int i = 0; i < static_cast<int>(text.size()) && i <= cells; ++i) {
    if (text[static_cast<size_t>(i)] == ' ') point = i + 1;
  }
  return point > 0 ? point : cells;
}

WrapResult wrap_line(Editor& ed) {
  DocumentState& doc = ed.doc;
  const bool split = doc.split_request;
  doc.split_request = false;
  LineRecord* const line = doc.current_line;
  const long line_no = doc.current_line_no;
  if (line == nullptr || page_line(ed, line_no)) return WrapResult::unchanged;
  const int len = trimmed_length(line->text);
  if (!split && len <= ed.settings.cells_per_line) return WrapResult::unchanged;
  if (split) {
    // At or past the end of the text c is 0, which the range test turns away, so a split there
    // adds no line.
    const int at = doc.cursor_column - 1;
    const auto c = at < len ? static_cast<uint8_t>(line->text[at]) : 0;
    if (c < 0x20 || c > 0x5F) return WrapResult::unchanged;
  }
  // The new line and the end line the page-line upkeep may add: both or nothing.
  if (!room_for_lines(ed, lines_for_insertion(ed))) return WrapResult::no_room;
  LineRecord* const moved = insert_line_after(ed, line);
  if (moved == nullptr) return WrapResult::no_room;
  if (doc.saved_position.line_no > line_no) ++doc.saved_position.line_no;

  const int k = split ? doc.cursor_column - 1 : wrap_point(ed, line->text);
  std::strcpy(moved->text, line->text + k);
  store_trimmed(ed, moved->text);
  // A line split at its start is stored as " ", so it still ends the paragraph above.
  line->text[k] = '\0';
  store_trimmed(ed, line->text);

  // The moved text is the current line during upkeep and reflow; the cut line is put back before
  // the redraw, as cursor_row still refers to it.
  doc.current_line = moved;
  doc.current_line_no = line_no + 1;
  if (page_line(ed, doc.current_line_no) && moved->next != nullptr) {
    // The page-number line keeps its place; the moved text follows it.
    exchange_line_texts(moved, moved->next);
    doc.current_line = moved->next;
    ++doc.current_line_no;
  }
  page_end_upkeep(ed, true);
  shift_page_lines(ed, doc.current_line, doc.current_line_no, true);
  const bool reflowed = reflow_from(ed, doc.current_line, doc.current_line_no);

  doc.current_line = line;
  doc.current_line_no = line_no;
  redraw_rows_from(ed, doc.cursor_row);
  // A cursor beyond the cut goes with its text: at column 12 with a cut of 4 it lands in column 8
  // of the next line. Otherwise it stays.
  if (doc.cursor_column > k) {
    doc.cursor_column -= k;
    cursor_down(ed);
  }
  return reflowed ? WrapResult::wrapped_and_reflowed : WrapResult::wrapped;
}

void wrap_cue(Editor& ed, WrapResult result) {
  if (!ed.settings.speech_on()) return;
  const int moves = result == WrapResult::wrapped                ? 1
                    : result == WrapResult::wrapped_and_reflowed ? 2
                                                                 : 0;
  for (int i = 0; i < moves; ++i) beep_once(ed);
}

PullResult pull_up(Editor& ed, LineRecord* line, long line_no, bool& changed) {
  DocumentState& doc = ed.doc;
  const int cells = ed.settings.cells_per_line;
  for (;;) {
    LineRecord* next = line->next;
    long next_no = line_no + 1;
    if (next != nullptr && page_line(ed, next_no)) {
      next = next->next;
      ++next_no;
    }
    if (next == nullptr || next == doc.last_line || next->text[0] == ' ') {
      return PullResult::paragraph_end;
    }
    const int w = first_word_length(ed, next->text);
    if (w == 0) {
      // Every cell of the next line has been pulled up: the line goes.
      LineRecord* const follower = next->next;
      // Lines after the deleted one move up by one number, and the saved position with them;
      // follower now has number next_no.
      if (doc.saved_position.line_no > next_no) --doc.saved_position.line_no;
      delete_line(ed, next);
      shift_page_lines(ed, follower, next_no, false);
      page_end_upkeep(ed, false);
      changed = true;
      continue;
    }
    const int len = trimmed_length(line->text);
    int room = cells - len;
    if (room < 0) return PullResult::full;
    const int extra = len > 0 ? extra_blank(ed, last_cell(line->text)) : 0;
    room -= extra;
    // The joining blank is not yet counted, so a word as long as the room does not fit. With 32
    // cells and 20 used, room is 12: a word of 11 fills the line exactly (20 + 1 + 11).
    if (w >= room) return PullResult::full;

    // Join: the word goes to the end of the line, after its blanks.
    char* text = line->text;
    int at = len;
    if (ed.settings.word_wrap && len > 0) {
      text[at++] = ' ';
      if (extra) text[at++] = ' ';
    }
    std::memcpy(text + at, next->text, static_cast<size_t>(w));
    end_text_at(ed, text, at + w);
    // The rest of the next line moves to its start. With word wrap off the blanks after the
    // word stay, so the words they separate are never run together.
    int from = w;
    if (ed.settings.word_wrap) {
      while (next->text[from] == ' ') ++from;
    }
    // from starts ahead of to, so this forward copy in place overwrites no cell still to be read.
    int to = 0;
    while (next->text[from] != '\0' && next->text[from] != kTextFiller) {
      next->text[to++] = next->text[from++];
    }
    end_text_at(ed, next->text, to);
    changed = true;
  }
}

bool reflow_from(Editor& ed, LineRecord* line, long line_no) {
  bool changed = false;
  if (line == nullptr || line == ed.doc.last_line) return false;
  // Only a full line leads on to the next; changed gathers the result over the lines visited.
  while (pull_up(ed, line, line_no, changed) == PullResult::full) {
    line = line->next;
    ++line_no;
    if (line != nullptr && page_line(ed, line_no) && line->next != nullptr) {
      line = line->next;
      ++line_no;
    }
    if (line == nullptr || line->next == nullptr) break;
  }
  return changed;
}

void reflow_after_delete(Editor& ed) {
  DocumentState& doc = ed.doc;
  // The reflow runs inside this condition, after the two tests that rule it out.
  if (ed.settings.word_wrap && !page_line(ed, doc.current_line_no) &&
      reflow_from(ed, doc.current_line, doc.current_line_no)) {
    if (ed.settings.speech_on()) beep_once(ed);
    redraw_rows_from(ed, doc.cursor_row);
    return;
  }
  redraw_current_line(ed);
}

}  // namespace tevo
