/*
 * Searches braille data files for the current search string and lists the matching lines on the
 * screen, in a results file or on the printer. One `SearchRun` carries the listing, the print job
 * and any port error through the whole command, while names are asked for repeatedly and each file
 * is read line by line. The results file and the printer are opened only when first needed and
 * closed once at the end. Matching works on the raw cells, whereas the listing shows them in the
 * current kana view, which borrows the editor's translation state; the command saves that state
 * and puts it back.
 */
#include "reference/file_search.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/body_line.h"
#include "files/data_file_header.h"
#include "files/data_input.h"
#include "files/filer_state.h"
#include "files/saved_directory.h"
#include "platform/cp932.h"
#include "print/print_output.h"
#include "print/print_run.h"
#include "reference/reference_screen.h"
#include "reference/results_file.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/printer_glyphs.h"
#include "ui/row_text.h"

namespace tevo {
namespace {

// Terminal colour codes: 33 yellow, 36 cyan, 31 red.
constexpr int kHighlight = 33, kHeading = 36, kWarning = 31;
constexpr int kPromptRow = 22;
constexpr const char* kResultsName = "MEMO00.TXT";

// One file search run: the listing and, for the printer, the job it prints in.
struct SearchRun {
  Editor& ed;
  Listing listing;
  // Must stay declared before `out`: members are initialised in declaration order, and `out` is
  // built from `job`.
  PrintJobState job;
  PrintOutput out;
  bool printer_open = false;
  // The port error that aborted the output, kept so that `close_printer` can report it instead of
  // the result of closing.
  PortError failure = PortError::none;

