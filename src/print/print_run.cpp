/*
 * Carries out a print run of the open document, of files picked in the selector, or of the short
 * texts. start_printing sets the job's fields and hooks, then gets the source ready and hands it
 * to print_job, which opens the port, runs print_pass for the copies and sides, and closes the
 * port. Lines leave through the PrintOutput, whose after_byte hook lets the user pause or cancel
 * between bytes. output_aborted is the shared stop signal: the prompts, a port failure and a
 * failed serial send set it, and print_pass checks it before the next line.
 */
#include "print/print_run.h"

#include <algorithm>
#include <ctime>

#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/body_line.h"
#include "files/data_file_header.h"
#include "files/file_listing.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "files/file_selector.h"
#include "files/filer_state.h"
#include "files/load_data_file.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "print/print_labels.h"
#include "print/print_output.h"
#include "serial/link.h"
#include "serial/link_driver.h"
#include "speech/speech.h"
#include "translate/back_translate.h"
#include "ui/confirm_page_range.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/printer_glyphs.h"
#include "ui/prompt_keys.h"
#include "ui/row_text.h"
#include "ui/screen.h"

namespace tevo {

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kReturn = 0x0D;
constexpr size_t kTitleNameMax = 80;
constexpr size_t kFileLineMax = 1023;

// What a print run works with.
struct PrintRun {
  Editor& ed;
  PrintJobState job;
  // Holds references to this object's own job, so a copied PrintRun would still change the first
  // one's job; pass it by reference.
  PrintOutput out;
  std::string file;  // the external file being printed
  size_t at = 0;     // where its next line starts
  // The port error that ended the job, noted by after_byte. It is kept apart from port.error,
  // which printer_port_close clears before its last flush.
  PortError failure = PortError::none;

  // The four hooks start empty and start_printing fills them before output begins; calling an
  // empty std::function throws.
  explicit PrintRun(Editor& e) : ed(e), out{e.printer, e.settings, job, {}, {}, {}, {}} {}
};

std::string blanks(int n) {
  return std::string(static_cast<size_t>(std::max(n, 0)), ' ');
}

std::string port_error_text(PortError e) {
  switch (e) {
    case PortError::no_queue:
      return sj("印刷先のプリンタが見つかりません");
    case PortError::rejected:
      return sj("プリンタが印刷を受け付けません");
    case PortError::no_permission:
      return sj("プリンタへ書き込む権限がありません");
    case PortError::not_found:
      return sj("プリンタの装置がありません");
    case PortError::disk_full:
      return sj("ディスクがいっぱいで印刷できません");
    case PortError::busy:
      return sj("プリンタが受け付けません");
    default:
      return sj("プリンタへ出力できません");
  }
}

// not_found and busy have no spoken wording of their own and fall to the general sentence, though
// port_error_text has a text for both.
std::string port_error_spoken(PortError e) {
  switch (e) {
    case PortError::no_queue:
      return sj("ﾌﾟﾘﾝﾀｰｶﾞ ﾐﾂｶﾘﾏｾﾝ");
    case PortError::rejected:
      return sj("ﾌﾟﾘﾝﾀｰｶﾞ ｳｹﾂｹﾏｾﾝ");
    case PortError::no_permission:
      return sj("ｹﾝｹﾞﾝｶﾞ ｱﾘﾏｾﾝ");
    case PortError::disk_full:
      return sj("ﾃﾞｨｽｸｶﾞ ｲｯﾊﾟｲﾃﾞｽ");
    default:
      return sj("ﾌﾟﾘﾝﾀｰｴ ｼｭﾂﾘｮｸ ﾃﾞｷﾏｾﾝ");
  }
}

}  // namespace

void report_port_error(Editor& ed, PortError e) {
  report(ed, {.spoken = port_error_spoken(e),
              .plain = port_error_spoken(e),
              .display = port_error_text(e),
              .beep = Beep::error});
}

