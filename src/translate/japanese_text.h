#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/plain_book.h"
#include "translate/japanese_text_analyzer.h"

namespace tevo {

// Japanese text (kanji and kana, with digits, Latin letters and Japanese punctuation) turned
// into a first braille draft: kana in the spelling of Japanese braille, words divided by
// blanks, the number, letter and capital signs. The places a transcriber has to check are
// marked.

enum class ProofKind : unsigned char {
  unknown_reading,   // the dictionary does not know the word: full cells stand in its place
  several_readings,  // the dictionary gives the word more than one reading: the first is written
  no_braille,        // a character with no braille here: full cells stand in its place
};

// A place in the source for the proofreader. Line and column count from 1 (characters).
struct ProofMark {
  long line = 1;
  long column = 1;
  ProofKind kind = ProofKind::unknown_reading;
  std::string word;                   // UTF-8, as in the source
  std::string written;                // the reading written (katakana), if any
  std::vector<std::string> readings;  // the other readings
};

// One braille line (cells 20h..5Fh, no trailing blanks) per source line, unwrapped.
struct BrailleDraft {
  std::vector<std::string> lines;
  std::vector<ProofMark> marks;
  std::optional<FormatError> error;  // the text could not be read; then nothing else is set
};

// The cell that stands for what cannot be read: the full cell.
inline constexpr char kUnreadCell = '=';

// Translates a text of UTF-8 lines (LF or CR LF; a byte-order mark is passed over).
BrailleDraft japanese_text_to_braille(MorphAnalyzer& analyzer, std::string_view text);

// The reading of a short text (what an input method sends) as the units text input types:
// half-width kana in the spelling of braille, digits, letters and marks, a blank between words
// (CP932). `unread` counts the words and marks left out for want of a reading.
std::string japanese_text_units(MorphAnalyzer& analyzer, std::string_view utf8, int& unread);

// The proofreader's list: one line per mark, "LINE:COLUMN: what" (UTF-8).
std::string proof_report(const BrailleDraft& draft, std::string_view source_name);

}  // namespace tevo
