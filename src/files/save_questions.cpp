/*
 * Asks the user before a save replaces anything, and runs the save when the answers allow it. The
 * Save command, the replacing of a document and the end of the program each put their own
 * question, send a yes through check_overwrite and then call save_document. Write protection is
 * asked about later, when write_data_file calls check_write_protection on the file a link leads
 * to. In ed.doc, document_modified decides whether save_document writes at all, and
 * lines_converted changes the wording.
 */
#include "files/save_questions.h"

#include <string>

#include "editor/editor.h"
#include "files/dos_call.h"
#include "files/drive_check.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "files/input_save_name.h"
#include "files/save_document.h"
#include "platform/cp932.h"
#include "platform/dos_path.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// The conversion warning before a save question of a converted document.
void warn_converted(Editor& ed) {
  beep_three(ed);  // twice the error signal: the question after it loses the conversion
  send_message(ed, {.spoken = sj("ｷﾞｮｰｽｰ ﾍﾝｶﾝｶﾞ ｵｺﾅﾜﾚﾃ ｲﾏｽ"), .beep = Beep::error});
}

// The warning and the choice of question hang on the same flag, which stays set until
// save_document succeeds, so a failed save warns again next time.
Answer ask_to_save(Editor& ed, FileMessage plain, FileMessage converted) {
  const DocumentState& d = ed.doc;
  if (d.lines_converted) warn_converted(ed);
  return file_question(ed, d.lines_converted ? converted : plain, d.document_name,
                       QuestionMode::yes_no_escape);
}

}  // namespace

int check_write_protection(Editor& ed, std::string_view target) {
  platform::Dos& dos = *ed.platform.dos;
  uint8_t attributes = 0;
  // Attributes that cannot be read count as no protection; a missing target, the usual case for a
  // new file, passes here.
  if (dos.get_attributes(target, attributes) != 0) return 1;
  if ((attributes & platform::dos_attr::read_only) == 0) return 1;
  if (file_question(ed, FileMessage::write_protected, target, QuestionMode::yes_no_escape) !=
      Answer::yes)
    return 0;
  return dos_call(ed, true, [&] { return dos.make_writable(target); }) == 0 ? 1 : 0;
}

int check_overwrite(Editor& ed, FilePurpose purpose) {
  platform::Dos& dos = *ed.platform.dos;
  const std::string& name = ed.doc.document_name;
  // A negative drive means the name carries none, and the current drive is used.
  const int given = platform::drive_of(name);
  if (given >= 0) dos.select_drive(given);
  const int drive = given >= 0 ? given : dos.current_drive();
  ed.files.resolved_drive = drive;
  // The drive is already selected and stored in resolved_drive here, so both hold even when no
  // question is asked. For write_out and kana_text the setting is ignored and the checks below
  // run.
  if (!ed.settings.confirm_overwrite && purpose != FilePurpose::write_out &&
      purpose != FilePurpose::kana_text) {
    return 1;
  }
  const platform::PathParts parts = platform::split_path(name);
  if (!check_drive_ready(ed, drive, kCheckWrite, parts.drive + parts.dir)) return 0;
  uint8_t attributes = 0;
  if (dos.get_attributes(name, attributes) != 0) return 1;
  return file_question(ed, FileMessage::target_exists, name, QuestionMode::yes_no_escape) ==
                 Answer::yes
             ? 1
             : 0;
}

void save_command(Editor& ed) {
  DocumentState& d = ed.doc;
  // Tested first because save_document answers 1 for a read-only document without writing, and the
  // user would hear nothing.
  if (ed.settings.read_only) {
    file_report(ed, FileMessage::read_only);
    return;
  }
  // A document without a name can only be saved under a new one.
  const Answer answer = d.document_name.empty() ? Answer::no
                                                : ask_to_save(ed, FileMessage::save_question,
                                                              FileMessage::save_question_converted);
  if (answer == Answer::escape) return;
  if (answer == Answer::yes && !check_overwrite(ed, FilePurpose::saving)) return;
  if (answer == Answer::no && !input_save_name(ed, FilePurpose::saving)) return;
  // Without the flag save_document would return at once as having nothing to do. It is set only
  // after the questions, so ESC leaves it as it was.
  d.document_modified = true;  // a save is forced even without changes
  save_document(ed);
}

Answer ask_save_before_replace(Editor& ed) {
  const DocumentState& d = ed.doc;
  if (ed.settings.read_only || !d.document_modified) return Answer::yes;
  const Answer answer =
      ask_to_save(ed, FileMessage::save_before_replace, FileMessage::save_before_replace_converted);
  if (answer != Answer::yes) return answer;
  // A refused overwrite becomes escape, not no: the caller takes no as leave to drop the changes.
  if (!check_overwrite(ed, FilePurpose::saving)) return Answer::escape;
  // Changes that could not be saved keep the user with this document.
  return save_document(ed) ? Answer::yes : Answer::escape;
}

int ask_save_at_exit(Editor& ed) {
  const DocumentState& d = ed.doc;
  if (ed.settings.read_only || !d.document_modified) return 1;
  const Answer answer =
      ask_question(ed,
                   {.spoken = sj("ﾃ'ｷｽﾄｦ ﾎｶﾝ ｼﾏ*ｽｶ? YN"),
                    .plain = sj("ﾎｶﾝｼﾏｽｶ? YN"),
                    .display = format_text(sj("%s編集テキストを保管しますか").c_str(),
                                           d.lines_converted ? sj("行数変換あり ").c_str() : ""),
                    .beep = Beep::twice_if_asked},
                   QuestionMode::yes_no_escape);
  // ESC counts as no here and the program ends without saving; in ask_save_before_replace it keeps
  // the document.
  if (answer != Answer::yes) return 1;
  if (!check_overwrite(ed, FilePurpose::saving)) return 0;
  return save_document(ed);
}

}  // namespace tevo
