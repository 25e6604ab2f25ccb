#include "files/load_data_file.h"

#include <cerrno>
#include <cstring>

#include "editor/deleted_lines.h"
#include "editor/editor.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_store.h"
#include "files/body_line.h"
#include "files/book_guard.h"
#include "files/data_file_header.h"
#include "files/data_input.h"
#include "files/drive_check.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "files/safety_messages.h"
#include "files/unsaved_versions.h"
#include "platform/cp932.h"
#include "platform/dos_path.h"
#include "shell/document_size.h"
#include "shell/fatal_stop.h"
#include "speech/speech.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

bool parked(const Editor& ed) {
  return ed.files.contexts[0].state != -1;
}

bool blank_line(const LineRecord* line) {
  return trimmed_length(line->text) == 0;
}

void put_cells(Editor& ed, LineRecord* line, const std::string& cells) {
  const size_t n = std::min(cells.size(), static_cast<size_t>(ed.settings.cells_per_line));
  std::memcpy(line->text, cells.data(), n);
  line->text[n] = '\0';
  store_trimmed(ed, line->text);
}

// Whether anything stands before the end mark of a line that holds one.
bool has_cells_before_mark(const PhysicalLine& line) {
  return !line.head.empty() && static_cast<unsigned char>(line.head[0]) != 0x1A;
}

// The reading message and its page counter.
class ReadingMessage {
 public:
  ReadingMessage(Editor& ed, std::string_view path) : ed_(ed) {
    const std::string display = with_path(sj("読み込み中 \"%s\" Page "), path, kMessageBytes - 5);
    send_message(ed, {.spoken = {sj("ﾖﾐｺﾐﾁｭｰ"), std::string(path)},
                      .plain = with_path(sj("%s ﾖﾐｺﾐﾁｭｰ"), path, std::string::npos),
                      .display = display});
    column_ = static_cast<int>(display.size());
  }
  void page(long count) {
    write_clipped(ed_, message_row(ed_), column_, format_text("%ld", count), message_colour(ed_));
    if (ed_.settings.beep_on_messages) beep_once(ed_);
  }

 private:
  Editor& ed_;
  int column_ = 0;
};

// What read_header found.
struct HeaderResult {
  bool ok = false;
  HeaderNumbers numbers;
  std::string line;
};

HeaderResult read_header(Editor& ed, DataInput& in, bool is_new, const std::string& path) {
  HeaderResult r;
  Settings& s = ed.settings;
  if (is_new) {
    r.numbers.lines_per_page =
        s.new_lines_per_page >= kMinLines && s.new_lines_per_page <= kMaxLines
            ? s.new_lines_per_page
            : 22;
    r.numbers.cells_per_line =
        s.new_cells_per_line >= kMinCells && s.new_cells_per_line <= kMaxCells
            ? s.new_cells_per_line
            : 32;
    r.numbers.page_count = 1;
    r.ok = true;
    return r;
  }
  PhysicalLine first;
  if (!in.next(first)) return r;  // an empty file: no message
  const auto numbers = parse_data_file_header(
      first.length == first.head.size() ? std::string_view(first.head) : std::string_view());
  if (!numbers) {
    report_bad_header(ed, path);
    return r;
  }
  r.numbers = *numbers;
  r.line = first.head;
  if (!parked(ed)) {
    r.ok = true;
    return r;
  }
  // Insertion: the range must lie in the file and fit in the store beside the parked document.
  DocumentState& d = ed.doc;
  const DocumentContext& c = ed.files.contexts[0];
  if (d.range_first_page > r.numbers.page_count) {
    report_start_page_too_large(ed, path);
    return r;
  }
  if (d.range_last_page > r.numbers.page_count) {
    d.range_last_page = static_cast<int>(r.numbers.page_count);
  }
  const long pages = d.range_last_page - d.range_first_page + 1;
  const long free_lines = d.line_capacity - c.line_count - d.deleted_count;
  if (free_lines / r.numbers.lines_per_page < pages) {
    file_report(ed, FileMessage::pages_overflow, path);
    return r;
  }
  if (c.lines_per_page != r.numbers.lines_per_page ||
      c.cells_per_line != r.numbers.cells_per_line) {
    const bool lines = c.lines_per_page != r.numbers.lines_per_page;
    const Answer answer = ask_question(
        ed,
        {.spoken = format_text(sj("%s'ｽｰｶﾞ ﾁｶﾞｲﾏ*ｽ~ ｼﾞｯｺｰ ｼﾏ*ｽｶ? YN").c_str(),
                               sj(lines ? "ｷﾞｮ'ｰ" : "ｹﾀ").c_str()),
         .plain = sj(lines ? "ｷﾞｮｰｽｰｶﾞ ﾁｶﾞｲﾏｽ ｼﾞｯｺｰｼﾏｽｶ? YN" : "ｹﾀｽｰｶﾞ ﾁｶﾞｲﾏｽ ｼﾞｯｺｰｼﾏｽｶ? YN"),
         .display = format_text(sj("%s数が一致しません。実行しますか").c_str(),
                                sj(lines ? "行" : "桁").c_str())},
        QuestionMode::yes_no);
    if (answer != Answer::yes) return r;
  }
  r.ok = true;
  return r;
}

