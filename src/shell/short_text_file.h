#pragma once

namespace tevo {

struct Editor;

// What a damaged short-text file lost as it was read.
struct ShortTextDamage {
  int lines = 0;  // lines that name no short text
  int cut = 0;    // texts longer than a short text, cut to 32 cells
  int bytes = 0;  // bytes that are no braille cell, read as blanks
  bool any() const { return lines + cut + bytes > 0; }
};

// Reads the short texts from short_text_file when it is set, else from TEVO.TDF in the current
// directory or, failing that, the program's directory (the path found becomes short_text_file,
// so that the texts are written back there). Lines "K text": key byte K (B0h..DFh) and the
// text's cells from the third byte on. Texts the file does not hold stay as they were. Answers
// false when there was no file to read. What a damaged file lost is counted in `damage`.
bool read_short_text_file(Editor& ed, ShortTextDamage* damage = nullptr);
// Says what a damaged short-text file lost (the error signal and the three forms).
void report_short_text_damage(Editor& ed, const ShortTextDamage& damage);
// read_short_text_file, then the report of what a damaged file lost.
bool load_short_text_file(Editor& ed);

// Writes all 48 short texts when they were changed, to short_text_file or TEVO.TDF in the
// program's directory, replacing the old file only once the new one is complete. On failure an
// error message is given and the texts stay marked as changed. Answers false on failure.
bool write_short_text_file(Editor& ed);

}  // namespace tevo
