#include "serial/link_driver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "serial/link_tables.h"
#include "shell/settings.h"

namespace tevo {
namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kXon = 0x11;
constexpr uint8_t kXoff = 0x13;
constexpr int kByteCountLimit = 0x2000;
// A packet's bytes come together; one that stops half way is given up after this long
// rather than holding the editor until the rest arrives.
constexpr uint64_t kPacketByteWaitMs = 250;
constexpr uint64_t kDisplayHoldMs = 3000;

void sleep(SerialLink& link, uint32_t ms) {
  if (link.clock != nullptr) link.clock->sleep_ms(ms);
}
uint64_t now(SerialLink& link) {
  return link.clock != nullptr ? link.clock->now_ms() : 0;
}
bool key_waiting(SerialLink& link) {
  return link.hooks.key_waiting && link.hooks.key_waiting();
}
bool stop_key(SerialLink& link) {
  return link.hooks.stop_key && link.hooks.stop_key();
}
void pump(SerialLink& link) {
  if (link.hooks.pump) link.hooks.pump();
}

bool framed_model(NotetakerKind k) {
  return k == NotetakerKind::b46c || k == NotetakerKind::power_braille ||
         k == NotetakerKind::power_braille_long;
}
bool is_power_braille(NotetakerKind k) {
  return k == NotetakerKind::power_braille || k == NotetakerKind::power_braille_long;
}

// The count of waiting bytes; a port that went away is given up (error prompt) at once.
int waiting(SerialLink& link) {
  const int n = serial_rx_count(link);
  if (n < 0) {
    if (link.hooks.port_lost) link.hooks.port_lost();
    return -1;
  }
  return n;
}

// The stop key, asked about: true when the user abandons the output.
bool stopped_by_user(SerialLink& link) {
  if (!stop_key(link)) return false;
  if (link.hooks.ask_stop && !link.hooks.ask_stop()) return false;
  link.state.output_aborted = true;
  return true;
}

// The next byte of a packet; false when ESC or the break flag stopped the wait (the output is
// then abandoned), the port went away or the rest of the packet never came.
bool wait_byte(SerialLink& link, uint8_t& b) {
  const uint64_t start = now(link);
  for (;;) {
    const int n = waiting(link);
    if (n < 0) return false;
    if (n > 0) {
      b = serial_get(link);
      return true;
    }
    if (stop_key(link)) {
      link.state.output_aborted = true;
      return false;
    }
    if (now(link) - start >= kPacketByteWaitMs) return false;
    sleep(link, 1);
  }
}

// The rest of a packet that makes no sense, so that the next one is read from its start.
void drop_waiting(SerialLink& link) {
  while (serial_rx_count(link) > 0) serial_get(link);
}

// A routing key's column, within the line and the display.
void route_to(SerialLink& link, int column) {
  column = std::clamp(column, 1, std::max(1, link.settings.cells_per_line));
  if (column != link.cursor_column) link.state.cursor_routed = true;
  link.cursor_column = column;
  link.state.routed_column = column;
}

int read_power_braille_packet(SerialLink& link) {
  LinkState& st = link.state;
  st.cursor_routed = false;
  const int n = waiting(link);
  if (n <= 0) return n < 0 ? 0 : 1;
  const uint8_t b = serial_get(link);
  if (b != 0) {
    uint8_t c = 0;
    if (!wait_byte(link, c)) return 0;
    uint16_t code = static_cast<uint16_t>(b << 8 | c);
    if (code & 0x0001) code = static_cast<uint16_t>((code & ~0x0001) | 0x0100);
    if (code & 0x0004) code = static_cast<uint16_t>((code & ~0x0004) | 0x0400);
    if (st.packet_keys.size() < LinkRing::kSize) st.packet_keys.push_back(code & 0x1F1F);
    return 1;
  }
  // Routing keys: packets 08h, 09h (or 0Eh, the longer form), data bytes, repeated while keys
  // are held; the keys pressed are those of all of them together.
  std::array<uint8_t, 14> data{};
  for (;;) {
    uint8_t first = 0, second = 0;
    if (!wait_byte(link, first) || first != 0x08 || !wait_byte(link, second) ||
        (second != 0x09 && second != 0x0E)) {
      drop_waiting(link);
      return 0;
    }
    if (second == 0x0E)
      link.settings.notetaker_kind = static_cast<int>(NotetakerKind::power_braille_long);
    const int count = link_kind(link.settings) == NotetakerKind::power_braille_long ? 14 : 9;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
      uint8_t d = 0;
      if (!wait_byte(link, d)) return 0;
      data[static_cast<size_t>(i)] |= d;
      sum += d;
    }
    if (sum == 0) break;
    uint8_t lead = 0;
    if (!wait_byte(link, lead)) return 0;
  }
  for (int i = 0; i < 5; ++i) {
    const uint8_t keys = data[static_cast<size_t>(4 + i)];
    if (keys == 0) continue;
    int bit = 0;
    while ((keys & (1 << bit)) == 0) ++bit;
    route_to(link, i * 8 + bit + 1);
    break;
  }
  return 1;
}

