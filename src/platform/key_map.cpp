/*
 * Decides which PC-9801 key a PC key stands for and carries a terminal's key event through to a
 * BIOS key. KeyMap starts from built-in targets, and load() overrides entries from a text.
 * map_key_event looks a key up in the map or, when the event brings just a character, searches the
 * PC-9801 legends for it, falling back to console bytes. bios_key_for then combines the resulting
 * scan code and shift bits with the keyboard status.
 */
#include "platform/key_map.h"

#include <cctype>

#include "platform/cp932.h"
#include "platform/pc98_keys.h"

namespace tevo::platform {
namespace {

struct Default {
  PcKey key;
  uint8_t target;
};

constexpr PcKey p(char c) {
  return printable_key(c);
}

// The default map for keys that are no letter row (those follow below by position).
constexpr Default default_targets[] = {
    {PcKey::escape, scan::esc},
    {PcKey::pause, scan::stop},
    {PcKey::f1, 0x62},
    {PcKey::f2, 0x63},
    {PcKey::f3, 0x64},
    {PcKey::f4, 0x65},
    {PcKey::f5, 0x66},
    {PcKey::f6, 0x67},
    {PcKey::f7, 0x68},
    {PcKey::f8, 0x69},
    {PcKey::f9, 0x6A},
    {PcKey::f10, 0x6B},
    {PcKey::f11, key_target::nfer_latch},
    {PcKey::f12, scan::xfer},
    {PcKey::muhenkan, scan::nfer},
    {PcKey::right_alt, scan::nfer},
    {PcKey::iso_level3_shift, scan::nfer},
    {PcKey::henkan, scan::xfer},
    {PcKey::katakana_hiragana, scan::kana},
    {PcKey::scroll_lock, scan::kana},
    {PcKey::caps_lock, scan::caps},
    {PcKey::page_down, scan::roll_up},
    {PcKey::page_up, scan::roll_down},
    {PcKey::insert, scan::ins},
    {PcKey::del, scan::del},
    {PcKey::home, scan::home_clr},
    {PcKey::end, scan::help},
    {PcKey::up, scan::up},
    {PcKey::down, scan::down},
    {PcKey::left, scan::left},
    {PcKey::right, scan::right},
    {PcKey::enter, scan::ret},
    {PcKey::tab, scan::tab},
    {PcKey::backspace, scan::bs},
    {PcKey::left_shift, scan::shift},
    {PcKey::right_shift, scan::shift},
    {PcKey::left_control, scan::ctrl},
    {PcKey::right_control, scan::ctrl},
    {PcKey::left_alt, scan::grph},
    // The ten-key pad, also as it reports itself with Num Lock off.
    {PcKey::kp_0, 0x4E},
    {PcKey::kp_1, 0x4A},
    {PcKey::kp_2, 0x4B},
    {PcKey::kp_3, 0x4C},
    {PcKey::kp_4, 0x46},
    {PcKey::kp_5, 0x47},
    {PcKey::kp_6, 0x48},
    {PcKey::kp_7, 0x42},
    {PcKey::kp_8, 0x43},
    {PcKey::kp_9, 0x44},
    {PcKey::kp_insert, 0x4E},
    {PcKey::kp_end, 0x4A},
    {PcKey::kp_down, 0x4B},
    {PcKey::kp_page_down, 0x4C},
    {PcKey::kp_left, 0x46},
    {PcKey::kp_begin, 0x47},
    {PcKey::kp_right, 0x48},
    {PcKey::kp_home, 0x42},
    {PcKey::kp_up, 0x43},
    {PcKey::kp_page_up, 0x44},
    {PcKey::kp_decimal, 0x50},
    {PcKey::kp_delete, 0x50},
    {PcKey::kp_divide, 0x41},
    {PcKey::kp_multiply, 0x45},
    {PcKey::kp_subtract, 0x40},
    {PcKey::kp_add, 0x49},
    {PcKey::kp_enter, scan::ret},
    {PcKey::kp_equal, 0x4D},
    {PcKey::kp_separator, 0x4F},
    // Signs by their place on the keyboard (a Japanese keyboard has the PC-9801's legends).
    {p('-'), 0x0B},
    {p('='), 0x0C},
    {p('`'), 0x0D},
    {PcKey::yen, 0x0D},
    {p('['), 0x1A},
    {p(']'), 0x1B},
    {p(';'), 0x26},
    {p('\''), 0x27},
    {p('\\'), 0x28},
    {p(','), 0x30},
    {p('.'), 0x31},
    {p('/'), 0x32},
    {PcKey::ro, 0x33},
    {p(' '), scan::space},
};

// The result is a view into the same text. The casts matter because std::isspace is undefined for
// negative values, which bytes above 7Fh have where char is signed.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Lower case with runs of blanks made one space, for comparing legends.
std::string normalise(std::string_view s) {
  std::string out;
  for (char c : trim(s)) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // Leading and trailing blanks are already trimmed, so this merely shrinks inner runs to one
      // space.
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  return out;
}

// Tries the two special words, then a hexadecimal scan code such as "62h", then the key legends. A
// hexadecimal form that fails its checks goes on to the legends and is not refused at once.
std::optional<uint8_t> parse_target(std::string_view text) {
  const std::string name = normalise(text);
  if (name == "none") return key_target::none;
  if (name == "nfer latch") return key_target::nfer_latch;
  // The length includes the closing h, so there are one or two digits and v cannot exceed FFh.
  if (name.size() >= 2 && name.size() <= 3 && name.back() == 'h') {
    unsigned v = 0;
    bool ok = true;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
      const char c = name[i];
      if (!std::isxdigit(static_cast<unsigned char>(c))) ok = false;
      v = v * 16 + unsigned(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
    }
    // A code without a named key is not accepted, which keeps a mistyped number from mapping to
    // nothing.
    if (ok && v < 0x80 && pc98_key(uint8_t(v)).name.size()) return uint8_t(v);
  }
  // Where two keys have the same legend, the lower scan code wins.
  for (unsigned s = 0; s < 0x80; ++s) {
    const std::string_view legend = pc98_key(uint8_t(s)).name;
    if (!legend.empty() && normalise(legend) == name) return uint8_t(s);
  }
  return std::nullopt;
}

// Encodes one code point in one to four bytes: U+3042 takes the three-byte branch and gives E3 81
// 82.
std::string utf8_of(char32_t c) {
  std::string u;
  if (c < 0x80) {
    u += char(c);
  } else if (c < 0x800) {
    u += char(0xC0 | (c >> 6));
    u += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    u += char(0xE0 | (c >> 12));
    u += char(0x80 | ((c >> 6) & 0x3F));
    u += char(0x80 | (c & 0x3F));
  } else {
    u += char(0xF0 | (c >> 18));
    u += char(0x80 | ((c >> 12) & 0x3F));
    u += char(0x80 | ((c >> 6) & 0x3F));
    u += char(0x80 | (c & 0x3F));
  }
  return u;
}

}  // namespace

KeyMap::KeyMap() {
  // Keys that neither the rows nor the default list mention must read as none.
  map_.fill(key_target::none);
  auto row = [&](std::string_view keys, uint8_t first) {
    for (size_t i = 0; i < keys.size(); ++i) set(printable_key(keys[i]), uint8_t(first + i));
  };
  // Keys of a row have consecutive scan codes from left to right, so 'e', third in its row, gets
  // 10h + 2 = 12h. The signs that continue a row follow on in the default list: 'p' is 19h and '['
  // 1Ah.
  row("1234567890", 0x01);
  row("qwertyuiop", 0x10);
  row("asdfghjkl", 0x1D);
  row("zxcvbnm", 0x29);
  for (const auto& d : default_targets) set(d.key, d.target);
}

uint8_t KeyMap::target(PcKey key) const {
  const auto i = size_t(key);
  // A key value outside the table reads as unmapped, and set() ignores one, so neither touches
  // memory past the end.
  return i < map_.size() ? map_[i] : key_target::none;
}

uint8_t KeyMap::target_of_code(uint32_t kitty_code) const {
  for (const auto& [code, t] : codes_)
    if (code == kitty_code) return t;
  return key_target::none;
}

void KeyMap::set(PcKey key, uint8_t target) {
  const auto i = size_t(key);
  if (i < map_.size()) map_[i] = target;
}

// Replacing an existing entry keeps one entry per code, so the search in target_of_code finds the
// latest setting.
void KeyMap::set_code(uint32_t kitty_code, uint8_t target) {
  for (auto& [code, t] : codes_)
    if (code == kitty_code) {
      t = target;
      return;
    }
  codes_.emplace_back(kitty_code, target);
}

// A bad line is reported and skipped while the good ones still take effect, so the map may have
// changed even when problems are returned. A later line overrides an earlier one for the same key.
std::vector<std::string> KeyMap::load(std::string_view text) {
  std::vector<std::string> problems;
  int line_no = 0;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // The last line may lack its newline; npos + 1 would wrap to 0 and the loop would not end.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++line_no;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    const std::string where = "key map line " + std::to_string(line_no) + ": ";
    // The first '=' divides the line, so a PC key name on the left cannot contain one.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      problems.push_back(where + "expected \"PC key = PC-9801 key\"");
      continue;
    }
    const std::string_view left = trim(line.substr(0, eq));
    const std::string_view right = trim(line.substr(eq + 1));
    const auto target = parse_target(right);
    if (!target) {
      problems.push_back(where + "unknown PC-9801 key \"" + std::string(right) + "\"");
      continue;
    }
    // Since left is already trimmed, the matched prefix is exactly its first six bytes, in
    // whatever case they were typed.
    if (normalise(left).rfind("kitty:", 0) == 0) {
      const std::string_view digits = trim(left.substr(6));
      uint64_t code = 0;
      // Seven digits are enough for 10FFFFh, which is 1114111, and keep the sum far from overflow.
      bool ok = !digits.empty() && digits.size() <= 7;
      for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) ok = false;
        code = code * 10 + uint64_t(c - '0');
      }
      if (!ok || code == 0 || code > 0x10FFFF) {
        problems.push_back(where + "bad kitty key number \"" + std::string(digits) + "\"");
        continue;
      }
      set_code(uint32_t(code), *target);
      continue;
    }
    const auto key = pc_key_from_name(left);
    if (!key) {
      problems.push_back(where + "unknown PC key \"" + std::string(left) + "\"");
      continue;
    }
    set(*key, *target);
  }
  return problems;
}

