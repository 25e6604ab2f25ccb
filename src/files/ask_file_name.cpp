// The file-name prompt of every purpose and the resolution of what was typed: a plain name is
// completed with the purpose's extensions, a directory or a wild card opens the file selector.
#include "files/ask_file_name.h"

#include <string>

#include "editor/editor.h"
#include "files/drive_check.h"
#include "files/drive_select.h"
#include "files/file_listing.h"
#include "files/file_purposes.h"
#include "files/file_selector.h"
#include "files/input_save_name.h"
#include "files/load_data_file.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "platform/dos_path.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kFieldWidth = 63;

// The name in the field: up to a tab, without the blanks around it. Names on Linux may hold
// blanks, so a blank inside the name is kept.
std::string typed_name(const std::string& field) {
  std::string name = field.substr(0, field.find('\t'));
  const size_t first = name.find_first_not_of(' ');
  name.erase(0, first == std::string::npos ? name.size() : first);
  trim_trailing_blanks(name);
  return name;
}

// The listed pattern names no files in particular: "*" with no extension or with ".*".
bool asks_for_whole_directory(const Editor& ed) {
  const platform::PathParts& p = ed.filer.parts;
  return p.name == "*" && (p.ext.empty() || p.ext == ".*");
}

// A name to start from that is longer than the field would be cut there and name something
// else. When it lies in its drive's current directory (where a resolution leaves the file it
// chose), the field starts with the name alone, which names the same file.
std::string fitting_name(Editor& ed, const std::string& name) {
  if (fit_text(name, kFieldWidth) == name.size()) return name;
  platform::Dos& dos = *ed.platform.dos;
  const platform::PathParts p = platform::split_path(name);
  const int drive = p.drive.empty() ? dos.current_drive() : platform::drive_of(p.drive);
  if (drive < 0 || p.dir.empty()) return name;
  std::string dir = p.dir;
  if (dir.size() > 1) dir.pop_back();  // the separator that ends it
  for (char& c : dir)
    if (c == '\\') c = '/';
  if (!platform::same_name(dir, dos.current_directory(drive))) return name;
  return (drive == dos.current_drive() ? std::string() : p.drive) + p.name + p.ext;
}

void restore_after_prompt(Editor& ed) {
  if (ed.shell.starting_up) {
    ed.platform.screen->restore_rows(ed.shell.screen_save_buffer, 0, 23);
  } else if (ed.shell.document_loaded) {
    full_redraw(ed);
  }
}

}  // namespace

void show_name_label(Editor& ed, FilePurpose purpose) {
  clear_message_line(ed);
  const std::string label = purpose_label(purpose) + sj("ファイル名：");
  write_clipped(ed, message_row(ed), 0, label, message_colour(ed));
  auto& screen = *ed.platform.screen;
  screen.cursor_row = message_row(ed);
  screen.cursor_column = static_cast<int>(label.size());
  screen.attribute = message_colour(ed);
}

bool resolve_file_name(Editor& ed, std::string& path, FilePurpose purpose) {
  platform::Dos& dos = *ed.platform.dos;
  sanitize_file_name(path);
  const int given = path.size() >= 2 && path[1] == ':' ? platform::drive_of(path) : -1;
  const int drive = given >= 0 ? given : dos.current_drive();
  ed.files.resolved_drive = drive;
  if (check_drive_ready(ed, drive, kCheckRead) != 1) return false;

  const int start_drive = dos.current_drive();
  const std::string start_directory = dos.current_directory(start_drive);
  std::string resolved = path;
  bool usable = false;
  Listing found = list_files(ed, resolved, purpose);
  // A pattern for some files that matches none is reported, even where there are directories
  // to show; a directory named by the user, or asked for whole ("*", "*.*" or nothing), is
  // shown whatever it holds, so that its subdirectories can be walked.
  if (found == Listing::selector && !ed.filer.named_directory && !asks_for_whole_directory(ed) &&
      ed.filer.list.directory_count == static_cast<int>(ed.filer.list.entries.size())) {
    found = Listing::nothing;
  }
  switch (found) {
    case Listing::as_typed:
    case Listing::one_file:
      usable = true;
      break;
    case Listing::selector:
      usable = run_filer(ed, resolved, purpose);
      break;
    default:
      report_no_file_found(ed);
      break;
  }
  if (usable) {
    path = resolved;
  } else if (dos.drive_ready(start_drive) == 0) {
    // A failed resolution leaves the user where it began.
    dos.select_drive(start_drive);
    dos.change_directory(std::string(1, static_cast<char>('A' + start_drive)) + ":" +
                         start_directory);
  }
  restore_after_prompt(ed);
  return usable;
}

bool select_file(Editor& ed, const std::string& name) {
  std::string path = name;
  if (!resolve_file_name(ed, path, FilePurpose::editing)) return false;
  load_data_file(ed, path, kLoadNormal);
  return true;
}

bool holds_tool_options(const std::string& text) {
  if (platform::has_wild_cards(text)) return false;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string::npos) break;
    const size_t end = std::min(text.find_first_of(" \t", start), text.size());
    const std::string_view word(text.data() + start, end - start);
    if (word[0] == '/' && word.find('/', 1) == std::string_view::npos) return true;
    at = end;
  }
  return false;
}

bool ask_file_name(Editor& ed, std::string& name, FilePurpose purpose) {
  const bool beeps = ed.settings.beep_on_messages != 0;
  clear_message_line(ed);
  int start = 1;
  for (;;) {
    std::string field = fitting_name(ed, name);
    pad_with_blanks(field, kFieldWidth);
    for (bool edit = true; edit;) {
      if (ed.shell.starting_up) {
        // Just above the prompt: row 23 of the 25-line screen, row 18 of the 20-line one.
        write_clipped(ed, ed.settings.text_rows, 0, sj("[ESC]:環境設定"), platform::attr::white);
      }
      // The label is drawn by the prompt itself, not as the message line.
      send_message(ed,
                   {.spoken = {format_text(sj("%sﾌｧ'ｲﾙ").c_str(), purpose_word(purpose).c_str()),
                               typed_name(field)},
                    .plain = format_text(sj("%s ﾌｧｲﾙﾒｲ? %s").c_str(), purpose_word(purpose).c_str(),
                                         field.c_str()),
                    .beep = Beep::once_if_asked});
      show_name_label(ed, purpose);
      const bool tab_ended = ed.prompt.tab_ends_field;
      ed.prompt.tab_ends_field = true;
      const uint8_t key = LineInput(ed, field, false, start);
      ed.prompt.tab_ends_field = tab_ended;
      start = 0;
      if (key == kKeyEsc) {
        name.clear();
        if (beeps) beep_once(ed);
        return false;
      }
      if (key == kKeyTab) {
        std::string path = typed_name(field);
        if (select_drive(ed, path, purpose) == DriveChoice::cancelled) continue;
        field = path;
        edit = false;
      } else if (key == kKeyReturn) {
        edit = false;
      }
    }
    if (beeps) beep_twice(ed);
    if (purpose == FilePurpose::contents && holds_tool_options(field)) {
      name = typed_name(field);
      return true;
    }
    name = typed_name(field);
    if (resolve_file_name(ed, name, purpose)) return true;
  }
}

}  // namespace tevo
