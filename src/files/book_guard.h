#pragma once
#include <string>

#include "files/file_state.h"

namespace tevo {

struct Editor;

// Another program on the book being edited: a change made to its file meanwhile, and the lock
// that tells a second editor the book is held.

// Which file the name names now (through links), its size and modification time.
FileState::BookIdentity identity_of(Editor& ed, const std::string& book);
// Remembers the book as it is on disk now (after a load or a save).
void remember_book(Editor& ed, const std::string& book);
// Whether the file under document_name is no longer the one loaded or last saved (replaced,
// changed, removed, or made where there was none). False for a name the editor never saw.
bool book_changed_elsewhere(Editor& ed);

// Takes the lock on the book, giving up the one held before. 0, or EWOULDBLOCK when another
// editor holds it (the old lock is kept then), or the error that kept it from being taken.
int lock_book(Editor& ed, const std::string& book);
void release_book(Editor& ed);

}  // namespace tevo
