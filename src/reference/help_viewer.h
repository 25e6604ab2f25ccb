#pragma once
#include <cstdio>
#include <string_view>

namespace tevo {

struct Editor;
struct Listing;

// The help viewer (the Help command): the help file page by page over the screen, SPACE or
// RETURN for the next page, ESC to leave; after the last page it starts again from the first.
void show_help(Editor& ed);

// Shows one block of the help file from row 2 down: 1 go on, 0 the user left. At the end of
// `file` the last page is filled out, the pager waits, and the file is rewound.
int show_help_block(Editor& ed, Listing& listing, std::FILE* file, std::string_view block);

}  // namespace tevo
