#pragma once
#include <string_view>

#include "interchange/plain_book.h"
#include "ui/message_route.h"

namespace tevo {

struct Editor;

// A refusal of a braille file in its three forms: the heading ("取込めません", CP932 display
// and spoken), the place (line and column) when the fault has one, and what is wrong.
Message format_error_message(const FormatError& error, std::string_view display_heading,
                             std::string_view spoken_heading);

// The refusal with the error signal, kept on the line until a key is typed, so that a menu
// shown after it does not take its place unread.
void refuse_until_key(Editor& ed, Message message);

}  // namespace tevo
