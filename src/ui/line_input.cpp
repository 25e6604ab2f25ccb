#include "ui/line_input.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

enum ByteClass : uint8_t { kSingle = 0, kFirst = 1, kSecond = 2 };

bool is_control(uint8_t c) {
  return c < 0x20 || c == 0x7F;
}

// The field being edited: bytes and their classes, L bytes long (L may be 0).
struct Field {
  std::array<uint8_t, kLineInputMax + 1> bytes{};
  std::array<uint8_t, kLineInputMax + 1> classes{};
  int length = 0;

  void classify() {
    for (int i = 0; i < length; ++i) {
      if (is_sjis_lead(bytes[i]) && i + 1 < length && is_sjis_trail(bytes[i + 1])) {
        classes[i] = kFirst;
        classes[++i] = kSecond;
      } else {
        classes[i] = kSingle;
      }
    }
  }
  // Moves bytes [from, end) to start at `to`, classes with them; bytes pushed past the end fall
  // off.
  void move(int from, int to, int end) {
    if (from >= end) return;
    const int count = std::min(end - from, length - to);
    if (count <= 0) return;
    std::memmove(&bytes[to], &bytes[from], static_cast<size_t>(count));
    std::memmove(&classes[to], &classes[from], static_cast<size_t>(count));
  }
  void set(int at, uint8_t b, uint8_t cls) {
    bytes[at] = b;
    classes[at] = cls;
  }
  // A first byte left at the end without its second byte becomes a blank.
  void mend_end() {
    if (length > 0 && classes[length - 1] == kFirst) set(length - 1, ' ', kSingle);
  }
  // Deletes the character at p; the field is filled up with blanks at the end.
  void remove(int p) {
    if (p < 0 || p >= length) return;
    const int width = classes[p] == kFirst ? 2 : 1;
    move(p + width, p, length);
    for (int i = length - width; i < length; ++i) set(i, ' ', kSingle);
  }
  std::string_view text() const {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(length)};
  }
};

struct Place {
  int row = 0;     // screen row, from 0
  int column = 0;  // screen column, from 0
};

void draw(Editor& ed, const Place& at, const Field& f) {
  auto& screen = *ed.platform.screen;
  screen.put(at.row, at.column, f.text(), screen.attribute);
}

void place_cursor_at(Editor& ed, const Place& at, int p) {
  auto& screen = *ed.platform.screen;
  screen.cursor_row = at.row;
  screen.cursor_column = at.column + p;
  screen.touch();
}

void set_shape(Editor& ed) {
  auto& screen = *ed.platform.screen;
  screen.cursor_shape =
      ed.prompt.line_input_insert ? platform::CursorShape::short_ : platform::CursorShape::full;
  screen.touch();
}

void toggle_insert(Editor& ed) {
  auto& insert = ed.prompt.line_input_insert;
  insert = !insert;
  if (ed.settings.beep_on_messages) {
    if (insert)
      beep_once(ed);
    else
      beep_twice(ed);
  }
  set_shape(ed);
  send_message(ed, {.spoken = insert ? sj("ｿｰﾆｭｰ") : sj("ｳﾜｶﾞｷ")});
}

// Stores the double-byte character c c2 at p.
void put_double(Field& f, int& p, bool insert, uint8_t c, uint8_t c2) {
  const int L = f.length;
  if (insert)
    f.move(p, p + 2, L - 2);
  else if (f.classes[p] == kSingle)
    f.move(p, p + 1, L - 1);
  f.set(p, c, kFirst);
  f.set(p + 1, c2, kSecond);
  f.mend_end();
  if (p < L - 2) p += 2;
}

// Stores the single-byte character c at p.
void put_single(Field& f, int& p, bool insert, uint8_t c) {
  const int L = f.length;
  if (insert) {
    f.move(p, p + 1, L - 1);
  } else if (f.classes[p] == kFirst) {
    f.move(p + 1, p, L);
    f.set(L - 1, ' ', kSingle);
  }
  f.set(p, c, kSingle);
  f.mend_end();
  if (p < L - 1) ++p;
}

bool digit_byte(uint8_t c) {
  return c == ' ' || (c >= 0x2D && c <= 0x39);
}

}  // namespace

