/*
 * Holds the keyboard as a table built at compile time and indexed by scan code, and answers from
 * it what a key press puts into the BIOS buffer. The small constructor functions describe the
 * kinds of key, and make_table places them. pc98_bios_key picks the character and scan code for
 * the shift status, with CTRL ahead of GRPH, GRPH ahead of kana lock, and kana lock ahead of CAPS.
 * pc98_plain_scan undoes the scan code changes made for SHIFT and CTRL.
 */
#include "platform/pc98_keys.h"

#include <array>

namespace tevo::platform {
namespace {

// Lies outside the byte range because 0 is a real control character, the one CTRL gives with the @
// key.
constexpr int none = -1;

// A key that types a character: plain, with SHIFT, with kana lock, with kana lock and SHIFT,
// with CTRL (none: the BIOS drops CTRL with it).
constexpr Pc98Key chr(std::string_view name, uint8_t normal, uint8_t shifted, uint8_t kana,
                      uint8_t kana_shifted, int ctrl) {
  Pc98Key k;
  k.name = name;
  k.normal = normal;
  k.shifted = shifted;
  k.kana = kana;
  k.kana_shifted = kana_shifted;
  // has_ctrl tells a control character of 0 from none at all, as both store 0 here.
  k.ctrl = ctrl == none ? 0 : uint8_t(ctrl);
  k.has_ctrl = ctrl != none;
  k.in_buffer = true;
  return k;
}

// A letter key: lower case plain, upper case with SHIFT or CAPS, its control code with CTRL.
constexpr Pc98Key letter(char upper, std::string_view name, uint8_t kana, uint8_t kana_small) {
  // ASCII arithmetic: for 'C' (0x43) it gives 'c' (0x63) plain and 0x03 with CTRL. `upper` must
  // therefore be a capital letter.
  Pc98Key k = chr(name, uint8_t(upper + 0x20), uint8_t(upper), kana, kana_small, upper - 0x40);
  k.letter = true;
  return k;
}

// A key that gives the same character whatever is held (ESC, RETURN, the ten-key pad, the
// function and editing keys, whose character is 0).
constexpr Pc98Key same(std::string_view name, uint8_t c, uint8_t shift_scan = 0,
                       uint8_t ctrl_scan = 0) {
  // Passing `c` as the control character too sets has_ctrl, so these keys still enter the buffer
  // under CTRL, unlike the digits.
  Pc98Key k = chr(name, c, c, c, c, c);
  k.shift_scan = shift_scan;
  k.ctrl_scan = ctrl_scan;
  return k;
}

// A shift or lock key: it shows in the matrix and the shift status, never in the buffer.
constexpr Pc98Key modifier(std::string_view name) {
  // in_buffer stays false, and that is what makes pc98_bios_key answer nullopt for these keys.
  Pc98Key k;
  k.name = name;
  return k;
}

// Half-width katakana of the kana keys (CP932 bytes).
constexpr uint8_t k_wo = 0xA6, k_xa = 0xA7, k_xi = 0xA8, k_xu = 0xA9, k_xe = 0xAA, k_xo = 0xAB,
                  k_xya = 0xAC, k_xyu = 0xAD, k_xyo = 0xAE, k_xtu = 0xAF, k_bar = 0xB0, k_a = 0xB1,
                  k_i = 0xB2, k_u = 0xB3, k_e = 0xB4, k_o = 0xB5, k_ka = 0xB6, k_ki = 0xB7,
                  k_ku = 0xB8, k_ke = 0xB9, k_ko = 0xBA, k_sa = 0xBB, k_si = 0xBC, k_su = 0xBD,
                  k_se = 0xBE, k_so = 0xBF, k_ta = 0xC0, k_ti = 0xC1, k_tu = 0xC2, k_te = 0xC3,
                  k_to = 0xC4, k_na = 0xC5, k_ni = 0xC6, k_nu = 0xC7, k_ne = 0xC8, k_no = 0xC9,
                  k_ha = 0xCA, k_hi = 0xCB, k_hu = 0xCC, k_he = 0xCD, k_ho = 0xCE, k_ma = 0xCF,
                  k_mi = 0xD0, k_mu = 0xD1, k_me = 0xD2, k_mo = 0xD3, k_ya = 0xD4, k_yu = 0xD5,
                  k_yo = 0xD6, k_ra = 0xD7, k_ri = 0xD8, k_ru = 0xD9, k_re = 0xDA, k_ro = 0xDB,
                  k_wa = 0xDC, k_n = 0xDD, k_dakuten = 0xDE, k_handakuten = 0xDF, k_stop = 0xA1,
                  k_open = 0xA2, k_close = 0xA3, k_comma = 0xA4, k_dot = 0xA5;

// The index is the scan code, so moving an entry changes which key it describes. Unassigned codes
// such as 0x57 keep an empty name and in_buffer false, and so give no BIOS key.
constexpr std::array<Pc98Key, 128> make_table() {
  std::array<Pc98Key, 128> t{};
  t[0x00] = same("ESC", 0x1B);
  t[0x01] = chr("1", '1', '!', k_nu, k_nu, none);
  t[0x02] = chr("2", '2', '"', k_hu, k_hu, none);
  t[0x03] = chr("3", '3', '#', k_a, k_xa, none);
  t[0x04] = chr("4", '4', '$', k_u, k_xu, none);
  t[0x05] = chr("5", '5', '%', k_e, k_xe, none);
  t[0x06] = chr("6", '6', '&', k_o, k_xo, none);
  t[0x07] = chr("7", '7', '\'', k_ya, k_xya, none);
  t[0x08] = chr("8", '8', '(', k_yu, k_xyu, none);
  t[0x09] = chr("9", '9', ')', k_yo, k_xyo, none);
  // SHIFT leaves the character at 0 and matters only under kana lock, where it turns wa into wo.
  t[0x0A] = chr("0", '0', '0', k_wa, k_wo, none);
  t[0x0B] = chr("-", '-', '=', k_ho, k_ho, none);
  t[0x0C] = chr("^", '^', '`', k_he, k_he, 0x1E);
  t[0x0D] = chr("\\", '\\', '|', k_bar, k_bar, 0x1C);
  t[0x0E] = same("BS", 0x08);
  t[0x0F] = same("TAB", 0x09);
  t[0x10] = letter('Q', "Q", k_ta, k_ta);
  t[0x11] = letter('W', "W", k_te, k_te);
  t[0x12] = letter('E', "E", k_i, k_xi);
  t[0x13] = letter('R', "R", k_su, k_su);
  t[0x14] = letter('T', "T", k_ka, k_ka);
  t[0x15] = letter('Y', "Y", k_n, k_n);
  t[0x16] = letter('U', "U", k_na, k_na);
  t[0x17] = letter('I', "I", k_ni, k_ni);
  t[0x18] = letter('O', "O", k_ra, k_ra);
  t[0x19] = letter('P', "P", k_se, k_se);
  t[0x1A] = chr("@", '@', '~', k_dakuten, k_dakuten, 0x00);
  t[0x1B] = chr("[", '[', '{', k_handakuten, k_open, 0x1B);
  t[0x1C] = same("RETURN", 0x0D);
  t[0x1D] = letter('A', "A", k_ti, k_ti);
  t[0x1E] = letter('S', "S", k_to, k_to);
  t[0x1F] = letter('D', "D", k_si, k_si);
  t[0x20] = letter('F', "F", k_ha, k_ha);
  t[0x21] = letter('G', "G", k_ki, k_ki);
  t[0x22] = letter('H', "H", k_ku, k_ku);
  t[0x23] = letter('J', "J", k_ma, k_ma);
  t[0x24] = letter('K', "K", k_no, k_no);
  t[0x25] = letter('L', "L", k_ri, k_ri);
  t[0x26] = chr(";", ';', '+', k_re, k_re, none);
  t[0x27] = chr(":", ':', '*', k_ke, k_ke, none);
  t[0x28] = chr("]", ']', '}', k_mu, k_close, 0x1D);
  t[0x29] = letter('Z', "Z", k_tu, k_xtu);
  t[0x2A] = letter('X', "X", k_sa, k_sa);
  t[0x2B] = letter('C', "C", k_so, k_so);
  t[0x2C] = letter('V', "V", k_hi, k_hi);
  t[0x2D] = letter('B', "B", k_ko, k_ko);
  t[0x2E] = letter('N', "N", k_mi, k_mi);
  t[0x2F] = letter('M', "M", k_mo, k_mo);
  t[0x30] = chr(",", ',', '<', k_ne, k_comma, none);
  t[0x31] = chr(".", '.', '>', k_ru, k_stop, none);
  t[0x32] = chr("/", '/', '?', k_me, k_dot, none);
  t[0x33] = chr("_", '_', '_', k_ro, k_ro, 0x1F);
  t[0x34] = same("SPACE", ' ');
  t[0x35] = same("XFER", 0, 0xA5, 0xB5);
  t[0x36] = same("ROLL UP", 0);
  t[0x37] = same("ROLL DOWN", 0);
  t[0x38] = same("INS", 0);
  t[0x39] = same("DEL", 0x7F);
  t[0x3A] = same("Up", 0x0B);
  t[0x3B] = same("Left", 0x08);
  t[0x3C] = same("Right", 0x0C);
  t[0x3D] = same("Down", 0x0A);
  // Built with chr because SHIFT changes the character as well, from 0x1E to 0x1A; its shifted
  // scan code has to be set separately.
  t[0x3E] = chr("HOME CLR", 0x1E, 0x1A, 0x1E, 0x1A, 0x1E);
  t[0x3E].shift_scan = 0xAE;
  t[0x3F] = same("HELP", 0);
  t[0x40] = same("ten -", '-');
  t[0x41] = same("ten /", '/');
  t[0x42] = same("ten 7", '7');
  t[0x43] = same("ten 8", '8');
  t[0x44] = same("ten 9", '9');
  t[0x45] = same("ten *", '*');
  t[0x46] = same("ten 4", '4');
  t[0x47] = same("ten 5", '5');
  t[0x48] = same("ten 6", '6');
  t[0x49] = same("ten +", '+');
  t[0x4A] = same("ten 1", '1');
  t[0x4B] = same("ten 2", '2');
  t[0x4C] = same("ten 3", '3');
  t[0x4D] = same("ten =", '=');
  t[0x4E] = same("ten 0", '0');
  t[0x4F] = same("ten ,", ',');
  t[0x50] = same("ten .", '.');
  t[0x51] = same("NFER", 0, 0xA1, 0xB1);
  t[0x52] = same("vf1", 0);
  t[0x53] = same("vf2", 0);
  t[0x54] = same("vf3", 0);
  t[0x55] = same("vf4", 0);
  t[0x56] = same("vf5", 0);
  t[0x60] = same("STOP", 0);
  t[0x61] = same("COPY", 0);
  constexpr std::string_view f_names[10] = {"f1", "f2", "f3", "f4", "f5",
                                            "f6", "f7", "f8", "f9", "f10"};
  // f1 is 0x62 plain, 0x82 with SHIFT and 0x92 with CTRL; f10 is 0x6B, 0x8B and 0x9B.
  // pc98_plain_scan reverses these same offsets and must change with them.
  for (int i = 0; i < 10; ++i)
    t[0x62 + i] = same(f_names[i], 0, uint8_t(0x82 + i), uint8_t(0x92 + i));
  t[0x70] = modifier("SHIFT");
  t[0x71] = modifier("CAPS");
  t[0x72] = modifier("kana");
  t[0x73] = modifier("GRPH");
  t[0x74] = modifier("CTRL");
  return t;
}

constexpr std::array<Pc98Key, 128> pc98_key_table = make_table();

}  // namespace

const Pc98Key& pc98_key(uint8_t scan) {
  // The mask keeps the index inside the table for any byte, so 0x9D reads the entry of 0x1D.
  // Callers that must tell the two apart check the range first, as pc98_bios_key does.
  return pc98_key_table[scan & 0x7F];
}

std::optional<BiosKey> pc98_bios_key(uint8_t scan, uint8_t shift) {
  if (scan >= 0x80) return std::nullopt;
  const Pc98Key& k = pc98_key(scan);
  if (!k.in_buffer) return std::nullopt;
  BiosKey key{scan, k.normal};
  // CTRL is settled first and returns, so SHIFT, GRPH, kana and CAPS have no effect with it: CTRL
  // with C gives 0x03 whatever else is held.
  if (shift & shift_bit::ctrl) {
    if (!k.has_ctrl) return std::nullopt;
    key.character = k.ctrl;
    if (k.ctrl_scan) key.scan = k.ctrl_scan;
    return key;
  }
  // Comes before the GRPH and kana branches so that the shifted scan code holds there too: f1 with
  // SHIFT and GRPH is still 0x82.
  if (shift & shift_bit::shift && k.shift_scan) key.scan = k.shift_scan;
  // GRPH gives the machine's graphic characters, which have no form here; such keys carry no
  // character and the readers know them by scan code.
  if (shift & shift_bit::grph) {
    // Only the typing keys up to 0x33 lose their character; SPACE, the ten-key pad and the editing
    // keys lie above and keep theirs. The parameter does not hide `scan::`, since lookup before ::
    // ignores variables.
    if (scan <= 0x33 && scan != scan::esc && scan != scan::bs && scan != scan::tab &&
        scan != scan::ret)
      key.character = 0;
    return key;
  }
  const bool shifted = (shift & shift_bit::shift) != 0;
  // Kana lock returns before CAPS is looked at, so CAPS does not affect kana.
  if (shift & shift_bit::kana) {
    key.character = shifted ? k.kana_shifted : k.kana;
    return key;
  }
  const bool caps = k.letter && (shift & shift_bit::caps);
  // SHIFT and CAPS cancel out on a letter: both together give 'a' on the A key. For other keys
  // `caps` is false, so SHIFT alone decides and CAPS leaves a digit alone.
  key.character = shifted != caps ? k.shifted : k.normal;
  return key;
}

// Both ranges land on the plain f-key codes: 0x85 and 0x95 each become 0x65. A code that is
// already plain comes back unchanged, so applying this twice does no harm.
uint8_t pc98_plain_scan(uint8_t bios_scan) {
  if (bios_scan >= 0x82 && bios_scan <= 0x8B) return uint8_t(bios_scan - 0x20);
  if (bios_scan >= 0x92 && bios_scan <= 0x9B) return uint8_t(bios_scan - 0x30);
  switch (bios_scan) {
    case 0xA5:
    case 0xB5:
      return scan::xfer;
    case 0xA1:
    case 0xB1:
      return scan::nfer;
    case 0xAE:
      return scan::home_clr;
    default:
      return bios_scan;
  }
}

}  // namespace tevo::platform
