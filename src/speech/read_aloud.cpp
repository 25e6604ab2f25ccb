/*
 * Speaks a cell, a line or the cursor position, and reads the text continuously. read_aloud finds
 * the first line and the limit for the kind asked for, then reading_run speaks line after line
 * through read_line and moves the cursor along. Keys reach the loop through ed.speech.last_key and
 * a stop through ed.speech.stop. Several functions overwrite fields of the shared Editor for the
 * length of a call and put them back, so a new early return must not skip the restoring.
 */
#include "speech/read_aloud.h"

#include <cstring>
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/go_to_line.h"
#include "platform/cp932.h"
#include "speech/speech.h"
#include "speech/speech_text_chunk.h"
#include "translate/back_translate.h"
#include "ui/cursor.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace tevo {
namespace {

constexpr size_t kPositionFlushAbove = 25;  // queued bytes a position report discards

std::string_view line_cells(const LineRecord* line) {
  if (line == nullptr || line->text == nullptr) return {};
  return line->text;
}

// An empty line counts as blank too.
bool is_blank_line(std::string_view cells) {
  return cells.find_first_not_of(' ') == std::string_view::npos;
}

// Speaks the back-translated reading of a line, chunk by chunk, until the user stops.
void read_translated(Editor& ed, std::string_view cells) {
  Settings& s = ed.settings;
  const bool cellwise = s.cellwise_kana;
  const int grid = s.cell_grid;
  const bool reading = ed.translate.reading_aloud;
  // These three are changed for back_translate_line alone and put back straight after it, before
  // anything is spoken.
  s.cellwise_kana = false;
  s.cell_grid = 0;
  ed.translate.reading_aloud = true;
  back_translate_line(ed, cells);
  s.cellwise_kana = cellwise;
  s.cell_grid = grid;
  ed.translate.reading_aloud = reading;

  const KanaLineResult& r = ed.translate.result;
  // A copy, so the chunks do not depend on the shared result while they are spoken.
  const std::string text(r.kana_text_buffer.data(), static_cast<size_t>(r.text_length));
  ChunkReading reading_of{s.read_mode, s.breath_pause, s.typed_feedback_beep,
                          &ed.translate.carry.letter_mode};
  // speech_text_chunk returns where the next chunk starts, or npos after the last; an empty text
  // still makes one pass.
  for (size_t pos = 0; pos != std::string::npos;) {
    std::string chunk;
    pos = speech_text_chunk(text, pos, reading_of, chunk);
    // Cleared before each chunk and tested after it, so a stop left from earlier speech does not
    // end the reading.
    ed.speech.stop = false;
    speech_command(ed, SpeechCommand::MainVoice);
    speech_command(ed, SpeechCommand::TextMode);
    speak_text(ed, chunk, s.breath_pause);
    if (ed.speech.stop) break;
  }
}

}  // namespace

void read_line(Editor& ed, std::string_view cells) {
  if (!ed.settings.speech_on()) return;
  // The length is given because the set begins with NUL and would otherwise be taken as empty.
  const size_t end = cells.find_first_of(std::string_view("\0\xFF", 2));
  if (end != std::string_view::npos) cells = cells.substr(0, end);
  if (ed.settings.read_mode != 0) {
    read_translated(ed, cells);
    return;
  }
  ed.speech.stop = false;
  const bool typing = ed.speech.typing;
  // Off, so that cells are echoed in full and not in the short form used for typing.
  ed.speech.typing = false;
  uint8_t previous = 0;
  for (char c : cells) {
    if (ed.speech.stop) break;
    echo_cell(ed, previous, static_cast<uint8_t>(c));
    previous = static_cast<uint8_t>(c);
  }
  ed.speech.typing = typing;
}

std::string position_text(const Editor& ed, int mode) {
  const Settings& s = ed.settings;
  const long line_no = ed.doc.current_line_no;
  // Keeps the divisions below from dividing by zero.
  const long lpp = s.lines_per_page > 0 ? s.lines_per_page : 1;
  const int page = static_cast<int>((line_no - 1) / lpp + 1);
  const int line = static_cast<int>(s.page_lines_on ? (line_no - 1) % lpp + 1 : line_no);
  const int column = ed.doc.cursor_column;
  switch (mode) {
    case 2:
      return format_text(sj("%3dﾍﾟ'ｰｼﾞ~").c_str(), page);
    case 1:
      return format_text(sj("%3dﾍﾟ'ｰｼﾞ~%2d'ﾉ %d ").c_str(), page, line, column);
    default:
      return format_text(sj("%2d'ﾉ %2d").c_str(), line, column);
  }
}

void speak_position(Editor& ed, int mode) {
  if (!ed.settings.speech_on()) return;
  const std::string text = position_text(ed, mode);
  // Drops a long backlog, so the newest position is not heard after a row of old ones.
  if (ed.settings.read_skip && speech_queued_bytes(ed) > kPositionFlushAbove) speech_flush(ed);
  speak_document(ed, text);
}

