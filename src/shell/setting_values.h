#pragma once
#include <cstdint>

namespace tevo {

// How the text rows show their cells (kana_view). The back-translated views 1 to 5 are also the
// back-translation modes (kana_mode), which a view takes over when it is chosen.
enum class KanaView : uint8_t {
  braille = 0,               // braille glyphs, two columns a cell
  braille_kana = 1,          // read as mixed
  mixed = 2,                 // ink print with braille mixed
  japanese_english = 3,      // Japanese-English, braille mixed
  ink_print = 4,             // ink print only
  japanese_english_ink = 5,  // Japanese-English ink print
  braille_ascii = 6,         // the Braille ASCII characters, one column a cell
  katakana_signs = 7,        // each cell's half-width katakana sign, one column a cell
};
inline constexpr int kKanaViewCount = 8;

// The views of the back-translation of a line (1 to 5).
constexpr bool is_translated(KanaView v) {
  return v >= KanaView::braille_kana && v <= KanaView::japanese_english_ink;
}
// The Japanese-English views: English passages are read as such.
constexpr bool is_japanese_english(KanaView v) {
  return v == KanaView::japanese_english || v == KanaView::japanese_english_ink;
}
// The ink-print-only views, under which typed cells are refused.
constexpr bool is_ink_only(KanaView v) {
  return v == KanaView::ink_print || v == KanaView::japanese_english_ink;
}
// The views of one screen column a cell.
constexpr bool is_single_column(KanaView v) {
  return v == KanaView::braille_ascii || v == KanaView::katakana_signs;
}
// The view after v in the order of option D, 7 followed by 0.
constexpr KanaView next_kana_view(KanaView v) {
  return static_cast<KanaView>((static_cast<int>(v) + 1) % kKanaViewCount);
}

// English grade 2 (grade2_mode): off, in the English passages of Japanese text, or whole lines
// of English handed to the grade-2 reader.
enum class Grade2Mode : uint8_t { off = 0, passages = 1, english_lines = 2 };
inline constexpr int kGrade2ModeCount = 3;

// How text is read aloud (read_mode): braille cells by their names, kana with the braille
// read beside it, or kana.
enum class ReadMode : uint8_t { braille = 0, kana_braille = 1, kana = 2 };
inline constexpr int kReadModeCount = 3;

// What text input reads (text_input_romaji): kana and letters typed as such, or romaji.
enum class TextInputKind : uint8_t { alphanumeric_kana = 1, romaji = 2 };

// How blank cells show in the braille view (cell_grid): as full-width blanks; as the blank-cell
// glyph; as that glyph with the rest of the line filled with it up to the line's width.
enum class CellGrid : uint8_t { off = 0, blank_cells = 1, whole_line = 2 };

}  // namespace tevo
