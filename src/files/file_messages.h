#pragma once
#include <string>
#include <string_view>

#include "files/file_message_texts.h"

namespace tevo {

struct Editor;

// Issues the message in its three forms (the error signal first where it has one) and waits
// for a key.
void file_report(Editor& ed, FileMessage message, std::string_view path = {});
// Asks the question (ask_yes_no mode 1: yes or no; 2: yes, no or ESC) after the spoken and
// plain forms; answers 1 yes, 0 no, -1 ESC.
int file_question(Editor& ed, FileMessage message, std::string_view path, int mode);

// A display text with the path in place of "%s", the path shortened from the front ("...")
// where the whole text would not fit on the message line; the full path is kept by the caller.
std::string with_path(std::string_view format, std::string_view path, size_t room = 79);
// The tail of a path that fits in `room` bytes, marked with "..." when it was shortened.
std::string shortened_path(std::string_view path, size_t room);

}  // namespace tevo
