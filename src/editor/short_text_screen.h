#pragma once
#include <cstdint>
#include <string>

namespace tevo {

struct Editor;

// The short-text screen shared by registration and selection: 16 entries a page on three pages,
// between a header row and a footer row that names the short-text file.

// Draws page `page` (1..3).
void show_short_text_page(Editor& ed, int page, bool registering);

// The key handling of both screens for the entry `index` (moved by the keys). `buffer` is the
// registration's edit of that entry (null when selecting): stored into the table when it
// differs and the key stores. Answers true when the screen is to be left.
bool short_text_key(Editor& ed, uint8_t key, int& index, std::string* buffer);

// Switches to another short-text file, asked for by name. The current texts are written first
// when they were changed; when that fails nothing is switched. Answers whether another file was
// read.
bool switch_short_text_file(Editor& ed);

}  // namespace tevo