void speak_cell_at_cursor(Editor& ed, bool short_form) {
  if (!ed.settings.speech_on()) return;
  const std::string_view cells = line_cells(ed.doc.current_line);
  const int column = ed.doc.cursor_column;
  if (column < 1 || static_cast<size_t>(column) > cells.size()) return;  // the end says nothing
  // Columns count from 1: at column 3 the cell spoken is cells[2] and the one before it cells[1].
  // Column 1 has none, shown by 0.
  const auto previous = column > 1 ? static_cast<uint8_t>(cells[column - 2]) : uint8_t{0};
  const bool typing = ed.speech.typing;
  ed.speech.typing = short_form;
  echo_cell(ed, previous, static_cast<uint8_t>(cells[column - 1]));
  ed.speech.typing = typing;
}

namespace {

// Moves the cursor one line down for the reading, scrolling the screen when it leaves it.
void reading_step_down(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.current_line == nullptr || doc.current_line->next == nullptr) return;
  doc.current_line = doc.current_line->next;
  ++doc.current_line_no;
  doc.cursor_column = 1;
  // Above the bottom row the cursor moves down; on it the row stays and the text scrolls by one
  // line.
  if (doc.cursor_row < ed.settings.text_rows) {
    ++doc.cursor_row;
  } else if (doc.top_line != nullptr && doc.top_line->next != nullptr) {
    doc.top_line = doc.top_line->next;
    redraw_text(ed);
  }
}

// read_aloud has turned page_lines_on off, so it is turned on here for position_text to give the
// line within the page.
void speak_position_with_page_lines(Editor& ed) {
  bool& on = ed.settings.page_lines_on;
  const bool saved = on;
  on = true;
  speak_position(ed, 1);
  on = saved;
}

// A digit pressed while reading moves through the text (speech silenced for the move).
bool move_on_key(Editor& ed, uint8_t key, long& count) {
  // strchr also finds the closing NUL, so key 0, no key at all, needs its own test.
  if (std::strchr("246789", key) == nullptr || key == 0) return false;
  speech_command(ed, SpeechCommand::ResetDevice);
  int& device = ed.settings.speech_device;
  const int saved = device;
  device = 0;
  switch (key) {
    case '2':
      beep_once(ed);
      count += 2;
      CursorDown(ed);
      CursorDown(ed);
      break;
    case '8':
      beep_once(ed);
      count -= 2;
      for (int i = 0; i < 3; ++i) CursorUp(ed);
      break;
    case '4':
      beep_three(ed);
      CursorUp(ed);
      TitleBack(ed);
      break;
    case '6':
      beep_three(ed);
      TitleForward(ed);
      break;
    case '7':
      beep_twice(ed);
      CursorUp(ed);
      ParagraphBack(ed);
      break;
    // Only 2 and 8 change count; the title and paragraph moves leave the number of lines still to
    // be read as it was.
    default:  // '9'
      beep_twice(ed);
      ParagraphForward(ed);
      break;
  }
  device = saved;
  speak_position_with_page_lines(ed);
  return true;
}

// The document and from_cursor kinds use none of these limits and run to the end of the text.
struct RunLimits {
  ReadAloudKind kind;
  long count_limit = 0;  // kinds 0 and 1
  long line_limit = 0;   // kinds 3 and 5
  int progress_column = 0;
};

int leading_blanks(std::string_view cells) {
  const size_t n = cells.find_first_not_of(' ');
  return static_cast<int>(n == std::string_view::npos ? cells.size() : n);
}

