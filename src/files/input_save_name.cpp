/*
 * Asks for the name to save under and repeats the question until a usable name is stored in
 * ed.doc.document_name or ESC is typed. Each answer is trimmed, split, checked, sanitized and
 * given an extension before check_overwrite has its say. After a refusal the field is filled again
 * from document_name.
 */
#include "files/input_save_name.h"

#include <string_view>

#include "editor/editor.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "files/save_questions.h"
#include "platform/cp932.h"
#include "platform/dos_path.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kFieldWidth = 63;
constexpr std::string_view kRefused = ";:!\"&'|\\?<>,.+*=/";

bool holds_refused_character(std::string_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    const auto b = static_cast<unsigned char>(name[i]);
    if (is_sjis_lead(b) && i + 1 < name.size()) {
      // The second byte of a character can equal a refused one: "ソ" is 83h 5Ch, and 5Ch is the
      // backslash.
      ++i;  // a trail byte is part of its character
      continue;
    }
    if (kRefused.find(name[i]) != std::string_view::npos) return true;
  }
  return false;
}

// The field's text for a name: the name itself, or, when it is wider than the field, its end
// marked with "..." (the full name is kept beside it).
std::string field_for(const std::string& name) {
  std::string field = name.size() > kFieldWidth ? shortened_path(name, kFieldWidth) : name;
  // Padding to the full width lets the field be compared with `shown` as a whole; the blanks are
  // trimmed once it is read.
  pad_with_blanks(field, kFieldWidth);
  return field;
}

}  // namespace

// Control bytes become "_", while a broken double-byte character cuts the name there: "AB"
// followed by a lone 83h becomes "AB".
void sanitize_file_name(std::string& name) {
  for (size_t i = 0; i < name.size(); ++i) {
    const auto b = static_cast<unsigned char>(name[i]);
    if (is_sjis_lead(b)) {
      if (i + 1 >= name.size() || !is_sjis_trail(static_cast<unsigned char>(name[i + 1]))) {
        name.resize(i);
        return;
      }
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      name[i] = '_';
    }
  }
}

bool input_save_name(Editor& ed, FilePurpose purpose) {
  DocumentState& d = ed.doc;
  const FilePurposeNames& p = purpose_names(purpose);
  const bool beeps = ed.settings.beep_on_messages != 0;
  std::string field = field_for(purpose != FilePurpose::editing ? d.document_name : std::string());
  std::string shown = field;  // what the field showed before the user edited it
  int start = 1;
  for (;;) {
    send_message(
        ed, {.spoken = {format_text(sj("%s ﾌｧ'ｲﾙ").c_str(), sj(p.spoken).c_str()), field},
             .plain = format_text(sj("%s ﾌｧｲﾙ? %s").c_str(), sj(p.spoken).c_str(), field.c_str()),
             .beep = Beep::once_if_asked});
    const std::string label = sj(p.label) + sj("ファイル名：");
    clear_message_line(ed);
    const int row = message_row(ed);
    write_clipped(ed, row, 0, label, message_colour(ed));
    auto& screen = *ed.platform.screen;
    screen.cursor_row = row;
    screen.cursor_column = static_cast<int>(label.size());
    const uint8_t key = LineInput(ed, field, false, start);
    start = 0;
    if (key == kKeyEsc) {
      if (beeps) beep_once(ed);
      return false;
    }
    // Keys other than RETURN ask again with the edited text kept.
    if (key != kKeyReturn) continue;

    std::string name = field;
    trim_trailing_blanks(name);
    // An untouched shortened field still means the whole name it stands for.
    if (field == shown && d.document_name.size() > kFieldWidth) name = d.document_name;
    platform::PathParts parts = platform::split_path(name);
    // Only the name part is tested, so the "/" of a directory and the "." of the extension,
    // already split off, do not count.
    if (holds_refused_character(parts.name)) {
      file_report(ed, FileMessage::bad_file_name);
      // Both are set together, or the test for an untouched field would compare with an outdated
      // text.
      field = shown = field_for(d.document_name);
      continue;
    }
    sanitize_file_name(parts.name);
    // Tested after sanitizing, which can cut a name down to nothing.
    if (parts.name.empty()) {
      file_report(ed, FileMessage::cannot_save, name);
      field = shown = field_for(d.document_name);
      continue;
    }
    if (parts.ext.empty()) {
      const int ext = purpose == FilePurpose::kana_text ? kExtText : kExtDataFile;
      parts.ext = platform::follow_case(parts.name, kDefaultExtensions[ext]);
    }
    // Stored before the overwrite question, which is given no name of its own; if that is
    // declined, the new name is offered again.
    d.document_name = platform::merge_path(parts);
    if (!check_overwrite(ed, purpose)) {
      field = shown = field_for(d.document_name);
      continue;
    }
    if (beeps) beep_twice(ed);
    return true;
  }
}

}  // namespace tevo
