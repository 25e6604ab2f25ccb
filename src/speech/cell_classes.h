/*
 * Constant tables that give the speech for braille cells, held as the character codes 20h..5Fh. A
 * cell's code less 20h is its place in the main table, which yields one kana or a special class;
 * cell_class_name then turns most special classes into a spoken word. The pair table stands apart:
 * its key is a prefix cell and the kana after it, not two cells.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "speech/kana_text.h"

namespace tevo {

// What a braille cell says when it is echoed: the one kana it stands for, or a special class.
enum class CellClass : uint8_t {
  kana,
  // Also the class of the prefix cells @ ^ . and _, which have no kana of their own.
  dots,  // spoken by its dot numbers
  number_sign,
  class3,
  question,
  exclamation,
  long_vowel,
  blank,
  full_stop,
};

struct CellEcho {
  CellClass cls;
  uint8_t kana;  // half-width katakana byte, for CellClass::kana
};

namespace cell_echo_detail {
// Keeps the first converted byte only, so the argument must be a single kana; anything after it
// would be lost without an error.
constexpr CellEcho k(const char* utf8) {
  return {CellClass::kana, uint8_t(KanaText(utf8).bytes[0])};
}
constexpr CellEcho c(CellClass cls) {
  return {cls, 0};
}
}  // namespace cell_echo_detail

// Cells 0x20..0x5F.
inline constexpr std::array<CellEcho, 64> kCellEchoes = [] {
  using namespace cell_echo_detail;
  using C = CellClass;
  // Position is the only key: 'A' (41h) is entry 33, ｱ. An entry left out would still compile,
  // moving the later cells down by one and leaving the last as kana with byte 0. ﾂ stands here
  // twice, for '1' and for 'N'.
  return std::array<CellEcho, 64>{{
      c(C::blank),
      k("ﾎ"),
      c(C::dots),
      c(C::number_sign),
      k("ｹ"),
      k("ｸ"),
      k("ﾍ"),
      k("ﾜ"),
      k("ﾐ"),
      k("ﾓ"),
      k("ｶ"),
      k("ﾕ"),
      c(C::dots),
      c(C::dots),
      c(C::dots),
      k("ﾔ"),
      k("ﾝ"),
      k("ﾂ"),
      c(C::dots),
      c(C::long_vowel),
      c(C::full_stop),
      c(C::question),
      c(C::exclamation),
      c(C::class3),
      c(C::dots),
      k("ｦ"),
      k("ｻ"),
      c(C::dots),
      k("ｷ"),
      k("ﾒ"),
      k("ﾖ"),
      k("ｽ"),
      c(C::dots),
      k("ｱ"),
      k("ｲ"),
      k("ｳ"),
      k("ﾙ"),
      k("ﾗ"),
      k("ｴ"),
      k("ﾚ"),
      k("ﾘ"),
      k("ｵ"),
      k("ﾛ"),
      k("ﾅ"),
      k("ﾆ"),
      k("ﾇ"),
      k("ﾂ"),
      k("ﾀ"),
      k("ﾈ"),
      k("ﾃ"),
      k("ﾁ"),
      k("ﾉ"),
      k("ﾄ"),
      k("ﾊ"),
      k("ﾋ"),
      k("ｿ"),
      k("ﾌ"),
      k("ﾑ"),
      k("ﾏ"),
      k("ｺ"),
      k("ｼ"),
      k("ｾ"),
      c(C::dots),
      c(C::dots),
  }};
}();

namespace cell_echo_detail {
inline constexpr KanaText number_sign("ｽｰﾌ"), class3("ﾚｻｶﾞﾘ"), question("ｷﾞﾓ'ﾝﾌ"),
    exclamation("ｶﾝﾀ'ﾝﾌ"), long_vowel("ﾁｮ'ｰｵﾝ"), blank("ｽﾍﾟ'ｰｽ"), full_stop("ﾏﾙ");
}  // namespace cell_echo_detail

// The spoken names of the special classes (empty for kana and dots).
constexpr std::string_view cell_class_name(CellClass cls) {
  using namespace cell_echo_detail;
  // The default takes in kana and dots, so a class added without a case here is silently given an
  // empty name.
  switch (cls) {
    case CellClass::number_sign:
      return number_sign.view();
    case CellClass::class3:
      return class3.view();
    case CellClass::question:
      return question.view();
    case CellClass::exclamation:
      return exclamation.view();
    case CellClass::long_vowel:
      return long_vowel.view();
    case CellClass::blank:
      return blank.view();
    case CellClass::full_stop:
      return full_stop.view();
    default:
      return {};
  }
}

// A kana after a prefix cell: the previous cell, the kana, and what the pair is spoken as.
struct PrefixPair {
  uint8_t prefix;
  KanaText kana;
  KanaText spoken;
};

// No prefix and kana occur together twice, so the order of the rows does not matter. Different
// pairs may sound alike: '^' with ｻ and with ﾀ both give ｼﾞｬ. The prefixes '5' and '4' are
// question and full_stop in kCellEchoes, so '5' before ｶ is ｸｱ here while '5' by itself is the
// question mark. Since the key is the kana, both ﾂ cells match the same row.
inline constexpr PrefixPair kPrefixPairs[] = {
    {'@', "ｴ", "ｲｴ"},  {'@', "ｶ", "ｷｬ"},  {'@', "ｸ", "ｷｭ"},  {'@', "ｹ", "ｷｴ"},  {'@', "ｺ", "ｷｮ"},
    {'@', "ｻ", "ｼｬ"},  {'@', "ｼ", "ｽｲ"},  {'@', "ｽ", "ｼｭ"},  {'@', "ｾ", "ｼｴ"},  {'@', "ｿ", "ｼｮ"},
    {'@', "ﾀ", "ﾁｬ"},  {'@', "ﾁ", "ﾃｨ"},  {'@', "ﾂ", "ﾁｭ"},  {'@', "ﾃ", "ﾁｪ"},  {'@', "ﾄ", "ﾁｮ"},
    {'@', "ﾅ", "ﾆｬ"},  {'@', "ﾇ", "ﾆｭ"},  {'@', "ﾈ", "ﾆｴ"},  {'@', "ﾉ", "ﾆｮ"},  {'@', "ﾊ", "ﾋｬ"},
    {'@', "ﾌ", "ﾋｭ"},  {'@', "ﾍ", "ﾋｴ"},  {'@', "ﾎ", "ﾋｮ"},  {'@', "ﾏ", "ﾐｬ"},  {'@', "ﾑ", "ﾐｭ"},
    {'@', "ﾓ", "ﾐｮ"},  {'@', "ﾗ", "ﾘｬ"},  {'@', "ﾙ", "ﾘｭ"},  {'@', "ﾛ", "ﾘｮ"},  {'^', "ｶ", "ｷﾞｬ"},
    {'^', "ｸ", "ｷﾞｭ"}, {'^', "ｺ", "ｷﾞｮ"}, {'^', "ｻ", "ｼﾞｬ"}, {'^', "ｼ", "ｽﾞｲ"}, {'^', "ｽ", "ｼﾞｭ"},
    {'^', "ｾ", "ｼﾞｪ"}, {'^', "ｿ", "ｼﾞｮ"}, {'^', "ﾀ", "ｼﾞｬ"}, {'^', "ﾁ", "ﾃﾞｨ"}, {'^', "ﾂ", "ﾁﾞｭ"},
    {'^', "ﾄ", "ｼﾞｮ"}, {'^', "ﾊ", "ﾋﾞｬ"}, {'^', "ﾌ", "ﾋﾞｭ"}, {'^', "ﾎ", "ﾋﾞｮ"}, {'.', "ﾂ", "ﾁｭ"},
    {'.', "ﾊ", "ﾋﾟｬ"}, {'.', "ﾌ", "ﾋﾟｭ"}, {'.', "ﾎ", "ﾋﾟｮ"}, {'.', "ﾕ", "ﾋｭ"},  {'.', "ﾖ", "ﾋｮ"},
    {'5', "ｲ", "ｳｲ"},  {'5', "ｴ", "ｳｴ"},  {'5', "ｵ", "ｳｵ"},  {'5', "ｶ", "ｸｱ"},  {'5', "ｷ", "ｸｲ"},
    {'5', "ｹ", "ｸｴ"},  {'5', "ｺ", "ｸｵ"},  {'5', "ﾀ", "ﾂｧ"},  {'5', "ﾁ", "ﾂｲ"},  {'5', "ﾂ", "ﾄｩ"},
    {'5', "ﾃ", "ﾂｪ"},  {'5', "ﾄ", "ﾂｫ"},  {'5', "ﾊ", "ﾌｧ"},  {'5', "ﾋ", "ﾌｨ"},  {'5', "ﾍ", "ﾌｪ"},
    {'5', "ﾎ", "ﾌｫ"},  {'4', "ｶ", "ｸﾞｱ"}, {'4', "ｷ", "ｸﾞｲ"}, {'4', "ｹ", "ｸﾞｴ"}, {'4', "ｺ", "ｸﾞｵ"},
    {'4', "ﾂ", "ﾄﾞｳ"}, {'4', "ﾊ", "ﾊﾞｱ"}, {'4', "ﾋ", "ﾋﾞｲ"}, {'4', "ﾍ", "ﾍﾞｴ"}, {'4', "ﾎ", "ﾎﾞｵ"},
    {'_', "ﾂ", "ﾃﾞｭ"}, {'_', "ﾕ", "ﾋﾞｭ"}, {'_', "ﾖ", "ﾋﾞｮ"},
};

}  // namespace tevo
