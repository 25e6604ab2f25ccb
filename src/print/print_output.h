#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "print/print_job_state.h"
#include "print/printer_port.h"
#include "shell/settings.h"

namespace tevo {

// Where the bytes of a job go and what the job reads. The hooks are the job loop's: the pause
// and cancel check after each byte, the progress line, the single-sided question, the RS-232C
// sender of embossers on the serial port.
struct PrintOutput {
  PrinterPortState& port;
  const OptionSettings& settings;
  PrintJobState& job;
  std::function<void()> after_byte;
  std::function<void(int page)> progress;
  std::function<bool()> ask_single_sided;
  std::function<void(std::string_view)> link_send;
};

inline PrinterModel printer_model(const PrintOutput& out) {
  return static_cast<PrinterModel>(out.settings.printer_model);
}

// One byte to the printer port, then the pause and cancel check; nothing once aborted.
void print_byte(PrintOutput& out, uint8_t byte);
// A command string to the printer port; "~k" sends the byte k - 40h.
void print_raw(PrintOutput& out, std::string_view commands);
// A Shift-JIS text to an ink printer in its kanji framing (embossers: nothing).
void print_text(PrintOutput& out, std::string_view text);
void select_ink_commands(PrintOutput& out, int family);
void ink_underline(PrintOutput& out, bool on);
void select_embosser_commands(PrintOutput& out);
void embosser_init(PrintOutput& out);

// The embosser's byte path: command strings with the "~" escape, data as it is. Centronics
// and the 翼 go to the printer port, RS-232C to the link.
void braille_commands(PrintOutput& out, std::string_view commands);
void braille_data(PrintOutput& out, std::string_view bytes);

// Brackets every pass: false when the user refused the single-sided question.
bool job_start(PrintOutput& out);
void job_end(PrintOutput& out, long last_line);
void page_start(PrintOutput& out, long line_number);

// One document line on an ink printer: `text` the kana or the glyph text, `glyphs` the glyph
// text (for the second line of the two-line form), `label` the two Shift-JIS bytes of a short
// text's label or empty.
struct InkLine {
  std::string text;
  std::string glyphs;
  std::string label;
  bool kana = false;
};
void ink_line(PrintOutput& out, const InkLine& line, long line_number);
// One document line on an embosser; `label` is the half-width label character of a short
// text, 0 for none.
void braille_line(PrintOutput& out, std::string_view cells, long line_number, char label);

// One line of a plain text file (its line end left out), cut into printed lines of at most
// 80 columns. Returns the new line counter; `page` moves on as pages fill.
int text_file_line(PrintOutput& out, std::string_view text, int counter, int& page);

// The Shift-JIS full-width hiragana of a half-width katakana A1h..DFh (0 for other bytes).
uint16_t full_width_hiragana(uint8_t half);
// The label character of short text n (1..48): half-width katakana AFh + n.
inline char short_text_label(int n) {
  return static_cast<char>(0xAF + n);
}

}  // namespace tevo
