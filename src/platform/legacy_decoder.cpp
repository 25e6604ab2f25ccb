/*
 * Turns the bytes a terminal sends into key events with a small state machine. feed() keeps its
 * state between calls, so a sequence split over two reads still decodes; ground_byte() takes the
 * bytes outside sequences, and the dispatch methods take finished ones. A lone ESC looks like the
 * start of a sequence until time tells, so the owner has to call expire() once deadline() is
 * reached, even when no byte comes. alt_ marks an ESC seen just before a key and is cleared when
 * that key goes out or is dropped.
 */
#include "platform/legacy_decoder.h"

#include <algorithm>

#include "platform/kitty_decoder.h"

namespace tevo::platform {
namespace {

// Bounds params_ when garbage follows a CSI; longer sequences are read to their end in csi_skip.
constexpr size_t max_params = 64;

// CSI n ~ : the editing and function keys by number.
PcKey tilde_key(int64_t n) {
  switch (n) {
    case 1:
    case 7:
      return PcKey::home;
    case 2:
      return PcKey::insert;
    case 3:
      return PcKey::del;
    case 4:
    case 8:
      return PcKey::end;
    case 5:
      return PcKey::page_up;
    case 6:
      return PcKey::page_down;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      // Counts on f1 to f5 standing in a row in PcKey: 15 gives f1 + 4, which is f5. The numbers
      // skip 16, so f6 starts a run of its own.
      return PcKey(uint16_t(PcKey::f1) + (n - 11));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return PcKey(uint16_t(PcKey::f6) + (n - 17));
    case 23:
      return PcKey::f11;
    case 24:
      return PcKey::f12;
    case 57427:
      return PcKey::kp_begin;
    default:
      return PcKey::none;
  }
}

// CSI 1;m X and SS3 X : cursor keys, Home, End, F1..F4.
PcKey letter_key(char final) {
  switch (final) {
    case 'A':
      return PcKey::up;
    case 'B':
      return PcKey::down;
    case 'C':
      return PcKey::right;
    case 'D':
      return PcKey::left;
    case 'E':
      return PcKey::kp_begin;
    case 'F':
      return PcKey::end;
    case 'H':
      return PcKey::home;
    case 'P':
      return PcKey::f1;
    case 'Q':
      return PcKey::f2;
    case 'R':
      return PcKey::f3;
    case 'S':
      return PcKey::f4;
    default:
      return PcKey::none;
  }
}

// SS3 x : the keypad in application mode.
PcKey keypad_key(char final) {
  // Counts on the keypad digits standing in a row in PcKey: 's' is three after 'p' and gives kp_3.
  if (final >= 'p' && final <= 'y') return PcKey(uint16_t(PcKey::kp_0) + (final - 'p'));
  switch (final) {
    case 'M':
      return PcKey::kp_enter;
    case 'j':
      return PcKey::kp_multiply;
    case 'k':
      return PcKey::kp_add;
    case 'l':
      return PcKey::kp_separator;
    case 'm':
      return PcKey::kp_subtract;
    case 'n':
      return PcKey::kp_decimal;
    case 'o':
      return PcKey::kp_divide;
    case 'X':
      return PcKey::kp_equal;
    default:
      return PcKey::none;
  }
}

PcKeyEvent dropped() {
  PcKeyEvent e;
  e.kind = PcKeyEvent::dropped;
  return e;
}

}  // namespace

void LegacyDecoder::emit_key(PcKey key, uint8_t mods, std::vector<PcKeyEvent>& out) {
  PcKeyEvent e;
  e.pc_key = key;
  // A pending ESC becomes Alt here and is used up, so the key after this one does not get it too.
  e.mods = uint8_t(mods | (alt_ ? pc_mod::alt : 0));
  alt_ = false;
  out.push_back(e);
}

void LegacyDecoder::emit_text_key(char32_t c, uint8_t mods, std::vector<PcKeyEvent>& out) {
  PcKeyEvent e;
  e.text = c;
  e.mods = uint8_t(mods | (alt_ ? pc_mod::alt : 0));
  if (c >= 0x80) e.kind = PcKeyEvent::input_text;
  alt_ = false;
  out.push_back(e);
}

void LegacyDecoder::ground_byte(uint8_t b, uint64_t now_ms, std::vector<PcKeyEvent>& out) {
  if (b == 0x1B) {
    if (alt_) emit_key(PcKey::escape, 0, out);  // ESC ESC: the first was the Escape key
    state_ = State::esc;
    started_ms_ = now_ms;
    return;
  }
  if (b == 0x0D) return emit_key(PcKey::enter, 0, out);
  if (b == 0x09) return emit_key(PcKey::tab, 0, out);
  if (b == 0x7F || b == 0x08) return emit_key(PcKey::backspace, 0, out);
  if (b == 0x00) return emit_text_key('@', pc_mod::ctrl, out);
  // 03h gives 'a' + 3 - 1, which is CTRL+c.
  if (b < 0x1B) return emit_text_key(char32_t('a' + b - 1), pc_mod::ctrl, out);
  // 1Ch to 1Fh pick from the four signs in order, so 1Fh is CTRL+_; 1Bh was taken as ESC above.
  if (b < 0x20) return emit_text_key(char32_t("\\]^_"[b - 0x1C]), pc_mod::ctrl, out);
  if (b < 0x80) return emit_text_key(b, 0, out);
  // The first byte of a UTF-8 character.
  if (b >= 0xC2 && b <= 0xDF) {
    // utf8_min_ is the smallest value a character of this length may have. It lets feed() refuse
    // one written longer than needed: E0 80 AF comes to 2Fh, below 800h.
    utf8_ = b & 0x1F, utf8_left_ = 1, utf8_min_ = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    utf8_ = b & 0x0F, utf8_left_ = 2, utf8_min_ = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    utf8_ = b & 0x07, utf8_left_ = 3, utf8_min_ = 0x10000;
  } else {
    alt_ = false;  // not UTF-8: dropped
    return;
  }
  state_ = State::utf8;
  started_ms_ = now_ms;
}

void LegacyDecoder::feed(std::string_view bytes, uint64_t now_ms, std::vector<PcKeyEvent>& out) {
  // Time-outs are settled before the new bytes. An ESC whose time has run out becomes the Escape
  // key, and a '[' arriving after it is plain text.
  expire(now_ms, out);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t b = uint8_t(bytes[i]);
    switch (state_) {
      case State::ground:
        ground_byte(b, now_ms, out);
        break;
      case State::esc:
        // The state goes back to ground before ground_byte() runs, since that call may itself
        // start a new ESC or UTF-8 sequence.
        state_ = State::ground;
        if (b == '[' || b == 'O') {
          state_ = b == '[' ? State::csi : State::ss3;
          params_.clear();
          // The clock starts again here, so the sequence gets its full time from the '[' or 'O'
          // and not from the ESC.
          started_ms_ = now_ms;
        } else {
          // ESC before another byte means Alt with that key: 1Bh 61h gives 'a' with the alt
          // modifier.
          alt_ = true;
          ground_byte(b, now_ms, out);
        }
        break;
      case State::csi:
      case State::csi_skip:
        if (b >= 0x40 && b <= 0x7E) {
          if (state_ == State::csi)
            dispatch_csi(char(b), out);
          else
            out.push_back(dropped());
          state_ = State::ground;
          alt_ = false;
        } else if (b >= 0x20 && b <= 0x3F) {
          if (params_.size() < max_params)
            params_.push_back(char(b));
          else
            state_ = State::csi_skip;  // far too long to be a key: read to its end, drop it
        } else {
          state_ = State::ground;  // broken off: the byte starts something new
          alt_ = false;
          out.push_back(dropped());
          ground_byte(b, now_ms, out);
        }
        break;
      case State::ss3:
        // Four digits at most keep the number in dispatch_ss3() small; a fifth breaks the sequence
        // off and is read as text.
        if (b >= '0' && b <= '9' && params_.size() < 4) {
          params_.push_back(char(b));  // an old form carries the modifier here (ESC O 5 P)
        } else if (b >= 0x40 && b <= 0x7E) {
          dispatch_ss3(char(b), out);
          state_ = State::ground;
          alt_ = false;
        } else {
          state_ = State::ground;
          alt_ = false;
          out.push_back(dropped());
          ground_byte(b, now_ms, out);
        }
        break;
      case State::utf8:
        // Later bytes of a character must be 80h to BFh. Another byte is not swallowed but read
        // afresh, so a key after a cut-off character is kept.
        if ((b & 0xC0) != 0x80) {
          state_ = State::ground;  // a broken character is dropped
          alt_ = false;
          ground_byte(b, now_ms, out);
          break;
        }
        // Each byte adds six bits: E3 81 82 goes from 3 to C1h to 3042h.
        utf8_ = (utf8_ << 6) | (b & 0x3F);
        if (--utf8_left_ == 0) {
          state_ = State::ground;
          // Overlong forms, values past 10FFFFh and surrogates are not characters and give no
          // event.
          if (utf8_ >= utf8_min_ && utf8_ <= 0x10FFFF && !(utf8_ >= 0xD800 && utf8_ <= 0xDFFF))
            emit_text_key(utf8_, 0, out);
          alt_ = false;
        }
        break;
    }
  }
}

