// From morphemes to the pieces of a braille line: the kana spelling of Japanese braille and the
// division into words.
#include "translate/japanese_text_words.h"

#include <algorithm>

#include "platform/utf8.h"
#include "translate/japanese_text_tables.h"

namespace tevo::jtext {
namespace {

constexpr char32_t kLongVowel = U'ー';

bool is_katakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FA) || c == kLongVowel;
}
bool is_hiragana(char32_t c) {
  return c >= 0x3041 && c <= 0x3096;
}
bool is_japanese(char32_t c) {
  return is_hiragana(c) || is_katakana(c) || (c >= 0x3400 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || c == U'々' || c == U'〆';
}
bool is_space(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}
// Full-width ASCII as ASCII.
char32_t narrow(char32_t c) {
  return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFEE0 : c;
}
bool is_digit(char32_t c) {
  c = narrow(c);
  return c >= '0' && c <= '9';
}
bool is_letter(char32_t c) {
  c = narrow(c);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::vector<char32_t> chars_of(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t at = 0; at < s.size();) out.push_back(next_char(s, at));
  return out;
}
std::string utf8_of(const std::vector<char32_t>& chars) {
  std::string out;
  for (char32_t c : chars) platform::append_code_point(out, c);
  return out;
}
bool in_set(std::string_view set, char32_t c) {
  std::string one;
  platform::append_code_point(one, c);
  return set.find(one) != std::string_view::npos;
}

const MarkEntry* mark_of(std::string_view text) {
  const auto* it = std::find_if(kMarks.begin(), kMarks.end(),
                                [&](const MarkEntry& e) { return e.text == text; });
  return it == kMarks.end() ? nullptr : it;
}

// What a piece of the line is, before the blanks are set.
enum class ItemKind : unsigned char { word, digits, letters, mark, unread, space };
struct Item {
  ItemKind kind = ItemKind::word;
  const Morph* morph = nullptr;  // the morpheme the item comes from
  std::string text;
  const MarkEntry* mark = nullptr;
  long column = 1;  // where it starts in the source line
};

// Nouns that make compounds with the nouns next to them.
bool compound_part(const Morph& m) {
  return m.pos == "名詞" && (m.pos1 == "一般" || m.pos1 == "固有名詞" || m.pos1 == "サ変接続" ||
                             m.pos1 == "形容動詞語幹" || m.pos1 == "ナイ形容詞語幹");
}

// Whether `cur` is written joined to the morpheme before it.
bool joined(const Morph& prev, const Morph& cur) {
  if (&prev == &cur) return true;
  if (prev.pos == "接頭詞") return true;
  // The ある of である stands apart, as the verb it comes from: ネコデ アル.
  if (cur.pos == "助動詞" && cur.lemma == "ある") return false;
  if (cur.pos == "助詞" || cur.pos == "助動詞" || cur.pos1 == "接尾") return true;
  if ((cur.pos == "動詞" || cur.pos == "形容詞") && cur.pos1 == "非自立") {
    // An auxiliary verb after the て form stands apart: 降って います.
    const bool te_form = prev.pos == "助詞" && prev.pos1 == "接続助詞" &&
                         (prev.surface == "て" || prev.surface == "で");
    return !te_form;
  }
  // する makes a verb of the noun before it: 勉強して.
  if (cur.pos == "動詞" && cur.lemma == "する" && prev.pos == "名詞" && prev.pos1 == "サ変接続") {
    return true;
  }
  // A compound verb: 走り出す.
  if (cur.pos == "動詞" && prev.pos == "動詞" && prev.form == "連用形") return true;
  if (cur.pos == "名詞" && cur.pos1 == "非自立") return cur.surface == "の" || cur.surface == "ん";
  if (cur.pos == "名詞" && cur.pos1 == "特殊") return true;  // そう of 降りそうだ
  // A number goes on after its counter: 2時30分.
  if (cur.pos == "名詞" && cur.pos1 == "数" && prev.pos == "名詞" &&
      (prev.pos1 == "数" || prev.pos1 == "接尾")) {
    return true;
  }
  return compound_part(prev) && compound_part(cur);
}

// The items of a morpheme made of marks, digits and letters, taken character by character.
void add_symbol_items(std::vector<Item>& items, const Morph& m, long column) {
  const auto chars = chars_of(m.surface);
  for (size_t k = 0; k < chars.size();) {
    const char32_t c = chars[k];
    Item item{.kind = ItemKind::digits, .morph = &m, .column = column + static_cast<long>(k)};
    if (is_digit(c) || is_letter(c)) {
      const bool digits = is_digit(c);
      item.kind = digits ? ItemKind::digits : ItemKind::letters;
      while (k < chars.size() && (digits ? is_digit(chars[k]) : is_letter(chars[k]))) {
        item.text += static_cast<char>(narrow(chars[k++]));
      }
    } else {
      std::string one;
      platform::append_code_point(one, c);
      ++k;
      if (is_space(c)) {
        item.kind = ItemKind::space;
      } else if (const MarkEntry* e = mark_of(one)) {
        item.kind = ItemKind::mark;
        item.mark = e;
      } else if (const MarkEntry* w = mark_of(utf8_of({narrow(c)}))) {
        item.kind = ItemKind::mark;
        item.mark = w;
      } else {
        item.kind = ItemKind::unread;
      }
      item.text = one;
    }
    items.push_back(std::move(item));
  }
}

// A comma or full stop between digits belongs to the number: 1,000 and 3.14.
void join_numbers(std::vector<Item>& items) {
  for (size_t k = 1; k + 1 < items.size(); ++k) {
    Item& mid = items[k];
    const bool separator =
        (mid.kind == ItemKind::mark || mid.kind == ItemKind::unread) &&
        (mid.text == "," || mid.text == "." || mid.text == "，" || mid.text == "．");
    if (!separator || items[k - 1].kind != ItemKind::digits ||
        items[k + 1].kind != ItemKind::digits) {
      continue;
    }
    items[k - 1].text += (mid.text == "," || mid.text == "，") ? "," : ".";
    items[k - 1].text += items[k + 1].text;
    items.erase(items.begin() + static_cast<long>(k), items.begin() + static_cast<long>(k) + 2);
    --k;
  }
}

// Breaks inside a compound: between two of its parts of three morae or more, when it has two
// such parts or more (トーキョー ダイガク, but オオサカジョー).
std::vector<bool> compound_breaks(const std::vector<Item>& items) {
  std::vector<bool> breaks(items.size(), false);
  for (size_t start = 0; start < items.size();) {
    size_t end = start;
    while (end < items.size() && items[end].kind == ItemKind::word &&
           compound_part(*items[end].morph)) {
      ++end;
    }
    if (end - start >= 2) {
      int long_parts = 0;
      for (size_t k = start; k < end; ++k) long_parts += morae(items[k].text) >= 3 ? 1 : 0;
      if (long_parts >= 2) {
        for (size_t k = start + 1; k < end; ++k) {
          breaks[k] = morae(items[k - 1].text) >= 3 && morae(items[k].text) >= 3;
        }
      }
    }
    start = end > start ? end : start + 1;
  }
  return breaks;
}

// A word of the dictionary that starts with digits (１月): the digits, then the kana of the rest
// of its reading. False when the reading does not start with the number's.
bool add_number_word(std::vector<Item>& items, const Morph& m, long column) {
  const auto chars = chars_of(m.surface);
  size_t n = 0;
  std::string digits;
  while (n < chars.size() && is_digit(chars[n])) digits += static_cast<char>(narrow(chars[n++]));
  if (n == 0 || n == chars.size()) return false;
  Morph rest = m;
  for (const NumberReading& r : kNumberReadings) {
    if (r.digits != digits || !m.reading.starts_with(r.reading)) continue;
    rest.reading = m.reading.substr(r.reading.size());
    // The pronunciation keeps the reading's length: its start goes with the number.
    const auto pron = chars_of(m.pron);
    const size_t cut = chars_of(r.reading).size();
    rest.pron =
        pron.size() == chars_of(m.reading).size()
            ? utf8_of(std::vector<char32_t>(pron.begin() + static_cast<long>(cut), pron.end()))
            : rest.reading;
    rest.surface =
        utf8_of(std::vector<char32_t>(chars.begin() + static_cast<long>(n), chars.end()));
    items.push_back({.kind = ItemKind::digits, .morph = &m, .text = digits, .column = column});
    items.push_back({.kind = ItemKind::word,
                     .morph = &m,
                     .text = braille_kana(rest),
                     .column = column + static_cast<long>(n)});
    return true;
  }
  return false;
}

// The kana of a counter after the digits of its number, where the number changes them.
bool counter_reading(std::string_view digits, std::string_view counter, std::string& kana) {
  if (digits.empty()) return false;
  if (counter == "月") {
    kana = std::string(kMonthAfterDigits);
    return true;
  }
  if (counter == "日") {
    const bool ka =
        std::find(kDaysReadWithKa.begin(), kDaysReadWithKa.end(), digits) != kDaysReadWithKa.end();
    kana = ka ? "カ" : "ニチ";
    return true;
  }
  const auto* it = std::find_if(kCounterReadings.begin(), kCounterReadings.end(),
                                [&](const CounterReading& c) { return c.counter == counter; });
  if (it == kCounterReadings.end() || digits.empty()) return false;
  const size_t last = digits.find_last_not_of('0');
  const size_t zeros = last == std::string_view::npos ? digits.size() : digits.size() - last - 1;
  if (last == std::string_view::npos && zeros < 2) return false;  // 0 itself
  const char form = zeros >= 3  ? it->by_digit[10]
                    : zeros > 0 ? it->by_digit[0]
                                : it->by_digit[static_cast<size_t>(digits[last] - '0')];
  kana = std::string(form == 'p' ? it->semi_voiced : form == 'b' ? it->voiced : it->plain);
  return true;
}

bool ends_in_uo_row(std::string_view katakana) {
  const auto chars = chars_of(katakana);
  return !chars.empty() && in_set(kUoRowKana, chars.back());
}

}  // namespace

