#pragma once
#include <array>
#include <cstdint>

namespace tevo {

// What back_translate_line produces for one line. The text is CP932: in the kana forms only
// two-byte units (a braille cell shown as 0xEB, cell + 0x7F); in grade 2 plain ASCII English.
struct KanaLineResult {
  // Holds the longest reading of the longest line (65 cells): grade 2 writes at most ten bytes
  // a cell, so an English line is never cut here.
  static constexpr int kBufferSize = 1024;
  std::array<char, kBufferSize> kana_text_buffer{};  // NUL-terminated
  // One byte per cell read (and per fill position). Bit 0: letter, English word or foreign
  // passage; bit 1: number; bit 7: the cell is unreadable where it stands.
  std::array<uint8_t, kBufferSize> cell_attributes{};
  int text_length = 0;      // bytes before the NUL
  int attribute_count = 0;  // attribute bytes written
  int fill_count = 0;       // positions added by the line-end fill
  int free_count = 0;       // positions of the line width still free after the text
};

// Attribute bits of cell_attributes.
inline constexpr uint8_t kAttrLetter = 0x01;
inline constexpr uint8_t kAttrNumber = 0x02;
inline constexpr uint8_t kAttrUnreadable = 0x80;

enum class FilePurpose : uint8_t;  // files/file_purposes.h

// Reading state that carries from one line to the next, so that a passage, a letter run or an
// open bracket continues on the following line.
struct BackTranslateCarry {
  bool letter_mode = false;
  bool english_word = false;
  bool foreign_passage = false;
  bool angle_open = false;                     // 〈〉
  bool double_hook_open = false;               // 『』
  bool tortoise_open = false;                  // 〔〕
  bool double_angle_open = false;              // 《》
  bool hook_open = false;                      // 「」
  bool paren_open = false;                     // （）, shared with grade 2's parentheses
  bool english_quote_open = false;             // “”
  std::array<bool, 3> braille_bracket_open{};  // the bracket forms that stay in braille
  bool paren_after_capital = false;  // one-shot: the semi-voiced sign stood before ‹7›
  bool quote_after_capital = false;  // one-shot: the semi-voiced sign stood before ‹8›
  bool passage_mark_open = false;    // the passage marks of the Japanese-English views
  bool square_open = false;          // grade 2 square brackets
};

// Where each first cell's short forms start in the short-form table, and how many there are.
struct ShortFormIndex {
  bool built = false;
  std::array<uint8_t, 64> first{};
  std::array<uint8_t, 64> count{};
};

// State the back-translators keep between lines, their outputs, and the settings a caller
// changes only for the duration of its call.
struct TranslateState {
  KanaLineResult result;
  BackTranslateCarry carry;
  ShortFormIndex short_forms;
  FilePurpose output_purpose{};  // editing; printing, kana text and search leave out the fill
  bool no_end_marker = false;    // leave out the end mark
  bool reading_aloud = false;    // set by reading aloud for its calls
  uint16_t line_end_mark = 0;    // CP932 unit of ◆ or ◇; 0 gives ◇
};

}  // namespace tevo
