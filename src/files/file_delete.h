#pragma once
#include <string>

namespace tevo {

struct Editor;

// Asks whether to delete the file and deletes it: 1 deleted, 0 not (not there, the answer was
// no, or the deletion failed, each said), -1 the user stopped with ESC.
int delete_file(Editor& ed, std::string path);

}  // namespace tevo
