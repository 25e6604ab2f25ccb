/*
 * Decodes key reports in two stages: parse_csi_fields turns the parameter text into numbers, and
 * the other functions read these through csi_value, which supplies a default for what is absent.
 * decode_kitty_key then picks a named key, a printable key, a bare code or plain text, in that
 * order. The parser and the modifier decoding also serve LegacyDecoder for its other CSI forms.
 */
#include "platform/kitty_decoder.h"

#include <algorithm>

namespace tevo::platform {
namespace {

// Low enough that ten times this plus a digit fits int64_t, yet above 0x10FFFF, so a clamped key
// code falls through to nullopt instead of passing for a real character.
constexpr int64_t max_number = 0x10FFFF * 16;

struct FunctionalCode {
  uint32_t code;
  PcKey key;
};

// The kitty protocol's numbers for keys that type no character.
constexpr FunctionalCode functional_codes[] = {
    {27, PcKey::escape},
    {13, PcKey::enter},
    {9, PcKey::tab},
    {127, PcKey::backspace},
    {8, PcKey::backspace},
    {57358, PcKey::caps_lock},
    {57359, PcKey::scroll_lock},
    {57360, PcKey::num_lock},
    {57361, PcKey::print_screen},
    {57362, PcKey::pause},
    {57363, PcKey::menu},
    {57399, PcKey::kp_0},
    {57400, PcKey::kp_1},
    {57401, PcKey::kp_2},
    {57402, PcKey::kp_3},
    {57403, PcKey::kp_4},
    {57404, PcKey::kp_5},
    {57405, PcKey::kp_6},
    {57406, PcKey::kp_7},
    {57407, PcKey::kp_8},
    {57408, PcKey::kp_9},
    {57409, PcKey::kp_decimal},
    {57410, PcKey::kp_divide},
    {57411, PcKey::kp_multiply},
    {57412, PcKey::kp_subtract},
    {57413, PcKey::kp_add},
    {57414, PcKey::kp_enter},
    {57415, PcKey::kp_equal},
    {57416, PcKey::kp_separator},
    {57417, PcKey::kp_left},
    {57418, PcKey::kp_right},
    {57419, PcKey::kp_up},
    {57420, PcKey::kp_down},
    {57421, PcKey::kp_page_up},
    {57422, PcKey::kp_page_down},
    {57423, PcKey::kp_home},
    {57424, PcKey::kp_end},
    {57425, PcKey::kp_insert},
    {57426, PcKey::kp_delete},
    {57427, PcKey::kp_begin},
    {57441, PcKey::left_shift},
    {57442, PcKey::left_control},
    {57443, PcKey::left_alt},
    {57444, PcKey::left_super},
    {57447, PcKey::right_shift},
    {57448, PcKey::right_control},
    {57449, PcKey::right_alt},
    {57450, PcKey::right_super},
    {57453, PcKey::iso_level3_shift},
};

// F1..F12 as some terminals number them in the Private Use Area.
constexpr uint32_t pua_f1 = 57364;

}  // namespace

CsiFields parse_csi_fields(std::string_view params) {
  // Starting with one empty field keeps back().back() valid even for empty input. "97::113;5"
  // gives {97, -1, 113} and {5}.
  CsiFields fields(1, std::vector<int64_t>(1, -1));
  for (char c : params) {
    if (c == ';') {
      fields.emplace_back(1, -1);
    } else if (c == ':') {
      fields.back().push_back(-1);
    } else if (c >= '0' && c <= '9') {
      int64_t& v = fields.back().back();
      // The first digit replaces the -1 marker, which keeps a written 0 distinct from an empty
      // field.
      v = std::min<int64_t>((v < 0 ? 0 : v) * 10 + (c - '0'), max_number);
    }
  }
  return fields;
}

int64_t csi_value(const CsiFields& f, size_t field, size_t sub, int64_t fallback) {
  if (field >= f.size() || sub >= f[field].size() || f[field][sub] < 0) return fallback;
  return f[field][sub];
}

PcKey kitty_functional_key(uint32_t code) {
  for (const auto& fc : functional_codes)
    if (fc.code == code) return fc.key;
  // Needs f1 to f12 to be consecutive in PcKey: 57364 gives F1 and 57375 gives F12.
  if (code >= pua_f1 && code < pua_f1 + 12) return PcKey(uint16_t(PcKey::f1) + (code - pua_f1));
  return PcKey::none;
}

void decode_kitty_modifiers(const CsiFields& f, PcKeyEvent& event) {
  const int64_t mods = csi_value(f, 1, 0, 1);
  // The number sent is the modifier mask plus one, so 5 means mask 4 and an absent field means
  // none. Values outside 1..256 would not fit the byte and count as no modifiers.
  event.mods = uint8_t(mods >= 1 && mods <= 256 ? mods - 1 : 0);
  switch (csi_value(f, 1, 1, 1)) {
    case 2:
      event.action = PcKeyEvent::repeat;
      break;
    case 3:
      event.action = PcKeyEvent::release;
      break;
    default:
      event.action = PcKeyEvent::press;
  }
}

std::optional<PcKeyEvent> decode_kitty_key(std::string_view params) {
  const CsiFields f = parse_csi_fields(params);
  const int64_t code = csi_value(f, 0, 0, -1);
  if (code < 0) return std::nullopt;
  PcKeyEvent event;
  event.exact = true;
  decode_kitty_modifiers(f, event);
  // "1089::99" is a Cyrillic letter on the key that types c in the base layout, so 99 wins and the
  // key is c.
  const int64_t base = csi_value(f, 0, 2, 0);
  const int64_t key = base > 0 ? base : code;
  // Must come before the range tests below: named keys in 57344..63743 would otherwise leave as
  // bare codes, and Escape, Enter, Tab and Backspace would be refused.
  if (PcKey k = kitty_functional_key(uint32_t(key)); k != PcKey::none) {
    event.pc_key = k;
    return event;
  }
  if (key >= 'A' && key <= 'Z') {
    event.pc_key = printable_key(char(key + 0x20));
  } else if (key >= 0x20 && key <= 0x7E) {
    event.pc_key = printable_key(char(key));
  } else if (key >= 57344 && key <= 63743) {
    event.code = uint32_t(key);  // a key this program has no name for; the key map may
  } else if (key >= 0xA0 && key <= 0x10FFFF) {
    // A key of another layout with no base-layout key: it types its character.
    if (event.action == PcKeyEvent::release) return std::nullopt;
    // Text has no release, so only a press or a repeat gets here, and both type the character.
    event.kind = PcKeyEvent::input_text;
    event.exact = false;
    event.text = char32_t(key);
  } else {
    return std::nullopt;
  }
  return event;
}

}  // namespace tevo::platform
