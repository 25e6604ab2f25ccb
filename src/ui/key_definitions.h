#pragma once
#include <cstdint>

#include "platform/keyboard.h"

namespace tevo {

struct Editor;

// The program's definitions of the function and editing keys for the console (the prompts read
// them as bytes; the editor reads those keys by scan code).

// Function keys send nothing, the editing keys their bytes. Once, at start-up.
void PrepareKeyDefinitions(Editor& ed);
// Keeps the system's definitions and puts the program's in place (start-up, and again when the
// DOS shell returns).
void InstallKeyDefinitions(Editor& ed);
// Gives the system's definitions back (before the DOS shell, at exit). Does nothing when the
// program's were never installed.
void RestoreKeyDefinitions(Editor& ed);
// f1..f10 (and SHIFT+f1..f10) send E0h..E9h while a menu that takes function keys is open.
void ProgramMenuKeys(Editor& ed);
// Undoes ProgramMenuKeys: the function keys send nothing again.
void ClearMenuKeys(Editor& ed);

// Whether the table makes some function or editing key send the byte c.
bool sent_by_key_definition(const platform::KeyDefinitions& table, uint8_t c);

}  // namespace tevo
