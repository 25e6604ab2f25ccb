#include "files/write_data_file.h"

#include <cerrno>
#include <functional>

#include "editor/editor.h"
#include "editor/line_text.h"
#include "files/body_format.h"
#include "files/body_line.h"
#include "files/data_file_header.h"
#include "files/data_output.h"
#include "files/dos_call.h"
#include "files/drive_check.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "files/safety_messages.h"
#include "files/save_questions.h"
#include "platform/cp932.h"
#include "platform/dos_path.h"
#include "speech/speech.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// Far beyond what leftovers could ever fill: the numbering never refuses a save.
constexpr long kLastTempNumber = 99999999;

// The braille data file.
class DataFileFormat : public BodyFormat {
 public:
  std::string header(Editor& ed, long page_count) const override {
    return format_data_file_header(ed.catalog, page_count, ed.settings.cells_per_line,
                                   ed.settings.lines_per_page);
  }
  std::string line(Editor&, const LineRecord& line) const override {
    return body_line_bytes(line.text);
  }
};

bool range_mode(const Editor& ed) {
  return ed.files.contexts[0].state != -1;
}

bool blank(const LineRecord* line) {
  return trimmed_length(line->text) == 0;
}

// Where the writer stops at line n: a last page that holds only its page-number line before
// the blank end line is not written, and the blank end line itself never is. The first page
// is dropped so only when it holds nothing: its one line may be all the user wrote.
bool stops_at(const Editor& ed, const LineRecord* line, long n) {
  const long lines = ed.settings.lines_per_page;
  const bool is_end = line->next == nullptr;
  if ((n - 1) % lines == 0 && line->next != nullptr && line->next->next == nullptr &&
      blank(line->next) && (n > 1 || blank(line))) {
    return true;
  }
  return is_end && blank(line);
}

// The writing message and its page counter.
class WritingMessage {
 public:
  WritingMessage(Editor& ed, std::string_view path) : ed_(ed) {
    const std::string display = with_path(sj("書き込み中 \"%s\" Page "), path, kMessageBytes - 3);
    send_message(ed, {.spoken = sj("ｶｷｺﾐﾁｭｰ"), .plain = sj("ｶｷｺﾐﾁｭｰ"), .display = display});
    column_ = static_cast<int>(display.size());
  }
  void page(long count) {
    write_clipped(ed_, message_row(ed_), column_, format_text("%3ld", count), message_colour(ed_));
    if (ed_.settings.beep_on_messages) beep_once(ed_);
  }

 private:
  Editor& ed_;
  int column_ = 0;
};

bool write_body(Editor& ed, DataOutput& out, const BodyFormat& format, const std::string& path) {
  const DocumentState& d = ed.doc;
  const long lines = ed.settings.lines_per_page;
  const bool range = range_mode(ed);
  WritingMessage message(ed, path);
  long n = 1;
  for (LineRecord* line = d.first_line; line != nullptr; line = line->next, ++n) {
    speech_pump(ed);
    if (n % lines == 0) message.page(n / lines);
    if (stops_at(ed, line, n)) break;
    if (range && n <= (d.range_first_page - 1) * lines) continue;
    if (range && n > static_cast<long>(d.range_last_page) * lines) break;
    store_trimmed(ed, line->text);
    if (!out.write(format.line(ed, *line))) return false;
  }
  // Felt on the display as well as heard: a user without speech learns the book is written.
  send_message(
      ed, {.spoken = sj("ｶｷｺﾐ ｼｭｰﾘｮｰ"), .plain = sj("ｶｷｺﾐ ｼｭｰﾘｮｰ"), .beep = Beep::twice_if_asked});
  return true;
}

// The name of the target on disk, and whether it is there (and a directory).
int look_up_target(Editor& ed, SaveTarget& t, bool& is_directory) {
  platform::Dos& dos = *ed.platform.dos;
  const platform::PathParts parts = platform::split_path(t.target);
  t.directory = parts.drive + parts.dir;
  t.disk_name = parts.name + parts.ext;
  t.target_exists = false;
  is_directory = false;
  platform::FindData found;
  const uint8_t all = platform::dos_attr::read_only | platform::dos_attr::hidden |
                      platform::dos_attr::directory | platform::dos_attr::archive;
  const int err = dos_call(ed, false, [&] { return dos.find_first(t.target, all, found); });
  if (err == 0) {
    t.disk_name = found.name;
    t.target_exists = true;
    is_directory = (found.attributes & platform::dos_attr::directory) != 0;
  }
  return err == ENOENT ? 0 : err;
}

}  // namespace

std::string temp_name(const SaveTarget& t, long number) {
  return name_beside(t, format_text("TEVO%02ld", number) + kDefaultExtensions[kExtTemp]);
}

