/*
 * Measures and normalises the text of a line and converts line numbers to pages. Columns and line
 * numbers count from 1, text indexes from 0.
 */
#include "editor/line_text.h"

#include <cstring>

#include "editor/editor.h"

namespace tevo {

int trimmed_length(const char* text) {
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

int first_word_length(const Editor& ed, const char* text) {
  int n = 0;
  while (n < ed.settings.cells_per_line && text[n] != '\0' && text[n] != ' ') ++n;
  return n;
}

void end_text_at(const Editor& ed, char* text, int k) {
  text[k] = '\0';
  // The last index written is cells_per_line + 1, so the buffer needs cells_per_line + 2 bytes: 42
  // for a 40-cell line.
  for (int i = k + 1; i <= ed.settings.cells_per_line + 1; ++i) text[i] = kTextFiller;
}

void store_trimmed(const Editor& ed, char* text) {
  int n = trimmed_length(text);
  if (n == 0) text[n++] = ' ';
  end_text_at(ed, text, n);
}

bool is_page_line(const Editor& ed, long n) {
  const long lines = ed.settings.lines_per_page;
  return lines > 0 && n >= 1 && (n - 1) % lines == 0;
}

long page_of_line(const Editor& ed, long n) {
  const long lines = ed.settings.lines_per_page > 0 ? ed.settings.lines_per_page : 1;
  return (n - 1) / lines + 1;
}

long page_of_current_line(const Editor& ed) {
  return page_of_line(ed, ed.doc.current_line_no);
}

BrailleCell cell_at_column(const LineRecord* line, int column) {
  if (line == nullptr || line->text == nullptr || column < 1) return 0;
  const char* text = line->text;
  // Checks each cell on the way, since the bytes after the NUL are filler and must not be returned
  // as cells.
  for (int i = 0; i < column - 1; ++i) {
    if (text[i] == '\0') return kBlankCell;
  }
  const auto c = static_cast<BrailleCell>(text[column - 1]);
  return c == 0 ? kBlankCell : c;
}

BrailleCell cell_before_cursor(const Editor& ed) {
  return cell_at_column(ed.doc.current_line, ed.doc.cursor_column - 1);
}

}  // namespace tevo