  SearchRun(Editor& e, OutputMode mode) : ed(e), out{e.printer, e.settings, job, {}, {}, {}, {}} {
    listing.mode = mode;
  }
};

// The printer is opened at the first file of the run; a port that fails ends the run.
bool open_printer(SearchRun& run) {
  // Later files and later names in the same run go into the job already open.
  if (run.printer_open) return true;
  Editor& ed = run.ed;
  read_printer_port_setting(ed.printer, ed.settings.program_dir);
  if (const PortError e = printer_port_open(ed.printer, sj("検索結果")); e != PortError::none) {
    report_port_error(ed, e);
    return false;
  }
  run.printer_open = true;
  // The hook holds `run` by reference, so the run must stay where it is for as long as `out` can
  // call it.
  run.out.after_byte = [&run] {
    PrinterPortState& port = run.ed.printer;
    // Busy is no failure: the bytes wait in the port's `pending`. The error is cleared and the
    // flush tried again, and a port that is still busy simply lets the run go on.
    if (port.error == PortError::busy) {
      port.error = PortError::none;
      printer_port_flush(port);
    }
    if (port.error != PortError::none && port.error != PortError::busy) {
      run.failure = port.error;
      // Both flags are needed: the job's makes `close_printer` cancel, the listing's tells the
      // listing side that output has ended.
      run.job.output_aborted = run.listing.output_aborted = true;
    }
  };
  select_ink_commands(run.out, ed.settings.printer_model - 5);
  // The glyph view prints the cells as the printer's own characters.
  if (ed.settings.kana_view == 0) register_printer_glyphs(ed, ed.settings.printer_model - 5);
  run.listing.printer = &run.out;
  // A negative margin setting counts as none; 4 gives four blanks before the start of each line.
  run.listing.margin.assign(static_cast<size_t>(std::max(ed.settings.print_left_margin, 0)), ' ');
  return true;
}

void close_printer(SearchRun& run) {
  if (!run.printer_open) return;
  // After an abort the job is cancelled, so closing drops the pending bytes instead of waiting for
  // a device that failed.
  PortError closed = printer_port_close(run.ed.printer, run.job.output_aborted);
  // The earlier failure explains more than whatever closing a cancelled job answers, so it wins.
  if (run.failure != PortError::none) closed = run.failure;
  if (closed != PortError::none) report_port_error(run.ed, closed);
  run.printer_open = false;
}

// Text at the start of a listed line: on the printer after the margin.
void line_start(SearchRun& run, std::string_view text, int colour) {
  Listing& l = run.listing;
  if (l.mode == OutputMode::printer) {
    // No colour is passed here; it is given only for the other modes.
    listing_write(run.ed, l, l.margin + std::string(text));
  } else {
    listing_write(run.ed, l, text, colour);
  }
}

int count_line(SearchRun& run) {
  // Counts headings and warnings as well, since they take up lines of the listing just as hits do.
  // The answer is that of `continue_listing`, 0 to stop.
  ++run.listing.lines_listed;
  return continue_listing(run.ed, run.listing, run.listing.lines_listed);
}

// Held until a key: the next name's prompt is written on the same row.
void report_cannot_open(Editor& ed, const std::string& path) {
  report(ed, {.spoken = {path, sj("ｵｰﾌﾟﾝ ﾃﾞｷﾏｾﾝ")},
              .plain = path + sj(" ｵｰﾌﾟﾝ ﾃﾞｷﾏｾﾝ"),
              .display = format_text(sj("\"%s\" をオープンできません").c_str(), path.c_str()),
              .beep = Beep::error,
              .hold = true});
}

// A file whose header is damaged: said in the listing, and the search goes on.
int report_damaged_header(SearchRun& run) {
  Editor& ed = run.ed;
  send_message(ed, {.spoken = sj("ﾍｯﾀﾞｰ ｲｼﾞｮｰ"), .plain = sj("ﾍｯﾀﾞｰ ｲｼﾞｮｰ")});
  line_start(run, sj("ヘッダーが異常です！"), kWarning);
  listing_line_end(ed, run.listing);
  return count_line(run);
}

// The body line's bytes up to what ends it.
std::string_view body_bytes(const PhysicalLine& line) {
  // The result is a view into `line.head`, so it must be used before the next line is read into
  // the same object.
  std::string_view bytes = line.head;
  // The length 4 is given because the set begins with a NUL, which would otherwise end the string
  // at once. If none of the four occurs, the whole head is taken.
  const size_t end = bytes.find_first_of(std::string_view("\0\r\n\x1A", 4));
  return bytes.substr(0, end);
}

// One file: 1 go on, 0 stop the run.
int search_file(SearchRun& run, const std::string& path) {
  Editor& ed = run.ed;
  Listing& listing = run.listing;
  DataInput in(ed);
  // Opened before anything is listed, because the results file may be created only once the book
  // is known to be readable. The result is looked at again after the heading, so on the screen and
  // the printer the heading of an unreadable file is still listed.
  const bool opened = in.open(path) == 0;
  // `results` is null only until the first file has been opened, so later files add to the same
  // results file.
  if (listing.mode == OutputMode::file && listing.results == nullptr) {
    // No results file is made for a book that cannot be read: it would list nothing.
    if (!opened) {
      report_cannot_open(ed, path);
      return 0;
    }
    if (open_results_file(ed, listing, kResultsName, true) != ResultsOpen::opened) return 0;
  }
  const std::string heading = sj("検索ファイル:") + path;
  send_message(ed, {.spoken = {sj("ｹﾝｻｸ ﾌｧｲﾙ"), path}, .plain = sj("ｹﾝｻｸ ﾌｧｲﾙ ") + path});
  line_start(run, heading, kHeading);
  listing_line_end(ed, listing);
  if (count_line(run) == 0) return 0;
  if (!opened) {
    report_cannot_open(ed, path);
    return 0;
  }
  PhysicalLine line;
  std::optional<HeaderNumbers> header;
  // The first line must be the header, and it is not searched. An empty file has none and is
  // reported as damaged too.
  if (in.next(line)) header = parse_data_file_header(line.head);
  if (!header) return report_damaged_header(run);
  const std::string& wanted = ed.search.search_string;
  // Listed lines are in view form, so the key to be marked has to be converted the same way; the
  // raw string is still what is looked for.
  listing.highlight_key = view_text(ed, wanted);
  listing.file_hits = 0;
  const int lines_per_page = std::max(header->lines_per_page, 1);
  int page = 1, row = 1, last_hit_page = 0;
  // Stops at the end mark or the end of the file, whichever comes first.
  while (in.next(line) && !ends_with_end_mark(line)) {
    const std::string_view bytes = body_bytes(line);
    // A line is listed once however often the string occurs in it, and a string broken across two
    // lines is not found.
    if (bytes.find(wanted) != std::string_view::npos) {
      // Both formats are seven characters wide for page numbers up to 999, so the rows line up:
      // hits on page 3, rows 5 and 9, start with "  3: 5 " and then "     9 ". The page starts
      // from 1 and `last_hit_page` from 0, so the first hit shows its page.
      line_start(
          run,
          page == last_hit_page ? format_text("    %2d ", row) : format_text("%3d:%2d ", page, row),
          kHighlight);
      last_hit_page = page;
      const std::string text = view_text(ed, body_cells(bytes, static_cast<int>(bytes.size())));
      if (list_line(ed, listing, text, true) == 0) return 0;
    }
    // Runs for every body line, hit or not, since the position is counted and not read from the
    // file. With 18 lines per page, the 19th line is page 2, row 1.
    if (++row > lines_per_page) {
      row = 1;
      ++page;
    }
  }
  return report_no_hits(ed, listing, listing.highlight_key, listing.file_hits);
}

// The marked files of the last listing, in list order; the marks are used up.
std::vector<std::string> take_marked_files(Editor& ed) {
  std::vector<std::string> paths;
  // Entries hold bare names, so the directory of the listing they came from is put in front.
  const std::string directory = ed.filer.parts.drive + ed.filer.parts.dir;
  for (FilerEntry& e : ed.filer.list.entries) {
    if (e.state != EntryState::marked) continue;
    paths.push_back(directory + e.name);
    // Back to an ordinary file entry, or the next name asked for would search the same files
    // again.
    e.state = EntryState::file;
  }
  return paths;
}

void search_files(SearchRun& run) {
  Editor& ed = run.ed;
  std::string name;
  // Goes on until the prompt is abandoned. When `search_file` answers 0, only the remaining paths
  // of this round are dropped, and the next name is asked for.
  while (ask_file_name(ed, name, FilePurpose::search)) {
    // Each name starts its own count, so paging does not carry over from the previous listing.
    run.listing.lines_listed = 0;
    // The listing starts below the name as typed.
    if (run.listing.mode == OutputMode::screen) ed.platform.console->write("\r\n");
    if (run.listing.mode == OutputMode::printer && !open_printer(run)) return;
    // Marked files take precedence: the typed name is used only when nothing is marked.
    std::vector<std::string> paths = take_marked_files(ed);
    if (paths.empty() && !name.empty()) paths.push_back(name);
    for (const std::string& path : paths)
      if (search_file(run, path) == 0) break;
    ed.platform.console->write("\r\n");
    name.clear();
  }
}

}  // namespace

std::string view_text(Editor& ed, std::string_view cells) {
  // Views 1 to 5 are translated text; any other value is drawn by `row_text`. The carry is
  // overwritten and not restored here, so a caller that needs it must keep its own copy, as
  // `file_search` does.
  const int view = ed.settings.kana_view;
  // A hit is read without what the lines before it in the file would have carried over.
  ed.translate.carry = BackTranslateCarry{};
  std::string text = view >= 1 && view <= 5
                         ? translated_row(ed, cells, false, 0)
                         : row_text(ed, cells, view, static_cast<int>(cells.size()), false, 0);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

void file_search(Editor& ed, OutputMode mode) {
  Settings& s = ed.settings;
  // Both refusals come before anything is saved or switched, so they can return without restoring.
  if (ed.search.search_string.empty()) {
    refuse(ed, {.spoken = sj("ｹﾝｻｸ ﾓｼﾞｶﾞ ﾋﾂﾖｰ"),
                .plain = sj("ｹﾝｻｸ ﾓｼﾞｶﾞ ﾋﾂﾖｰ"),
                .display = sj("検索文字列が設定されていません")});
    return;
  }
  const auto model = static_cast<PrinterModel>(s.printer_model);
  if (mode == OutputMode::printer && (model < PrinterModel::pc_pr || model > PrinterModel::fmpr)) {
    refuse(ed, {.spoken = sj("ﾌﾟﾘﾝﾀｰｦ ｾｯﾃｲ"),
                .plain = sj("ﾌﾟﾘﾝﾀｰｦ ｾｯﾃｲ"),
                .display = sj("印刷設定でプリンターの設定を行ってください")});
    return;
  }
  SearchRun run(ed, mode);
  // From here to the end every change has its counterpart: directory, marking, translation purpose
  // and carry, and screen. An early return in between would leave the editor in the search's
  // state.
  save_directory(ed);
  ed.filer.marking_enabled = true;
  const FilePurpose kept_purpose = ed.translate.output_purpose;
  const BackTranslateCarry kept_carry = ed.translate.carry;
  KeptScreen kept;
  enter_reference_screen(ed, kept);
  ed.translate.output_purpose = FilePurpose::search;
  ed.platform.console->write("\x1b[23;1H");
  if (mode != OutputMode::screen) {
    write_clipped(ed, kPromptRow, 0,
                  sj(mode == OutputMode::file ? "検索結果ファイル書き込み" : "検索結果印刷出力"),
                  message_colour(ed));
  }
  search_files(run);
  // The outcome is only kept here; it is told after the editing screen is back, so that leaving
  // the reference screen does not wipe the message.
  const bool written = close_results_file(run.listing);
  // Does nothing when no printer was opened, as in the other modes or when the first prompt was
  // abandoned.
  close_printer(run);
  ed.translate.output_purpose = kept_purpose;
  ed.translate.carry = kept_carry;
  leave_reference_screen(ed, kept);
  ed.filer.marking_enabled = false;
  restore_directory(ed);
  if (!written) {
    refuse(ed, {.spoken = sj("ｶｷｺﾐ ｴ'ﾗｰ"),
                .plain = sj("ｶｷｺﾐ ｴﾗｰ"),
                .display = sj("検索結果ファイルに書き込めませんでした")});
    return;
  }
  send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ"), .beep = Beep::twice_if_asked});
}

void FileSearchScreen(Editor& ed) {
  file_search(ed, OutputMode::screen);
}

void FileSearchToFile(Editor& ed) {
  file_search(ed, OutputMode::file);
}

void FileSearchPrint(Editor& ed) {
  file_search(ed, OutputMode::printer);
}

}  // namespace tevo
