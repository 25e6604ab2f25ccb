#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "translate/half_width.h"

// The data of the kana-to-braille writer, written in UTF-8 (half-width katakana for the kana);
// the byte tables are built from these forms at compile time.

namespace tevo::k2b {

// How a source character is written.
enum class CharClass : uint8_t {
  kNone,    // control codes, DEL, bytes with no braille: nothing is written
  kSymbol,  // blank, line feed and punctuation
  kDigit,   // a digit run starts with the number sign
  kLetter,  // a letter run starts with the foreign-letter sign
  kKana,    // kana and Japanese marks
  kMark,    // voicing marks and small kana standing alone
};

// One source character and its one or two cells.
struct CharCells {
  std::string_view source;
  std::string_view cells;
};

inline constexpr CharCells kSymbols[] = {
    {" ", " "},  {"\n", "\n"}, {"!", "6"},   {"\"", "7"},  {"#", "%"},   {"$", "?"},  {"%", "]"},
    {"&", "&"},  {"'", "'"},   {"(", "8"},   {")", "0"},   {"*", "*"},   {"+", "+"},  {",", "1"},
    {"-", "-"},  {".", "4"},   {"/", "/"},   {";", "2"},   {"[", "("},   {"\\", "$"}, {"]", ")"},
    {"^", "^"},  {"{", "<"},   {"|", "\\"},  {"}", ">"},   {":", "\"1"}, {"<", "99"}, {"=", "33"},
    {">", "55"}, {"?", "\"8"}, {"_", "\"-"}, {"~", "\"C"},
};

inline constexpr CharCells kDigits[] = {
    {"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"}, {"5", "E"},    {"6", "F"},
    {"7", "G"}, {"8", "H"}, {"9", "I"}, {"0", "J"}, {"\xA0", " "},
};

// Letters A..Z and a..z are added by rule (each to its capital cell).
inline constexpr CharCells kLetterSigns[] = {{"@", "["}, {"`", "\"E"}};

inline constexpr CharCells kKana[] = {
    {"｡", "4"}, {"｢", "-"}, {"｣", "-"}, {"､", ";"}, {"･", "\""}, {"ｦ", "9"},  {"ｯ", "1"},
    {"ｰ", "3"}, {"ｱ", "A"}, {"ｲ", "B"}, {"ｳ", "C"}, {"ｴ", "F"},  {"ｵ", "I"},  {"ｶ", "*"},
    {"ｷ", "<"}, {"ｸ", "%"}, {"ｹ", "$"}, {"ｺ", "["}, {"ｻ", ":"},  {"ｼ", "\\"}, {"ｽ", "?"},
    {"ｾ", "]"}, {"ｿ", "W"}, {"ﾀ", "O"}, {"ﾁ", "R"}, {"ﾂ", "N"},  {"ﾃ", "Q"},  {"ﾄ", "T"},
    {"ﾅ", "K"}, {"ﾆ", "L"}, {"ﾇ", "M"}, {"ﾈ", "P"}, {"ﾉ", "S"},  {"ﾊ", "U"},  {"ﾋ", "V"},
    {"ﾌ", "X"}, {"ﾍ", "&"}, {"ﾎ", "!"}, {"ﾏ", "Z"}, {"ﾐ", "("},  {"ﾑ", "Y"},  {"ﾒ", "="},
    {"ﾓ", ")"}, {"ﾔ", "/"}, {"ﾕ", "+"}, {"ﾖ", ">"}, {"ﾗ", "E"},  {"ﾘ", "H"},  {"ﾙ", "D"},
    {"ﾚ", "G"}, {"ﾛ", "J"}, {"ﾜ", "'"}, {"ﾝ", "0"},
};

// A voicing mark alone is its dot; a small kana that no pair takes is read as its full-size
// kana, so that no kana is ever lost.
inline constexpr CharCells kMarks[] = {
    {"ﾞ", "\""}, {"ﾟ", ","}, {"ｧ", "A"}, {"ｨ", "B"}, {"ｩ", "C"},
    {"ｪ", "F"},  {"ｫ", "I"}, {"ｬ", "/"}, {"ｭ", "+"}, {"ｮ", ">"},
};

// Kana followed by a small kana (and, first, a voicing mark): two cells, prefix and kana.
inline constexpr CharCells kPairs[] = {
    // prefix @ (dot 4)
    {"ｲｪ", "@F"},
    {"ｷｪ", "@$"},
    {"ｷｬ", "@*"},
    {"ｷｭ", "@%"},
    {"ｷｮ", "@["},
    {"ｼｪ", "@]"},
    {"ｼｬ", "@:"},
    {"ｼｭ", "@?"},
    {"ｼｮ", "@W"},
    {"ｽｨ", "@\\"},
    {"ﾁｪ", "@Q"},
    {"ﾁｬ", "@O"},
    {"ﾁｭ", "@N"},
    {"ﾁｮ", "@T"},
    {"ﾃｨ", "@R"},
    {"ﾆｪ", "@P"},
    {"ﾆｬ", "@K"},
    {"ﾆｭ", "@M"},
    {"ﾆｮ", "@S"},
    {"ﾋｪ", "@&"},
    {"ﾋｬ", "@U"},
    {"ﾋｭ", "@X"},
    {"ﾋｮ", "@!"},
    {"ﾐｬ", "@Z"},
    {"ﾐｭ", "@Y"},
    {"ﾐｮ", "@)"},
    {"ﾘｬ", "@E"},
    {"ﾘｭ", "@D"},
    {"ﾘｮ", "@J"},
    // prefix 5 (dots 2 6)
    {"ｳｨ", "5B"},
    {"ｳｪ", "5F"},
    {"ｳｫ", "5I"},
    {"ｸｧ", "5*"},
    {"ｸｨ", "5<"},
    {"ｸｪ", "5$"},
    {"ｸｫ", "5["},
    {"ﾂｧ", "5O"},
    {"ﾂｨ", "5R"},
    {"ﾂｪ", "5Q"},
    {"ﾂｫ", "5T"},
    {"ﾄｩ", "5N"},
    {"ﾌｧ", "5U"},
    {"ﾌｨ", "5V"},
    {"ﾌｪ", "5&"},
    {"ﾌｫ", "5!"},
    // prefix . (dots 4 6)
    {"ﾃｭ", ".N"},
    {"ﾋﾟｬ", ".U"},
    {"ﾋﾟｭ", ".X"},
    {"ﾋﾟｮ", ".!"},
    {"ﾌｭ", ".+"},
    {"ﾌｮ", ".>"},
    // prefix ^ (dots 4 5)
    {"ｷﾞｬ", "^*"},
    {"ｷﾞｭ", "^%"},
    {"ｷﾞｮ", "^["},
    {"ｼﾞｪ", "^]"},
    {"ｼﾞｬ", "^:"},
    {"ｼﾞｭ", "^?"},
    {"ｼﾞｮ", "^W"},
    {"ｽﾞｨ", "^\\"},
    {"ﾁﾞｬ", "^O"},
    {"ﾁﾞｭ", "^N"},
    {"ﾁﾞｮ", "^T"},
    {"ﾃﾞｨ", "^R"},
    {"ﾋﾞｬ", "^U"},
    {"ﾋﾞｭ", "^X"},
    {"ﾋﾞｮ", "^!"},
    // prefix 4 (dots 2 5 6)
    {"ｳﾞｧ", "4U"},
    {"ｳﾞｨ", "4V"},
    {"ｳﾞｪ", "4&"},
    {"ｳﾞｫ", "4!"},
    {"ｸﾞｧ", "4*"},
    {"ｸﾞｨ", "4<"},
    {"ｸﾞｪ", "4$"},
    {"ｸﾞｫ", "4["},
    {"ﾄﾞｩ", "4N"},
    // prefix _ (dots 4 5 6)
    {"ｳﾞｮ", "_>"},
    {"ﾃﾞｭ", "_N"},
    {"ﾌﾞｭ", "_+"},
};

// The prefixes a voicing mark puts before any kana.
inline constexpr char kVoicedPrefix = '"';
inline constexpr char kSemiVoicedPrefix = ',';
// The one-cell question sign written for ? after a kana or a blank.
inline constexpr char kQuestionSign = '5';
inline constexpr char kNumberSign = '#';
inline constexpr char kLetterSign = ';';

// The longest output: 78 cells are started, and the last item may bring the line to 79.
inline constexpr int kStartLimit = 78;
inline constexpr int kMaxCells = 79;

using Bytes = PackedBytes<3>;
constexpr Bytes bytes_of(std::string_view s) {
  return pack_half_width<3>(s);
}

struct ByteEntry {
  CharClass cls = CharClass::kNone;
  std::string_view cells;
};

inline constexpr std::array<ByteEntry, 256> kByteTable = [] {
  std::array<ByteEntry, 256> t{};
  auto put = [&t](const auto& list, CharClass cls) {
    for (const CharCells& e : list) t[bytes_of(e.source).b[0]] = {cls, e.cells};
  };
  put(kSymbols, CharClass::kSymbol);
  put(kDigits, CharClass::kDigit);
  put(kLetterSigns, CharClass::kLetter);
  put(kKana, CharClass::kKana);
  put(kMarks, CharClass::kMark);
  constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (size_t k = 0; k < kCapitals.size(); ++k) {
    t[static_cast<uint8_t>('A' + k)] = {CharClass::kLetter, kCapitals.substr(k, 1)};
    t[static_cast<uint8_t>('a' + k)] = {CharClass::kLetter, kCapitals.substr(k, 1)};
  }
  return t;
}();

inline constexpr int kPairCount = sizeof kPairs / sizeof kPairs[0];

}  // namespace tevo::k2b
