/*
 * Brings a braille file of another format into the editor as its document. The reader hands back a
 * book of separate pages; document_lines flattens them into one run of lines, and load_plain_book
 * checks the room, gives up the old document and appends the lines to the store one by one.
 * import_book_file surrounds this with the question about long lines, the refusals and the choice
 * of a name. The menu and the start-up entry both go through it. Up to the room check the old
 * document is untouched, so a refusal before that point costs nothing.
 */
#include "files/book_import.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/deleted_lines.h"
#include "editor/editor.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_store.h"
#include "files/ask_file_name.h"
#include "files/book_guard.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "files/format_error_message.h"
#include "files/save_questions.h"
#include "interchange/book_files.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "platform/dos_path.h"
#include "ui/message_route.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

// The book's lines as a data file holds them: every page but the last filled to whole pages.
std::vector<std::string> document_lines(const PlainBook& book) {
  std::vector<std::string> lines;
  // The value divides the line count below, so a book must come with at least one line per page.
  const size_t per_page = static_cast<size_t>(book.lines_per_page);
  for (size_t p = 0; p < book.pages.size(); ++p) {
    lines.insert(lines.end(), book.pages[p].begin(), book.pages[p].end());
    // With 18 lines a page, pages of 5 and 3 lines give 18 + 3 = 21 lines: the first is filled,
    // the last keeps its length.
    if (p + 1 < book.pages.size()) {
      while (lines.size() % per_page != 0) lines.emplace_back();
    }
  }
  return lines;
}

// Cuts the cells at the current cells_per_line and ends them with a NUL. The settings must
// therefore hold the book's width before the first call, which is why load_plain_book changes them
// ahead of its loop.
void put_cells(Editor& ed, LineRecord* line, const std::string& cells) {
  const size_t n = std::min(cells.size(), static_cast<size_t>(ed.settings.cells_per_line));
  std::memcpy(line->text, cells.data(), n);
  line->text[n] = '\0';
  store_trimmed(ed, line->text);
}

// The imported file's name with the data file's extension, or nothing when such a file is
// there: a save must never put the import over a book without asking for a name.
std::string book_name_for(Editor& ed, const std::string& path) {
  platform::PathParts parts = platform::split_path(path);
  parts.ext = platform::follow_case(parts.name, kDefaultExtensions[kExtDataFile]);
  std::string name = platform::merge_path(parts);
  uint8_t attributes = 0;
  // An answer of 0 means the name is taken; the empty name then leaves the book untitled.
  if (ed.platform.dos->get_attributes(name, attributes) == 0) return {};
  return name;
}

Message wrap_question() {
  return {.spoken = sj("ﾅｶﾞｲ ｷﾞｮ'ｰｶﾞ ｱﾘﾏ*ｽ ｵﾘｶｴｼﾏ*ｽｶ? YN"),
          .plain = sj("ﾅｶﾞｲ ｷﾞｮｰｶﾞ ｱﾘﾏｽ ｵﾘｶｴｼﾏｽｶ? YN"),
          .display = sj("長い行があります。折り返しますか")};
}

}  // namespace

bool load_plain_book(Editor& ed, const PlainBook& book, const std::string& name) {
  DocumentState& d = ed.doc;
  Settings& s = ed.settings;
  const std::vector<std::string> lines = document_lines(book);
  // The end line, and before it the first line of a new page after a body of whole pages.
  const long per_page = book.lines_per_page;
  const auto stored = static_cast<long>(lines.size());
  // With 18 lines a page, 21 stored lines need 22, while 36 fill their pages exactly and need 38.
  // An empty book needs 2.
  const long needed = stored + 1 + (stored % per_page == 0 ? 1 : 0);
  // Reckoned for the book's width, not the one still in the settings. The old document's own lines
  // are not subtracted, since they are given up below.
  const long room = line_capacity_for(book.cells_per_line, ed.store.block_count) - d.deleted_count -
                    ed.store.parked_lines;
  if (needed > room) return false;

  // From here the old document gives way.
  delete_lines_from(ed, d.first_line);
  // These pointers led into the lines just deleted. They are cleared only now because the delete
  // itself starts from first_line.
  d.first_line = d.last_line = d.current_line = d.top_line = nullptr;
  d.line_count = 0;
  s.lines_per_page = book.lines_per_page;
  // The store's capacity depends on the width, so the new width has to be in the settings before
  // it is computed again.
  if (s.cells_per_line != book.cells_per_line) {
    s.cells_per_line = book.cells_per_line;
    compute_capacity(ed);
    rewidth_deleted(ed);
  }
  ed.catalog = book.catalog;
  ed.shell.document_loaded = true;
  bool whole = true;
  // Runs to needed rather than stored, so the last one or two lines are appended without cells.
  for (long i = 0; i < needed && whole; ++i) {
    LineRecord* line = append_line(ed);
    if (line == nullptr) {
      whole = false;
      break;
    }
    if (i < stored) put_cells(ed, line, lines[static_cast<size_t>(i)]);
  }
  // Not even one line could be had. The deleted lines are given up for a single empty one, because
  // the cursor set below needs a first line to stand on.
  if (d.first_line == nullptr) {
    clear_deleted(ed);
    append_line(ed);
  }
  // What came in stays, read-only, as a data file cut short does.
  d.store_overflowed = !whole;
  if (!whole) s.read_only = 1;
  // Called while document_name is still that of the document before.
  release_book(ed);
  d.document_name = name;
  if (!name.empty()) remember_book(ed, name);
  d.document_is_new = true;
  d.current_line = d.top_line = d.first_line;
  d.current_line_no = 1;
  d.cursor_row = 1;
  d.cursor_column = 1;
  // A line_count of 22 at 18 lines a page gives 22 / 18 + 1 = 2 pages, and 38 gives 3, the third
  // being the new page after a full body.
  d.page_count = d.line_count / per_page + 1;
  return true;
}