std::optional<std::pair<uint8_t, uint8_t>> pc98_key_for_char(uint8_t c) {
  if (c >= 0x20 && c <= 0x7E) {
    // The search ends at 34h, so a digit resolves to the main keyboard and not to the ten-key pad,
    // whose codes start at 40h. Within a key the unshifted legend is tried first.
    for (unsigned s = 0; s <= 0x34; ++s) {
      const Pc98Key& k = pc98_key(uint8_t(s));
      if (k.normal == c) return std::pair{uint8_t(s), uint8_t(0)};
      if (k.shifted == c) return std::pair{uint8_t(s), shift_bit::shift};
    }
    return std::nullopt;
  }
  if (is_halfwidth_kana(c)) {
    for (unsigned s = 0; s <= 0x33; ++s) {
      const Pc98Key& k = pc98_key(uint8_t(s));
      // A kana legend is reached with the kana bit set, whether or not kana lock is on, so the
      // pair describes the character by itself.
      if (k.kana == c) return std::pair{uint8_t(s), shift_bit::kana};
      if (k.kana_shifted == c)
        return std::pair{uint8_t(s), uint8_t(shift_bit::kana | shift_bit::shift)};
    }
  }
  return std::nullopt;
}

std::optional<Pc98KeyEvent> map_key_event(const PcKeyEvent& event, const KeyMap& map) {
  if (event.kind != PcKeyEvent::key && event.kind != PcKeyEvent::input_text) return std::nullopt;
  Pc98KeyEvent out;
  out.action = event.action;
  out.exact = event.exact;
  if (event.mods & pc_mod::shift) out.shift |= shift_bit::shift;
  if (event.mods & pc_mod::ctrl) out.shift |= shift_bit::ctrl;
  // Alt is GRPH only as a prefix: where keys are reported exactly, GRPH is the Left Alt key's
  // own report, and the alt bit may come from Right Alt, which is NFER.
  if ((event.mods & pc_mod::alt) && !event.exact) out.shift |= shift_bit::grph;

  if (event.pc_key == PcKey::none && event.code == 0) {
    // A character the terminal typed: the key with that legend, else console text.
    if (event.action == PcKeyEvent::release) return std::nullopt;
    char32_t c = event.text;
    // The two ranges run in the same order: U+FF71 is 10h after U+FF61 and becomes B1h.
    if (c >= 0xFF61 && c <= 0xFF9F) c = c - 0xFF61 + 0xA1;  // half-width katakana
    if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) {
      if (auto k = pc98_key_for_char(uint8_t(c))) {
        out.scan = k->first;
        // A shifted legend brings its SHIFT bit even when the terminal reported no modifier.
        out.shift |= k->second;
        out.typed_text = true;
        // The kana byte travels with the event, and bios_key_for puts it in place of the character
        // that the key lookup gives.
        if (c >= 0xA1) out.character = int(c);
        return out;
      }
    }
    auto cp932 = utf8_to_cp932(utf8_of(event.text));
    if (!cp932 || cp932->empty()) return std::nullopt;
    // A fresh event drops the modifiers gathered above, because these bytes are text and not a key
    // stroke. One character may give two bytes.
    Pc98KeyEvent text;
    text.console = *cp932;
    return text;
  }

  // A known PC key takes precedence; the kitty code is consulted just for keys that have no PcKey
  // of their own.
  const uint8_t target =
      event.pc_key != PcKey::none ? map.target(event.pc_key) : map.target_of_code(event.code);
  if (target == key_target::none) return std::nullopt;
  if (target == key_target::nfer_latch) {
    // The latch has no scan code of its own: it reports NFER, and the flag tells it from the real
    // key.
    out.scan = scan::nfer;
    out.nfer_latch = true;
  } else {
    out.scan = target;
  }
  // This tests the mapped key, so whichever PC key leads to STOP sets the flag, on its press and
  // not on its release.
  out.sets_break = out.scan == scan::stop && event.action == PcKeyEvent::press;
  return out;
}

std::optional<BiosKey> bios_key_for(const Pc98KeyEvent& event, uint8_t status) {
  // Releases and console text have no BIOS key; a caller must deliver the console bytes itself.
  if (event.action == PcKeyEvent::release || !event.console.empty()) return std::nullopt;
  // Typed text already shows SHIFT and CAPS; only kana lock and the key's own modifiers count.
  const uint8_t shift = event.typed_text ? uint8_t(event.shift | (status & shift_bit::kana))
                                         : uint8_t(status | event.shift);
  // For typed text with SHIFT and kana both in the status, just the kana bit is added to the
  // event's own bits.
  auto key = pc98_bios_key(event.scan, shift);
  if (event.character >= 0) {
    // When the lookup has no key for this shift state, one is made from the scan code so that the
    // character is not lost.
    if (!key) key = BiosKey{event.scan, 0};
    key->character = uint8_t(event.character);
  }
  return key;
}

}  // namespace tevo::platform
