/*
 * Builds the selector's entries from file names. The name is kept unchanged for opening, while the
 * host name is converted to CP932 for speech and then cut and padded into the fixed-width grid
 * text.
 */
#include "files/filer_entry.h"

#include "platform/cp932.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

// The length of the UTF-8 sequence starting at text[i], 0 when it is not one.
size_t utf8_length(std::string_view text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  size_t n = b < 0x80             ? 1
             : (b & 0xE0) == 0xC0 ? 2
             : (b & 0xF0) == 0xE0 ? 3
             : (b & 0xF8) == 0xF0 ? 4
                                  : 0;
  // A sequence running past the end counts as invalid, so the loop below cannot read outside the
  // text.
  if (n == 0 || i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// The extension of a name: from its last dot (not a leading one), dot included.
size_t extension_at(std::string_view name) {
  const size_t dot = name.rfind('.');
  // "a.b.txt" gives 3, the place of ".txt"; ".profile" gives its full length, meaning no
  // extension.
  return dot == std::string_view::npos || dot == 0 ? name.size() : dot;
}

std::string padded(std::string text, int columns) {
  pad_with_blanks(text, columns);
  return text;
}

}  // namespace

std::string display_name(std::string_view host_name) {
  // Converting piece by piece is needed only when the name as a whole has no CP932 form.
  if (auto whole = utf8_to_cp932(host_name)) return *whole;
  std::string out;
  for (size_t i = 0; i < host_name.size();) {
    const size_t n = utf8_length(host_name, i);
    std::optional<std::string> one;
    if (n > 0) one = utf8_to_cp932(host_name.substr(i, n));
    out += one ? *one : std::string(kNameReplacement);
    // An invalid byte still advances by one, otherwise the loop would never end.
    i += n > 0 ? n : 1;
  }
  return out;
}

std::string shorten_name(std::string_view cp932, int columns) {
  if (columns <= 0) return {};
  const auto room = static_cast<size_t>(columns);
  if (fit_text(cp932, room) == cp932.size()) return std::string(cp932);
  // One column is held back for the "~": "REPORT2024" in 8 columns becomes "REPORT2~".
  std::string out(cp932.substr(0, fit_text(cp932, room - 1)));
  out += '~';
  return out;
}

std::string directory_text(std::string_view display) {
  // The two brackets leave 11 columns for the name.
  return padded("<" + shorten_name(display, kEntryColumns - 2) + ">", kEntryColumns);
}

std::string file_text(std::string_view display) {
  const size_t ext = extension_at(display);
  // Name and extension are cut separately, so a long name cannot push its extension out of the
  // grid.
  return padded(shorten_name(display.substr(0, ext), 8), 8) +
         padded(shorten_name(display.substr(ext), 5), 5);
}

FilerEntry make_directory_entry(std::string_view name, std::string_view host_name) {
  FilerEntry e;
  e.name = std::string(name);
  e.display = display_name(host_name);
  e.text = directory_text(e.display);
  e.state = kEntryDirectory;
  return e;
}

FilerEntry make_file_entry(std::string_view name, std::string_view host_name) {
  FilerEntry e;
  e.name = std::string(name);
  e.display = display_name(host_name);
  e.text = file_text(e.display);
  e.state = kEntryFile;
  return e;
}

}  // namespace tevo
