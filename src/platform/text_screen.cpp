/*
 * Edits the cell array in place, writing text and attributes only within the first `rows` rows,
 * while clear() and the row copies reach all 25. Each edit that passes its range checks ends in
 * touch(), even if no cell changed value.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace tevo::platform {
namespace {

constexpr ScreenCell blank(uint8_t attribute) {
  return ScreenCell{' ', attribute};
}

}  // namespace

void TextScreen::set_rows(int n) {
  // Any count other than 20 gives 25 rows.
  rows = n == 20 ? 20 : kScreenRowsMax;
  clear();
}

void TextScreen::clear() {
  for (auto& row : cells) row.fill(blank(attr::white));
  cursor_row = 0;
  cursor_column = 0;
  touch();
}

void TextScreen::clear_row(int row, uint8_t attribute_) {
  if (row < 0 || row >= rows) return;
  cells[row].fill(blank(attribute_));
  touch();
}

ScreenPosition TextScreen::put(int row, int column, std::string_view bytes, uint8_t attribute_) {
  if (row < 0 || column < 0 || row >= rows) return {row, column};
  for (unsigned char b : bytes) {
    // Wrapping comes before a write, not after it: "ab" put at (0, 78) returns {0, 80}, still on
    // row 0, while "abc" puts its last byte at (1, 0) and returns {1, 1}.
    if (column >= kScreenColumns) {
      column = 0;
      ++row;
    }
    if (row >= rows) break;
    cells[row][column] = ScreenCell{b, attribute_};
    ++column;
  }
  touch();
  return {row, column};
}

void TextScreen::put_byte(int row, int column, uint8_t byte, uint8_t attribute_) {
  if (row < 0 || row >= rows || column < 0 || column >= kScreenColumns) return;
  cells[row][column] = ScreenCell{byte, attribute_};
  touch();
}

void TextScreen::set_attribute(int row, int column, int count, uint8_t attribute_) {
  if (row < 0 || column < 0) return;
  for (; count > 0; --count) {
    if (column >= kScreenColumns) {
      column = 0;
      ++row;
    }
    if (row >= rows) break;
    cells[row][column].attribute = attribute_;
    ++column;
  }
  touch();
}

void TextScreen::save_rows(Rows& into, int first, int last) const {
  first = std::max(first, 0);
  // Cut to the 25 stored rows, not to `rows`, so rows 20 to 24 can be saved in 20-row mode too.
  last = std::min(last, kScreenRowsMax - 1);
  for (int r = first; r <= last; ++r) into[r] = cells[r];
}

void TextScreen::restore_rows(const Rows& from, int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, kScreenRowsMax - 1);
  for (int r = first; r <= last; ++r) cells[r] = from[r];
  touch();
}

}  // namespace tevo::platform
