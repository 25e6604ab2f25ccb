/*
 * Lets a braille display reached through BRLTTY stand in for the serial notetaker. show_on_brltty
 * and message_on_brltty cut the cells to a window as wide as the display, and poll_brltty turns
 * display keys into pairs of editor and prompt codes in display_input. The window's place is kept
 * in LinkState, where half_selector tells the next showing that the user panned. These three
 * functions also drop a display that has gone and leave display_lost set for the key readers.
 */
#include "serial/brltty_link.h"

#include <algorithm>
#include <array>
#include <string>

#include "serial/braille_display.h"
#include "serial/link_driver.h"
#include "serial/link_tables.h"
#include "shell/settings.h"

namespace tevo {
namespace {

// The cell of each dot pattern (bit 5 = dot 1 ... bit 0 = dot 6).
constexpr std::array<uint8_t, 64> cells_of_dots() {
  // Inverts dot_mask_table, which gives the dots for the cell codes 20h to 5Fh.
  std::array<uint8_t, 64> cells{};
  for (int c = 0x20; c <= 0x5F; ++c)
    cells[dot_mask_table[static_cast<size_t>(c - 0x20)]] = static_cast<uint8_t>(c);
  return cells;
}
constexpr std::array<uint8_t, 64> kCellOfDots = cells_of_dots();

// Both codes are queued, because it is not yet known whether the editor or a prompt will read the
// key.
LinkState::DisplayInput slot_input(int slot) {
  const LinkKeySlot& s = link_key_slots[static_cast<size_t>(slot)];
  return {s.editor_key, s.prompt_key};
}

// These are indexes into link_key_slots and must follow the order of that table.
constexpr int kSlotReturn = 0;
constexpr int kSlotEsc = 1;
constexpr int kSlotUp = 2;
constexpr int kSlotDown = 3;
constexpr int kSlotScrollBack = 15;
constexpr int kSlotScrollForward = 16;
constexpr uint16_t kBackSpaceKey = 0x00EE;
constexpr uint8_t kBackSpacePrompt = 0x08;

// A message longer than the display is read in windows: the pan keys move through it while it
// shows (at a question too) instead of reaching the editor. False when there is nothing more.
bool pan_message(LinkState& st, BrailleDisplay& display, int direction) {
  const int width = std::max(1, display.width());
  const int size = static_cast<int>(st.message_cells.size());
  if (!st.message_showing || size <= width) return false;
  // The start of the last window: 78 cells on a display of 40 give 77 / 40 * 40 = 40. Panning past
  // either end shows the same window again and still uses up the key.
  const int last = (size - 1) / width * width;
  st.message_offset = std::clamp(st.message_offset + direction * width, 0, last);
  display.write(std::string_view(st.message_cells)
                    .substr(static_cast<size_t>(st.message_offset), static_cast<size_t>(width)),
                -1);
  return true;
}

// A display whose BRLTTY went away is dropped; the key readers tell the user.
void drop_if_lost(LinkState& st) {
  if (st.brltty == nullptr || !st.brltty->lost()) return;
  // Plain pointers to the display are dead after this, so a caller must not use its own again.
  st.brltty.reset();
  st.display_lost = true;
}

}  // namespace

void show_on_brltty(SerialLink& link, std::string_view cells) {
  LinkState& st = link.state;
  BrailleDisplay* display = st.brltty.get();
  if (display == nullptr) return;
  const int width = std::max(1, display->width());
  const int cursor = link.cursor_column - 1;
  // The window follows the cursor unless the user panned it.
  int& start = st.display_offset;
  // With the cursor in column 45 and 40 cells, cursor is 44, the window starts at 40 and the mark
  // falls on cell 4.
  if (st.half_selector == 0) start = cursor / width * width;
  // A pan holds for one showing; the next one follows the cursor again.
  st.half_selector = 0;
  // A pan may have gone beyond the text and is brought back to the last window that holds some of
  // it. An empty line gives 0.
  start = std::clamp(start, 0, std::max(0, static_cast<int>(cells.size()) - 1) / width * width);
  const std::string_view shown =
      static_cast<size_t>(start) < cells.size() ? cells.substr(static_cast<size_t>(start)) : "";
  const int mark =
      st.mark_cursor_cell && cursor >= start && cursor < start + width ? cursor - start : -1;
  display->write(shown.substr(0, static_cast<size_t>(width)), mark);
  drop_if_lost(st);
}

void message_on_brltty(LinkState& state, std::string_view cells) {
  BrailleDisplay* display = state.brltty.get();
  if (display == nullptr) return;
  // The whole message is kept so that pan_message can show its later windows.
  state.message_cells = std::string(cells);
  state.message_offset = 0;
  display->write(cells.substr(0, static_cast<size_t>(std::max(0, display->width()))), -1);
  drop_if_lost(state);
}

void pan_brltty(SerialLink& link, int direction) {
  LinkState& st = link.state;
  BrailleDisplay* display = st.brltty.get();
  if (display == nullptr) return;
  const int width = std::max(1, display->width());
  // Only the lower end is limited here; show_on_brltty limits the upper one.
  st.display_offset = std::max(0, st.display_offset + direction * width);
  // Must be set before show_again runs: while it is 0, show_on_brltty moves the window back to the
  // cursor.
  st.half_selector = direction < 0 ? 29 : 28;
  if (link.hooks.show_again) link.hooks.show_again();
}

void poll_brltty(SerialLink& link) {
  LinkState& st = link.state;
  BrailleDisplay* display = st.brltty.get();
  if (display == nullptr) return;
  auto& input = st.display_input;
  // At most 64 keys wait here; further ones are left unread until the queue has room.
  while (input.size() < 64) {
    const auto key = display->read_key();
    if (!key) {
      // The empty result may mean that BRLTTY went away. The display may no longer exist after
      // this, so the loop must end.
      drop_if_lost(st);
      return;
    }
    switch (key->kind) {
      case DisplayKey::Kind::line_up:
        input.push_back(slot_input(kSlotUp));
        break;
      case DisplayKey::Kind::line_down:
        input.push_back(slot_input(kSlotDown));
        break;
      case DisplayKey::Kind::pan_left:
        if (!pan_message(st, *display, -1)) input.push_back(slot_input(kSlotScrollBack));
        break;
      case DisplayKey::Kind::pan_right:
        if (!pan_message(st, *display, 1)) input.push_back(slot_input(kSlotScrollForward));
        break;
      case DisplayKey::Kind::enter:
        input.push_back(slot_input(kSlotReturn));
        break;
      case DisplayKey::Kind::escape:
        input.push_back(slot_input(kSlotEsc));
        break;
      case DisplayKey::Kind::back_space:
        input.push_back({kBackSpaceKey, kBackSpacePrompt});
        break;
      case DisplayKey::Kind::space:
        input.push_back({static_cast<uint16_t>(kLinkCellKey | 0x20), 0x20});
        break;
      case DisplayKey::Kind::dots: {
        uint8_t mask = 0;  // the editor's order: bit 5 = dot 1 ... bit 0 = dot 6
        // Dots 1 and 2 arrive as 3 and become 30h. Dots 7 and 8 have no place among the 64
        // patterns and are left out.
        for (int n = 1; n <= 6; ++n)
          if (key->value & (1 << (n - 1))) mask |= static_cast<uint8_t>(1 << (6 - n));
        const uint8_t cell = kCellOfDots[mask];
        input.push_back({static_cast<uint16_t>(kLinkCellKey | cell), cell});
        break;
      }
      case DisplayKey::Kind::toggle_mark:
        st.mark_cursor_cell = !st.mark_cursor_cell;
        if (link.hooks.show_again) link.hooks.show_again();
        break;
      case DisplayKey::Kind::route: {
        const int last = std::max(1, link.settings.cells_per_line);
        // The cell counts from the window's start: cell 3 with the window at 40 is column 44. No
        // key is queued; the routed hook passes the column on.
        link.cursor_column = std::clamp(st.display_offset + key->value + 1, 1, last);
        if (link.hooks.routed) link.hooks.routed(link.cursor_column);
        break;
      }
    }
  }
}

}  // namespace tevo
