#pragma once
#include <string_view>

namespace tevo {

// What the bytes of a dictionary are.
enum class DictionaryEncoding {
  cp932,    // CP932 text (the only form the search and the registration read and write)
  utf8,     // UTF-8 with characters beyond ASCII: written by another tool, not searched
  damaged,  // CP932 with bytes that are no text (a broken character, control bytes)
};

struct DictionaryCheck {
  DictionaryEncoding encoding = DictionaryEncoding::cp932;
  long first_bad_line = 0;  // damaged: the line (from 1) of the first byte that is no text
};

DictionaryCheck check_dictionary_bytes(std::string_view text);

}  // namespace tevo