int read_46c_packet(SerialLink& link) {
  LinkState& st = link.state;
  st.cursor_routed = false;
  const int n = waiting(link);
  if (n <= 0) return n < 0 ? 0 : 1;
  const uint8_t b = serial_get(link);
  uint8_t next = 0;
  if (b == 0) {
    if (!wait_byte(link, next)) return 0;
    if (st.packet_keys.size() < LinkRing::kSize) st.packet_keys.push_back(next);
    return 1;
  }
  if ((b & 0xF0) == 0xF0) {
    if (!wait_byte(link, next)) return 0;
    int column = next;
    if (st.status_cells_side == 29) {
      if (column <= 6) return 1;  // a status cell: the cursor stays
      column -= 6;
    }
    route_to(link, column);
    return 1;
  }
  wait_byte(link, next);
  return 1;
}

// The 20A, 40A and models not detected: plain bytes with XON/XOFF. XOFF holds the output
// until XON, also across calls; only a send waits for it.
int poll_plain(SerialLink& link) {
  LinkState& st = link.state;
  uint64_t held_since = 0;
  for (;;) {
    // With the link off (a printer on the port) the user may stop at any time; while the
    // device holds the output back, in either state.
    if ((!link.settings.notetaker_link || st.held) && link.waits_for_xon && stopped_by_user(link))
      return 0;
    for (;;) {
      const int n = waiting(link);
      if (n < 0) return 0;
      if (n == 0) break;
      const uint8_t b = serial_get(link);
      if (b == kXon) {
        st.held = false;
      } else if (b == kXoff) {
        st.held = true;
      } else {
        // Kept whether or not the output is held: a key pressed meanwhile is still read.
        st.ring.push(b);
        if (!st.held) return 1;
      }
    }
    if (!st.held || !link.waits_for_xon) return 1;
    // A display that never sends its XON (a byte lost, noise taken for XOFF) does not hold
    // the editor: the line goes again at the next update.
    if (held_since == 0) held_since = now(link) + 1;
    if (link.settings.notetaker_link && now(link) + 1 - held_since >= kDisplayHoldMs) {
      st.held = false;
      return 0;
    }
    sleep(link, 1);
  }
}

// One byte out: the device's bytes first, one step of speech, then the wire.
bool send_byte(SerialLink& link, uint8_t b) {
  const bool waits = link.waits_for_xon;
  link.waits_for_xon = true;
  const int go_on = link_poll(link);
  link.waits_for_xon = waits;
  if (go_on == 0) return false;
  pump(link);
  return serial_put(link, b) == 0;
}

bool send_plain(SerialLink& link, std::string_view bytes) {
  for (const char ch : bytes) {
    if (!send_byte(link, static_cast<uint8_t>(ch))) return false;
    if (link.settings.notetaker_link) {
      ++link.state.byte_count;
      sleep(link, 3);
    }
  }
  return true;
}

bool send_packet(SerialLink& link, const std::string& packet) {
  for (const char ch : packet)
    if (!send_byte(link, static_cast<uint8_t>(ch))) return false;
  return true;
}

