#include "files/save_document.h"

#include "editor/editor.h"
#include "files/book_guard.h"
#include "files/dos_call.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "files/input_save_name.h"
#include "files/safety_messages.h"
#include "files/unsaved_versions.h"
#include "files/write_data_file.h"
#include "platform/dos_path.h"

namespace tevo {
namespace {

// Whether two names are the one file on disk.
bool same_file(Editor& ed, const std::string& a, const std::string& b) {
  platform::Dos& dos = *ed.platform.dos;
  std::string ha, hb;
  bool ea = false, eb = false;
  return dos.host_path(a, ha, ea) == 0 && dos.host_path(b, hb, eb) == 0 && ha == hb;
}

std::string backup_name(const SaveTarget& t) {
  const platform::PathParts parts = platform::split_path(t.disk_name);
  return t.directory + parts.name +
         platform::follow_case(t.disk_name, kDefaultExtensions[kExtBackup]);
}

// The backup's name is made free for the old version. Done before the new version has a name
// (removing a big file takes a while): a save cut short there leaves the book as it was.
bool clear_backup_name(Editor& ed, const SaveTarget& t) {
  platform::Dos& dos = *ed.platform.dos;
  const std::string backup = backup_name(t);
  // A target that is itself the backup's name has no backup beside it: deleting the old backup
  // would delete the target.
  if (same_file(ed, t.target, backup)) return true;
  uint8_t attributes = 0;
  if (dos.get_attributes(backup, attributes) != 0) return true;
  if (attributes & platform::dos_attr::read_only) dos.make_writable(backup);
  return dos_call(ed, true, [&] { return dos.remove(backup); }) == 0;
}

// The old version becomes the backup under a second name, where the file system allows links
// (the target stays in place throughout). Done before the new version has its name, so that
// the rename that puts the new version in place follows the naming at once.
bool link_backup(Editor& ed, const SaveTarget& t) {
  platform::Dos& dos = *ed.platform.dos;
  const std::string backup = backup_name(t);
  if (same_file(ed, t.target, backup)) return true;
  return dos_call(ed, true, [&] { return dos.link(t.target, backup); }) == 0;
}

// Where links are refused (FAT, many USB sticks), the backup is a copy, put on the disk before
// the new version takes the book's name: the book's name holds a whole book throughout. The copy
// is made under a temp file's name and renamed, so the backup is whole too.
int copy_to_backup(Editor& ed, const SaveTarget& t) {
  platform::Dos& dos = *ed.platform.dos;
  const std::string backup = backup_name(t);
  if (same_file(ed, t.target, backup)) return 0;
  int in = -1, out = -1;
  if (int err =
          dos_call(ed, false, [&] { return dos.open(t.target, platform::OpenMode::read, in); }))
    return err;
  std::string copy;
  int err = EEXIST;
  for (long number = ed.doc.document_number + 1; err == EEXIST; ++number) {
    copy = temp_name(t, number);
    err = dos_call(ed, true, [&] { return dos.open(copy, platform::OpenMode::write_new, out); });
  }
  if (err != 0) {
    dos.close(in);
    return err;
  }
  dos.copy_permissions(t.target, out);
  std::string buffer(64 * 1024, '\0');
  for (size_t got = 1; err == 0 && got > 0;) {
    err = dos_call(ed, false, [&] { return dos.read(in, buffer.data(), buffer.size(), got); });
    size_t done = 0;
    if (err == 0 && got > 0) {
      err = dos_call(ed, true, [&] {
        size_t written = 0;
        const int e = dos.write(out, buffer.data() + done, got - done, written);
        done += written;
        return e;
      });
    }
  }
  if (err == 0) err = dos_call(ed, true, [&] { return dos.sync(out); });
  const int closed = dos.close(out);
  dos.close(in);
  if (err == 0) err = closed;
  if (err == 0) err = dos_call(ed, true, [&] { return dos.rename(copy, backup); });
  if (err == 0) err = dos_call(ed, true, [&] { return dos.sync_directory(backup); });
  if (err != 0) dos.remove(copy);
  return err;
}

}  // namespace

int save_document(Editor& ed) {
  DocumentState& d = ed.doc;
  if (ed.settings.read_only || !d.document_modified) return 1;
  DocumentContext& parked = ed.files.contexts[0];
  // Another program replaced or changed the book since it was loaded: asked before its work is
  // overwritten, with the offer to save under another name instead.
  if (parked.state == -1 && book_changed_elsewhere(ed)) {
    const Answer answer = safety_question(ed, SafetyMessage::changed_on_disk, d.document_name,
                                          QuestionMode::yes_no_escape);
    if (answer == Answer::escape) return 0;
    if (answer == Answer::no && !input_save_name(ed, FilePurpose::saving)) return 0;
  }
  SaveTarget t;
  // The target is never deleted: it is replaced by one rename once the new version is whole.
  const bool backup = ed.settings.make_backup != 0;
  bool backup_refused = false, backup_kept = false;
  const auto prepare_backup = [&] {
    // The new version is whole on the disk now: the version the document was opened from, and
    // those passed over then, are in it or were turned down; they must not outlive this save.
    if (parked.state == -1) forget_recovered_version(ed);
    if (!backup || !t.target_exists) return true;
    backup_refused = !clear_backup_name(ed, t);
    backup_kept = !backup_refused && link_backup(ed, t);
    return !backup_refused;
  };
  if (!write_data_file(ed, t, prepare_backup)) {
    if (backup_refused) report_save_refusal(ed, t.target, SaveRefusal::backup_blocked);
    return 0;
  }
  if (backup && t.target_exists && !backup_kept) {
    if (const int err = copy_to_backup(ed, t)) {
      const SaveRefusal why = refusal_of(err);
      report_save_refusal(ed, t.target,
                          why == SaveRefusal::no_room ? why : SaveRefusal::backup_blocked);
      return 0;
    }
  }

  platform::Dos& dos = *ed.platform.dos;
  // The new version comes in under the name the file has on disk, not the name as typed.
  const std::string target = t.directory + t.disk_name;
  if (const int err = dos_call(ed, true, [&] { return dos.rename(t.temp, target); })) {
    report_save_refusal(ed, t.target, refusal_of(err));
    return 0;
  }
  if (dos_call(ed, true, [&] { return dos.sync_directory(target); }) != 0) {
    file_report(ed, FileMessage::write_error);
    return 0;
  }

  // A page range written over the edited document's own file leaves that document unsaved.
  if (parked.state != -1 && same_file(ed, t.target, parked.file_name)) parked.modified = 1;
  if (parked.state == -1) {
    // The book is a new file now: it is the one to compare with, and the one to hold.
    remember_book(ed, d.document_name);
    lock_book(ed, d.document_name);
  }
  d.document_modified = false;
  d.lines_converted = false;
  d.document_is_new = false;
  return 1;
}

}  // namespace tevo