// Reads the body into the chain that starts with the current (blank) line. Answers false when
// the read stopped early: the store filled up (`store_full`), a read failed, or, for a page
// range, nothing was read.
bool read_body(Editor& ed, DataInput& in, const HeaderNumbers& file, const std::string& path,
               bool& store_full) {
  DocumentState& d = ed.doc;
  const bool range = parked(ed);
  const long file_lines = file.lines_per_page;  // pages of the file are cut by its own length
  const long lines = ed.settings.lines_per_page;
  ReadingMessage message(ed, path);
  LineRecord* current = d.first_line;
  long n = 1, stored = 0;
  store_full = false;
  PhysicalLine line;
  for (;; ++n) {
    speech_pump(ed);
    if (!in.next(line)) break;
    if (range && n <= (d.range_first_page - 1) * file_lines) continue;
    const bool end_mark = ends_with_end_mark(line);
    if (end_mark && !has_cells_before_mark(line)) break;
    put_cells(ed, current, body_cells(line, ed.settings.cells_per_line));
    ++stored;
    if (end_mark) break;
    LineRecord* next = insert_line_after(ed, current);
    if (next == nullptr) {
      store_full = true;
      break;
    }
    current = next;
    if (range && n >= d.range_last_page * file_lines) break;
    if (d.line_count % lines == 0) message.page(d.line_count / lines);
  }
  bool ok = !store_full && !in.failed();
  if (ok) {
    // The document ends with a blank end line, and a body of whole pages also with the blank
    // first line of a new page before it.
    if (!blank_line(d.last_line)) ok = append_line(ed) != nullptr;
    if (ok && !range && stored % lines == 0) ok = append_line(ed) != nullptr;
    store_full = !ok;
  }
  if (range && stored == 0) ok = false;
  d.current_line = d.top_line = d.first_line;
  d.current_line_no = 1;
  d.cursor_row = 1;
  d.cursor_column = 1;
  send_message(ed, {.spoken = sj("ﾖﾐｺﾐ ｼｭｰﾘｮｰ"), .beep = Beep::twice_if_asked});
  if (!ok) {
    if (range) {
      delete_lines_from(ed, d.first_line);
      d.first_line = d.last_line = d.current_line = d.top_line = nullptr;
      if (stored == 0) {
        report_start_page_too_large(ed, path);
      } else {
        file_report(ed, FileMessage::not_read_to_end, path);
      }
    } else {
      // What was read stays, read-only, so that it can never overwrite the whole file.
      if (store_full && d.last_line != nullptr) put_cells(ed, d.last_line, " ");
      ed.settings.read_only = 1;
      if (store_full) d.store_overflowed = true;
      file_report(ed, FileMessage::not_read_to_end, path);
    }
  }
  d.page_count = d.line_count / lines + 1;
  show_status(ed);
  return ok;
}

// A path given its extension when it has none, in the case of the name.
void add_extension(std::string& path, const char* ext) {
  platform::PathParts parts = platform::split_path(path);
  if (!parts.ext.empty()) return;
  parts.ext = platform::follow_case(parts.name, ext);
  path = platform::merge_path(parts);
}

// The loaded file's name as the document's, with the data file's extension.
std::string as_data_file_name(const std::string& path) {
  platform::PathParts parts = platform::split_path(path);
  const char* data_ext = kDefaultExtensions[kExtDataFile];
  if (platform::same_name(parts.ext, data_ext)) return path;
  parts.ext = platform::follow_case(parts.ext.empty() ? parts.name : parts.ext, data_ext);
  return platform::merge_path(parts);
}

}  // namespace

void report_bad_header(Editor& ed, std::string_view path) {
  file_report(ed, FileMessage::bad_header, path);
}

void report_start_page_too_large(Editor& ed, std::string_view path) {
  file_report(ed, FileMessage::start_page_too_large, path);
}

