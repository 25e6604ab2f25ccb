/*
 * Joins the editor to its braille link: it builds a SerialLink whose hooks lead back into the
 * editor, sends out lines and messages, and hands over the device's keys. A display reached
 * through BRLTTY is served before the serial port. Serial keys are taken from ring and
 * packet_keys, which link_poll must have filled; the readers here do not look at the port.
 * message_showing ties link_message to link_show_current_line, so that a message is not
 * overwritten at once. Port failures come back through the hooks to serial_error_prompt, which may
 * switch the port off in the settings.
 */
#include "serial/link.h"

#include <algorithm>
#include <memory>
#include <string>

#include "editor/editor.h"
#include "editor/line_text.h"
#include "platform/break_flag.h"
#include "platform/cp932.h"
#include "serial/braille_display.h"
#include "serial/brltty_link.h"
#include "serial/link_startup.h"
#include "serial/link_tables.h"
#include "serial/termios_port.h"
#include "speech/speech.h"
#include "translate/kana_to_braille.h"
#include "ui/cursor.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

constexpr uint8_t kEsc = 0x1B;

// Within the error prompt the port is not looked at again (the prompt's own key wait would
// otherwise report the same failure once more).
struct PromptGuard {
  // The former value is kept and put back, so that a prompt inside another does not lift the guard
  // early.
  explicit PromptGuard(Editor& e) : ed(e), was(e.link.in_error_prompt) {
    ed.link.in_error_prompt = true;
  }
  ~PromptGuard() { ed.link.in_error_prompt = was; }
  PromptGuard(const PromptGuard&) = delete;
  PromptGuard& operator=(const PromptGuard&) = delete;
  Editor& ed;
  bool was;
};

bool take_stop_key(Editor& ed) {
  // exchange clears the flag as it reads it, so one break is reported once.
  if (break_flag.exchange(false)) return true;
  auto* keyboard = ed.platform.keyboard;
  if (keyboard == nullptr) return false;
  // The key is looked at first and read only when it is ESC; any other stays in the keyboard for
  // its proper reader.
  const auto key = keyboard->look();
  if (!key || key->character != kEsc) return false;
  keyboard->read();
  return true;
}

// Any answer but yes lets the output go on, and the progress line is put up again after the
// question.
bool ask_stop_output(Editor& ed) {
  const Answer answer = ask_question(ed,
                                     {.spoken = sj("RSﾆｰｻ'ﾝﾆｰC ｼｭﾂﾘｮｸｦ ﾁｭｰｼ ｼﾏ*ｽｶ YN"),
                                      .plain = sj("RS232C ｼｭﾂﾘｮｸ ﾁｭｳｼ? YN"),
                                      .display = sj("RS232C 出力を中止しますか")},
                                     QuestionMode::yes_no);
  if (answer == Answer::yes) return true;
  if (!ed.link.progress_line.empty()) show_message(ed, ed.link.progress_line);
  return false;
}

// Asks more than port_used does: the notetaker link must be switched on as well. pin_show_line
// uses port_used alone.
bool link_active(const SerialLink& link) {
  return link.settings.notetaker_link && port_used(link) && !link.state.in_error_prompt;
}

LinePosition position_of(const Editor& ed) {
  const int lpp = std::max(1, ed.settings.lines_per_page);
  return {.line_in_page = static_cast<int>((ed.doc.current_line_no - 1) % lpp + 1),
          .column = ed.doc.cursor_column,
          .page = static_cast<int>(page_of_current_line(ed))};
}

// The view points into the line's own text and is good only until that text changes.
std::string_view current_cells(const Editor& ed) {
  const LineRecord* line = ed.doc.current_line;
  if (line == nullptr || line->text == nullptr) return {};
  std::string_view cells(line->text);
  // An empty line is kept as one blank.
  return cells == " " ? std::string_view() : cells;
}

void show_again(SerialLink& link) {
  if (link.hooks.show_again) link.hooks.show_again();
}

// A key the link acts on itself: true when it was one.
bool own_key(SerialLink& link, int slot) {
  LinkState& st = link.state;
  if (slot == kSlotMarkToggle) {
    st.mark_cursor_cell = !st.mark_cursor_cell;
    show_again(link);
    return true;
  }
  if (slot == kSlotStatusSide && link_kind(link.settings) == NotetakerKind::b46c) {
    st.status_cells_side = st.status_cells_side == 28 ? 29 : 28;
    show_again(link);
    return true;
  }
  return false;
}

