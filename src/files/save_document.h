#pragma once

namespace tevo {

struct Editor;

// Saves the document under document_name when it is modified and not read-only. The new
// version is written to a temp file beside the target and put on the disk; with make_backup
// the old version becomes the ".BAK" file; one rename puts the new version in place and the
// directory is put on the disk. Whatever fails, the target (or its backup) and a wholly
// written temp file are still there, the user is told, and the document stays modified.
// Answers 1 saved or nothing to do, 0 failed.
int save_document(Editor& ed);

}  // namespace tevo