// The time runs from the start of the sequence; bytes arriving inside it do not put the deadline
// off. In the ground state nothing is pending, so there is none.
std::optional<uint64_t> LegacyDecoder::deadline() const {
  switch (state_) {
    case State::ground:
      return std::nullopt;
    case State::esc:
      return started_ms_ + uint64_t(esc_timeout_ms_);
    default:
      return started_ms_ + uint64_t(sequence_timeout_ms_);
  }
}

void LegacyDecoder::expire(uint64_t now_ms, std::vector<PcKeyEvent>& out) {
  auto due = deadline();
  if (!due || now_ms < *due) return;
  // What was pending decides the outcome: an ESC becomes the Escape key, an unfinished CSI or SS3
  // is reported as dropped, and an unfinished UTF-8 character vanishes without an event.
  const State was = state_;
  state_ = State::ground;
  if (was == State::esc)
    emit_key(PcKey::escape, 0, out);  // an ESC before it (ESC ESC) made it Alt+Escape
  else if (was != State::utf8)
    out.push_back(dropped());
  alt_ = false;
}

void LegacyDecoder::dispatch_csi(char final, std::vector<PcKeyEvent>& out) {
  const bool alt = alt_;
  alt_ = false;
  if (!params_.empty() && params_[0] == '?') {
    // Replies to the queries made at start.
    PcKeyEvent e;
    if (final == 'u') {
      e.kind = PcKeyEvent::kitty_flags;
      // CSI ? 1 u gives code 1; a missing or empty number counts as 0.
      e.code = uint32_t(csi_value(parse_csi_fields(params_.substr(1)), 0, 0, 0));
      out.push_back(e);
    } else if (final == 'c') {
      e.kind = PcKeyEvent::device_attributes;
      out.push_back(e);
    }
    return;
  }
  // A leading ':' or ';' passes, since the first field may be empty; a '<' or '>' there ends the
  // matter without an event.
  if (!params_.empty() && (params_[0] < '0' || params_[0] > ';')) return;  // private: not keys
  const CsiFields f = parse_csi_fields(params_);
  std::optional<PcKeyEvent> e;
  if (final == 'u') {
    e = decode_kitty_key(params_);
    if (e && e->kind == PcKeyEvent::key) e->exact = kitty_events_;
  } else if (final == '~' && csi_value(f, 0, 0, 0) == 27) {
    // xterm's modifyOtherKeys: CSI 27 ; mods ; code ~
    e = decode_kitty_key(std::to_string(csi_value(f, 2, 0, 0)) + ";" +
                         std::to_string(csi_value(f, 1, 0, 1)));
    // This form reports no releases, so the key must run on the hold time even while kitty_events_
    // is set.
    if (e) e->exact = false;
  } else {
    PcKey key = PcKey::none;
    if (final == '~')
      key = tilde_key(csi_value(f, 0, 0, 0));
    else if (final == 'Z')
      key = PcKey::tab;                   // back-tab is SHIFT+TAB
    else if (csi_value(f, 0, 0, 1) == 1)  // not e.g. a cursor position report
      key = letter_key(final);
    if (final == 'R' && csi_value(f, 0, 0, 1) > 1) {
      // A position report: keys never come with a first field other than 1 (SHIFT+F3 is
      // CSI 1;2R), so the terminal is asked below the first row.
      PcKeyEvent report;
      report.kind = PcKeyEvent::cursor_position;
      // Only the column is passed on: CSI 5;12R gives code 12.
      report.code = uint32_t(std::max<int64_t>(csi_value(f, 1, 0, 1), 0));
      out.push_back(report);
      return;
    }
    if (key == PcKey::none) return;
    e = PcKeyEvent{};
    e->pc_key = key;
    decode_kitty_modifiers(f, *e);
    // Back-tab carries its SHIFT in the final letter, so the bit is added after the modifiers are
    // decoded, whatever the fields said.
    if (final == 'Z') e->mods |= pc_mod::shift;
    e->exact = kitty_events_;
  }
  if (!e) return;
  if (alt) e->mods |= pc_mod::alt;
  out.push_back(*e);
}

void LegacyDecoder::dispatch_ss3(char final, std::vector<PcKeyEvent>& out) {
  // The letters of the two tables do not overlap, so asking letter_key() first hides no keypad
  // key.
  PcKey key = letter_key(final);
  if (key == PcKey::none) key = keypad_key(final);
  if (key == PcKey::none) {
    alt_ = false;
    return;
  }
  uint8_t mods = 0;
  if (!params_.empty()) {
    int m = 0;
    for (char c : params_) m = m * 10 + (c - '0');
    // The number is one more than the modifier bits, so 5 gives 4. A number outside 2 to 16 leaves
    // the key without modifiers, but the key still goes out.
    if (m >= 2 && m <= 16) mods = uint8_t(m - 1);
  }
  emit_key(key, mods, out);
}

}  // namespace tevo::platform
