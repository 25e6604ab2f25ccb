#pragma once
#include <string_view>

namespace tevo {

struct Editor;

// The cells-and-lines text CCLL (option N, the size question): the decimal value v gives
// v / 100 cells (10 to 65) and v % 100 lines (5 to 99). Valid: both are stored as the size of a
// new document and, during start-up, the first four characters become the question's default;
// answers true. Otherwise nothing changes; answers false.
bool parse_document_size(Editor& ed, std::string_view text);

// The size question for a new document: asks until a valid size is typed (answers true) or ESC
// puts the previous size back (answers false).
bool ask_new_document_size(Editor& ed);

}  // namespace tevo