// The next received code and its slot; false when nothing is waiting.
bool next_slot(SerialLink& link, int& slot) {
  LinkState& st = link.state;
  const NotetakerKind kind = link_kind(link.settings);
  for (;;) {
    uint16_t code = 0;
    // Packet codes go first. A ring byte gets its top bit set before the lookup, so 0Dh is looked
    // up as 8Dh.
    if (!st.packet_keys.empty()) {
      code = st.packet_keys.front();
      st.packet_keys.pop_front();
    } else {
      uint8_t b = 0;
      if (!st.ring.pop(b)) return false;
      code = static_cast<uint16_t>(b | 0x80);
    }
    // A code without a slot is passed over and the next one is tried.
    slot = link_key_slot(kind, code);
    if (slot >= 0) return true;
  }
}

// A routing key moved the cursor: the screen's cursor follows and the line is shown again.
void cursor_routed_to(Editor& ed, int column) {
  // Stored first, because link_show_current_line builds its link from this column.
  ed.doc.cursor_column = column;
  if (ed.platform.screen != nullptr) place_cursor(ed);
  link_show_current_line(ed, true);
}

// Takes the keys of the display reached through BRLTTY; when BRLTTY has gone, says so once.
void poll_display(SerialLink& link) {
  LinkState& st = link.state;
  // This poll may be what finds the loss, so the flag is looked at after it; a loss found earlier
  // by a write is caught as well. Clearing the flag before the hook runs keeps the report from
  // coming twice.
  if (st.brltty != nullptr) poll_brltty(link);
  if (!st.display_lost) return;
  st.display_lost = false;
  if (link.hooks.display_lost) link.hooks.display_lost();
}

}  // namespace

SerialLink serial_link(Editor& ed) {
  // The hooks hold a reference to ed, so the SerialLink must not outlive it. retry_send is true
  // only when the prompt gives 1, and serial_put then tries the same byte again.
  LinkHooks hooks{
      .key_waiting =
          [&ed] { return ed.platform.keyboard != nullptr && ed.platform.keyboard->look(); },
      .stop_key = [&ed] { return take_stop_key(ed); },
      .ask_stop = [&ed] { return ask_stop_output(ed); },
      .retry_send = [&ed] { return serial_error_prompt(ed, true) == 1; },
      .port_lost = [&ed] { serial_error_prompt(ed, false); },
      .pump = [&ed] { speech_pump(ed); },
      .routed = [&ed](int column) { cursor_routed_to(ed, column); },
      .show_again = [&ed] { link_show_current_line(ed, true); },
      .display_lost = [&ed] { report_display_lost(ed); },
  };
  SerialLink link{ed.link, ed.settings, ed.platform.clock, std::move(hooks), ed.doc.cursor_column};
  // The key readers take what arrived; only a send waits for the device's XON.
  link.waits_for_xon = false;
  return link;
}

int serial_open(Editor& ed) {
  Settings& s = ed.settings;
  if (s.serial_speed_code == 0) return 0;
  if (ed.platform.screen != nullptr) show_labels(ed, kLabelSetPlain);
  // The port object is made once and kept; a later call opens the same one at the speed now set.
  if (ed.link.port == nullptr) {
    if (ed.link.config.port_path.empty()) return 0;  // no device set up: the port stays unused
    ed.link.port = std::make_shared<TermiosPort>(ed.link.config.port_path);
  }
  // The time-out option: sends give up soon when it is on, wait long for a slow device when
  // it is off; neither ever waits without end.
  const int write_timeout_ms = s.serial_flow_control ? 600 : 10000;
  return ed.link.port->open(serial_baud(s.serial_speed_code), write_timeout_ms);
}

int serial_error_prompt(Editor& ed, bool question) {
  PromptGuard guard(ed);
  const std::string spoken = sj("RS232C ｴ'ﾗｰ ｾｯﾃｲｦ ﾐ'ｼﾖｳﾆ ｼﾏｽ") + sj(question ? "*ｶ? YN" : " Y");
  send_message(ed, {.spoken = spoken,
                    .plain = without_marks(spoken),
                    .display = sj("RS232Cエラー RS232C の設定を未使用にします") +
                               sj(question ? "か？ [Y/N]" : " [Y]"),
                    .beep = Beep::error});
  uint8_t key = ReadFreshChar(ed);
  // Small letters are made capitals, so y answers as Y does.
  if (key >= 'a' && key <= 'z') key = static_cast<uint8_t>(key - 0x20);
  int result = 0;
  if (!question || key == 'Y' || key == '\r') {
    ed.settings.notetaker_link = false;
    // Speed code 0 makes port_used false, which ends the driver's sends and polls, including a
    // serial_put that was waiting for this answer.
    ed.settings.serial_speed_code = 0;
    if (ed.platform.screen != nullptr) show_labels(ed, kLabelSetPlain);
  } else {
    result = 1;
  }
  ed.loop.redraw_pending = true;  // the screen is drawn again once the keyboard is idle
  return result;
}

