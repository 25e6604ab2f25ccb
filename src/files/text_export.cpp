#include "files/text_export.h"

#include <algorithm>
#include <unordered_map>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/line_text.h"
#include "files/body_format.h"
#include "files/document_context.h"
#include "files/file_messages.h"
#include "files/page_range_dialog.h"
#include "files/save_document.h"
#include "files/write_out.h"
#include "interchange/braille_ascii.h"
#include "platform/cp932.h"
#include "platform/utf8.h"
#include "translate/back_translate.h"
#include "ui/messages.h"
#include "ui/row_text.h"

namespace tevo {
namespace {

constexpr int kLastPage = 999;
constexpr uint8_t kGlyphLead = 0xEB;
constexpr uint32_t kReplacement = 0xFFFD;

// CP932 text as UTF-8 for the UTF-8 export: a braille glyph as the Unicode braille character
// of its cell, a byte that is no text as U+FFFD, so that no line is lost.
std::string utf8_text(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    const size_t width = is_sjis_lead(b) && i + 1 < text.size() ? 2 : 1;
    const std::string_view character = text.substr(i, width);
    i += width;
    if (width == 2 && b == kGlyphLead) {
      const auto cell = static_cast<uint8_t>(static_cast<uint8_t>(character[1]) - 0x7F);
      if (cell >= 0x20 && cell <= 0x5F) {
        platform::append_code_point(out, 0x2800U + unicode_dots(cell));
        continue;
      }
    }
    if (const auto converted = cp932_to_utf8(character)) {
      out += *converted;
    } else {
      platform::append_code_point(out, kReplacement);
    }
  }
  return out;
}

// The kana text file: each braille line as the readable text the screen shows under it.
class TextFileFormat : public BodyFormat {
 public:
  std::string header(Editor& ed, long) const override {
    // The writer skips the lines outside the page range: each line's number is taken here.
    numbers_.clear();
    long n = 1;
    for (const LineRecord* l = ed.doc.first_line; l != nullptr; l = l->next) numbers_[l] = n++;
    const std::string header = text_export_header(ed, ed.doc.document_name);
    return ed.settings.kana_text_utf8 ? utf8_text(header) : header;
  }
  std::string line(Editor& ed, const LineRecord& line) const override {
    const Settings& s = ed.settings;
    const long lines = std::max(s.lines_per_page, 1);
    const long n = numbers_.count(&line) != 0 ? numbers_.at(&line) : 1;
    if ((n - 1) % lines == 0 && s.page_lines_on) return {};
    std::string cells(line.text);
    // As in the braille file: a line keeps at least two cells.
    while (cells.size() < 2) cells.push_back(' ');
    const bool dot_view = s.kana_view == 0;
    const bool mirror = dot_view && !s.reversed_view;
    std::string text;
    if (s.kana_view >= 1 && s.kana_view <= 5) {
      text = translated_row(ed, cells, false, 0);
    } else {
      const int width = mirror ? s.cells_per_line : static_cast<int>(cells.size());
      text = row_text(ed, cells, s.kana_view, width, false, 0, mirror);
    }
    while (!text.empty() && text.back() == '\0') text.pop_back();
    std::string out;
    if (!s.line_numbers) {
      const long k = (n - 1) % lines + 1;
      if (!dot_view || s.reversed_view) {
        out = format_text("%4ld: ", k) + text;
      } else {
        out = text + format_text(" :%-4ld", k);
      }
    } else {
      out = text;
    }
    if (s.kana_text_utf8) return utf8_text(out) + "\r\n";
    return out + "\r\n";
  }
  // A UTF-8 text is for Linux tools, which take the end mark for a character.
  bool end_mark(const Editor& ed) const override { return !ed.settings.kana_text_utf8; }

 private:
  mutable std::unordered_map<const LineRecord*, long> numbers_;
};

long current_page(const Editor& ed) {
  return (ed.doc.current_line_no - 1) / std::max(ed.settings.lines_per_page, 1) + 1;
}

}  // namespace

std::string text_export_header(const Editor& ed, const std::string& path) {
  const Settings& s = ed.settings;
  return format_text(
      ".FILE %s\r\n.type TEXT PG %d LN %d DT %d DK %d KT %d L2 %d TO %d GM %d UL %d EL %d\r\n"
      ".rc   COL %d ROW %d\r\n",
      path.c_str(), s.page_lines_on ? 0 : 1, s.line_numbers ? 0 : 1, s.kana_view,
      s.cellwise_kana ? 1 : 0, s.kana_mode, s.grade2_mode, s.reversed_view ? 1 : 0, s.cell_grid,
      s.no_underline ? 1 : 0, ed.translate.no_end_marker ? 1 : 0, s.cells_per_line,
      s.lines_per_page);
}

bool write_out_kana_text(Editor& ed) {
  static const TextFileFormat kTextFile;
  stash_document(ed);
  Settings& s = ed.settings;
  const bool read_only = s.read_only;
  const bool no_end_marker = ed.translate.no_end_marker;
  const FilePurpose purpose = ed.translate.output_purpose;
  // The text file takes no backup: book.TXT's backup would take the name book.BAK, which is
  // the braille book's own backup.
  const bool make_backup = s.make_backup;
  s.read_only = false;
  ed.translate.no_end_marker = true;
  ed.translate.output_purpose = FilePurpose::kana_text;
  ed.doc.range_first_page = static_cast<int>(std::min<long>(current_page(ed), kLastPage));
  ed.doc.range_last_page = kLastPage;
  std::string name;
  bool written = false;
  if (page_range_dialog(ed, 0, FilePurpose::kana_text, name)) {
    s.make_backup = false;
    ed.files.body_format = &kTextFile;
    ed.doc.document_modified = true;
    written = save_document(ed) == 1;
    ed.files.body_format = nullptr;
    s.make_backup = make_backup;
  }
  restore_document(ed);
  ed.translate.output_purpose = purpose;
  ed.translate.no_end_marker = no_end_marker;
  s.read_only = read_only;
  if (written) show_written(ed, name);
  return written;
}

void KanaWriteOut(Editor& ed) {
  write_out_kana_text(ed);
}

}  // namespace tevo
