#pragma once
#include <array>
#include <string_view>

namespace tevo::jtext {

// Where a punctuation mark stands between words, and the blanks it takes.
enum class MarkPlace : unsigned char {
  opening,    // a blank before it, none after: 「 （
  closing,    // none before, a blank after: 」 ）
  full_stop,  // none before, two blanks after
  pause,      // none before, one blank after: 、 ？ ！
  inner,      // joined to both sides: ・ …
};

struct MarkEntry {
  std::string_view text;   // UTF-8, one character
  std::string_view cells;  // its braille
  MarkPlace place;
};

// The marks of Japanese text and their braille; ASCII forms read as the Japanese ones.
inline constexpr std::array<MarkEntry, 21> kMarks = {{
    {"。", "4", MarkPlace::full_stop}, {"．", "4", MarkPlace::full_stop},
    {".", "4", MarkPlace::full_stop},  {"、", ";", MarkPlace::pause},
    {",", ";", MarkPlace::pause},      {"，", ";", MarkPlace::pause},
    {"？", "5", MarkPlace::pause},     {"?", "5", MarkPlace::pause},
    {"！", "6", MarkPlace::pause},     {"!", "6", MarkPlace::pause},
    {"「", "-", MarkPlace::opening},   {"」", "-", MarkPlace::closing},
    {"『", ";-", MarkPlace::opening},  {"』", "-2", MarkPlace::closing},
    {"（", "7", MarkPlace::opening},   {"(", "7", MarkPlace::opening},
    {"）", "7", MarkPlace::closing},   {")", "7", MarkPlace::closing},
    {"・", "\"1", MarkPlace::inner},   {"…", "111", MarkPlace::inner},
    {"‥", "11", MarkPlace::inner},
}};

// Blanks after a mark.
constexpr int blanks_after(MarkPlace p) {
  switch (p) {
    case MarkPlace::full_stop:
      return 2;
    case MarkPlace::pause:
    case MarkPlace::closing:
      return 1;
    case MarkPlace::opening:
    case MarkPlace::inner:
      return 0;
  }
  return 0;
}

// Kana whose vowel is u or o: a following う that lengthens them is written with the long-vowel
// mark.
inline constexpr std::string_view kUoRowKana =
    "ウクスツヌフムユルグズヅブプヴュゥオコソトノホモヨロヲゴゾドボポョォ";

// How a number of the dictionary's own words is read at their start (１月 イチガツ), so that the
// word is written as the digits and the kana after them.
struct NumberReading {
  std::string_view digits;
  std::string_view reading;
};
inline constexpr std::array<NumberReading, 24> kNumberReadings = {{
    {"10", "ジュウ"}, {"10", "ジュッ"}, {"10", "ジッ"}, {"0", "レイ"}, {"0", "ゼロ"},
    {"1", "イチ"},    {"1", "イッ"},    {"2", "ニ"},    {"3", "サン"}, {"4", "ヨン"},
    {"4", "ヨッ"},    {"4", "ヨ"},      {"4", "シ"},    {"5", "ゴ"},   {"6", "ロク"},
    {"6", "ロッ"},    {"7", "ナナ"},    {"7", "シチ"},  {"8", "ハチ"}, {"8", "ハッ"},
    {"9", "キュウ"},  {"9", "キュー"},  {"9", "ク"},    {"3", "ミッ"},
}};

// Counters whose first kana changes with the number before them: 1本 イッポン, 3本 サンボン,
// 2本 ニホン. `by_digit` gives, for the last digit 0 to 9 and then for a number of thousands,
// 'h' for the plain form, 'b' for the voiced and 'p' for the semi-voiced one.
struct CounterReading {
  std::string_view counter;
  std::string_view plain, voiced, semi_voiced;
  std::string_view by_digit;
};
inline constexpr std::array<CounterReading, 4> kCounterReadings = {{
    {"分", "フン", "ブン", "プン", "pphpphphphp"},
    {"本", "ホン", "ボン", "ポン", "pphbhhphphb"},
    {"杯", "ハイ", "バイ", "パイ", "pphbhhphphb"},
    {"匹", "ヒキ", "ビキ", "ピキ", "pphbhhphphb"},
}};

// Dates after digits: 月 is read ガツ, and a day of the month ニチ except these, read with カ
// (2日 フツカ … 10日 トオカ, 14日 ジューヨッカ, 20日 ハツカ, 24日 ニジューヨッカ).
inline constexpr std::string_view kMonthAfterDigits = "ガツ";
inline constexpr std::array<std::string_view, 12> kDaysReadWithKa = {
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "14", "20", "24"};

// Small kana that share a mora with the kana before them.
inline constexpr std::string_view kSmallKana = "ャュョァィゥェォヮ";

}  // namespace tevo::jtext