// ESC ESC and a command letter, then the pause the device needs.
bool send_command(SerialLink& link, char letter, uint32_t pause_ms) {
  const char bytes[] = {static_cast<char>(kEsc), static_cast<char>(kEsc), letter};
  if (!link_send(link, std::string_view(bytes, 3))) return false;
  sleep(link, pause_ms);
  return true;
}

// Resets the 20A/40A's byte count with ESC ESC '@'.
bool restart_count(SerialLink& link) {
  link.state.byte_count = 0;
  return send_command(link, '@', 10);
}

}  // namespace

NotetakerKind link_kind(const Settings& s) {
  if (s.pin_display_link) return NotetakerKind::power_braille;
  if (s.notetaker_kind < 0 || s.notetaker_kind > 6) return NotetakerKind::none;
  return static_cast<NotetakerKind>(s.notetaker_kind);
}

bool port_used(const SerialLink& link) {
  // While the serial error prompt is up the port is left alone: the prompt's own key wait
  // would report the same failure again.
  return link.settings.serial_speed_code != 0 && link.state.port != nullptr &&
         !link.state.in_error_prompt;
}

int serial_put(SerialLink& link, uint8_t byte) {
  if (!port_used(link)) return 0;
  for (;;) {
    const int result = link.state.port != nullptr ? link.state.port->put(byte) : 1;
    if (result == 0) return 0;
    if (!link.hooks.retry_send || !link.hooks.retry_send()) return result;
    if (!port_used(link)) return result;
  }
}

int serial_rx_count(SerialLink& link) {
  if (!port_used(link) || link.state.port == nullptr) return 0;
  return link.state.port->rx_count();
}

uint8_t serial_get(SerialLink& link) {
  if (!port_used(link) || link.state.port == nullptr) return 0;
  return link.state.port->get();
}

int link_poll(SerialLink& link) {
  if (!port_used(link)) return 0;
  const NotetakerKind kind = link_kind(link.settings);
  int result = 0;
  if (is_power_braille(kind)) {
    result = read_power_braille_packet(link);
  } else if (kind == NotetakerKind::b46c) {
    result = read_46c_packet(link);
  } else {
    result = poll_plain(link);
  }
  if (link.state.cursor_routed && link.hooks.routed) {
    link.state.cursor_routed = false;
    link.hooks.routed(link.state.routed_column);
  }
  return result;
}

int link_send(SerialLink& link, std::string_view bytes) {
  if (!port_used(link)) return 1;
  const NotetakerKind kind = link_kind(link.settings);
  // The display packets are for the display only: a page transfer or a print job on the same
  // port (link and pin mode off) goes out as it is.
  const bool framed =
      framed_model(kind) && (link.settings.notetaker_link || link.settings.pin_display_link);
  LinkState& st = link.state;
  if (framed && is_power_braille(kind)) {
    if (bytes.empty() || static_cast<uint8_t>(bytes[0]) < 0x20) return 1;
    std::string packet(86, '\0');
    packet[0] = packet[1] = static_cast<char>(0xFF);
    packet[2] = 0x02;
    packet[3] = static_cast<char>(st.mark_cursor_cell ? 1 : 0);
    packet[4] = static_cast<char>(link.cursor_column - 1);
    packet[5] = 0x01;
    for (size_t i = 0; i < bytes.size() && 6 + i < packet.size(); ++i)
      packet[6 + i] = static_cast<char>(power_braille_code(static_cast<uint8_t>(bytes[i])));
    return send_packet(link, packet) ? 1 : 0;
  }
  if (framed) {
    if (bytes.empty()) return 1;
    if (static_cast<uint8_t>(bytes[0]) == kEsc)
      return send_packet(link, std::string(bytes)) ? 1 : 0;
    if (static_cast<uint8_t>(bytes[0]) < 0x20) return 1;
    std::string packet(51, '\0');
    packet[0] = packet[1] = static_cast<char>(0xFF);
    packet[2] = static_cast<char>(st.mark_cursor_cell ? 2 : 0);
    packet[3] =
        static_cast<char>(std::min(link.cursor_column, 46) + (st.status_cells_side == 29 ? 6 : 0));
    packet[4] = 0x01;
    for (size_t i = 0; i < bytes.size() && 5 + i < packet.size(); ++i)
      packet[5 + i] = static_cast<char>(b46c_code(static_cast<uint8_t>(bytes[i])));
    return send_packet(link, packet) ? 1 : 0;
  }
  if (link.settings.notetaker_link && st.byte_count >= kByteCountLimit) {
    st.byte_count = 0;
    if (kind != NotetakerKind::b46c) {
      const char reset[] = {static_cast<char>(kEsc), static_cast<char>(kEsc), '@'};
      if (!send_plain(link, std::string_view(reset, 3))) return 0;
      sleep(link, 10);
    }
  }
  return send_plain(link, bytes) ? 1 : 0;
}

