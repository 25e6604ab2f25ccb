#pragma once
#include <string>

#include "interchange/plain_book.h"

namespace tevo {

struct Editor;

// Makes the book the document being edited, in place of the one before, named `name` (empty:
// untitled). Answers false, with the document before left whole, when the store has no room
// for the book.
bool load_plain_book(Editor& ed, const PlainBook& book, const std::string& name);

// Reads a braille file of another format (.BRF, .PEF, .TXT of Unicode braille; `path` a path
// of the drives) and loads it as a new book, named after the file with the data file's
// extension unless a file of that name is there already. A line longer than the book's cells
// per line is wrapped as the word wrap would cut it when the user says so, else the file is
// refused with its place named. Answers 1 loaded, 0 not.
int import_book_file(Editor& ed, const std::string& path);

// Whether a name given on the command line is a braille file to import (.BRF, .PEF, .TXT).
bool names_braille_import(const std::string& name);
// Start-up with such a name: resolved on its drive as a typed name is, then imported. Answers
// whether the name was usable, as select_file does.
bool select_import_file(Editor& ed, const std::string& name);

// File menu I: offers to save the document, asks for the braille file and imports it. Answers
// as open_document: -1 the user stayed at the save question, 0 nothing loaded, 1 loaded.
int import_book(Editor& ed);

}  // namespace tevo
