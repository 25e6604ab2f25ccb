/*
 * Runs the file menu as a loop: show the menu, read keys until one is in the table, perform its
 * action, then let the action's result decide what comes next. FileMenu owns the loop, menu_key
 * turns a key code into a table entry, and run carries out the entry and answers with an After
 * value. That value either keeps the loop going, with or without drawing the menu again, or ends
 * it. Loading a document is reported through a flag in ed.shell rather than by a return value.
 * Saving goes through save_command both from the menu and from its own key.
 */
#include <array>
#include <string>

#include "commands/command_table.h"
#include "commands/file_menu_keys.h"
#include "commands/handlers.h"
#include "editor/editor.h"
#include "files/book_export.h"
#include "files/book_import.h"
#include "files/open_document.h"
#include "files/save_questions.h"
#include "files/write_out.h"
#include "platform/cp932.h"
#include "print/print_menu.h"
#include "shell/external_programs.h"
#include "shell/startup.h"
#include "speech/speech.h"
#include "ui/key_definitions.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"
#include "ui/screen.h"

// The file commands: the file menu (ESC) and saving (f1).

namespace tevo {
namespace {

// Returns the table entry for a letter, kana or function-key code, or nullptr for a key the menu
// does not know. Zero is turned away first because the table uses 0 for "no such key": without the
// test, key 0 would match the C entry through its empty function key and run delete_pages.
const FileMenuKey* menu_key(uint8_t key) {
  if (key == 0) return nullptr;
  for (const auto& k : kFileMenuKeys) {
    if (k.letter == key || k.kana == key || k.function_key == key) return &k;
  }
  return nullptr;
}

// The menu's labels and its spoken and plain forms; the menu line itself unless a report
// that must stay readable (a file written) holds the message line.
void show_menu(Editor& ed, bool keep_line) {
  std::array<std::string, 10> labels;
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = sj(kFileMenuLabels[i]);
  show_label_texts(ed, labels);
  // An empty display text stands for "leave the message line alone", so a report from
  // write_out_pages stays in view while the labels and the spoken form are still sent.
  send_message(ed,
               {.spoken = sj("ｴｽｹ'ｰ'ﾌﾟ"),
                .plain = sj("ｴｽｹｰﾌﾟ OSRWKBIPMXQE"),
                .display = keep_line ? std::string()
                                     : sj("S)保管 O)新規 R)差込 W)書出 K)ｶﾅ B)BRF I)取込 M)目録 "
                                          "C)削除 E)DOS P)印刷 Q)終了")});
}

// Runs a command that may load a document; answers whether one was loaded.
template <class Command>
bool loads_document(Editor& ed, Command&& command) {
  // Cleared first, so that a true flag afterwards can only come from this command and not from a
  // document loaded earlier.
  ed.shell.document_loaded = false;
  command();
  const bool loaded = ed.shell.document_loaded;
  ed.shell.document_loaded = true;  // there is always a document being edited
  return loaded;
}

// What the menu does after an action.
// menu_keeping_line: the menu again, the message line left showing the action's report.
enum class After { menu, menu_keeping_line, keep_reading, leave, leave_speaking };

// Performs one action and picks the next step of the menu loop. Loading commands leave the menu
// only when a document was really loaded; a cancelled or failed load shows the menu again.
// Commands that write a file keep the message line only when they report success.
After run(Editor& ed, FileMenuAction action) {
  switch (action) {
    case FileMenuAction::save:
      save_command(ed);
      return After::menu;
    case FileMenuAction::open:
      return loads_document(ed, [&] { open_document(ed); }) ? After::leave : After::menu;
    case FileMenuAction::insert:
      return loads_document(ed, [&] { InsertFile(ed); }) ? After::leave : After::menu;
    case FileMenuAction::write_out:
      return write_out_pages(ed) ? After::menu_keeping_line : After::menu;
    case FileMenuAction::kana_write_out:
      return write_out_kana_text(ed) ? After::menu_keeping_line : After::menu;
    case FileMenuAction::braille_export:
      return export_book(ed) ? After::menu_keeping_line : After::menu;
    case FileMenuAction::braille_import:
      return loads_document(ed, [&] { import_book(ed); }) ? After::leave : After::menu;
    case FileMenuAction::convert_lines:
      LineCountConversion(ed);
      return After::leave_speaking;
    case FileMenuAction::catalog:
      Catalog(ed);
      return After::leave_speaking;
    case FileMenuAction::dos_shell:
      run_external(ed, ProgramKind::shell);
      return After::leave_speaking;
    case FileMenuAction::print:
      print_menu(ed);
      return After::leave;
    case FileMenuAction::quit:
      // A refused quit returns to the menu. A confirmed one only ends the menu loop here.
      return confirm_quit(ed, sj("編集")) ? After::leave : After::menu;
    case FileMenuAction::delete_pages:
      DeletePages(ed);
      return After::leave_speaking;
    case FileMenuAction::input_level:
      InputLevelCycle(ed);
      return After::keep_reading;
    case FileMenuAction::dictionary:
      DictionarySearchA(ed);
      return After::leave_speaking;
    case FileMenuAction::cell_grid:
      // Steps 0, 1, 2 and back to 0; a value above 2 also returns to 0.
      ed.settings.cell_grid = ed.settings.cell_grid >= 2 ? 0 : ed.settings.cell_grid + 1;
      full_redraw(ed);
      return After::menu;
    case FileMenuAction::help:
      send_message(ed,
                   {.spoken = sj("ｼﾝｷ'ﾍﾝｼｭｰ O~ ﾎｶﾝ S~ ｻｼｺﾐ R~ ｶｷﾀﾞｼ W~ ｶﾅ ｶｷﾀﾞｼ K~ﾓｸﾛｸ M~ｼｭｰﾘｮｰ Q~ "
                                 "ｷﾞｮｰｽｰ ﾍﾝｶﾝ X~ ｴﾑｴｽﾄﾞｽ ｺﾏﾝﾄﾞ E~ ﾃﾝｼﾞ ｶｷﾀﾞｼ B~ ﾃﾝｼﾞ ﾄﾘｺﾐ I")});
      // The menu is not announced again, since its own message would follow at once on the help
      // just sent.
      return After::keep_reading;
    case FileMenuAction::leave:
      return After::leave_speaking;
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return After::menu;
}

}  // namespace

void Save(Editor& ed) {
  save_command(ed);
}

void FileMenu(Editor& ed) {
  // ESC while speech is still being spoken only silences it.
  if (ed.settings.speech_on() && speech_queued_bytes(ed) > 0) {
    // Both the queued text and the speech in progress are dealt with, and the return comes before
    // the menu keys are programmed, so nothing has to be undone.
    speech_flush(ed);
    speech_request_stop(ed);
    return;
  }
  // The E0h.. codes in the key table hold only while these keys are programmed, so this must come
  // before the first ReadMenuKey and be matched by ClearMenuKeys after the loop.
  ProgramMenuKeys(ed);
  After after = After::menu;
  while (after == After::menu || after == After::menu_keeping_line ||
         after == After::keep_reading) {
    if (after != After::keep_reading) show_menu(ed, after == After::menu_keeping_line);
    // Unknown keys are read past without a message or a redraw.
    const FileMenuKey* key = nullptr;
    while (key == nullptr) key = menu_key(ReadMenuKey(ed));
    after = run(ed, key->action);
  }
  // Announces the return to editing. Plain leave skips it, as after a document load or the print
  // menu.
  if (after == After::leave_speaking) send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ")});
  show_labels(ed, kLabelSetPlain);
  ClearMenuKeys(ed);
  if (ed.settings.beep_on_messages) beep_twice(ed);
}

}  // namespace tevo
