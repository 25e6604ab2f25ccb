// The search, replace, copy-string and notation-check commands.
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/go_to_line.h"
#include "editor/line_kind_jump.h"
#include "editor/search.h"
#include "editor/typed_cell.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "serial/link_driver.h"
#include "speech/read_aloud.h"
#include "ui/braille_field.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace tevo {
namespace {

// The two views in which SearchBackward does not look for a string.
bool ink_print_view(const Settings& s) {
  return s.view() == KanaView::ink_print || s.view() == KanaView::japanese_english_ink;
}

// Back where the search started.
void restore_saved_position(Editor& ed) {
  // The line pointer, its number, the top line and the cursor row describe one place between them
  // and have to be put back together; restoring only some would leave the cursor on a different
  // line from the one shown.
  DocumentState& doc = ed.doc;
  const SavedPosition& p = doc.saved_position;
  doc.current_line_no = p.line_no;
  doc.top_line = p.top_line;
  doc.current_line = p.line;
  doc.cursor_column = p.column;
  doc.cursor_row = p.row;
}

void report_not_found(Editor& ed) {
  send_message(ed, {.spoken = sj("ﾓ'ｼﾞｶﾞ ﾐﾂｶﾘﾏｾ*ﾝ"),
                    .plain = sj("ﾓｼﾞｶﾞ ﾐﾂｶﾘﾏｾﾝ"),
                    .display = sj("文字列が見つかりません"),
                    .hold = true});
}

// With no search string the search keys go to the blank lines.
void jump_to_blank_line(Editor& ed, bool forward) {
  if (jump_to_line_kind(ed, LineKind::blank, forward)) {
    ReadWord(ed);
    return;
  }
  send_message(ed, {.spoken = sj("ｸｰﾊｸ ｷﾞｮｰｶﾞ ﾐﾂｶﾘﾏｾ*ﾝ"),
                    .plain = sj("ｸｰﾊｸ ｷﾞｮｰｶﾞ ﾐﾂｶﾘﾏｾﾝ"),
                    .display = sj("空行が見つかりません"),
                    .hold = true});
}

// The cells of `text` from column `column` up to the first cell that is no braille cell.
std::string word_from(const char* text, int column, int most) {
  // Columns count from 1, and the caller makes sure that the column lies within the text. A space,
  // the closing zero or a byte above 0x5F ends the word, and so does reaching `most` cells.
  std::string cells;
  for (const char* p = text + column - 1; *p > 0x20 && *p <= 0x5F; ++p) {
    if (static_cast<int>(cells.size()) >= most) break;
    cells.push_back(*p);
  }
  return cells;
}

// Whether an occurrence of `wanted` begins in column `column` of `text`.
bool begins_at(std::string_view text, const std::string& wanted, int column) {
  // The column must be from 1 to one past the length, or substr throws. An occurrence cut off by
  // the end of the line does not match.
  return text.substr(static_cast<size_t>(column - 1)).starts_with(wanted);
}

void found_here(Editor& ed) {
  redraw_text(ed);
  ReadWord(ed);
  ed.loop.guide_refresh = true;
}

}  // namespace

void Search(Editor& ed) {
  if (search_prompt(ed, SearchField::search) == 0x1B) ed.loop.guide_refresh = true;
}

// Takes the cells from the cursor to the end of the word, not the whole word: with the cursor on D
// in "CDE" the search string becomes "DE". If there is nothing to take, the old search string is
// kept.
void SearchSetFromWord(Editor& ed) {
  const DocumentState& doc = ed.doc;
  if (doc.current_line == nullptr) return;
  const std::string cells =
      doc.cursor_column <= static_cast<int>(std::string_view(doc.current_line->text).size())
          ? word_from(doc.current_line->text, doc.cursor_column, ed.settings.cells_per_line)
          : std::string();
  if (cells.empty()) {
    send_message(ed, {.spoken = sj("ﾄﾘｺﾐ ﾃﾞｷﾏｾﾝ")});
    return;
  }
  ed.search.search_string = cells;
  send_message(ed, {.spoken = sj("ｹﾝｻｸ"), .plain = sj("ｹﾝｻｸ"), .display = sj("検索文字列：")});
  if (ed.settings.notetaker_link) {
    SerialLink link = serial_link(ed);
    send_display_line(link, cells);
  }
  read_line(ed, cells);
  show_braille_cells(ed, cells, kSearchFieldColumn, message_row(ed) + 1);
  add_to_search_history(ed, cells);
  ed.loop.guide_refresh = false;
}