void link_message(SerialLink& link, std::string_view plain) {
  LinkState& st = link.state;
  // link_active is not asked here, so the BRLTTY display shows messages with the serial link off
  // too.
  if (st.brltty != nullptr) {
    message_on_brltty(st, kana_to_braille(plain.substr(0, 79)).substr(0, 78));
    st.message_showing = true;
    return;
  }
  if (!link_active(link)) return;
  // Two limits: at most 79 characters are translated and at most 78 cells are sent, whatever
  // length the translation gives.
  std::string cells = kana_to_braille(plain.substr(0, 79));
  if (cells.size() > 78) cells.resize(78);
  link.cursor_column = 1;
  // A message is sent without the cursor mark. The user's choice is put back afterwards, so that
  // the next line shows it again.
  const bool mark = st.mark_cursor_cell;
  st.mark_cursor_cell = false;
  send_display_line(link, cells);
  st.mark_cursor_cell = mark;
  st.message_showing = true;
}

void link_show_current_line(Editor& ed, bool always) {
  // After a message the first call without `always` only clears the flag and leaves the message
  // up; the second shows the line.
  if (!always && ed.link.message_showing) {
    ed.link.message_showing = false;
    return;
  }
  ed.link.message_showing = false;
  SerialLink link = serial_link(ed);
  if (ed.link.brltty != nullptr) {
    show_on_brltty(link, current_cells(ed));
    return;
  }
  if (!link_active(link)) return;
  show_line(link, current_cells(ed), position_of(ed));
}

void pin_show_line(Editor& ed) {
  // The line is shown at once here, even over a message.
  ed.link.message_showing = false;
  SerialLink link = serial_link(ed);
  if (ed.link.brltty != nullptr) {
    show_on_brltty(link, current_cells(ed));
    return;
  }
  if (!port_used(link)) return;
  show_line(link, current_cells(ed), position_of(ed));
}

void pin_scroll(Editor& ed, int selector) {
  SerialLink link = serial_link(ed);
  if (ed.link.brltty != nullptr) {
    pan_brltty(link, selector == 29 ? -1 : 1);
    return;
  }
  if (!link_active(link) || link_kind(ed.settings) != NotetakerKind::b20a) return;
  // With 28 or 29 set, send_display_line shows that half of kept_line and clears the selector once
  // the line has gone out.
  ed.link.half_selector = selector;
  const std::string kept = ed.link.kept_line;
  send_display_line(link, kept);
}

// Keys from the BRLTTY display come before serial ones. A code that own_key acts on is used up and
// the search goes on, so that a key behind it is still returned by the same call.
uint16_t link_read_key(SerialLink& link) {
  LinkState& st = link.state;
  poll_display(link);
  if (!st.display_input.empty()) {
    const uint16_t key = st.display_input.front().editor_key;
    st.display_input.pop_front();
    return key;
  }
  int slot = -1;
  while (next_slot(link, slot)) {
    if (own_key(link, slot)) continue;
    return link_key_slots[static_cast<size_t>(slot)].editor_key;
  }
  return 0;
}

// Takes from the same queues as link_read_key, so a key read here does not reach the editor.
// own_key is not asked: the mark toggle, for one, changes nothing here and gives its slot's
// prompt_key.
uint8_t link_read_prompt_key(SerialLink& link) {
  LinkState& st = link.state;
  poll_display(link);
  if (!st.display_input.empty()) {
    const uint8_t key = st.display_input.front().prompt_key;
    st.display_input.pop_front();
    return key;
  }
  int slot = -1;
  if (!next_slot(link, slot)) return 0;
  return link_key_slots[static_cast<size_t>(slot)].prompt_key;
}

// Empties the serial queues and the display's together. Bytes still in the port and keys not yet
// polled from BRLTTY are not touched.
void link_flush_receive(SerialLink& link) {
  link.state.ring.clear();
  link.state.packet_keys.clear();
  link.state.display_input.clear();
}

void link_start(Editor& ed) {
  SerialLink link = serial_link(ed);
  if (!link_active(link)) return;
  // The SerialLink argument selects the driver's link_start, not this function again.
  link_start(link);
}

// Call this while notetaker_link is still on and the port still in use; otherwise the close-down
// sequence is not sent.
void link_stop(Editor& ed) {
  SerialLink link = serial_link(ed);
  if (!link_active(link)) return;
  link_stop(link);
}

}  // namespace tevo
