/*
 * Turns a typed key or the braille word under the cursor into the forms that the dictionary search
 * needs. A typed key is stripped, normalised into the bytes to look for, and from those the
 * full-width form to be marked is derived. All walks over CP932 text go through the small helpers
 * at the top, which tolerate reading past the end and keep double-byte characters whole.
 */
#include "reference/dictionary_search_key.h"

#include <cstdint>

#include "platform/cp932.h"
#include "platform/full_width_kana.h"
#include "print/print_tables.h"
#include "translate/input_method_text.h"

namespace tevo {
namespace {

// Half-width kana codes; the ranges ka to to and ha to ho hold the kana that take a voiced mark.
constexpr uint8_t kVoiced = 0xDE, kSemiVoiced = 0xDF;
constexpr uint8_t kHalfU = 0xB3, kHalfKa = 0xB6, kHalfTo = 0xC4, kHalfHa = 0xCA, kHalfHo = 0xCE;
constexpr uint16_t kFullVu = 0x8394, kFullBlank = 0x8140, kFullSquare = 0x81A0;
constexpr uint16_t kFullAsterisk = 0x8196;

void put_unit(std::string& out, uint16_t unit) {
  out += static_cast<char>(unit >> 8);
  out += static_cast<char>(unit & 0xFF);
}

// Past the end it gives 0, so callers may look one byte ahead without checking the length.
uint8_t at(std::string_view s, size_t i) {
  return i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
}

// A lead byte that is the last byte counts as a single byte, so `unit_at` is not asked for half a
// character.
bool lead_at(std::string_view s, size_t i) {
  return is_sjis_lead(at(s, i)) && i + 1 < s.size();
}

uint16_t unit_at(std::string_view s, size_t i) {
  return static_cast<uint16_t>(at(s, i) << 8 | at(s, i + 1));
}

}  // namespace

DictionaryKey prepare_dictionary_key(std::string_view typed) {
  DictionaryKey key;
  if (!typed.empty() && typed[0] == '/') {
    key.show_readings = true;
    typed.remove_prefix(1);
  }
  std::string word(typed);
  while (!word.empty() && word.back() == ' ') word.pop_back();
  // Kept before the letters are raised, since this is the form offered for registration: "/ab "
  // gives word "ab" but search "AB".
  key.word = word;
  const bool japanese = lead_at(word, 0) || (at(word, 0) == ' ' && lead_at(word, 1));
  for (size_t i = 0; i < word.size();) {
    if (lead_at(word, i)) {
      const uint16_t unit = unit_at(word, i);
      put_unit(key.search, unit == kFullBlank ? kFullSquare : unit);
      i += 2;
      continue;
    }
    char c = word[i++];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Only Japanese keys get the square; in an English key such as "ice cream" the blank stays a
    // blank.
    if (c == ' ' && japanese) {
      put_unit(key.search, kFullSquare);
    } else {
      key.search += c;
    }
  }
  // Built from the normalised key, so marked letters are in upper case too.
  key.highlight = dictionary_highlight_form(key.search);
  return key;
}

std::string dictionary_highlight_form(std::string_view key) {
  if (!key.empty() && key[0] == '*') {
    key.remove_prefix(1);
  } else if (lead_at(key, 0) && unit_at(key, 0) == kFullAsterisk) {
    key.remove_prefix(2);
  }
  std::string out;
  for (size_t i = 0; i < key.size();) {
    const uint8_t b = at(key, i);
    if (lead_at(key, i)) {
      out.append(key.substr(i, 2));
      i += 2;
      continue;
    }
    ++i;
    if (is_halfwidth_kana(b)) {
      // The table starts at A1h, the first half-width kana code.
      uint16_t unit = kHalfToFullHiragana[b - 0xA1];
      const uint8_t mark = at(key, i);
      const bool voicing = (b >= kHalfKa && b <= kHalfTo) || (b >= kHalfHa && b <= kHalfHo);
      if (mark == kVoiced && (voicing || b == kHalfU)) {
        // CP932 orders these hiragana plain, voiced, semi-voiced: か 82A9h plus 1 is が, and は 82CDh
        // plus 2 is ぱ. ヴ needs its own code, being outside that order.
        unit = b == kHalfU ? kFullVu : static_cast<uint16_t>(unit + 1);
        ++i;
      } else if (mark == kSemiVoiced && b >= kHalfHa && b <= kHalfHo) {
        unit = static_cast<uint16_t>(unit + 2);
        ++i;
      }
      put_unit(out, unit);
    } else if (b >= 0x20 && b <= 0x7E) {
      put_unit(out, kAsciiToFullWidth[b - 0x20]);
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

std::string half_width_form(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (lead_at(text, i)) {
      const std::string half = half_width_units(unit_at(text, i));
      // An empty answer means no half-width form exists, and the two bytes are copied as they are.
      out += half.empty() ? std::string(text.substr(i, 2)) : half;
      i += 2;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::optional<std::string> braille_word_at(std::string_view cells, int column) {
  // A column below 1 is read as the first cell. The word starts at the cursor, not at its own
  // beginning: "abc4 de" at column 2 gives "bc".
  const size_t start = column < 1 ? 0 : static_cast<size_t>(column - 1);
  if (start >= cells.size() || cells[start] == ' ' || cells[start] == '\0') return std::nullopt;
  size_t end = start;
  while (end < cells.size() && cells[end] != ' ' && cells[end] != '\0') ++end;
  std::string word(cells.substr(start, end - start));
  // Just one cell is dropped, so a word that is only "4" becomes empty and answers none.
  if (const char last = word.back(); last == '4' || last == '7' || last == '-' || last == ';')
    word.pop_back();
  if (word.empty()) return std::nullopt;
  return word;
}

}  // namespace tevo