// Reads line after line; true when it completed, false when it was stopped.
bool reading_run(Editor& ed, const RunLimits& limits) {
  DocumentState& doc = ed.doc;
  const Settings& s = ed.settings;
  const long lpp = s.lines_per_page > 0 ? s.lines_per_page : 1;
  // Counts the line about to be read, so with a limit of 3 the run ends after the third line.
  long count = 1;
  bool skipped = false;
  bool after_skip = false;
  ed.speech.last_key = 0;
  // last_line is an end marker and is not read; the run completes on the line before it.
  while (doc.current_line != nullptr && doc.current_line != doc.last_line) {
    if (move_on_key(ed, ed.speech.last_key, count)) ed.speech.last_key = 0;
    if (ed.speech.last_key == '5') {
      // Quiet for this line (the poll has flushed): look at the keys again after a moment.
      skipped = true;
      ed.speech.last_key = 0;
      ed.platform.clock->sleep_ms(50);
      stop_key_poll(ed);
      continue;
    }
    ed.speech.last_key = 0;
    place_cursor(ed);
    if (after_skip && !skipped) {
      speak_position_with_page_lines(ed);
      after_skip = false;
    }
    const std::string_view cells = line_cells(doc.current_line);
    const bool breath = s.breath_pause;
    const bool empty = breath && is_blank_line(cells);
    const bool paragraph = breath && !empty && !cells.empty() && cells[0] == ' ';
    // A remainder by 1 is always 0, so pages of one line need the second test.
    const bool page_first = doc.current_line_no % lpp == 1 || lpp == 1;
    if (page_first) {
      // The first line of a page has its own rules: a beep when skipped, silence when
      // read_page_lines is off.
      if (skipped) {
        beep_once(ed);
      } else if (!ed.speech.read_page_lines) {
      } else if (empty) {
        speak_document(ed, sj("~ｶｲ"));
      } else {
        read_line(ed, cells);
        // Relies on the order of the enum: screen and page come before document and do not add
        // this word.
        if (limits.kind >= ReadAloudKind::document) speak_document(ed, sj("'ﾍﾟｰｼﾞ"));
      }
    } else if (!skipped) {
      if (empty) {
        speak_document(ed, sj("~ｶｲ"));
      } else {
        if (paragraph) {
          speak_document(ed, sj("~ﾀﾞﾝﾗｸ"));
          const int blanks = leading_blanks(cells);
          // An indent of two blanks is taken as usual and not told; four blanks are spoken as "4".
          if (blanks != 2) speak_document(ed, format_text("%d", blanks));
        }
        read_line(ed, cells);
      }
    }
    if (skipped) after_skip = true;
    skipped = false;
    // The stop-key poll notes a key typed during the line; the buffer is then emptied.
    stop_key_poll(ed);
    FlushKeys(ed);
    // Tested after the poll, so a stop typed during this line counts. Speech may also have been
    // turned off meanwhile.
    if (ed.speech.stop || !ed.settings.speech_on()) return false;
    // Ends here rather than stepping onto the end marker.
    if (doc.current_line->next == doc.last_line) return true;
    switch (limits.kind) {
      case ReadAloudKind::screen:
      case ReadAloudKind::page:
        if (count >= limits.count_limit) return true;
        break;
      case ReadAloudKind::to_cursor:
        if (doc.current_line_no >= limits.line_limit) return true;
        break;
      case ReadAloudKind::pages:
        if (page_first) {
          write_clipped(ed, message_row(ed), limits.progress_column,
                        format_text("%3d", static_cast<int>((doc.current_line_no - 1) / lpp + 1)),
                        message_colour(ed));
        }
        if (doc.current_line_no >= limits.line_limit) return true;
        break;
      default:
        break;
    }
    reading_step_down(ed);
    ++count;
  }
  return true;
}

}  // namespace

bool read_aloud(Editor& ed, ReadAloudKind kind) {
  Settings& s = ed.settings;
  // Returns before anything is changed, so there is nothing to put back.
  if (!s.speech_on()) return false;
  DocumentState& doc = ed.doc;
  speech_set_buffered(ed, false);
  set_cursor_shape(ed, true);
  speech_command(ed, SpeechCommand::ResetDevice);
  const bool page_lines = s.page_lines_on;
  s.page_lines_on = false;
  const bool read_page_lines = ed.speech.read_page_lines;
  const long lpp = s.lines_per_page > 0 ? s.lines_per_page : 1;

  RunLimits limits{kind};
  switch (kind) {
    case ReadAloudKind::screen:
      ed.speech.read_page_lines = true;
      go_to_line(ed, doc.current_line_no - doc.cursor_row + 1);
      limits.count_limit = s.text_rows;
      break;
    case ReadAloudKind::page:
      ed.speech.read_page_lines = true;
      go_to_line(ed, (doc.current_line_no - 1) / lpp * lpp + 1);
      limits.count_limit = lpp;
      break;
    case ReadAloudKind::document:
      go_to_line(ed, 1);
      break;
    case ReadAloudKind::to_cursor:
      // Must be taken before go_to_line moves the cursor.
      limits.line_limit = doc.current_line_no;
      go_to_line(ed, 1);
      break;
    case ReadAloudKind::from_cursor:
      break;
    case ReadAloudKind::pages: {
      if (s.beep_on_messages) beep_once(ed);
      const std::string progress =
          format_text(sj("<<音声出力>> 中止:[ESC] P.%3d- P.%3d 読上中 Page ").c_str(),
                      doc.range_first_page, doc.range_last_page);
      show_message(ed, progress);
      // The page number is written right behind the message, at the column its byte length gives.
      limits.progress_column = static_cast<int>(progress.size());
      go_to_line(ed, static_cast<long>(doc.range_first_page - 1) * lpp + 1);
      limits.line_limit = static_cast<long>(doc.range_last_page) * lpp;
      break;
    }
  }
  const bool completed = reading_run(ed, limits);
  // Sent ahead of the closing message, and only when the run was stopped.
  if (!completed) speech_command(ed, SpeechCommand::ResetDevice);
  send_message(ed, {.spoken = format_text(sj("ﾖﾐｱｹﾞ%s").c_str(),
                                          completed ? sj("ｼｭｰﾘｮｰ").c_str() : sj("ﾁｭｰｼ").c_str())});
  speech_set_buffered(ed, true);
  set_cursor_shape(ed, false);
  s.page_lines_on = page_lines;
  ed.speech.read_page_lines = read_page_lines;
  redraw_text(ed);
  if (s.beep_on_messages) beep_once(ed);
  return completed;
}

}  // namespace tevo