int morae(std::string_view katakana) {
  int n = 0;
  for (size_t at = 0; at < katakana.size();)
    n += in_set(kSmallKana, next_char(katakana, at)) ? 0 : 1;
  return n;
}

std::string braille_kana(const Morph& m) {
  const auto surface = chars_of(m.surface);
  if (surface.empty()) return {};
  // A word written in katakana keeps its own spelling.
  if (std::all_of(surface.begin(), surface.end(), is_katakana)) return m.surface;
  const auto reading = chars_of(m.reading);
  if (reading.empty()) {
    if (!std::all_of(surface.begin(), surface.end(),
                     [](char32_t c) { return is_hiragana(c) || is_katakana(c); })) {
      return {};
    }
    std::vector<char32_t> kana = surface;
    for (char32_t& c : kana) c = is_hiragana(c) ? c + 0x60 : c;
    return utf8_of(kana);
  }
  // The reading is the spelling; the pronunciation shows where a long vowel is spoken and
  // where the particles は and へ are said ワ and エ.
  const auto pron = chars_of(m.pron);
  if (pron.size() != reading.size()) return m.reading;
  std::vector<char32_t> out = reading;
  for (size_t k = 0; k < out.size(); ++k) {
    const char32_t r = reading[k], p = pron[k];
    if (r == U'ウ' && p == kLongVowel && k > 0 && in_set(kUoRowKana, reading[k - 1])) {
      out[k] = kLongVowel;
    } else if (r == U'ハ' && p == U'ワ') {
      out[k] = U'ワ';
    } else if (r == U'ヘ' && p == U'エ') {
      out[k] = U'エ';
    }
  }
  return utf8_of(out);
}

