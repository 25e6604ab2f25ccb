#pragma once
#include <string>

#include "interchange/plain_book.h"

namespace tevo {

struct Editor;

// The book read as ink print by the back-translator: one line of kana per braille line, in
// CP932 with CR LF or in UTF-8 with LF, a form feed between pages.
std::string kana_book_bytes(Editor& ed, const PlainBook& book, bool utf8);

}  // namespace tevo
