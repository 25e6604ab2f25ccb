/*
 * Builds row 1 of the screen, either the status line or the tab ruler, as an 80-byte CP932 string.
 * status_text only reads the editor and puts each field at its column with place, whose return
 * value tells where a following field may start. show_status gives way to the ruler while
 * tab_ruler_shown is set, and the ruler takes its positions from the same row layout as the text
 * rows. Both end in write_row_one, which fixes the width and applies the status colour.
 */
#include "ui/status_line.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/colours.h"
#include "ui/messages.h"
#include "ui/row_text.h"
#include "ui/screen_row.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr size_t kColumns = platform::kScreenColumns;

// Writes `text` into the line from screen column `column` (from 1), lengthening it as needed.
// Returns the column after the text.
size_t place(std::string& line, size_t column, std::string_view text) {
  // Columns count from 1; a column of 0 would wrap around in this unsigned subtraction.
  const size_t at = column - 1;
  // The line has to reach the end of the text first, as replace needs a position inside the string
  // and would otherwise lengthen it without blanks between.
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
  return column + text.size();
}

char input_letter(const Settings& s) {
  if (s.text_input == 0) return 'T';
  return s.text_input_romaji == 2 ? 'R' : 'K';
}

char level_letter(const Settings& s) {
  if (s.text_input == 0) {
    static constexpr char kTypes[] = "fo4je1";
    // The range check keeps a bad setting from reading outside the string; it shows a blank
    // instead. Type 2 shows '4'.
    return s.keyboard_type >= 0 && s.keyboard_type <= 5 ? kTypes[s.keyboard_type] : ' ';
  }
  return s.text_input_level >= 0 && s.text_input_level <= 3
             ? static_cast<char>('0' + s.text_input_level)
             : ' ';
}

const std::string& mode_word(const Editor& ed) {
  static const std::string kInsert = sj("挿入"), kOverwrite = sj("上書"), kRefused = sj("不可");
  // Refused input comes before the insert setting, which has no effect to show in that case. All
  // three words are four bytes, so a new word covers the old one fully.
  if (ed.settings.ink_only_view || ed.doc.store_overflowed) return kRefused;
  return ed.settings.insert_mode ? kInsert : kOverwrite;
}

std::string space_field(const Editor& ed) {
  const Settings& s = ed.settings;
  const DocumentState& d = ed.doc;
  // The text is always three characters, with # in the last place when confirm_overwrite is set,
  // so the fields after it do not move.
  const char* backup =
      s.confirm_overwrite ? (s.make_backup ? "On#" : "Of#") : (s.make_backup ? "On " : "Off");
  // There is one column for both checks, and the long vowel check wins when both are on.
  const char check = s.check_long_vowel ? '-' : s.check_u ? '\xB3' : ' ';  // ｳ
  // Deleted lines still take up capacity, so they are subtracted along with the live ones.
  const long lines_free = d.line_capacity - d.line_count - d.deleted_count;
  const int lines_per_page = std::max(1, s.lines_per_page);
  const char grade2 = s.grade2_mode != 0 ? '2' : ' ';
  const char english = s.kana_view == 3 || s.kana_view == 5 ? 'E' : ' ';
  // Free space in whole pages: 1000 free lines at 22 a page show as 45P. Both formats are equally
  // wide, and the case of the last letter, P or p, follows page_lines_on.
  if (s.page_lines_on) {
    return format_text("Sp%d Bk%s Wl%s%c(%3ldP/%3ld)%c%c%c", s.one_space_after_period ? 1 : 2,
                       backup, s.word_wrap ? "On " : "Off", check, lines_free / lines_per_page,
                       d.deleted_count, grade2, english, s.keep_profile ? 'P' : ' ');
  }
  return format_text("Sp%d Bk%s Wl%s%c(%4ld/%3ld)%c%c%c", s.one_space_after_period ? 1 : 2, backup,
                     s.word_wrap ? "On " : "Off", check, lines_free, d.deleted_count, grade2,
                     english, s.keep_profile ? 'p' : ' ');
}

// The document's name as it fits `room` columns: whole when it fits, else with the directories
// shortened from the front ("…/books/BOOK.TVO"), so that the book's own name stays whole; a name
// longer than the field by itself shows its beginning.
std::string shown_name(std::string_view name, size_t room) {
  if (name.size() <= room) return std::string(name);
  std::vector<size_t> separators;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto b = static_cast<unsigned char>(name[i]);
    if (is_sjis_lead(b) && i + 1 < name.size()) {
      ++i;  // a trail byte may be 5Ch, which is no separator
    } else if (b == '/' || b == '\\') {
      separators.push_back(i);
    }
  }
  // Without directories there is nothing to shorten, so the beginning is shown, cut between
  // characters.
  if (separators.empty()) return std::string(name.substr(0, fit_text(name, room)));
  static const std::string kEllipsis = sj("…");
  // Going from the front, the first tail that fits is also the longest. In 12 columns
  // "/a/books/BOOK.TVO" fails at its first two separators (19 and 17 bytes) and fits at the third
  // with 11, as "…/BOOK.TVO".
  for (size_t at : separators) {
    if (kEllipsis.size() + name.size() - at <= room)
      return kEllipsis + std::string(name.substr(at));
  }
  // Reached when even the last separator and the ellipsis do not fit; a book name that fits by
  // itself is still shown whole.
  const std::string_view base = name.substr(separators.back() + 1);
  return std::string(base.substr(0, fit_text(base, room)));
}