std::string name_beside(const SaveTarget& t, const std::string& made) {
  return t.directory + platform::follow_case(t.disk_name, made);
}

long pages_to_write(const Editor& ed) {
  const DocumentState& d = ed.doc;
  const long lines = ed.settings.lines_per_page;
  const bool range = range_mode(ed);
  long n = 1, k = 1;
  for (const LineRecord* line = d.first_line; line != nullptr;) {
    if (stops_at(ed, line, n)) break;
    ++n;
    line = line->next;
    if (range) {
      if (n <= (d.range_first_page - 1) * lines + 1) {
        ++k;
        continue;
      }
      if (n > static_cast<long>(d.range_last_page) * lines + 1) break;
    }
  }
  return (n - 1 - k - 1) / lines + 1;
}

std::string data_file_bytes(Editor& ed) {
  static const DataFileFormat kDataFile;
  std::string bytes = kDataFile.header(ed, pages_to_write(ed));
  long n = 1;
  for (LineRecord* line = ed.doc.first_line; line != nullptr; line = line->next, ++n) {
    if (stops_at(ed, line, n)) break;
    store_trimmed(ed, line->text);
    bytes += kDataFile.line(ed, *line);
  }
  return bytes + '\x1A';
}

int write_data_file(Editor& ed, SaveTarget& t, const std::function<bool()>& before_naming) {
  platform::Dos& dos = *ed.platform.dos;
  // A book that is a symbolic link is saved into the file it points to, beside that file: the
  // link stays a link.
  if (const int err = dos.link_target(ed.doc.document_name, t.target)) {
    report_save_refusal(ed, ed.doc.document_name, refusal_of(err));
    return 0;
  }
  const platform::PathParts parts = platform::split_path(t.target);
  const int given = platform::drive_of(t.target);
  const int drive = given >= 0 ? given : dos.current_drive();
  if (!check_drive_ready(ed, drive, kCheckWrite, parts.drive + parts.dir) ||
      !check_write_protection(ed, t.target)) {
    file_report(ed, FileMessage::save_cancelled);
    return 0;
  }

  bool is_directory = false;
  const int found = look_up_target(ed, t, is_directory);
  if (is_directory || found != 0) {
    report_save_refusal(ed, t.target,
                        is_directory ? SaveRefusal::directory_in_the_way : refusal_of(found));
    return 0;
  }
  const long first = ed.doc.document_number + 1;
  // A temp file left by an earlier save is somebody's data: the next free number is taken.
  const auto take_name = [&](const std::function<int(const std::string&)>& attempt) {
    int err = EEXIST;
    for (long number = first; err == EEXIST && number <= kLastTempNumber; ++number) {
      t.temp = temp_name(t, number);
      err = attempt(t.temp);
    }
    if (err != 0) t.temp.clear();
    return err;
  };

  static const DataFileFormat kDataFile;
  const BodyFormat& format = ed.files.body_format ? *ed.files.body_format : kDataFile;
  DataOutput out(ed);
  // The temp file gets its name only once it is whole and on the disk, so that a save cut short
  // leaves nothing behind; where the file system cannot make a file without a name, or give it
  // one (no hard links), the temp file is named from the start.
  for (const bool unnamed : {true, false}) {
    t.temp.clear();
    const int err = unnamed ? out.create_unnamed(temp_name(t, first))
                            : take_name([&](const std::string& name) { return out.create(name); });
    if (unnamed && err == EOPNOTSUPP) continue;
    if (err != 0) {
      report_save_refusal(ed, t.target, refusal_of(err));
      return 0;
    }
    // The new version keeps the permissions of the file it replaces.
    if (t.target_exists) dos.copy_permissions(t.target, out.handle());
    bool refused = false;
    const auto name = [&](int handle) {
      // The step before the name (the backup) runs while the new version has none: a save cut
      // short there leaves nothing behind.
      if (before_naming && !before_naming()) {
        refused = true;
        return ECANCELED;
      }
      return take_name([&](const std::string& temp) {
        return dos_call(ed, true, [&] { return dos.name_file(handle, temp); });
      });
    };
    const bool written = out.write(format.header(ed, pages_to_write(ed))) &&
                         write_body(ed, out, format, t.target) &&
                         out.finish(format.end_mark(ed), name) == 0;
    if (written) {
      // A named temp file stays when the step after it is refused: it holds the whole version.
      if (!unnamed && before_naming && !before_naming()) return 0;
      return 1;
    }
    out.abandon();
    if (refused) return 0;
    if (unnamed && out.naming_failed()) continue;
    // The temp file holds no whole version: it only takes room the user may need.
    if (!t.temp.empty()) dos.remove(t.temp);
    file_report(ed, FileMessage::write_error);
    return 0;
  }
  report_save_refusal(ed, t.target, SaveRefusal::other);
  return 0;
}

}  // namespace tevo
