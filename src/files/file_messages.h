#pragma once
#include <string>
#include <string_view>

#include "files/file_message_texts.h"
#include "ui/answer.h"

namespace tevo {

struct Editor;

// Issues the message in its three forms (the error signal first where it has one) and waits
// for a key.
void file_report(Editor& ed, FileMessage message, std::string_view path = {});
// Asks the question (yes_no or yes_no_escape) after the spoken and plain forms.
Answer file_question(Editor& ed, FileMessage message, std::string_view path, QuestionMode mode);

// A display text with the path in place of "%s", the path shortened from the front ("...")
// where the whole text would not fit on the message line; the full path is kept by the caller.
std::string with_path(std::string_view format, std::string_view path, size_t room = 79);
// The tail of a path that fits in `room` bytes, marked with "..." when it was shortened.
std::string shortened_path(std::string_view path, size_t room);

// Says that a file was written out, with its name, in the three forms.
void show_written(Editor& ed, std::string_view name);

}  // namespace tevo
