/*
 * Detects changes to the book's file by comparing its stored identity with a fresh one, and holds
 * one lock handle at a time in ed.files.
 */
#include "files/book_guard.h"

#include "editor/editor.h"

namespace tevo {

FileState::BookIdentity identity_of(Editor& ed, const std::string& book) {
  FileState::BookIdentity id;
  id.path = book;
  platform::FindData found;
  // A file that is not found keeps only its path, so removal and creation both show as a
  // difference.
  if (ed.platform.dos->find_first(book, 0, found) != 0) return id;
  id.exists = true;
  id.device = found.device;
  id.inode = found.inode;
  id.size = found.size;
  id.modified_ns = found.modified_ns;
  return id;
}

void remember_book(Editor& ed, const std::string& book) {
  ed.files.book_identity = identity_of(ed, book);
}

bool book_changed_elsewhere(Editor& ed) {
  const FileState::BookIdentity& was = ed.files.book_identity;
  const std::string& name = ed.doc.document_name;
  if (was.path.empty() || was.path != name) return false;
  return identity_of(ed, name) != was;
}

int lock_book(Editor& ed, const std::string& book) {
  int handle = -1;
  const int err = ed.platform.dos->lock_file(book, handle);
  if (err != 0) return err;
  // The old lock is released only once the new one is held.
  release_book(ed);
  ed.files.book_lock = handle;
  return 0;
}

void release_book(Editor& ed) {
  if (ed.files.book_lock >= 0) ed.platform.dos->close(ed.files.book_lock);
  // -1 means no lock, so a repeated release closes nothing.
  ed.files.book_lock = -1;
}

}  // namespace tevo
