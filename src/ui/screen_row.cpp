/*
 * Collects a row as two parallel strings, text bytes and attributes, and copies it into the screen
 * cells in one go.
 */
#include "ui/screen_row.h"

#include "ui/text_routines.h"

namespace tevo {

void ScreenRow::add(std::string_view text, uint8_t attribute) {
  bytes.append(text);
  // Both strings must grow by the same count, since write reads them with one index.
  attributes.append(text.size(), static_cast<char>(attribute));
}

void ScreenRow::add_byte(uint8_t byte, uint8_t attribute) {
  bytes.push_back(static_cast<char>(byte));
  attributes.push_back(static_cast<char>(attribute));
}

void ScreenRow::blanks(int n, uint8_t attribute) {
  if (n <= 0) return;
  bytes.append(static_cast<size_t>(n), ' ');
  attributes.append(static_cast<size_t>(n), static_cast<char>(attribute));
}

void ScreenRow::pad_to(int column, uint8_t attribute) {
  // A row already past `column` gives a negative count, which blanks ignores.
  blanks(column - width(), attribute);
}

void ScreenRow::write(platform::TextScreen& screen, int row) const {
  if (row < 0 || row >= screen.rows) return;
  // The cut may fall at 79 rather than 80; the loop then blanks the column left over.
  const size_t n = fit_text(bytes, platform::kScreenColumns);
  for (size_t i = 0; i < static_cast<size_t>(platform::kScreenColumns); ++i) {
    auto& cell = screen.cells[static_cast<size_t>(row)][i];
    if (i < n) {
      cell.byte = static_cast<uint8_t>(bytes[i]);
      cell.attribute = static_cast<uint8_t>(attributes[i]);
    } else {
      cell = platform::ScreenCell{};
    }
  }
  screen.touch();
}

}  // namespace tevo