void send_cursor_cell(SerialLink& link, uint8_t cell) {
  if (!link.state.mark_cursor_cell || cell < 0x20 || cell > 0x5F) {
    serial_put(link, cell);
    return;
  }
  const MarkedCell m = marked_cell(cell);
  const char bytes[] = {static_cast<char>(kEsc),
                        static_cast<char>(kEsc),
                        static_cast<char>(m.letter),
                        static_cast<char>(m.code),
                        static_cast<char>(kEsc),
                        static_cast<char>(kEsc),
                        'A'};
  link_send(link, std::string_view(bytes, sizeof bytes));
}

int send_display_line(SerialLink& link, std::string_view cells) {
  if (key_waiting(link)) return 1;
  if (!port_used(link)) return 1;
  const NotetakerKind kind = link_kind(link.settings);
  if (framed_model(kind)) return link_send(link, cells);
  LinkState& st = link.state;
  const bool b20a = kind == NotetakerKind::b20a;
  const int width = b20a ? 20 : 40;
  std::string_view source = cells;
  int first_column = 1;  // the line's column of source[0]
  if (b20a) {
    if (st.half_selector == 0) {
      st.kept_line = std::string(cells.substr(0, 79));
      st.kept_cursor = link.cursor_column;
      source = st.kept_line;
      if (link.cursor_column + st.display_offset > 20) first_column = 21;
    } else {
      source = st.kept_line;
      if (st.half_selector == 28) {
        first_column = 21;
        const bool second_half_empty = source.size() <= 20 || source.substr(20).find_first_not_of(
                                                                  ' ') == std::string_view::npos;
        if (second_half_empty && st.kept_cursor <= 20) {
          st.half_selector = 0;
          return 1;
        }
      }
    }
  } else {
    st.half_selector = 0;
    st.kept_cursor = link.cursor_column;
  }
  source = source.substr(std::min(source.size(), static_cast<size_t>(first_column - 1)));
  first_column -= st.display_offset;

  if (st.byte_count >= kByteCountLimit && !restart_count(link)) return 0;
  if (link.settings.notetaker_upper) {
    if (!link_send(link, "\n\b")) return 0;
  } else {
    for (int i = 0; i < 20; ++i) {
      if (key_waiting(link)) return 1;
      sleep(link, 1);
    }
    if (!restart_count(link)) return 0;
  }
  int sent = 0;
  // One cell: the cursor's cell marked, the others as they are.
  auto put_cell = [&](uint8_t cell) -> int {
    pump(link);
    if (key_waiting(link)) return 1;
    const bool waits = link.waits_for_xon;
    link.waits_for_xon = true;
    const int go_on = link_poll(link);
    link.waits_for_xon = waits;
    if (go_on == 0) return 0;
    if (first_column + sent == st.kept_cursor) {
      send_cursor_cell(link, cell);
    } else if (serial_put(link, cell) != 0) {
      return 0;
    }
    ++st.byte_count;
    ++sent;
    sleep(link, 3);
    return 2;
  };
  for (const char ch : source) {
    if (sent >= width) break;
    if (ch == '\r' || ch == '\n') continue;
    const int r = put_cell(static_cast<uint8_t>(ch));
    if (r != 2) return r;
  }
  // Blanks to the end, so that a cursor beyond the text is still shown.
  while (st.mark_cursor_cell && sent < width) {
    const int r = put_cell(' ');
    if (r != 2) return r;
  }
  if (!link.settings.notetaker_upper && !link_send(link, "\n")) return 0;
  st.half_selector = 0;
  return 1;
}

