/*
 * Maps a character's two-byte CP932 code to the half-width bytes that type it, from a map built on
 * the first lookup and kept. The build walks the hiragana table, where position k stands for byte
 * A1h + k, and derives voiced forms and katakana twins by code point arithmetic. Irregular kana
 * and full-width ASCII are entered after that.
 */
#include "translate/input_method_text.h"

#include <map>
#include <string_view>

#include "translate/kana_tables.h"
#include "translate/kana_units.h"

namespace tevo {
namespace {

constexpr char32_t kHiraganaFirst = 0x3041, kHiraganaLast = 0x3096;
constexpr char32_t kToKatakana = 0x60;  // ァ = ぁ + 60h
constexpr uint8_t kVoicingMark = 0xDE, kSemiVoicingMark = 0xDF;

char32_t code_point(std::string_view s) {
  auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<uint8_t>(s[k])); };
  // E3 81 8B gives 3000h + 40h + 0Bh = 304Bh, か.
  if (s.size() == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  if (s.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  return s.empty() ? 0 : b(0);
}

std::string utf8_of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

using UnitMap = std::map<uint16_t, std::string>;

void add(UnitMap& m, char32_t c, std::string units) {
  const uint16_t unit = kana::unit_of(utf8_of(c));
  // A unit of 0 is skipped, and emplace keeps the first entry for a unit, so the order of calls in
  // build decides between duplicates.
  if (unit != 0) m.emplace(unit, std::move(units));
}

// Each kana with its katakana twin.
void add_kana(UnitMap& m, char32_t hiragana, const std::string& units) {
  add(m, hiragana, units);
  if (hiragana >= kHiraganaFirst && hiragana <= kHiraganaLast) {
    add(m, hiragana + kToKatakana, units);
  }
}

UnitMap build() {
  UnitMap m;
  for (size_t k = 0; k < kana::kHiraganaTable.size(); ++k) {
    const auto half = static_cast<char>(0xA1 + k);
    const char32_t c = code_point(kana::kHiraganaTable[k]);
    add_kana(m, c, std::string(1, half));
    // The voiced forms follow their kana: か が, は ば ぱ.
    const uint8_t code = static_cast<uint8_t>(half);
    // ｶ to ﾄ and ﾊ to ﾎ. After な comes に, which would otherwise be entered first as ﾅﾞ and shut
    // out its own reading.
    const bool voiceable = (code >= 0xB6 && code <= 0xC4) || (code >= 0xCA && code <= 0xCE);
    if (voiceable) add_kana(m, c + 1, std::string{half, static_cast<char>(kVoicingMark)});
    if (code >= 0xCA && code <= 0xCE) {
      add_kana(m, c + 2, std::string{half, static_cast<char>(kSemiVoicingMark)});
    }
  }
  const std::string u = std::string(1, static_cast<char>(0xB3));  // ｳ
  add(m, U'ゔ', u + static_cast<char>(kVoicingMark));
  add(m, U'ヴ', u + static_cast<char>(kVoicingMark));
  // Kana with no half-width form of their own read as the nearest one.
  add_kana(m, U'ゎ', "\xDC");  // ﾜ
  add_kana(m, U'ゐ', "\xB2");  // ｲ
  add_kana(m, U'ゑ', "\xB4");  // ｴ
  add(m, U'ヵ', "\xB6");       // ｶ
  add(m, U'ヶ', "\xB9");       // ｹ
  for (size_t k = 0; k < kana::kFullWidthTable.size(); ++k) {
    const uint16_t unit = kana::kana_units().full_width[k];
    // Position 33 gives 20h + 21h = 41h, A.
    if (unit != 0) m.emplace(unit, std::string(1, static_cast<char>(0x20 + k)));
  }
  return m;
}

}  // namespace

std::string half_width_units(uint16_t unit) {
  // Constant data derived once from the UTF-8 tables.
  static const UnitMap map = build();
  const auto it = map.find(unit);
  // An empty result for a unit from 889Fh on is what units_one_by_one counts as kanji.
  return it == map.end() ? std::string() : it->second;
}

}  // namespace tevo
