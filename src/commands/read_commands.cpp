// The commands that say what is there and read the document aloud.
#include <array>
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/line_text.h"
#include "platform/braille_layouts.h"
#include "platform/cp932.h"
#include "speech/character_names.h"
#include "speech/read_aloud.h"
#include "speech/speech.h"
#include "translate/back_translate.h"
#include "ui/confirm_page_range.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr size_t kCharFlushAbove = 25;  // queued bytes a cell read discards

bool speech_on(const Editor& ed) {
  return ed.settings.speech_on();
}

// An absent line or absent text reads as an empty line, so callers need only check the length.
std::string_view current_cells(const Editor& ed) {
  const LineRecord* line = ed.doc.current_line;
  return line != nullptr && line->text != nullptr ? std::string_view(line->text) : "";
}

// A line or part of it, read with the queue bypassed so that ESC stops it at once.
void read_direct(Editor& ed, std::string_view cells) {
  speech_set_buffered(ed, false);
  read_line(ed, cells);
  speech_set_buffered(ed, true);
}

void read_aloud_command(Editor& ed, ReadAloudKind kind) {
  if (!speech_on(ed)) return;
  read_aloud(ed, kind);
}

// Both words are converted once and kept for the life of the program, so the returned reference
// stays valid.
const std::string& on_off(bool on) {
  static const std::string on_text = sj("ｵ'ﾝ"), off_text = sj("ｵ'ﾌ");
  return on ? on_text : off_text;
}

}  // namespace

// Collects the settings and the state of the document into one message: a list of utterances for
// speech and a short position for the plain form. Values used as table indexes are checked first
// and fall back to entry 0.
void StatusReport(Editor& ed) {
  if (!speech_on(ed)) return;
  const Settings& s = ed.settings;
  const DocumentState& doc = ed.doc;
  static constexpr std::array<const char*, 8> kViewNames = {
      "ﾃﾝｼﾞ", "ﾃﾝｼﾞｶﾅ", "ｾﾞﾝﾃﾝｼﾞｶﾅ", "ｴﾇｴｯﾁｹｰ", "ｾﾞﾝｶﾅﾖﾐ", "ｴﾇｴｯﾁｹｰﾖﾐ", "ﾅﾋﾞｯｸ", "ﾊﾝｶｸｶﾀｶﾅ"};
  static constexpr std::array<const char*, 4> kLevelNames = {"ｾﾞﾛ", "1", "2", "3"};
  // Deleted lines are held in the same store, so they reduce the room that is left.
  const long free_lines = doc.line_capacity - doc.line_count - doc.deleted_count;
  // Kept at 1 or more because it is used as a divisor below.
  const long lpp = s.lines_per_page > 0 ? s.lines_per_page : 1;
  // Being unable to edit outranks the typing mode, so insert or overwrite is reported only when
  // the text can be changed.
  const std::string mode = s.ink_only_view || doc.store_overflowed ? sj("ﾍﾝｼｭｰ ﾌｶ")
                           : s.insert_mode                         ? sj("ｿｰﾆｭｰ")
                                                                   : sj("ｳ'ﾜｶﾞｷ");
  std::string input;
  if (s.text_input) {
    input = s.text_input_romaji == 2 ? sj("ﾛｰﾏｼﾞ") : sj("ｶﾅ");
  } else {
    const int type = s.keyboard_type >= 0 && s.keyboard_type < 6 ? s.keyboard_type : 0;
    input = sj("ﾛｸﾃﾝ") + std::string(1, platform::kBrailleLayouts[type].chooser);
  }
  const int view = s.kana_view >= 0 && s.kana_view < 8 ? s.kana_view : 0;
  const int level = s.text_input_level >= 0 && s.text_input_level < 4 ? s.text_input_level : 0;
  // Device 2 ends each utterance of the report with a carriage return as well.
  ed.speech.device2_cr = true;
  speak_position(ed, 1);
  // Each part is an utterance of its own; the file name is spoken as it stands (never a
  // format).
  const SpokenForm spoken = {
      format_text(sj("ﾌｧｲﾙﾒｲ %s ").c_str(), doc.document_name.c_str()),
      format_text(sj("%dﾏｽ %dｷﾞｮｰ ").c_str(), s.cells_per_line, s.lines_per_page),
      format_text(sj("ﾅｲﾖｳ ﾍﾝｺｰ %s ").c_str(),
                  doc.document_modified ? sj("ｱﾘ").c_str() : sj("ﾅｼ").c_str()),
      format_text(sj(" %s ﾓ'ｰﾄﾞ").c_str(), mode.c_str()),
      format_text(sj("ﾋｮｰｼﾞ %s ").c_str(), sj(kViewNames[view]).c_str()),
      format_text(sj("ｽﾍﾟ'ｰｽﾉ ｱ'ﾄ %s'ﾓｼﾞ ").c_str(), s.one_space_after_period ? "1" : "2"),
      format_text(sj("ﾊﾞｯｸｱ'ｯﾌﾟ %s ").c_str(), on_off(s.make_backup).c_str()),
      format_text(sj("ﾜｰﾄﾞﾗ'ｯﾌﾟ %s ").c_str(), on_off(s.word_wrap).c_str()),
      format_text(sj("ﾉｺﾘ ﾆｭｰﾘｮｸﾍﾟ'ｰｼﾞ %s ").c_str(),
                  format_text("%3ld", free_lines / lpp).c_str()),
      format_text(sj("ｷﾞｮｰｽ'ｰ %s ").c_str(), format_text("%4ld", free_lines).c_str()),
      format_text(sj("ｷｵｸ %s'ｷﾞｮｰ ").c_str(), format_text("%4ld", doc.deleted_count).c_str()),
      input,
      format_text(sj("ﾚﾍﾞﾙ %s ").c_str(), sj(kLevelNames[level]).c_str()),
  };
  const long line_in_page = (doc.current_line_no - 1) % lpp + 1;
  send_message(ed, {.spoken = spoken,
                    .plain = format_text("P%ld %ld-%d", (doc.current_line_no - 1) / lpp + 1,
                                         line_in_page, doc.cursor_column),
                    .beep = Beep::once_if_asked});
  // Switched off only after the message has been sent, so that the position and the report both
  // get the extra carriage return.
  ed.speech.device2_cr = false;
}

