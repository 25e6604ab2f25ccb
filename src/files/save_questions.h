#pragma once
#include <string_view>

#include "files/file_purposes.h"
#include "ui/answer.h"

namespace tevo {

struct Editor;

// Before a file is replaced: a target that is write-protected is offered to be made writable.
// 1 go on (the target is missing, writable, or was made writable), 0 refused.
int check_write_protection(Editor& ed, std::string_view target);

// Before saving under document_name for a purpose (saving, write_out, kana_text): makes
// the name's drive current, and, when confirm_overwrite is on or the purpose writes a new file
// (3, 7), checks the drive for writing and asks before an existing file is overwritten.
// 1 go on, 0 refuse.
int check_overwrite(Editor& ed, FilePurpose purpose);

// File menu S and the Save command: asks whether to save under the document's name (yes),
// under another name (no) or not at all (ESC), and saves even without changes.
void save_command(Editor& ed);

// Before another document replaces this one: yes go on (saved, or nothing to save), no the
// user declined to save, escape stay with this document (ESC, the overwrite refused, or the
// save failed).
Answer ask_save_before_replace(Editor& ed);

// At the end of the program: 1 leave (saved, nothing to save, or the user chose not to save),
// 0 stay (the save was refused or failed).
int ask_save_at_exit(Editor& ed);

}  // namespace tevo
