#pragma once
#include <string>

namespace tevo {

struct Editor;

// File menu O: offers to save the document, then asks for another and loads it. Answers -1
// when the user stayed with the document at the save question, 0 when nothing was loaded,
// 1 when a document was loaded.
int open_document(Editor& ed);

// Asks for a file (purpose 0) until one is loaded (1) or the user gives up with ESC (0).
int choose_and_load(Editor& ed);

// Start-up with a name from the command line or the profile: the drive is checked, the name
// resolved (completed with ".TVO" or ".NAB" where such a file is there), a missing file
// offered as a new one (with the size question) and the file loaded. Answers as
// load_data_file: 1 loaded, 0 not, -1 the store had no room.
int open_document_from_command_line(Editor& ed, const std::string& name);

}  // namespace tevo