void SearchForward(Editor& ed) {
  if (ed.search.search_string.empty()) {
    jump_to_blank_line(ed, true);
    return;
  }
  // The search moves the cursor as it goes, so the starting place is saved first and put back if
  // nothing is found.
  save_position(ed);
  if (search_forward(ed, true)) {
    ReadWord(ed);
    ed.loop.guide_refresh = true;
    return;
  }
  restore_saved_position(ed);
  report_not_found(ed);
}

// Walks up the lines from the cursor, moving the document position along without drawing, and
// stops at the nearest earlier occurrence. The screen is redrawn once, at the place found;
// otherwise the starting position is restored.
void SearchBackward(Editor& ed) {
  const std::string& wanted = ed.search.search_string;
  if (wanted.empty()) {
    jump_to_blank_line(ed, false);
    return;
  }
  // Comes after the test for an empty string, so the jump to a blank line works in these views
  // too.
  if (ink_print_view(ed.settings)) return;
  DocumentState& doc = ed.doc;
  save_position(ed);
  // On the starting line an occurrence must begin before the cursor; on the lines above it
  // may begin anywhere, up to and including the last cell.
  int limit = doc.cursor_column;
  while (doc.current_line != nullptr) {
    const std::string_view text(doc.current_line->text);
    const size_t first = text.find(wanted);
    // find gives the leftmost occurrence. If even that one does not begin before the limit, no
    // other on this line can.
    if (first != std::string_view::npos && static_cast<int>(first) + 1 < limit) {
      int column = static_cast<int>(first) + 1;
      // Going down from the limit finds the occurrence nearest the cursor. For "AB" in "AB CAB AB"
      // with the cursor in column 8, the scan starts at 7 and stops at 5, not at the leftmost 1.
      // The smaller of limit and length keeps begins_at within the text.
      for (int c = std::min(limit - 1, static_cast<int>(text.size())); c >= 1; --c) {
        if (begins_at(text, wanted, c)) {
          column = c;
          break;
        }
      }
      doc.cursor_column = column;
      found_here(ed);
      return;
    }
    if (doc.current_line->prev == nullptr) break;
    doc.current_line = doc.current_line->prev;
    --doc.current_line_no;
    // At the top of the document the view cannot scroll, so the cursor moves up a row; elsewhere
    // the view moves up a line and the cursor keeps its row. Either way the row still matches the
    // current line.
    if (doc.top_line == doc.first_line) {
      --doc.cursor_row;
    } else {
      doc.top_line = doc.top_line->prev;
    }
    // One past the last cell: with 32 cells a line the limit is 33, so a start in column 32 still
    // counts.
    limit = ed.settings.cells_per_line + 1;
  }
  restore_saved_position(ed);
  report_not_found(ed);
}

