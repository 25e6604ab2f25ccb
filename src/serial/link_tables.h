#pragma once
#include <array>
#include <cstdint>

#include "editor/dot_mask_table.h"
#include "serial/link_state.h"

namespace tevo {

// One key slot: what the device sends for it, per model, and what it means while editing and
// at a prompt. 0 in a model's column: the model has no code for the slot. The slots are
// matched in order, so a code that two slots share belongs to the first.
struct LinkKeySlot {
  uint16_t editor_key;
  uint8_t prompt_key;
  uint16_t power_braille;
  uint8_t b20a;
  uint8_t b46c;
  uint8_t b40a;  // also the models not (yet) detected
};

inline constexpr int kSlotMarkToggle = 10;  // CTRL+A: the cursor cell marked or not
inline constexpr int kSlotStatusSide = 14;  // CTRL+F: on the 46C, the status cells change sides

inline constexpr std::array<LinkKeySlot, 17> link_key_slots = {{
    {0x000D, 0x0D, 0x0010, 0x85, 0x21, 0x90},  // RETURN
    {0x001B, 0x1B, 0x1010, 0x89, 0x20, 0x91},  // ESC
    {0x001E, 0x1E, 0x0200, 0x82, 0x02, 0x82},  // Up
    {0x001F, 0x1F, 0x0800, 0x81, 0x01, 0x81},  // Down
    {0x00E2, 'E', 0x1100, 0x82, 0x40, 0x84},   // f3
    {0x001D, 0x1D, 0x0100, 0x8A, 0x08, 0x86},  // Left
    {0x001C, 0x1C, 0x0400, 0x86, 0x04, 0x85},  // Right
    {0x00E4, 'Y', 0x0008, 0x87, 0x81, 0x95},   // f5
    {0xFE3D, 'R', 0x0110, 0x83, 0x24, 0x94},   // SHIFT+=
    {0x00E0, 'O', 0x1410, 0x8E, 0x10, 0x87},   // f1
    {0x0001, 'Q', 0x1000, 0x8F, 0x28, 0x97},   // CTRL+A
    {0x00E3, 'N', 0x0002, 0x8B, 0x82, 0x96},   // f4
    {0xFEE3, 'W', 0x1002, 0x8C, 0x88, 0x83},   // SHIFT+f4
    {0xFEE4, 'S', 0x1008, 0x8D, 0x84, 0x93},   // SHIFT+f5
    {0x0006, 0x08, 0x1400, 0x86, 0x44, 0x92},  // CTRL+F; BS at a prompt
    {0x00F1, 0xF1, 0x0000, 0x88, 0x00, 0x88},  // scroll back
    {0x00F2, 0xF2, 0x0000, 0x84, 0x00, 0x00},  // scroll forward
}};

// The slot a received code stands for on the model; -1 for none.
constexpr int link_key_slot(NotetakerKind kind, uint16_t code) {
  for (int i = 0; i < static_cast<int>(link_key_slots.size()); ++i) {
    const LinkKeySlot& s = link_key_slots[static_cast<size_t>(i)];
    uint16_t mine = 0;
    switch (kind) {
      case NotetakerKind::power_braille:
      case NotetakerKind::power_braille_long:
        mine = s.power_braille;
        break;
      case NotetakerKind::b20a:
        mine = s.b20a;
        break;
      case NotetakerKind::b46c:
        mine = s.b46c;
        break;
      default:
        mine = s.b40a;
        break;
    }
    if (mine != 0 && mine == code) return i;
  }
  return -1;
}

constexpr bool has_dot(uint8_t dots, int n) {
  return (dots & (1 << (6 - n))) != 0;
}

// The Power Braille code: bit n-1 is dot n.
constexpr uint8_t power_braille_code(uint8_t cell) {
  const uint8_t dots = cell_dots(cell);
  uint8_t code = 0;
  for (int n = 1; n <= 6; ++n)
    if (has_dot(dots, n)) code |= static_cast<uint8_t>(1 << (n - 1));
  return code;
}

// The 46C code, also the base of the 20A/40A marked cursor cell.
constexpr uint8_t b46c_code(uint8_t cell) {
  constexpr std::array<uint8_t, 6> bits = {0x80, 0x40, 0x20, 0x08, 0x04, 0x02};
  const uint8_t dots = cell_dots(cell);
  uint8_t code = 0;
  for (int n = 1; n <= 6; ++n)
    if (has_dot(dots, n)) code |= bits[static_cast<size_t>(n - 1)];
  return code;
}

// How the 20A/40A show a cell in marked form: ESC ESC letter code ESC ESC 'A'. The five cells
// whose ordinary marked code would be XON, XOFF, ESC, FFh or a clash have codes of their own.
struct MarkedCell {
  uint8_t letter;
  uint8_t code;
};
constexpr MarkedCell marked_cell(uint8_t cell) {
  switch (cell) {
    case '^':
      return {'u', 0xFD};
    case ' ':
      return {'e', 0x80};
    case ',':
      return {'e', 0x8C};
    case '.':
      return {'e', 0x8E};
    case '=':
      return {'e', 0x9D};
    default:
      return {'d', static_cast<uint8_t>(b46c_code(cell) | 0x11)};
  }
}

// The serial speed codes: 4, 5, 6, 7 are 1200, 2400, 4800, 9600 baud; 0 means the port is not
// used. The rest follow the same doubling.
constexpr int serial_baud(int speed_code) {
  constexpr std::array<int, 9> bauds = {75, 150, 300, 600, 1200, 2400, 4800, 9600, 19200};
  return speed_code >= 1 && speed_code <= 8 ? bauds[static_cast<size_t>(speed_code)] : 0;
}

}  // namespace tevo