int load_data_file(Editor& ed, std::string& path, int mode) {
  DocumentState& d = ed.doc;
  Settings& s = ed.settings;
  platform::Dos& dos = *ed.platform.dos;
  const bool range = parked(ed);
  d.document_is_new = false;
  const int given = platform::drive_of(path);
  ed.files.resolved_drive = given >= 0 ? given : dos.current_drive();
  if (!check_drive_ready(ed, ed.files.resolved_drive, kCheckRead)) return 0;

  DataInput in(ed);
  bool is_new = false;
  if (in.open(path) != 0) {
    uint8_t attributes = 0;
    if (mode == kLoadInsert) {
      file_report(ed, FileMessage::not_found, path);
      return 0;
    }
    // There, but no regular file that can be read: a directory, a device, a pipe.
    const auto cannot_open = [&] {
      // Only a name that is not there is a new book: a link that never ends is there all the
      // same, and a save would put a file in its place.
      const int err = dos.get_attributes(path, attributes);
      if (err == ENOENT || err == ENOTDIR) return false;
      file_report(ed, FileMessage::cannot_open, path);
      return true;
    };
    if (cannot_open()) return 0;
    const std::string typed = path;
    add_extension(path, kDefaultExtensions[kExtDataFile]);
    // The name with its extension may be there: it is that file, never a new one that a save
    // would put in its place.
    if (path != typed && in.open(path) != 0 && cannot_open()) return 0;
    if (!in.is_open()) {
      if (file_question(ed, FileMessage::new_file, path, QuestionMode::yes_no_escape) !=
          Answer::yes)
        return 0;
      is_new = true;
      if (ask_new_document_size(ed) != 1) return 0;
    }
  }

  // Another editor holding the book is said before anything changes; the lock moves to the
  // new book only once it is loaded.
  const bool whole_book = !range && !is_new && mode == kLoadNormal;
  struct LockSwitch {
    Editor& ed;
    bool loaded = false;
    ~LockSwitch() {
      if (!loaded && ed.shell.document_loaded && !ed.files.read_only_chosen) {
        lock_book(ed, ed.doc.document_name);
      }
    }
  } lock_switch{ed};
  bool held_elsewhere = false;
  if (whole_book) {
    release_book(ed);
    if (lock_book(ed, path) == EWOULDBLOCK) {
      const Answer answer =
          safety_question(ed, SafetyMessage::held_elsewhere, path, QuestionMode::yes_no_escape);
      if (answer == Answer::escape) return 0;
      held_elsewhere = answer == Answer::yes;
    }
  }

  // A version of the book newer than it, left by a save cut short or a closed terminal, is
  // offered in its place.
  std::string version;
  if (whole_book) {
    if (auto newer = offer_unsaved_version(ed, path)) {
      in.close();
      if (in.open(*newer) == 0) {
        version = *newer;
      } else if (in.open(path) != 0) {
        file_report(ed, FileMessage::cannot_open, path);
        return 0;
      }
    }
  }
  const std::string& read_from = version.empty() ? path : version;

  const HeaderResult header = read_header(ed, in, is_new, read_from);
  if (!header.ok) return 0;

  // From here the old document gives way.
  if (range) {
    d.first_line = d.last_line = d.current_line = d.top_line = nullptr;
    d.line_count = 0;
  } else {
    delete_lines_from(ed, d.first_line);
    d.first_line = d.last_line = d.current_line = d.top_line = nullptr;
    d.line_count = 0;
    s.lines_per_page = header.numbers.lines_per_page;
    if (s.cells_per_line != header.numbers.cells_per_line) {
      s.cells_per_line = header.numbers.cells_per_line;
      compute_capacity(ed);
      rewidth_deleted(ed);
    }
    // A new book starts with an empty catalog; a loaded one brings its own.
    ed.catalog = CatalogRecord{};
    if (!is_new) read_catalog_fields(header.line, ed.catalog);
  }
  ed.shell.document_loaded = true;
  if (append_line(ed) == nullptr) {
    if (range) return -1;
    // The document must have its line: the line memory gives way before the program does.
    clear_deleted(ed);
    if (append_line(ed) == nullptr) fatal_stop(ed, sj("メモリーが足りません\n"));
  }
  d.document_name = path;
  if (!range) {
    lock_switch.loaded = true;
    ed.files.read_only_chosen = held_elsewhere;
    if (held_elsewhere) s.read_only = 1;
    remember_book(ed, path);
  }
  if (is_new) {
    // The new book starts at its top, wherever the old one's cursor stood.
    d.current_line = d.top_line = d.first_line;
    d.current_line_no = 1;
    d.cursor_row = 1;
    d.cursor_column = 1;
    d.document_is_new = true;
    d.page_count = 1;
    return 1;
  }
  bool store_full = false;
  const bool ok = read_body(ed, in, header.numbers, read_from, store_full);
  in.close();
  if (range) return ok ? 1 : (store_full ? -1 : 0);
  d.document_name = as_data_file_name(path);
  if (d.document_name != path) remember_book(ed, d.document_name);
  // The version is the book's unsaved work: saving puts it in the book.
  ed.files.recovered_version = version;
  if (!version.empty()) d.document_modified = true;
  return 1;
}

}  // namespace tevo