namespace {

// Page 0 keeps the page shown before: the prompts pass it to bring back the progress line they
// covered.
void show_print_progress(PrintRun& run, int page) {
  PrintJobState& job = run.job;
  if (page != 0) job.progress_page = page;
  std::string text = "\"" + job.title_name + "\"" + sj(" [ESC]:中止 ");
  if (!job.serial_needed) text += sj("[SPASE]:停止");
  text += format_text(sj(" P.%d- P.%d %d部 印刷中 P.%d").c_str(), job.range_first_page,
                      job.range_last_page, job.copy_number, job.progress_page);
  send_message(run.ed, {.display = text});
}

// Yes sets output_aborted, which stops the job at its next check. After another answer the
// progress line is drawn again, as the question had taken its place.
bool ask_cancel_print(PrintRun& run) {
  const std::string question = "\"" + run.job.title_name + "\"" + sj("印刷を中止しますか");
  if (ask_question(
          run.ed,
          {.spoken = sj("ｲﾝｻﾂｦ ﾁｭｰｼ ｼﾏｽｶ"), .plain = sj("ｲﾝｻﾂｦ ﾁｭｰｼ ｼﾏｽｶ"), .display = question},
          QuestionMode::yes_no) == Answer::yes) {
    run.job.output_aborted = true;
    return true;
  }
  show_print_progress(run, 0);
  return false;
}

// The printer took not every byte: they wait in the port while the user is told; ESC asks
// whether to give up.
void wait_for_printer(PrintRun& run) {
  PrinterPortState& port = run.ed.printer;
  send_message(run.ed, {.spoken = sj("ﾌﾟﾘﾝﾀｰｦ ｼﾗﾍﾞﾃ ｸﾀﾞｻｲ"),
                        .plain = sj("ﾌﾟﾘﾝﾀｰｦ ｼﾗﾍﾞﾃ ｸﾀﾞｻｲ"),
                        .display = sj("プリンタの準備ができていません  [ESC]:中止")});
  // Ends when the bytes are through, when the user gives up, or when a different error turns up;
  // that last one is recorded by after_byte once this returns.
  while (port.error == PortError::busy && !run.job.output_aborted) {
    if (PollKey(run.ed) == kEsc && ask_cancel_print(run)) return;
    run.ed.platform.keyboard->wait_for_input(50);
    // Cleared before the retry because printer_port_flush hands back the stored error unchanged
    // when nothing is pending; a stale busy would then keep this loop going.
    port.error = PortError::none;
    printer_port_flush(port);
  }
  if (!run.job.output_aborted) show_print_progress(run, 0);
}

// The check after each byte: the port's state, then SPACE pauses and ESC asks to cancel.
void after_byte(PrintRun& run) {
  PrinterPortState& port = run.ed.printer;
  if (run.job.output_aborted) return;
  if (port.error == PortError::busy) wait_for_printer(run);
  // A busy state still present here comes from a cancelled wait and is not a failure. Other errors
  // end the job, and print_job reports them after closing the port.
  if (port.error != PortError::none && port.error != PortError::busy) {
    run.failure = port.error;
    run.job.output_aborted = true;
    return;
  }
  uint16_t key = PollKey(run.ed);
  if (key == ' ') {
    send_message(run.ed, {.spoken = sj("ｲﾁｼﾞ ﾃｲｼ"),
                          .plain = sj("ｲﾁｼﾞ ﾃｲｼ"),
                          .display = sj("印刷  一時停止中  [SPACE]:再開 [ESC]:中止")});
    do {
      run.ed.platform.keyboard->wait_for_input(100);
      key = PollKey(run.ed);
    } while (key != ' ' && key != kEsc);
    if (key == ' ') show_print_progress(run, 0);
  }
  // The key that ended a pause is still in `key`, so ESC during a pause leads straight to the
  // cancel question. Stopping the speech asks it too.
  if (key == kEsc || speech_stopped(run.ed)) ask_cancel_print(run);
}

// Waits for Return or ESC and ignores other keys; ESC also sets output_aborted. With a side named,
// Return calls embosser_init, which print_job leaves to this prompt when it prints front and back
// separately.
int confirm_print(PrintRun& run, std::string_view side) {
  const std::string text = confirm_print_text(run.job.title_name, side,
                                              run.ed.settings.print_copies, run.job.copy_number);
  // The title as it stands, then the side and the keys in kana: the display line holds kanji.
  std::string said = side.empty() ? std::string() : (side == sj("表面") ? sj("ｵﾓﾃ ") : sj("ｳﾗ "));
  said += sj("ｦ ｲﾝｻﾂ ｼﾏｽ ﾘﾀｰﾝ ﾃﾞ ｼﾞｯｺｰ");
  send_message(run.ed, {.spoken = {run.job.title_name, said},
                        .plain = run.job.title_name + " " + without_marks(said),
                        .display = text});
  for (;;) {
    const uint8_t key = ReadMenuKey(run.ed);
    if (key == kEsc) {
      run.job.output_aborted = true;
      return kEsc;
    }
    if (key == kReturn) {
      if (!side.empty()) embosser_init(run.out);
      return kReturn;
    }
  }
}

// Passes year, month, day, hour, minute and second in that order, so the format must take exactly
// six ints. tm counts years from 1900 and months from 0, hence the additions.
std::string local_time_text(const char* format, time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return format_text(format, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                     tm.tm_sec);
}

void make_title(PrintRun& run, bool short_texts) {
  PrintJobState& job = run.job;
  const Settings& s = run.ed.settings;
  // The short texts go 16 to a page whatever the document uses. This has to come before
  // sheet_pages_for, which works from lines_per_page.
  if (short_texts) job.lines_per_page = 16;
  job.sheet_pages = sheet_pages_for(s.print_page_lines, s.ink_lines, job.lines_per_page);
  const std::string& name =
      short_texts && !s.short_text_file.empty() ? s.short_text_file : run.ed.doc.document_name;
  job.title_name = name.substr(0, kTitleNameMax);
  job.title_line = print_title_line(
      job.title_name, job.cells_per_line,
      local_time_text(sj(" 印刷日 %04d/%02d/%02d %2d:%02d:%02d").c_str(), std::time(nullptr)));
}

// The next line of the file being printed, its LF left out (at most 1023 bytes are kept).
bool next_file_line(PrintRun& run, std::string& line) {
  // After a final LF `at` equals the file size, so no extra empty line follows; without one it
  // ends at size + 1, which this test catches as well.
  if (run.at >= run.file.size()) return false;
  size_t end = run.file.find('\n', run.at);
  if (end == std::string::npos) end = run.file.size();
  // The rest of a longer line is dropped, since the next call starts after the LF and not at byte
  // 1024.
  line = run.file.substr(run.at, std::min(end - run.at, kFileLineMax));
  run.at = end + 1;
  return true;
}

// Reads the whole file through the DOS layer (false when it cannot be read).
bool read_print_file(Editor& ed, const std::string& path, std::string& bytes) {
  // Use `bytes` only when this returns true: a failed open leaves its old content, and a read
  // error leaves the part read so far.
  platform::Dos* dos = ed.platform.dos;
  int handle = -1;
  if (dos == nullptr || dos->open(path, platform::OpenMode::read, handle) != 0) return false;
  bytes.clear();
  char buffer[16384];
  for (;;) {
    size_t got = 0;
    if (dos->read(handle, buffer, sizeof buffer, got) != 0) {
      dos->close(handle);
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  dos->close(handle);
  return true;
}

// Loads the file into run.file and takes the page form from its first line. A data file header
// sets lines and cells; without one the file counts as plain text of 32 cells and lines_per_page
// stays as it was, except that a .TVO file is refused. An empty file returns false without a
// message.
bool open_print_file(PrintRun& run, const std::string& path) {
  PrintJobState& job = run.job;
  platform::Dos* dos = run.ed.platform.dos;
  platform::FindData found;
  if (dos == nullptr || dos->find_first(path, 0, found) != 0 ||
      !read_print_file(run.ed, path, run.file)) {
    file_report(run.ed, FileMessage::cannot_open, path);
    return false;
  }
  run.at = 0;
  std::string first;
  if (!next_file_line(run, first)) return false;
  job.text_file = false;
  // next_file_line cut the LF off, so it is put back for the parser.
  if (const auto header = parse_data_file_header(first + "\n")) {
    job.lines_per_page = header->lines_per_page;
    job.cells_per_line = header->cells_per_line;
  } else {
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".TVO") {
      report_bad_header(run.ed, path);
      return false;
    }
    job.cells_per_line = 32;
    job.text_file = true;
  }
  const Settings& s = run.ed.settings;
  job.sheet_pages = sheet_pages_for(s.print_page_lines, s.ink_lines, job.lines_per_page);
  job.title_name = path.substr(0, kTitleNameMax);
  const std::string tail = format_text(" (%6lu)", static_cast<unsigned long>(found.size)) +
                           local_time_text(sj(" 作成日 %04d/%02d/%02d %2d:%02d:%02d").c_str(),
                                           static_cast<time_t>(found.modified));
  job.title_line = print_title_line(job.title_name, job.cells_per_line, tail);
  return true;
}

InkLine ink_texts(PrintRun& run, const std::string& cells, int short_text) {
  Editor& ed = run.ed;
  const Settings& s = ed.settings;
  InkLine line;
  // The two-line form prints kana above the glyphs, so it needs the kana even when the kana view
  // is off.
  line.kana = s.ink_lines == kInkTwoLines || s.kana_view != 0;
  const bool reversed = s.reversed_view;
  const int width = reversed ? static_cast<int>(cells.size()) : run.job.cells_per_line;
  line.glyphs = row_text(ed, cells, 0, width, false, 0, !reversed);
  if (line.kana) {
    // no_end_marker is shared translator state, so it is forced on for this one call and then put
    // back.
    const bool saved = ed.translate.no_end_marker;
    ed.translate.no_end_marker = true;
    back_translate_line(ed, cells);
    ed.translate.no_end_marker = saved;
    line.text = ed.translate.result.kana_text_buffer.data();
  } else {
    line.text = line.glyphs;
  }
  if (short_text > 0) {
    const uint16_t label = full_width_hiragana(static_cast<uint8_t>(short_text_label(short_text)));
    // High byte first, the Shift-JIS order: 82A0h becomes 82h, A0h.
    line.label = {static_cast<char>(label >> 8), static_cast<char>(label & 0xFF)};
  }
  return line;
}

// Null, empty and spaces-only texts all count as blank.
bool is_blank(const char* text) {
  for (const char* p = text; p != nullptr && *p != 0; ++p) {
    if (*p != ' ') return false;
  }
  return true;
}

// Prints one pass over the source: 1 when the source or the range ran out, 0 when it was stopped
// or job_start was refused. Once job_start has succeeded, every way out must call job_end, as the
// returns here do.
int print_pass(PrintRun& run) {
  Editor& ed = run.ed;
  PrintJobState& job = run.job;
  if (!job_start(run.out)) return 0;
  const long lpp = job.lines_per_page;
  long first = lpp * (job.range_first_page - 1);
  long last = lpp * job.range_last_page;
  const int target = ed.settings.print_target;
  if (target == 0) {
    // Copies and the back side go over the same file again, so a pass rewinds it.
    run.at = 0;
    std::string line;
    if (job.text_file) {
      int page = 1;
      int counter = 1;
      while (page <= job.range_last_page) {
        if (job.output_aborted) {
          job_end(run.out, counter - 1);
          return 0;
        }
        if (!next_file_line(run, line)) break;
        // Lines are cut at LF, so a file with CR LF ends leaves the CR here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        counter = text_file_line(run.out, line, counter, page);
      }
      job_end(run.out, counter - 1);
      return 1;
    }
    // The first line of a data file is its header, read here just to step over it.
    if (!next_file_line(run, line)) {
      job_end(run.out, 0);
      return 1;
    }
  }
  if (target == 2) {
    first = 0;
    last = kShortTextCount;
  }
  int result = 1;
  LineRecord* doc_line = ed.doc.first_line;
  long n = 1;
  for (; n <= last; ++n) {
    if (job.output_aborted) {
      result = 0;
      break;
    }
    std::string cells;
    if (target == 0) {
      std::string raw;
      if (!next_file_line(run, raw)) break;
      // 1Ah is the DOS end-of-file character. The line holding it is not printed and ends the
      // file.
      if (raw.find('\x1A') != std::string::npos) break;
      cells = body_cells(raw, job.cells_per_line);
    } else if (target == 1) {
      // last_line serves as the end mark of the walk and is not printed itself.
      if (doc_line == nullptr || doc_line == ed.doc.last_line) break;
      cells = doc_line->text != nullptr ? doc_line->text : "";
    } else {
      cells = ed.short_texts.texts[static_cast<size_t>(n - 1)];
    }
    // True on the first line of a page: with 22 lines, n = 1, 23, 45. One line per page needs its
    // own test because n % 1 is 0.
    if (n % lpp == 1 || lpp == 1) {
      // A page holding only its first line before the blank end line is not printed.
      if (target == 1 && doc_line->next == ed.doc.last_line && ed.doc.last_line != nullptr &&
          is_blank(ed.doc.last_line->text)) {
        break;
      }
      if (n >= first) show_print_progress(run, static_cast<int>(n / lpp + 1));
    }
    if (n > first) {
      if (n % lpp == 1 || lpp == 1) page_start(run.out, n);
      const int short_text = target == 2 ? static_cast<int>(n) : 0;
      if (is_ink_printer(printer_model(run.out))) {
        ink_line(run.out, ink_texts(run, cells, short_text), n);
      } else {
        braille_line(run.out, cells, n, short_text > 0 ? short_text_label(short_text) : 0);
      }
    }
    // serial_port_ready let the run start with a nonzero speed code, so 0 here means the setting
    // changed since; the pass then counts as stopped.
    if (job.serial_needed && ed.settings.serial_speed_code == 0) {
      result = 0;
      break;
    }
    if (target == 1) doc_line = doc_line->next;
  }
  job_end(run.out, n - 1);
  return result;
}

int print_job(PrintRun& run, int file_index) {
  Editor& ed = run.ed;
  PrintJobState& job = run.job;
  Settings& s = ed.settings;
  if (const PortError e = printer_port_open(ed.printer, job.title_name); e != PortError::none) {
    report_port_error(ed, e);
    return 0;
  }
  run.failure = PortError::none;
  // The link's display framing is off while an embosser on the serial port prints.
  const bool notetaker = s.notetaker_link;
  const bool pin = s.pin_display_link;
  if (job.serial_needed) s.notetaker_link = s.pin_display_link = false;
  // A speech device that shares the printer port is silent while the port prints.
  const int speech_device = s.speech_device;
  if (job.speech_on_printer_port && !job.serial_needed) s.speech_device = 0;
  const int sides = s.print_sides;
  // Front and back become two passes, with a prompt before each, when an embosser with page
  // commands prints 18-line pages double-sided. Other jobs make one pass per copy.
  const bool both = job.embosser_page_commands && job.lines_per_page == 18 && sides == kSidesDouble;
  const PrinterModel model = printer_model(run.out);
  // Only the ink families have an ink command row.
  if (is_ink_printer(model)) select_ink_commands(run.out, s.printer_model - 5);
  // file_index is the number of files already printed in this run, so the glyphs are registered
  // with the first file and not again for the next ones.
  if (s.print_option_eq && is_ink_printer(model) && file_index == 0) {
    register_printer_glyphs(ed, s.printer_model - 5);
  }
  if (!both) embosser_init(run.out);
  int result = 1;
  for (job.copy_number = 1; job.copy_number <= s.print_copies; ++job.copy_number) {
    job.pages_on_sheet = 0;
    // run.out refers to these same settings, so the output code sees the side in hand: front now,
    // back for the second pass. `sides` keeps the user's choice.
    if (sides == kSidesDouble) s.print_sides = kSidesFront;
    if (both && confirm_print(run, sj("表面")) == kEsc) {
      result = 0;
      break;
    }
    job.front_setup_sent = false;
    result = print_pass(run);
    if (result == 0) break;
    if (both && confirm_print(run, sj("裏面")) != kEsc) {
      if (sides == kSidesDouble) s.print_sides = kSidesBack;
      job.pages_on_sheet = 0;
      result = print_pass(run);
      if (result == 0) break;
    }
  }
  s.print_sides = sides;
  s.notetaker_link = notetaker;
  s.pin_display_link = pin;
  s.speech_device = speech_device;
  PortError closed = printer_port_close(ed.printer, false);
  // The error that broke the job off is the one to tell the user; the close has cleared port.error
  // and may itself come back with none.
  if (run.failure != PortError::none) closed = run.failure;
  if (closed != PortError::none) {
    report_port_error(ed, closed);
    return 0;
  }
  return result;
}

// The marked files of the selector, in list order, each from page 1 to its end; the first
// that opens is confirmed first.
int print_marked_files(PrintRun& run) {
  Editor& ed = run.ed;
  draw_filer_list(ed, FilePurpose::printing);
  const std::string directory = ed.filer.parts.drive + ed.filer.parts.dir;
  // A copy, so the loop keeps its order and marks even if the selector's list changes while files
  // print.
  const std::vector<FilerEntry> entries = ed.filer.list.entries;
  int result = -1;
  int printed = 0;
  for (const FilerEntry& e : entries) {
    if (e.state != EntryState::marked) continue;
    run.job.range_first_page = 1;
    run.job.range_last_page = 999;
    // A file that does not open is passed over. If none opens, result stays -1, nothing printed.
    if (!open_print_file(run, directory + e.name)) continue;
    // confirm_print shows copy_number before print_job's loop has set it.
    run.job.copy_number = 1;
    if (printed == 0 && confirm_print(run, "") == kEsc) {
      result = 0;
      break;
    }
    result = print_job(run, printed);
    ++printed;
    if (result == 0) break;
    if (ed.settings.beep_on_messages) beep_once(ed);
    // Catches an abort during the last line or job_end, after print_pass made its final check and
    // returned 1.
    if (run.job.output_aborted) {
      result = 0;
      break;
    }
  }
  if (ed.shell.document_loaded) full_redraw(ed);
  return result;
}

int print_external_files(PrintRun& run) {
  Editor& ed = run.ed;
  save_directory(ed);
  ed.filer.marking_enabled = true;
  int result = -1;
  std::string name;
  // A file that does not open, or a page range the user turns down, leads back to the name prompt.
  // Paths out of the loop use break so that marking and the directory are restored below.
  while (ask_file_name(ed, name, FilePurpose::printing)) {
    run.job.output_aborted = false;
    run.job.range_first_page = 1;
    run.job.range_last_page = 999;
    const FilerList& list = ed.filer.list;
    const bool any_marked =
        std::any_of(list.entries.begin(), list.entries.end(),
                    [](const FilerEntry& e) { return e.state == EntryState::marked; });
    if (any_marked || name.empty()) {
      result = print_marked_files(run);
      break;
    }
    if (!open_print_file(run, name)) continue;
    // confirm_page_range works on the document's range fields, so they carry the default in and
    // the answer out to the job.
    ed.doc.range_first_page = 1;
    ed.doc.range_last_page = 999;
    if (!confirm_page_range(ed, PageRangeKind::file_printing)) continue;
    run.job.range_first_page = ed.doc.range_first_page;
    run.job.range_last_page = ed.doc.range_last_page;
    result = print_job(run, 0);
    if (ed.settings.beep_on_messages) beep_once(ed);
    break;
  }
  ed.filer.marking_enabled = false;
  restore_directory(ed);
  return result;
}

// An embosser on the serial port needs the port set up and open.
bool serial_port_ready(Editor& ed) {
  if (ed.settings.serial_speed_code == 0) {
    beep_three(ed);
    report(ed, {.spoken = sj("RS232C ｽﾋﾟｰﾄﾞｦ ｾｯﾃｲ ｼﾃ ｸﾀﾞｻｲ"),
                .plain = sj("RS232Cｽﾋﾟｰﾄﾞｦ ｾｯﾃｲ ｼﾃｸﾀﾞｻｲ"),
                .display = sj("RS232Cｽﾋﾟｰﾄﾞを設定してください")});
    return false;
  }
  // A port that is already open is kept. The link is fetched after this step so that the check
  // sees the newly opened port.
  if (ed.link.port == nullptr) serial_open(ed);
  const SerialLink link = serial_link(ed);
  if (!port_used(link)) {
    refuse(ed,
           {.spoken = sj("RS232C ﾉ ｿｳﾁｶﾞ ﾂｶｴﾏｾﾝ"),
            .plain = sj("RS232C ﾉ ｿｳﾁｶﾞ ﾂｶｴﾏｾﾝ"),
            .display = sj("RS232C の装置が使えません。[ｾﾝﾄﾛ]を選ぶか RS232C を設定してください")});
    return false;
  }
  return true;
}

}  // namespace

// The 29 is two quotes plus the 27 bytes of a print date tail, which fills the line to two columns
// per cell. With 32 cells and a 10-byte name, 64 - 10 - 29 = 25 blanks, and 1 + 10 + 1 + 25 + 27 =
// 64. A long name gets no blanks and the line grows.
std::string print_title_line(std::string_view name, int cells_per_line, std::string_view tail) {
  const int fill = std::max(2 * cells_per_line - static_cast<int>(name.size()) - 29, 0);
  std::string line = "\"";
  line.append(name);
  line += "\"";
  line += blanks(fill);
  line.append(tail);
  return line;
}

std::string confirm_print_text(std::string_view title_name, std::string_view side, int copies,
                               int copy_number) {
  std::string text = "\"";
  text.append(title_name);
  text += "\" ";
  text.append(side);
  if (copies > 1) text += format_text(sj(" %d部目").c_str(), copy_number);
  text += sj("を印刷します。[ﾘﾀｰﾝ]:実行 [ESC]:中止 ");
  return text;
}

// With 66 page lines and 22 data lines, the one-line form gives 64 / 24 = 2 pages and the doubled
// forms 64 / 46 = 1. The division rounds down, so a page too long for the sheet gives 0.
int sheet_pages_for(int print_page_lines, int ink_lines, int lines_per_page) {
  const int k = ink_lines == kInkOneLine ? 1 : 2;
  return (print_page_lines - 2) / (k * lines_per_page + 2);
}

int start_printing(Editor& ed) {
  PrintRun run(ed);
  Settings& s = ed.settings;
  PrintJobState& job = run.job;
  const auto model = static_cast<PrinterModel>(s.printer_model);
  // The 翼 is left out because its bytes go to the printer port even when the serial port is
  // chosen.
  job.serial_needed =
      !is_ink_printer(model) && s.print_port == kPortSerial && model != PrinterModel::tsubasa;
  job.embosser_page_commands = has_page_commands(model);
  job.speech_on_printer_port =
      s.speech_device == 1 || s.speech_device == 2 || s.speech_device == 3 || s.speech_device == 5;
  // Returns before output_purpose is changed, so there is nothing to put back.
  if (job.serial_needed && !serial_port_ready(ed)) return -1;
  read_printer_port_setting(ed.printer, s.program_dir);
  // The hooks capture `run` by reference; it lives on this function's stack, so they must not be
  // kept after the return.
  run.out.after_byte = [&run] { after_byte(run); };
  run.out.link_send = [&run](std::string_view bytes) {
    SerialLink link = serial_link(run.ed);
    // A send that returns 0 stops the job like a cancel; run.failure is not set.
    if (link_send(link, bytes) == 0) run.job.output_aborted = true;
  };
  run.out.progress = [&run](int page) { show_print_progress(run, page); };
  run.out.ask_single_sided = [&run] {
    beep_three(run.ed);
    const Settings& st = run.ed.settings;
    const std::string q = run.job.title_name +
                          sj(kPrintLabels[static_cast<size_t>(st.print_sides)].display) +
                          format_text(sj("印刷は 18 行ﾃﾞｰﾀのみ %d 行片面印刷しますか").c_str(),
                                      run.job.lines_per_page);
    return ask_yes_no(run.ed, QuestionMode::yes_no_escape, q) == Answer::yes;
  };
  job.lines_per_page = s.lines_per_page;
  job.cells_per_line = s.cells_per_line;
  const FilePurpose saved_purpose = ed.translate.output_purpose;
  ed.translate.output_purpose = FilePurpose::printing;
  select_embosser_commands(run.out);
  int result = -1;
  switch (s.print_target) {
    case 0:
      result = print_external_files(run);
      break;
    case 1:
      if (!confirm_page_range(ed, PageRangeKind::edited_data)) break;
      job.range_first_page = ed.doc.range_first_page;
      job.range_last_page = ed.doc.range_last_page;
      make_title(run, false);
      job.output_aborted = false;
      result = print_job(run, 0);
      break;
    default:
      // Three pages of the 16 lines that make_title sets hold 48 short texts.
      job.range_first_page = 1;
      job.range_last_page = 3;
      make_title(run, true);
      job.output_aborted = false;
      result = print_job(run, 0);
      break;
  }
  beep_twice(ed);
  if (job.speech_on_printer_port && result != -1) {
    beep_twice(ed);
    pause_for_key(ed, format_text(sj("印刷%s。何かキーを押してください。").c_str(),
                                  sj(result == 1 ? "終了" : "中止").c_str()));
  }
  ed.translate.output_purpose = saved_purpose;
  return result;
}

}  // namespace tevo
