#pragma once
#include <string>

namespace tevo {

struct Editor;

// The file-name prompt of every purpose: a 63-column field on the message line; the name is
// resolved against the disk. `name` holds the text to start from and receives the path.
// Answers 1 a name was chosen, 0 ESC.
int ask_file_name(Editor& ed, std::string& name, int purpose);

// Checks the drive of a typed name and completes a name typed without an extension with the
// purpose's extensions where one such file is there. Answers 1 usable, 0 not.
int resolve_file_name(Editor& ed, std::string& path, int purpose);

}  // namespace tevo
