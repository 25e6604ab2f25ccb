#pragma once
#include <cstdint>
#include <string_view>

namespace tevo {

struct LinkState;
struct SerialLink;

// The display reached through BRLTTY, in the place of the notetaker. It shows what the link
// would show and its keys come back as the link's keys.

// The line's cells from the window the display is panned to, the cursor marked.
void show_on_brltty(SerialLink& link, std::string_view cells);
// A message's cells, from its start, without a cursor.
void message_on_brltty(LinkState& state, std::string_view cells);
// Takes the display's keys into the link's input.
void poll_brltty(SerialLink& link);
// Pans the window by one width back (-1) or forward (1) and shows the line again.
void pan_brltty(SerialLink& link, int direction);

// A typed cell from the display, as a key code: kLinkCellKey | cell.
inline constexpr uint16_t kLinkCellKey = 0xF700;
constexpr bool is_link_cell_key(uint16_t key) {
  return (key & 0xFF00) == kLinkCellKey;
}

}  // namespace tevo
