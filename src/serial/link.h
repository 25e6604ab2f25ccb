#pragma once
#include <string_view>

namespace tevo {

struct Editor;

// The braille notetaker / display link. Without the link (notetaker_link off) these do nothing.
void link_message(Editor& ed, std::string_view plain);
void link_poll(Editor& ed);

}  // namespace tevo