void Replace(Editor& ed) {
  Settings& s = ed.settings;
  DocumentState& doc = ed.doc;
  // Replacing needs an editable document and word wrap switched on. If both are lacking, the
  // message names the editing.
  if (s.ink_only_view || doc.store_overflowed || !s.word_wrap) {
    const bool cannot_edit = s.ink_only_view || doc.store_overflowed;
    const std::string spoken = sj(cannot_edit ? "ﾍﾝｼｭｰ ﾌｶ" : "ﾜｰﾄﾞﾗ'ｯﾌﾟ ｵ'ﾌﾃﾞﾜ");
    const std::string shown = sj(cannot_edit ? "編集不可、" : "ワードラップ OFF では");
    const std::string kana = sj(cannot_edit ? "ﾍﾝｼｭｰ ﾌｶ" : "ﾜｰﾄﾞﾗｯﾌﾟ ｵﾌ");
    refuse(ed, {.spoken = format_text(sj("%s ﾁｶﾝﾃﾞｷﾏｾ*ﾝ").c_str(), spoken.c_str()),
                .plain = format_text(sj("%s ﾁｶﾝ ﾌｶ").c_str(), kana.c_str()),
                .display = format_text(sj("%s置換できません。").c_str(), shown.c_str())});
    return;
  }
  // The guide line is off while the prompts and the replacing run. Each way out after this point
  // has to put the user's setting back.
  const bool guide_line = s.guide_line;
  s.guide_line = false;
  send_message(ed, {.spoken = sj("ﾁｶﾝ")});
  const ReplaceRun run = replace_prompts(ed);
  if (run == ReplaceRun::cancelled) {
    s.guide_line = guide_line;
    ed.loop.guide_refresh = true;
    return;
  }
  const bool confirm = run == ReplaceRun::confirm_each;
  // The place is remembered as a line number and a column, not as a pointer to the line, because
  // replacing edits the lines in between.
  const long line_no = doc.current_line_no;
  const int column = doc.cursor_column;
  const unsigned long count = replace_from_cursor(ed, confirm);
  // Only ever sets the mark: a run without replacements must not clear one left by earlier edits.
  if (count > 0) doc.document_modified = true;
  // After an overflow the cursor is left where the replacing ended.
  if (!doc.store_overflowed) {
    go_to_line(ed, line_no);
    doc.cursor_column = column;
  }
  redraw_text(ed);
  const std::string number = format_text("%5lu", count);
  send_message(ed,
               {.spoken = format_text(sj("%sｺ ﾁｶﾝ ｼﾏ*ｼﾀ").c_str(), number.c_str()),
                .plain = format_text(sj("%sｺ ﾁｶﾝ ｼﾏｼﾀ").c_str(), number.c_str()),
                .display = format_text(sj("%s 個の文字列を置換しました").c_str(), number.c_str()),
                .beep = Beep::twice_if_asked,
                .hold = true});
  s.guide_line = guide_line;
}

// Puts the search string in at the cursor by passing each cell through the routine for typed
// cells, so it is entered like typing. Drawing is off meanwhile and the text is drawn once at the
// end.
void InsertCopyString(Editor& ed) {
  ed.screen.display_enabled = false;
  for (char c : ed.search.search_string) typed_cell(ed, static_cast<BrailleCell>(c));
  ed.screen.display_enabled = true;
  redraw_text(ed);
  if (!ed.search.search_string.empty()) ed.doc.document_modified = true;
  double_beep_if_asked(ed);
}

void CopyStringPrompt(Editor& ed) {
  beep_if_asked(ed);
  send_message(
      ed, {.spoken = sj("ﾌｸｼｬ*ｾﾝﾀｸ"), .plain = sj("ﾌｸｼｬ ｾﾝﾀｸ"), .display = sj("複写文字列：")});
  // 0x0D is Return; any other key that ends the field inserts nothing.
  if (edit_search_field(ed, SearchField::copy) == 0x0D) InsertCopyString(ed);
  double_beep_if_asked(ed);
}

void CheckText(Editor& ed) {
  save_position(ed);
  send_message(ed, {.spoken = sj("ﾁｪｯｸﾁｭｰ"),
                    .plain = sj("ﾁｪｯｸﾁｭｳ"),
                    .display = sj("チェック中"),
                    .beep = Beep::once_if_asked});
  // A stop or a find leaves the cursor where the check ended, so the user can go on from there,
  // and the screen and the linked display have to be brought up to date. Only reaching the end of
  // the text returns to the starting place.
  switch (check_text(ed)) {
    case CheckEnd::stopped:
      send_message(ed, {.spoken = sj("ﾁｪ'ｯｸ ﾁｭ'ｰｼ")});
      full_redraw(ed);
      if (ed.settings.notetaker_link) link_show_current_line(ed, true);
      break;
    case CheckEnd::found:
      ReadWord(ed);
      full_redraw(ed);
      if (ed.settings.notetaker_link) link_show_current_line(ed, true);
      break;
    case CheckEnd::end_of_text:
      restore_saved_position(ed);
      send_message(ed, {.spoken = sj("ﾁｪ'ｯｸ ｼｭｰﾘｮｰ"),
                        .plain = sj("ﾁｪｯｸ ｼｭｰﾘｮｰ"),
                        .display = sj("チェック終了"),
                        .hold = true});
      break;
  }
  double_beep_if_asked(ed);
}

}  // namespace tevo