void SpeakPosition(Editor& ed) {
  if (!speech_on(ed)) return;
  speak_position(ed, 1);
}

// Says the cell at the cursor by what it means in its line. The same cell can be a digit, a letter
// or a kana, so the line is first translated up to and including the cursor, and the attribute of
// the last cell decides between the three.
void ReadChar(Editor& ed) {
  if (!speech_on(ed)) return;
  const std::string_view cells = current_cells(ed);
  const int column = ed.doc.cursor_column;
  if (column < 1 || static_cast<size_t>(column) > cells.size()) return;  // the end says nothing
  const auto cell = static_cast<uint8_t>(cells[column - 1]);
  // What the text before the cursor makes of the cell: a digit, a letter or a kana.
  const BackTranslateCarry carry = ed.translate.carry;
  // Translation starts afresh from the beginning of the line. The carry copied above is put back
  // as soon as the attribute has been read, so that this lookup does not disturb a translation
  // that relies on it.
  reset_back_translation(ed.translate);
  back_translate_line(ed, cells.substr(0, static_cast<size_t>(column)));
  const KanaLineResult& r = ed.translate.result;
  // The result may hold fewer attributes than the column asks for; the cell then counts as having
  // none and is echoed as it is.
  const uint8_t attr =
      r.attribute_count >= column ? r.cell_attributes[static_cast<size_t>(column - 1)] : 0;
  ed.translate.carry = carry;
  if (cell >= 0x21 && cell <= 0x5F && (attr & kAttrNumber) && cell >= 'A' && cell <= 'J') {
    const char digit = cell == 'J' ? '0' : static_cast<char>('1' + (cell - 'A'));
    speak_document(ed, std::string(1, digit) + "~");
    return;
  }
  if ((attr & kAttrLetter) && cell >= 'A' && cell <= 'Z') {
    speak_document(ed, character_name(cell));
    return;
  }
  const bool prefixed = ed.settings.read_mode != 0 && column > 1;
  // When the cursor moves faster than the speech, the backlog is dropped so that the cell now
  // under the cursor is heard.
  if (prefixed && ed.settings.read_skip && ed.loop.announce_moves &&
      speech_queued_bytes(ed) > kCharFlushAbove) {
    speech_flush(ed);
  }
  // The cell before goes along as a possible prefix; 0 means there is none, as in column 1 or with
  // read_mode at 0.
  echo_cell(ed, prefixed ? static_cast<uint8_t>(cells[column - 2]) : 0, cell);
}

// Widens from the cursor to the nearest spaces or line ends on both sides. In "AB CDE F" with the
// cursor in column 5, start becomes 3 and end 6, so "CDE" is read. A cursor on a space or past the
// text says nothing.
void ReadWord(Editor& ed) {
  if (!speech_on(ed)) return;
  const std::string_view cells = current_cells(ed);
  size_t at = static_cast<size_t>(ed.doc.cursor_column > 0 ? ed.doc.cursor_column - 1 : 0);
  if (at >= cells.size() || cells[at] == ' ') return;
  size_t start = at;
  while (start > 0 && cells[start - 1] != ' ') --start;
  size_t end = at;
  while (end < cells.size() && cells[end] != ' ') ++end;
  read_line(ed, cells.substr(start, end - start));
}

void ReadLine(Editor& ed) {
  if (!speech_on(ed)) return;
  read_direct(ed, current_cells(ed));
}

void ReadLineToCursor(Editor& ed) {
  if (!speech_on(ed)) return;
  // The cursor column counts from 1, so using it as a length includes the cell at the cursor; a
  // cursor past the end simply gives the whole line.
  read_direct(ed, current_cells(ed).substr(0, static_cast<size_t>(ed.doc.cursor_column)));
}

void ReadLineFromCursor(Editor& ed) {
  if (!speech_on(ed)) return;
  const std::string_view cells = current_cells(ed);
  const auto from = static_cast<size_t>(ed.doc.cursor_column - 1);
  // Past the end there is nothing to read, and substr would throw for a start beyond the length.
  // The cell at the cursor is read here as well as in ReadLineToCursor.
  if (from < cells.size()) read_direct(ed, cells.substr(from));
}

void ReadAloudScreen(Editor& ed) {
  read_aloud_command(ed, ReadAloudKind::screen);
}
void ReadAloudPage(Editor& ed) {
  read_aloud_command(ed, ReadAloudKind::page);
}
void ReadAloudDocument(Editor& ed) {
  read_aloud_command(ed, ReadAloudKind::document);
}
void ReadAloudToCursor(Editor& ed) {
  read_aloud_command(ed, ReadAloudKind::to_cursor);
}
void ReadAloudFromCursor(Editor& ed) {
  read_aloud_command(ed, ReadAloudKind::from_cursor);
}

void ReadAloudPages(Editor& ed) {
  if (!speech_on(ed)) return;
  // A zero answer cancels. read_aloud is given only the kind, not the range.
  if (!confirm_page_range(ed, PageRangeKind::reading_aloud)) return;
  read_aloud(ed, ReadAloudKind::pages);
}

}  // namespace tevo
