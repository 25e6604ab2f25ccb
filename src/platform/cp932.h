#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tevo {

// Text inside the program is CP932 (Shift-JIS) bytes; source files and the outside world are
// UTF-8. These convert at the edges and turn the program's UTF-8 literals into CP932.

// UTF-8 to CP932; nullopt when a character has no CP932 form or the input is not UTF-8.
std::optional<std::string> utf8_to_cp932(std::string_view utf8);
// CP932 to UTF-8; nullopt when the bytes are not valid CP932.
std::optional<std::string> cp932_to_utf8(std::string_view cp932);
// CP932 to UTF-8 for display: each byte that does not convert becomes U+FFFD.
std::string cp932_to_utf8_lossy(std::string_view cp932);

// A literal of the program's own (a message, a label) in CP932. Such literals are checked by
// tests to convert; one that does not is a programming error and aborts.
std::string sj(std::string_view utf8);

// Byte classes of CP932.
inline constexpr bool is_sjis_lead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline constexpr bool is_sjis_trail(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}
inline constexpr bool is_halfwidth_kana(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }

}  // namespace tevo
