#pragma once

namespace tevo {

struct Editor;

// Around a prompt after which the caller must be back where it was: save_directory remembers
// the current drive and its directory; restore_directory makes them current again when that
// drive is ready for reading (otherwise nothing changes).
void save_directory(Editor& ed);
void restore_directory(Editor& ed);

}  // namespace tevo
