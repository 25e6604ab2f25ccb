#include "ui/screen_row.h"

#include "shell/settings.h"
#include "ui/text_routines.h"

namespace tevo {

uint8_t slot_colour(const Settings& settings, int slot) {
  const uint8_t xy = settings.colour_settings[static_cast<size_t>(slot)];
  static constexpr uint8_t kEffects[] = {0x00, platform::attr::reverse, platform::attr::blink,
                                         platform::attr::reverse | platform::attr::blink};
  static constexpr uint8_t kColours[] = {0x00, 0x40, 0x80, 0xC0, 0x20, 0x60, 0xA0, 0xE0};
  const int x = xy >> 4, y = xy & 0x0F;
  const uint8_t effect = x <= 3 ? kEffects[x] : 0;
  const uint8_t colour = kColours[y < 7 ? y : 7];
  return static_cast<uint8_t>(platform::attr::visible | effect | colour);
}

void ScreenRow::add(std::string_view text, uint8_t attribute) {
  bytes.append(text);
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
  blanks(column - width(), attribute);
}

void ScreenRow::write(platform::TextScreen& screen, int row) const {
  if (row < 0 || row >= screen.rows) return;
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
