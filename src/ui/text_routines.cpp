/*
 * Measures, trims and pads byte strings of CP932 text. pad_with_blanks cuts through fit_text, so a
 * cut lands between characters.
 */
#include "ui/text_routines.h"

#include "platform/cp932.h"

namespace tevo {

size_t fit_text(std::string_view text, size_t max_bytes) {
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    // A lead byte that is the last byte has no trail byte to test, so it gets width 1.
    const bool pair = is_sjis_lead(b) && i + 1 < text.size() &&
                      is_sjis_trail(static_cast<unsigned char>(text[i + 1]));
    const size_t width = pair ? 2 : 1;
    if (i + width > max_bytes) break;
    i += width;
  }
  return i;
}

size_t trim_trailing_blanks(std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text.size();
}

void pad_with_blanks(std::string& text, int n) {
  if (n < 0) n = 0;
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  const size_t keep = fit_text(text, static_cast<size_t>(n));
  text.resize(keep);
  // With n = 4 and two double-byte characters after one single byte, fit_text keeps 3 bytes and
  // this adds one blank.
  text.resize(static_cast<size_t>(n), ' ');
}

std::string fill_blanks(int n) {
  return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' ');
}

}  // namespace tevo
