/*
 * Turns PC keys into the names a key-map file uses, and such names back into keys. Both directions
 * search the same table first and then fall back on the letters a to z and the digits, whose name
 * is the character itself. A name given out reads back as the same key; reading ignores case,
 * while writing uses one fixed spelling. The tables are built at compile time and never change, so
 * the returned views stay valid while the program runs.
 */
#include "platform/pc_keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace tevo::platform {
namespace {

// Both lookups take the first matching row, so a key or name listed twice would answer with the
// earlier one.
struct Named {
  PcKey key;
  std::string_view name;
};

// Names of the keys that are no single character, and of the printable keys whose character
// would be awkward in the key-map file.
constexpr Named named_keys[] = {
    {PcKey::escape, "Escape"},
    {PcKey::enter, "Enter"},
    {PcKey::tab, "Tab"},
    {PcKey::backspace, "Backspace"},
    {PcKey::insert, "Insert"},
    {PcKey::del, "Delete"},
    {PcKey::left, "Left"},
    {PcKey::right, "Right"},
    {PcKey::up, "Up"},
    {PcKey::down, "Down"},
    {PcKey::page_up, "PageUp"},
    {PcKey::page_down, "PageDown"},
    {PcKey::home, "Home"},
    {PcKey::end, "End"},
    {PcKey::caps_lock, "CapsLock"},
    {PcKey::scroll_lock, "ScrollLock"},
    {PcKey::num_lock, "NumLock"},
    {PcKey::print_screen, "PrintScreen"},
    {PcKey::pause, "Pause"},
    {PcKey::menu, "Menu"},
    {PcKey::f1, "F1"},
    {PcKey::f2, "F2"},
    {PcKey::f3, "F3"},
    {PcKey::f4, "F4"},
    {PcKey::f5, "F5"},
    {PcKey::f6, "F6"},
    {PcKey::f7, "F7"},
    {PcKey::f8, "F8"},
    {PcKey::f9, "F9"},
    {PcKey::f10, "F10"},
    {PcKey::f11, "F11"},
    {PcKey::f12, "F12"},
    {PcKey::kp_0, "KP_0"},
    {PcKey::kp_1, "KP_1"},
    {PcKey::kp_2, "KP_2"},
    {PcKey::kp_3, "KP_3"},
    {PcKey::kp_4, "KP_4"},
    {PcKey::kp_5, "KP_5"},
    {PcKey::kp_6, "KP_6"},
    {PcKey::kp_7, "KP_7"},
    {PcKey::kp_8, "KP_8"},
    {PcKey::kp_9, "KP_9"},
    {PcKey::kp_decimal, "KP_Decimal"},
    {PcKey::kp_divide, "KP_Divide"},
    {PcKey::kp_multiply, "KP_Multiply"},
    {PcKey::kp_subtract, "KP_Subtract"},
    {PcKey::kp_add, "KP_Add"},
    {PcKey::kp_enter, "KP_Enter"},
    {PcKey::kp_equal, "KP_Equal"},
    {PcKey::kp_separator, "KP_Separator"},
    {PcKey::kp_left, "KP_Left"},
    {PcKey::kp_right, "KP_Right"},
    {PcKey::kp_up, "KP_Up"},
    {PcKey::kp_down, "KP_Down"},
    {PcKey::kp_page_up, "KP_PageUp"},
    {PcKey::kp_page_down, "KP_PageDown"},
    {PcKey::kp_home, "KP_Home"},
    {PcKey::kp_end, "KP_End"},
    {PcKey::kp_insert, "KP_Insert"},
    {PcKey::kp_delete, "KP_Delete"},
    {PcKey::kp_begin, "KP_Begin"},
    {PcKey::left_shift, "LeftShift"},
    {PcKey::left_control, "LeftControl"},
    {PcKey::left_alt, "LeftAlt"},
    {PcKey::left_super, "LeftSuper"},
    {PcKey::right_shift, "RightShift"},
    {PcKey::right_control, "RightControl"},
    {PcKey::right_alt, "RightAlt"},
    {PcKey::right_super, "RightSuper"},
    {PcKey::iso_level3_shift, "AltGr"},
    {PcKey::muhenkan, "Muhenkan"},
    {PcKey::henkan, "Henkan"},
    {PcKey::katakana_hiragana, "KatakanaHiragana"},
    {PcKey::zenkaku_hankaku, "ZenkakuHankaku"},
    {PcKey::yen, "Yen"},
    {PcKey::ro, "Ro"},
    {printable_key(' '), "Space"},
    {printable_key('`'), "Grave"},
    {printable_key('-'), "Minus"},
    {printable_key('='), "Equal"},
    {printable_key('['), "LeftBracket"},
    {printable_key(']'), "RightBracket"},
    {printable_key('\\'), "Backslash"},
    {printable_key(';'), "Semicolon"},
    {printable_key('\''), "Apostrophe"},
    {printable_key(','), "Comma"},
    {printable_key('.'), "Period"},
    {printable_key('/'), "Slash"},
};

bool same_name(std::string_view a, std::string_view b) {
  // The loop indexes both strings by the length of the first, so unequal lengths must be turned
  // away here.
  if (a.size() != b.size()) return false;
  // tolower takes only unsigned char values and EOF; without the casts, bytes from 0x80 up could
  // reach it as negative numbers.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// One-character names of the letters and digits.
constexpr std::array<char, 128> make_letters() {
  std::array<char, 128> t{};
  // Each place holds its own code, so letters[0x61] is 'a'.
  for (int c = 0; c < 128; ++c) t[c] = char(c);
  return t;
}
// pc_key_name returns views into this array, so it needs static storage: a view of a local
// character would dangle.
constexpr std::array<char, 128> letters = make_letters();

}  // namespace

// The result is empty for a key with neither a row nor a letter or digit, such as PcKey::none or
// printable_key('!').
std::string_view pc_key_name(PcKey key) {
  for (const auto& n : named_keys)
    if (n.key == key) return n.name;
  // Named keys start at 0x100 and fail both ranges, which keeps the index below 128.
  const auto code = uint16_t(key);
  if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
    return std::string_view(&letters[code], 1);
  return {};
}

std::optional<PcKey> pc_key_from_name(std::string_view name) {
  for (const auto& n : named_keys)
    if (same_name(n.name, name)) return n.key;
  if (name.size() == 1) {
    // "A" is lowered to 'a' because a letter key is stored in lower case. Punctuation is refused
    // here: "-" gives nullopt, and its key is reached as "Minus".
    const char c = char(std::tolower(static_cast<unsigned char>(name[0])));
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return printable_key(c);
  }
  return std::nullopt;
}

}  // namespace tevo::platform
