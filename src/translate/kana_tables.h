#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The data of the braille-to-kana reader, written in UTF-8. The CP932 units are made from these
// forms once (kana_units.cpp), never typed as codes.

namespace tevo::kana {

// The reading code of each cell 20h..5Fh: a half-width kana, or an ASCII mark that drives a rule.
inline constexpr std::array<std::string_view, 64> kReadingTable = {
    " ", "ﾎ", "ﾞ", "#", "ｹ", "ｸ", "ﾍ", "ﾜ", "ﾐ", "ﾓ", "ｶ", "ﾕ", "ﾟ", "｢", "|",  "ﾔ",  // 20h
    "ﾝ", "ｯ", "{", "-", "｡", "?", "!", "(", "$", "ｦ", "ｻ", ",", "ｷ", "ﾒ", "ﾖ",  "ｽ",  // 30h
    "'", "ｱ", "ｲ", "ｳ", "ﾙ", "ﾗ", "ｴ", "ﾚ", "ﾘ", "ｵ", "ﾛ", "ﾅ", "ﾆ", "ﾇ", "ﾂ",  "ﾀ",  // 40h
    "ﾈ", "ﾃ", "ﾁ", "ﾉ", "ﾄ", "ﾊ", "ﾋ", "ｿ", "ﾌ", "ﾑ", "ﾏ", "ｺ", "ｼ", "ｾ", "\"", "@",  // 50h
};

// The full-width form of each half-width code A1h..DFh: hiragana of the same sound, and the
// Japanese marks.
inline constexpr std::array<std::string_view, 63> kHiraganaTable = {
    "。", "「", "」", "、", "・", "を", "ぁ", "ぃ",
    "ぅ", "ぇ", "ぉ", "ゃ", "ゅ", "ょ", "っ",  // A1h
    "ー", "あ", "い", "う", "え", "お", "か", "き",
    "く", "け", "こ", "さ", "し", "す", "せ",
    "そ",  // B0h
    "た", "ち", "つ", "て", "と", "な", "に", "ぬ",
    "ね", "の", "は", "ひ", "ふ", "へ", "ほ",
    "ま",  // C0h
    "み", "む", "め", "も", "や", "ゆ", "よ", "ら",
    "り", "る", "れ", "ろ", "わ", "ん", "゛",
    "゜",  // D0h
};

// The JIS X 0208 full-width form of each ASCII character 20h..7Eh.
inline constexpr std::array<std::string_view, 95> kFullWidthTable = {
    "　", "！", "”",  "＃", "＄", "％", "＆", "’",  "（", "）", "＊", "＋", "，", "－", "．", "／",
    "０", "１", "２", "３", "４", "５", "６", "７", "８", "９", "：", "；", "＜", "＝", "＞", "？",
    "＠", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ",
    "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ", "Ｕ", "Ｖ", "Ｗ", "Ｘ", "Ｙ", "Ｚ", "［", "￥", "］", "＾", "＿",
    "‘",  "ａ", "ｂ", "ｃ", "ｄ", "ｅ", "ｆ", "ｇ", "ｈ", "ｉ", "ｊ", "ｋ", "ｌ", "ｍ", "ｎ", "ｏ",
    "ｐ", "ｑ", "ｒ", "ｓ", "ｔ", "ｕ", "ｖ", "ｗ", "ｘ", "ｙ", "ｚ", "｛", "｜", "｝", "￣",
};

// Greek letters: the cell after the Greek sign, and the capital and small letter it stands for.
inline constexpr std::string_view kGreekCells = "ABGDEZ:?IKLMNXOPRSTUF&YW";
inline constexpr std::array<std::string_view, 24> kGreekCapitals = {
    "Α", "Β", "Γ", "Δ", "Ε", "Ζ", "Η", "Θ", "Ι", "Κ", "Λ", "Μ",
    "Ν", "Ξ", "Ο", "Π", "Ρ", "Σ", "Τ", "Υ", "Φ", "Χ", "Ψ", "Ω"};
inline constexpr std::array<std::string_view, 24> kGreekSmall = {
    "α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι", "κ", "λ", "μ",
    "ν", "ξ", "ο", "π", "ρ", "σ", "τ", "υ", "φ", "χ", "ψ", "ω"};

// A prefix cell followed by a kana gives a sound of two kana (or, after the voiced sign, one
// sign of its own).
struct Combination {
  char prefix;              // the prefix cell
  std::string_view kana;    // the reading code of the next cell, as a half-width kana
  std::string_view result;  // one or two characters
};

inline constexpr Combination kCombinations[] = {
    // contracted sounds
    {'@', "ｴ", "いぇ"},
    {'@', "ｶ", "きゃ"},
    {'@', "ｸ", "きゅ"},
    {'@', "ｹ", "きぇ"},
    {'@', "ｺ", "きょ"},
    {'@', "ｻ", "しゃ"},
    {'@', "ｽ", "しゅ"},
    {'@', "ｾ", "しぇ"},
    {'@', "ｿ", "しょ"},
    {'@', "ｼ", "すぃ"},
    {'@', "ﾀ", "ちゃ"},
    {'@', "ﾂ", "ちゅ"},
    {'@', "ﾃ", "ちぇ"},
    {'@', "ﾄ", "ちょ"},
    {'@', "ﾁ", "てぃ"},
    {'@', "ﾅ", "にゃ"},
    {'@', "ﾇ", "にゅ"},
    {'@', "ﾈ", "にぇ"},
    {'@', "ﾉ", "にょ"},
    {'@', "ﾊ", "ひゃ"},
    {'@', "ﾌ", "ひゅ"},
    {'@', "ﾍ", "ひぇ"},
    {'@', "ﾎ", "ひょ"},
    {'@', "ﾏ", "みゃ"},
    {'@', "ﾑ", "みゅ"},
    {'@', "ﾓ", "みょ"},
    {'@', "ﾗ", "りゃ"},
    {'@', "ﾙ", "りゅ"},
    {'@', "ﾛ", "りょ"},
    // contracted voiced sounds
    {'^', "ｶ", "ぎゃ"},
    {'^', "ｸ", "ぎゅ"},
    {'^', "ｺ", "ぎょ"},
    {'^', "ｻ", "じゃ"},
    {'^', "ｽ", "じゅ"},
    {'^', "ｾ", "じぇ"},
    {'^', "ｿ", "じょ"},
    {'^', "ｼ", "ずぃ"},
    {'^', "ﾀ", "ぢゃ"},
    {'^', "ﾂ", "ぢゅ"},
    {'^', "ﾄ", "ぢょ"},
    {'^', "ﾁ", "でぃ"},
    {'^', "ﾊ", "びゃ"},
    {'^', "ﾌ", "びゅ"},
    {'^', "ﾎ", "びょ"},
    // contracted semi-voiced sounds
    {'.', "ﾊ", "ぴゃ"},
    {'.', "ﾌ", "ぴゅ"},
    {'.', "ﾎ", "ぴょ"},
    {'.', "ﾂ", "てゅ"},
    {'.', "ﾕ", "ふゅ"},
    {'.', "ﾖ", "ふょ"},
    // special sounds
    {'5', "ｲ", "うぃ"},
    {'5', "ｴ", "うぇ"},
    {'5', "ｵ", "うぉ"},
    {'5', "ｶ", "くぁ"},
    {'5', "ｷ", "くぃ"},
    {'5', "ｹ", "くぇ"},
    {'5', "ｺ", "くぉ"},
    {'5', "ﾀ", "つぁ"},
    {'5', "ﾁ", "つぃ"},
    {'5', "ﾃ", "つぇ"},
    {'5', "ﾄ", "つぉ"},
    {'5', "ﾂ", "とぅ"},
    {'5', "ﾊ", "ふぁ"},
    {'5', "ﾋ", "ふぃ"},
    {'5', "ﾍ", "ふぇ"},
    {'5', "ﾎ", "ふぉ"},
    // special voiced sounds
    {'4', "ｶ", "ぐぁ"},
    {'4', "ｷ", "ぐぃ"},
    {'4', "ｹ", "ぐぇ"},
    {'4', "ｺ", "ぐぉ"},
    {'4', "ﾂ", "どぅ"},
    {'4', "ﾊ", "ヴぁ"},
    {'4', "ﾋ", "ヴぃ"},
    {'4', "ﾍ", "ヴぇ"},
    {'4', "ﾎ", "ヴぉ"},
    {'_', "ﾂ", "でゅ"},
    {'_', "ﾕ", "ヴゅ"},
    {'_', "ﾖ", "ヴょ"},
    // after the voiced sign (the sign stays in braille before these)
    {'"', "ｳ", "ヴ"},
    {'"', "ﾏ", "○"},
    {'"', "ﾐ", "△"},
    {'"', "ﾑ", "□"},
    {'"', "ﾒ", "×"},
};
inline constexpr int kCombinationCount = sizeof kCombinations / sizeof kCombinations[0];

// The symbols the rules write, by name.
enum class Sym : uint8_t {
  kEquals,
  kPoint,
  kPlus,
  kMinus,
  kTimes,
  kSlash,
  kDivide,
  kComma,
  kColon,
  kIdeoComma,
  kUnderscore,
  kApostrophe,
  kOpenQuote,
  kCloseQuote,
  kOpenTortoise,
  kCloseTortoise,
  kOpenDoubleAngle,
  kCloseDoubleAngle,
  kOpenParen,
  kCloseParen,
  kOpenDoubleHook,
  kCloseDoubleHook,
  kOpenAngle,
  kCloseAngle,
  kReference,
  kOpenSquare,
  kCloseSquare,
  kHash,
  kAmpersand,
  kAsterisk,
  kPercent,
  kRightArrow,
  kLeftArrow,
  kDash,
  kWave,
  kStar,
  kTwoDots,
  kMiddleDot,
  kGreater,
  kQuestion,
  kFullStop,
  kExclamation,
  kSemicolon,
  kVoicedMark,
  kSemiVoicedMark,
  kIdeoSpace,
  kLongVowel,
  kOpenHook,
  kCloseHook,
  kFilledDiamond,
  kOpenDiamond,
  kCount
};
inline constexpr std::array<std::string_view, static_cast<int>(Sym::kCount)> kSymbolTable = {
    "＝", "．", "＋", "－", "×",  "／", "÷",  "，", "：", "、", "＿", "’",  "“",
    "”",  "〔", "〕", "《", "》", "（", "）", "『", "』", "〈", "〉", "※",  "［",
    "］", "＃", "＆", "＊", "％", "→",  "←",  "―",  "～", "☆",  "‥",  "・", "＞",
    "？", "。", "！", "；", "゛", "゜", "　", "ー", "「", "」", "◆",  "◇",
};

// Cells that keep number mode going.
inline constexpr std::string_view kNumberCells = "ABCDEFGHIJ#59*/-;3'14,";
// Kana codes that can never be letters (cells other than A..Z).
inline constexpr std::string_view kNonLetterKana = "ﾎｹｸﾍﾜﾐﾓｶﾕﾔﾝｯｦｻｷﾒﾖｽｺｼｾ";
// Cells the voiced and the semi-voiced sign can voice.
inline constexpr std::string_view kVoicedCells = "*<%$[:\\?]WORNQTUVX&!C";
inline constexpr std::string_view kSemiVoicedCells = "UVX&!";

// The code of a reading-table entry: a half-width kana (U+FF61..U+FF9F) becomes its JIS X 0201
// byte A1h..DFh, an ASCII mark stays itself.
constexpr uint8_t reading_code_of(std::string_view s) {
  if (s.size() == 3 && static_cast<uint8_t>(s[0]) == 0xEF) {
    int cp = ((static_cast<uint8_t>(s[0]) & 0x0F) << 12) |
             ((static_cast<uint8_t>(s[1]) & 0x3F) << 6) | (static_cast<uint8_t>(s[2]) & 0x3F);
    if (cp >= 0xFF61 && cp <= 0xFF9F) return static_cast<uint8_t>(0xA1 + (cp - 0xFF61));
  }
  return s.size() == 1 ? static_cast<uint8_t>(s[0]) : 0;
}

inline constexpr std::array<uint8_t, 64> kReadingCodes = [] {
  std::array<uint8_t, 64> codes{};
  for (int i = 0; i < 64; ++i) codes[i] = reading_code_of(kReadingTable[i]);
  return codes;
}();

// True when the half-width code `code` is among the half-width kana of `set`.
constexpr bool code_in(uint8_t code, std::string_view set) {
  for (size_t i = 0; i + 3 <= set.size(); i += 3) {
    if (reading_code_of(set.substr(i, 3)) == code) return true;
  }
  return false;
}

}  // namespace tevo::kana