std::string display_cells(const SerialLink& link, std::string_view line, const LinePosition& at) {
  const NotetakerKind kind = link_kind(link.settings);
  const size_t extra = kind == NotetakerKind::b46c ? 6 : 0;
  const LinkState& st = link.state;
  const int mode = st.display_position_mode;
  if ((mode == 1 || mode == 2) && link.settings.cells_per_line <= 32 + static_cast<int>(extra)) {
    std::array<char, 16> text{};
    if (mode == 1) {
      std::snprintf(text.data(), text.size(), "%2d%c%-2d", at.line_in_page, 0x1D, at.column);
    } else {
      std::snprintf(text.data(), text.size(), "%-3d%c%c", at.page, 0x1C, 0x40);
    }
    std::string buffer(40 + extra, ' ');
    size_t line_at = 0;
    size_t text_at = 33 + (extra != 0 ? 1 : 0);
    if (extra != 0 && st.status_cells_side == 29) {
      text_at = 0;
      line_at = 6;
    }
    const std::string_view shown = line.substr(0, std::min(line.size(), buffer.size() - line_at));
    buffer.replace(line_at, shown.size(), shown);
    size_t put = text_at;
    buffer[put++] = '#';
    int written = 0;
    for (const char* p = text.data(); *p != '\0' && written < 10; ++p) {
      if (*p == ' ') continue;
      const char c = *p == '0' ? ':' : *p;
      if (put < buffer.size()) buffer[put++] = static_cast<char>(c + 0x10);
      ++written;
    }
    return buffer;
  }
  return std::string(line.substr(0, std::min(line.size(), 40 + extra)));
}

int show_line(SerialLink& link, std::string_view line, const LinePosition& at) {
  if (!port_used(link)) return 1;
  send_display_line(link, display_cells(link, line, at));
  return 1;
}

void link_detect(SerialLink& link) {
  Settings& s = link.settings;
  if (s.pin_display_link) {
    s.notetaker_kind = static_cast<int>(NotetakerKind::power_braille);
    return;
  }
  if (s.notetaker_kind != static_cast<int>(NotetakerKind::detect)) return;
  const char ask[] = {static_cast<char>(kEsc), static_cast<char>(kEsc), '?'};
  link_send(link, std::string_view(ask, 3));
  for (int i = 0; i < 1300; ++i) {
    link_poll(link);
    uint8_t b = 0;
    while (link.state.ring.pop(b)) {
      if (b == '2') s.notetaker_kind = static_cast<int>(NotetakerKind::b20a);
      if (b == '4') s.notetaker_kind = static_cast<int>(NotetakerKind::b40a);
      if (b == '6') s.notetaker_kind = static_cast<int>(NotetakerKind::b46c);
      if (s.notetaker_kind != static_cast<int>(NotetakerKind::detect)) return;
    }
    if (!port_used(link)) break;
    sleep(link, 1);
  }
  s.notetaker_kind = static_cast<int>(NotetakerKind::none);
}

void link_start(SerialLink& link) {
  link_detect(link);
  const NotetakerKind kind = link_kind(link.settings);
  if (is_power_braille(kind)) return;
  if (kind == NotetakerKind::b46c) {
    if (send_command(link, 'd', 0) && send_command(link, 'B', 0)) send_command(link, 'E', 0);
  } else if (send_command(link, '@', 10) && send_command(link, 'F', 3) &&
             send_command(link, 'A', 3) && send_command(link, 'M', 3)) {
    const char letter = link.settings.notetaker_upper ? 'G' : 'H';
    for (int i = 0; i < 10; ++i)
      if (!send_command(link, letter, 3)) break;
  }
  link.state.byte_count = 0;
}

void link_stop(SerialLink& link) {
  const NotetakerKind kind = link_kind(link.settings);
  if (is_power_braille(kind) || !link.settings.notetaker_link) return;
  if (kind != NotetakerKind::b46c && send_command(link, 'N', 3) && send_command(link, 'H', 3))
    send_command(link, '@', 10);
  link.state.byte_count = 0;
}

}  // namespace tevo