std::vector<DraftToken> draft_tokens(const std::vector<Morph>& morphs, std::string_view line,
                                     long line_no, std::vector<ProofMark>& marks) {
  std::vector<Item> items;
  size_t counted_to = 0;  // the byte up to which columns were counted
  long column = 1;
  size_t end_before = 0;
  for (const Morph& m : morphs) {
    // Source blanks between morphemes divide words.
    if (m.offset > end_before) items.push_back({.kind = ItemKind::space, .morph = &m});
    end_before = m.offset + m.surface.size();
    while (counted_to < m.offset) {
      next_char(line, counted_to);
      ++column;
    }
    const auto chars = chars_of(m.surface);
    if (m.pos == "記号" || std::none_of(chars.begin(), chars.end(), is_japanese)) {
      const size_t before = items.size();
      add_symbol_items(items, m, column);
      for (size_t k = before; k < items.size(); ++k) {
        if (items[k].kind != ItemKind::unread) continue;
        marks.push_back({.line = line_no,
                         .column = items[k].column,
                         .kind = ProofKind::no_braille,
                         .word = items[k].text});
      }
      continue;
    }
    if (!m.parts.empty()) {
      // A compound of the dictionary goes as its parts, for the compound rule to divide.
      long part_column = column;
      for (const Morph& part : m.parts) {
        items.push_back({.kind = ItemKind::word,
                         .morph = &part,
                         .text = braille_kana(part),
                         .column = part_column});
        part_column += static_cast<long>(chars_of(part.surface).size());
      }
      continue;
    }
    if (add_number_word(items, m, column)) continue;
    Item item{.kind = ItemKind::word, .morph = &m, .text = braille_kana(m), .column = column};
    // The う of the volitional lengthens the o of the kana before it: 行こう イコー.
    if (m.pos == "助動詞" && m.surface == "う" && !items.empty() &&
        items.back().kind == ItemKind::word && ends_in_uo_row(items.back().text)) {
      item.text = utf8_of({kLongVowel});
    }
    const bool counted = !items.empty() && items.back().kind == ItemKind::digits &&
                         counter_reading(items.back().text, m.surface, item.text);
    if (item.text.empty()) {
      item.kind = ItemKind::unread;
      item.text = m.surface;
      marks.push_back({.line = line_no,
                       .column = column,
                       .kind = ProofKind::unknown_reading,
                       .word = m.surface});
    } else if (!m.other_readings.empty() && !counted) {
      marks.push_back({.line = line_no,
                       .column = column,
                       .kind = ProofKind::several_readings,
                       .word = m.surface,
                       .written = m.reading,
                       .readings = m.other_readings});
    }
    items.push_back(std::move(item));
  }
  size_t first = 0;
  const bool indent = !line.empty() && is_space(next_char(line, first));
  join_numbers(items);
  const std::vector<bool> breaks = compound_breaks(items);

  std::vector<DraftToken> tokens;
  int pending = 0;  // blanks a mark asks for after it
  const Item* prev = nullptr;
  bool space = false;
  for (size_t k = 0; k < items.size(); ++k) {
    const Item& it = items[k];
    if (it.kind == ItemKind::space) {
      space = prev != nullptr;
      continue;
    }
    DraftToken t;
    t.text = it.text;
    if (it.kind == ItemKind::mark) {
      t.kind = TokenKind::cells;
      t.text = std::string(it.mark->cells);
      t.mark = std::string(it.mark->text);
      const MarkPlace place = it.mark->place;
      if (prev == nullptr) {
        t.blanks_before = indent ? 2 : 0;
      } else if (place == MarkPlace::opening) {
        const bool after_opening =
            prev->kind == ItemKind::mark &&
            (prev->mark->place == MarkPlace::opening || prev->mark->place == MarkPlace::inner);
        t.blanks_before = after_opening ? 0 : std::max(pending, 1);
      }
      pending = place == MarkPlace::closing ? std::max(pending, 1) : blanks_after(place);
    } else {
      t.kind = it.kind == ItemKind::digits    ? TokenKind::digits
               : it.kind == ItemKind::letters ? TokenKind::letters
               : it.kind == ItemKind::unread  ? TokenKind::unread
                                              : TokenKind::kana;
      if (prev == nullptr) {
        t.blanks_before = indent ? 2 : 0;
      } else if (prev->kind == ItemKind::mark) {
        // A particle stays with the bracketed words before it: 「はい」と.
        const bool particle = prev->mark->place == MarkPlace::closing &&
                              (it.morph->pos == "助詞" || it.morph->pos == "助動詞");
        t.blanks_before = particle ? 0 : pending;
      } else if (space || breaks[k]) {
        t.blanks_before = 1;
      } else if (prev->kind == ItemKind::digits && it.kind == ItemKind::word &&
                 it.morph->pos == "名詞" && chars_of(it.morph->surface).size() == 1) {
        t.blanks_before = 0;  // a counter after a number: 10月
      } else {
        t.blanks_before = joined(*prev->morph, *it.morph) ? 0 : 1;
      }
      pending = 0;
    }
    space = false;
    prev = &it;
    tokens.push_back(std::move(t));
  }
  return tokens;
}

}  // namespace tevo::jtext
