/*
 * Turns a Japanese text file into braille lines of the current document. The path is resolved, the
 * reader checked and the whole text drafted at the document's page size; then the chosen pages are
 * copied row by row into a fresh line list. That list is reset only once the draft has succeeded,
 * so the earlier refusals return before touching it. A failure while appending empties it again.
 */
#include "translate/japanese_text_insert.h"

#include <algorithm>
#include <cstring>

#include "convert/text_draft.h"
#include "editor/editor.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_store.h"
#include "files/file_messages.h"
#include "files/format_error_message.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "translate/japanese_text_input.h"
#include "ui/message_route.h"

namespace tevo {

bool names_japanese_text(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char may hold.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext == ".TXT";
}

int load_japanese_text(Editor& ed, const std::string& path) {
  const std::string display_heading = sj("点訳できません");
  const std::string spoken_heading = sj("ﾃﾝﾔｸﾃﾞｷﾏｾ*ﾝ");
  std::string host;
  bool exists = false;
  if (const int err = ed.platform.dos->host_path(path, host, exists); err != 0 || !exists) {
    file_report(ed, FileMessage::not_found, path);
    return 0;
  }
  if (!japanese_reader_ready(ed)) {
    refuse_until_key(ed, japanese_reader_missing());
    return 0;
  }
  const Settings& s = ed.settings;
  const TextDraft draft =
      text_draft_file(ed.text_input.japanese, host,
                      {.cells_per_line = s.cells_per_line, .lines_per_page = s.lines_per_page});
  if (draft.error) {
    refuse_until_key(ed, format_error_message(*draft.error, display_heading, spoken_heading));
    return 0;
  }
  // The lines go into a list of their own; the document they go into is parked.
  DocumentState& d = ed.doc;
  d.first_line = d.last_line = d.current_line = d.top_line = nullptr;
  d.line_count = 0;
  const auto& pages = draft.book.pages;
  // The range counts pages from 1 and `last` is exclusive: pages 2 to 3 of 5 give first 1 and last
  // 3, so indexes 1 and 2. Raising to 1 keeps a zero from wrapping to a huge size_t. A range
  // beyond the draft copies no page.
  const auto first = static_cast<size_t>(std::max(ed.doc.range_first_page, 1) - 1);
  const auto last =
      std::min(pages.size(), static_cast<size_t>(std::max(ed.doc.range_last_page, 1)));
  bool whole = true;
  for (size_t p = first; p < last && whole; ++p) {
    for (int row = 0; row < s.lines_per_page && whole; ++row) {
      // Every page but the last is filled out, so that the pages after it keep their places.
      if (p + 1 == last && static_cast<size_t>(row) >= pages[p].size()) break;
      LineRecord* line = append_line(ed);
      whole = line != nullptr;
      // A failed append ends both loops through `whole`; a row past the page's text stays as
      // appended. With 22 lines per page, a 20-row page gets 2 such rows.
      if (!whole || static_cast<size_t>(row) >= pages[p].size()) continue;
      const std::string& cells = pages[p][static_cast<size_t>(row)];
      std::memcpy(line->text, cells.data(), cells.size());
      line->text[cells.size()] = '\0';
      store_trimmed(ed, line->text);
    }
  }
  whole = whole && append_line(ed) != nullptr;  // the end line, which the splice takes away
  // The partly built list is released before its pointers are cleared, so no half-loaded text
  // remains to be spliced.
  if (!whole) {
    delete_lines_from(ed, d.first_line);
    d.first_line = d.last_line = d.current_line = d.top_line = nullptr;
    d.line_count = 0;
    file_report(ed, FileMessage::pages_overflow, path);
    return 0;
  }
  d.current_line = d.top_line = d.first_line;
  d.current_line_no = 1;
  d.cursor_row = 1;
  d.cursor_column = 1;
  const std::string count = std::to_string(draft.marks);
  send_message(ed, {.spoken = {sj("ﾃﾝﾔｸｼﾏｼﾀ ｶｸﾆﾝｽﾙ ﾄｺﾛ"), count},
                    .plain = sj("ﾃﾝﾔｸｼﾏｼﾀ ｶｸﾆﾝｽﾙ ﾄｺﾛ ") + count,
                    .display = sj("点訳しました。確かめるところ ") + count});
  return 1;
}

}  // namespace tevo