void write_row_one(Editor& ed, std::string line) {
  // Cut before padding, so a double-byte character that would cross column 80 is dropped whole and
  // its place becomes blank.
  line.resize(fit_text(line, kColumns));
  line.resize(kColumns, ' ');
  ScreenRow row;
  row.add(line, slot_attribute(ed.settings, kSlotStatus));
  row.write(*ed.platform.screen, 0);
}

}  // namespace

std::string status_text(const Editor& ed) {
  const Settings& s = ed.settings;
  const DocumentState& d = ed.doc;
  const long lines_per_page = std::max(1, s.lines_per_page);
  const long page = (d.current_line_no - 1) / lines_per_page + 1;
  const long line_no =
      s.page_lines_on ? (d.current_line_no - 1) % lines_per_page + 1 : d.current_line_no;

  std::string line(kColumns, ' ');
  place(line, 2, format_text("%3ldP", page));
  place(line, 7, format_text("%4ld:%-2d", line_no, d.cursor_column));
  place(line, 15, std::string{input_letter(s), level_letter(s)});
  // Chords from the hold time, not from exact presses and releases: said at start, kept here.
  if (s.text_input == 0 && ed.platform.keyboard != nullptr &&
      ed.platform.keyboard->matrix_source() == platform::MatrixSource::hold_time) {
    place(line, 17, "h");
  }
  place(line, 18, mode_word(ed));
  // The Sp field comes first and may run past column 51; the file field starts after it.
  const size_t free_column = std::max<size_t>(51, place(line, 23, space_field(ed)));
  // Read-only hides the modified sign, as both share one column.
  const char state = s.read_only ? 'R' : d.document_modified ? '*' : ' ';
  const size_t name_column =
      place(line, free_column, format_text(" %2d%c ", d.document_number + 1, state));
  // Past column 80 the unsigned subtraction below would wrap around. A file field starting at 52
  // puts the name at 57 and leaves it 24 columns.
  if (name_column <= kColumns) {
    const size_t room = std::min<size_t>(25, kColumns + 1 - name_column);
    place(line, name_column, shown_name(d.document_name, room));
  }
  line.resize(fit_text(line, kColumns));
  line.resize(kColumns, ' ');
  return line;
}

void show_status(Editor& ed) {
  if (ed.screen.tab_ruler_shown) {
    show_tab_ruler(ed);
    return;
  }
  write_row_one(ed, status_text(ed));
}

void show_tab_ruler(Editor& ed) {
  const Settings& s = ed.settings;
  const RowLayout layout = row_layout(ed);
  const bool one_column = layout.view >= 6;  // the cells of views 6 and 7 are half-width
  std::string line(kColumns, ' ');
  // Index 0 of tab_stops is not used, since columns count from 1; the limit keeps long lines from
  // reading past its end.
  const int last = std::min(s.cells_per_line, static_cast<int>(s.tab_stops.size()) - 1);
  for (int column = 1; column <= last; ++column) {
    std::string mark;
    // The order decides which mark shows: a tab stop on column 10 hides the digit there.
    if (s.tab_stops[static_cast<size_t>(column)]) {
      mark = one_column ? "v" : "\x81\xA5";  // ▼
    } else if (column % 10 == 0) {
      // Column 30 gives 3: the character '3', or the bytes 82h 52h for its full-width form.
      const int tens = column / 10;
      mark = one_column ? std::string(1, static_cast<char>('0' + tens))
                        : std::string{'\x82', static_cast<char>(0x4F + tens)};  // １..６
    } else if (column % 5 == 0) {
      mark = one_column ? "+" : "\x81\x7B";  // ＋
    } else {
      mark = one_column ? "\xA5" : "\x81\x45";  // ・
    }
    const int x = cell_screen_column(layout, column);
    // Marks that would leave the screen are skipped, because replacing past the end would lengthen
    // the line or fail.
    if (x < 1 || x - 1 + static_cast<int>(mark.size()) > static_cast<int>(kColumns)) continue;
    line.replace(static_cast<size_t>(x - 1), mark.size(), mark);
  }
  write_row_one(ed, line);
}

}  // namespace tevo
