#pragma once
#include <string>
#include <string_view>

#include "ui/message_route.h"

namespace tevo {

struct Editor;

// The half-width units that an input method's text (CP932) stands for, for text input to type.
// Text that holds kanji is read through the Japanese translator, its words divided by blanks;
// other text goes unit for unit. What has no reading is left out with the error signal (and,
// the first time, the message that names the dictionary to install when it is missing).
std::string input_method_units(Editor& ed, std::string_view cp932);

// The editor's Japanese reader, opened at its first use: whether it can be used.
bool japanese_reader_ready(Editor& ed);
// What says that it cannot, naming the dictionary to install.
Message japanese_reader_missing();

}  // namespace tevo
