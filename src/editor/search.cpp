// The search step and the replacement of one occurrence. Strings are compared cell for cell
// within one line.
#include <algorithm>
#include <string_view>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/go_to_line.h"
#include "editor/search.h"
#include "editor/typed_cell.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "speech/read_aloud.h"
#include "ui/cursor.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

std::string_view line_cells(const LineRecord* line) {
  return {line->text};
}

// The text redrawn to the end, a waiting key notwithstanding.
void redraw_whole_text(Editor& ed) {
  const bool may_stop = ed.loop.redraw_may_stop;
  ed.loop.redraw_may_stop = false;
  redraw_text(ed);
  ed.loop.redraw_may_stop = may_stop;
}

}  // namespace

void follow_search_to_next_line(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.top_line == doc.last_line || doc.cursor_row < doc.saved_position.row) {
    ++doc.cursor_row;
  } else if (doc.top_line->next != nullptr) {
    doc.top_line = doc.top_line->next;
  }
}

bool search_forward(Editor& ed, bool redraw) {
  DocumentState& doc = ed.doc;
  const std::string& wanted = ed.search.search_string;
  if (wanted.empty() || doc.current_line == nullptr) return false;
  size_t start = static_cast<size_t>(std::max(doc.saved_position.column, 0));
  for (;;) {
    const std::string_view text = line_cells(doc.current_line);
    // A line without the string's first cell is passed over without a substring search.
    if (start < text.size() && text.find(wanted.front()) != std::string_view::npos) {
      const size_t at = text.find(wanted, start);
      if (at != std::string_view::npos) {
        doc.cursor_column = static_cast<int>(at) + 1;
        if (redraw) redraw_whole_text(ed);
        return true;
      }
    }
    doc.cursor_column = 1;
    if (doc.current_line->next == nullptr) return false;
    doc.current_line = doc.current_line->next;
    ++doc.current_line_no;
    start = 0;
    follow_search_to_next_line(ed);
  }
}

void replace_at_cursor(Editor& ed) {
  Settings& s = ed.settings;
  DocumentState& doc = ed.doc;
  ed.screen.display_enabled = false;
  const bool insert = s.insert_mode;
  const int speech = s.speech_device;
  const bool recording = ed.edit.record_deleted_cells;
  s.speech_device = 0;
  ed.edit.record_deleted_cells = false;

  const std::string& from = ed.search.search_string;
  const std::string& to = ed.search.replace_string;
  const size_t both = std::min(from.size(), to.size());
  s.insert_mode = false;
  for (size_t i = 0; i < both; ++i) typed_cell(ed, static_cast<BrailleCell>(to[i]));
  s.insert_mode = true;
  for (size_t i = both; i < from.size(); ++i) DeleteChar(ed);
  for (size_t i = both; i < to.size() && !doc.store_overflowed; ++i) {
    typed_cell(ed, static_cast<BrailleCell>(to[i]));
  }
  // The cursor stands on the last cell written and the next search starts after it. With
  // nothing written, or the last cell ending the line above, it starts at the cursor itself.
  if (!to.empty() && doc.cursor_column > 1) {
    --doc.cursor_column;
    doc.saved_position.column = doc.cursor_column;
  } else {
    doc.saved_position.column = doc.cursor_column - 1;
  }

  s.speech_device = speech;
  ed.edit.record_deleted_cells = recording;
  s.insert_mode = insert;
  ed.screen.display_enabled = true;
}

bool replace_one(Editor& ed, unsigned long& count, bool confirm) {
  show_status(ed);
  if (confirm) {
    if (ed.settings.notetaker_link) link_show_current_line(ed, true);
    read_line(ed, line_cells(ed.doc.current_line));
    ReadWord(ed);
    send_message(ed, {.spoken = sj("ﾁｶﾝ ｼﾏ*ｽｶ? YN"),
                      .plain = sj("ﾁｶﾝ ｼﾏｽｶ? YN"),
                      .display = sj("置換しますか ? [Y/N] ")});
  }
  for (bool asking = true; asking;) {
    uint8_t key = 'Y';
    if (confirm) {
      show_cursor(ed, true);
      place_cursor(ed);
      key = ReadFreshChar(ed);
      if (key >= 'a' && key <= 'z') key = static_cast<uint8_t>(key - 'a' + 'A');
      show_cursor(ed, false);
    }
    switch (key) {
      case '\t':
      case 'N':
        return true;
      case '\r':
      case 'Y':
        asking = false;
        break;
      case 0x1B:
        double_beep_if_asked(ed);
        return false;
      default:
        break;
    }
  }
  replace_at_cursor(ed);
  // A replacement cut short by a full store is not counted as made.
  if (!ed.doc.store_overflowed) ++count;
  if (ed.doc.store_overflowed || confirm) redraw_whole_text(ed);
  if (ed.doc.store_overflowed) {
    beep_three(ed);
    return false;
  }
  return true;
}

unsigned long replace_from_cursor(Editor& ed, bool confirm) {
  save_position(ed);
  // The search starts at the cursor's own cell, in the first column too.
  ed.doc.saved_position.column = ed.doc.cursor_column - 1;
  unsigned long count = 0;
  for (;;) {
    if (PollKey(ed) == 0x1B) break;
    if (!search_forward(ed, confirm)) break;
    save_position(ed);
    if (!replace_one(ed, count, confirm)) break;
  }
  return count;
}

}  // namespace tevo