uint8_t LineInput(Editor& ed, std::string& text, bool digits_only, int start) {
  auto& screen = *ed.platform.screen;
  auto& state = ed.prompt;

  // The field's place; a position off the screen becomes the first column or row.
  Place at{screen.cursor_row, screen.cursor_column};
  if (at.column < 0 || at.column >= platform::kScreenColumns) at.column = 0;
  if (at.row < 0 || at.row >= screen.rows) at.row = 0;

  // The field: the caller's text up to its NUL, at most 81 bytes, and cut (before a double-byte
  // character that would be split) so that it ends by column 80. Bytes beyond the cut are kept
  // as they are.
  const size_t nul = text.find('\0');
  const std::string_view whole(text.data(), nul == std::string::npos ? text.size() : nul);
  const size_t room =
      std::min<size_t>(kLineInputMax, static_cast<size_t>(platform::kScreenColumns - at.column));
  Field f;
  f.length =
      static_cast<int>(fit_text(whole.substr(0, std::min(whole.size(), kLineInputMax)), room));
  std::memcpy(f.bytes.data(), whole.data(), static_cast<size_t>(f.length));
  f.classify();
  const int L = f.length;

  int p = 0;
  if (start == 0)
    p = std::clamp(state.line_input_column, 0, std::max(L - 1, 0));
  else if (start >= 1 && start <= L)
    p = start - 1;
  if (p >= 1 && f.classes[p] == kSecond) --p;

  FlushKeys(ed);
  screen.cursor_visible = true;
  set_shape(ed);

  uint8_t key = 0;
  bool redraw = true;
  for (;;) {
    if (redraw) draw(ed, at, f);
    redraw = true;
    place_cursor_at(ed, at, p);
    uint8_t c = ReadPromptChar(ed);

    if (is_control(c)) {
      redraw = false;
      const bool tab = c == kKeyTab || c == 0x00;
      if (c == kKeyReturn || c == kKeyEsc || c == kKeyUp || c == kKeyDown ||
          (tab && state.tab_ends_field)) {
        key = c;
        break;
      }
      switch (c) {
        case kKeyTab:
        case 0x00:
          redraw = true;
          break;
        case 0x10:  // INS, ^P
        case 0x16:  // ^V
          toggle_insert(ed);
          break;
        case 0x1D:  // Left
        case 0x13:  // ^S
          if (p > 0) --p;
          if (p > 0 && f.classes[p] == kSecond) --p;
          break;
        case 0x1C:  // Right
        case 0x04:  // ^D
          if (f.classes[p] == kFirst && p == L - 2) break;
          if (p < L - 1) {
            ++p;
            if (f.classes[p] == kSecond && p < L - 1) ++p;
          }
          break;
        case 0x08:  // BS
          redraw = true;
          if (p == 0) break;
          --p;
          if (f.classes[p] == kSecond) --p;
          f.remove(p);
          break;
        case 0x07:  // DEL
          redraw = true;
          f.remove(p);
          break;
        default:
          break;
      }
      continue;
    }

    if (is_sjis_lead(c)) {
      if (!starts_double_byte(ed, c)) {
        // A function or editing key (ROLL, HOME CLR, HELP, a programmed f-key): nothing to do.
        redraw = false;
        continue;
      }
      const uint8_t c2 = ReadPromptChar(ed);
      if (digits_only) {
        if (c != 0x82 || c2 < 0x4F || c2 > 0x58) continue;
        c = static_cast<uint8_t>(c2 - 0x1F);  // a full-width digit: taken as its ASCII digit
      } else {
        if (p <= L - 2 && is_sjis_trail(c2)) put_double(f, p, state.line_input_insert, c, c2);
        // Fast typing through the input method is not held up by redrawing.
        redraw = !ed.platform.keyboard->console_input_waiting();
        continue;
      }
    }

    if (digits_only && !digit_byte(c)) continue;
    if (p > L - 1) continue;  // an empty field takes nothing
    put_single(f, p, state.line_input_insert, c);
  }
  std::memcpy(text.data(), f.bytes.data(), static_cast<size_t>(L));
  draw(ed, at, f);
  screen.cursor_shape = platform::CursorShape::short_;
  screen.cursor_visible = false;
  screen.touch();
  state.line_input_column = p;
  return key;
}

}  // namespace tevo