int import_book_file(Editor& ed, const std::string& path) {
  const std::string display_heading = sj("取込めません");
  const std::string spoken_heading = sj("ﾄﾘｺﾒﾏｾ*ﾝ");
  const auto format = format_of_name(path);
  // A name of no known format and one of format tvo are turned away alike, before the disk is
  // touched.
  if (!format || *format == BookFormat::tvo) {
    refuse_until_key(ed,
                     {.spoken = {spoken_heading, sj("BRF PEF TXTﾉ ﾌｧｲﾙﾃﾞﾜ ｱﾘﾏｾ*ﾝ")},
                      .plain = sj("ﾄﾘｺﾒﾏｾﾝ BRF PEF TXTﾉ ﾌｧｲﾙﾃﾞﾜ ｱﾘﾏｾﾝ"),
                      .display = display_heading + sj(" .BRF .PEF .TXT のファイルではありません")});
    return 0;
  }
  std::string host;
  bool exists = false;
  BookResult read;
  if (const int err = ed.platform.dos->host_path(path, host, exists); err != 0) {
    // A path that cannot be resolved is put in the same form as a failed read, so one refusal
    // further down reports both.
    read.error = FormatError{0, 0, "", FormatFault::unreadable, err};
  } else {
    read = read_book_file(host, *format, {});
  }
  // The first read does not wrap, so a long line comes back as an error and the user can decide.
  // Yes reads the file again from the start, no leaves the first error to be reported below, and
  // escape returns without a message.
  if (!read.ok() && read.error->fault == FormatFault::line_too_long) {
    const Answer answer = ask_question(ed, wrap_question(), QuestionMode::yes_no_escape);
    if (answer == Answer::escape) return 0;
    if (answer == Answer::yes) read = read_book_file(host, *format, {.wrap_long_lines = true});
  }
  if (!read.ok()) {
    refuse_until_key(ed, format_error_message(*read.error, display_heading, spoken_heading));
    return 0;
  }
  const std::string name = book_name_for(ed, path);
  // A book the store cut short also answers true here and goes on as loaded, but read-only.
  if (!load_plain_book(ed, read.book, name)) {
    file_report(ed, FileMessage::pages_overflow, path);
    return 0;
  }
  // Nothing of the imported book is on the disk as a data file yet.
  ed.doc.document_modified = true;
  ed.doc.lines_converted = false;
  show_status(ed);
  send_message(ed, {.spoken = {sj("ﾄﾘｺﾐﾏｼﾀ"), path},
                    .plain = sj("ﾄﾘｺﾐﾏｼﾀ ") + path,
                    .display = sj("取込みました ") + path});
  return 1;
}

bool names_braille_import(const std::string& name) {
  const auto format = format_of_name(name);
  return format && *format != BookFormat::tvo;
}

// The result of the import is dropped: a file that resolves but is then refused still answers
// true.
bool select_import_file(Editor& ed, const std::string& name) {
  std::string path = name;
  if (!resolve_file_name(ed, path, FilePurpose::braille_import)) return false;
  import_book_file(ed, path);
  return true;
}

int import_book(Editor& ed) {
  if (ask_save_before_replace(ed) == Answer::escape) return -1;
  std::string name;
  if (!ask_file_name(ed, name, FilePurpose::braille_import)) return 0;
  if (import_book_file(ed, name) != 1) return 0;
  ed.files.read_only_chosen = false;
  // load_plain_book made a book cut short read-only, and that must stay. For a whole book, the
  // setting left from the document before is lifted.
  if (!ed.doc.store_overflowed) ed.settings.read_only = 0;
  ed.files.recovered_version.clear();
  ed.shell.help_count = 0;
  ed.doc.document_number = 0;
  full_redraw(ed);
  return 1;
}

}  // namespace tevo
