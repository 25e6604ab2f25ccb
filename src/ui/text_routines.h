#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tevo {

// Small CP932 text routines of the prompts.

// How many bytes of `text` fit in `max_bytes` without splitting a double-byte character (a lead
// byte not followed by a trail byte counts as one character of its own).
size_t fit_text(std::string_view text, size_t max_bytes);

// Removes trailing blanks in place; returns the new length.
size_t trim_trailing_blanks(std::string& text);
// Makes the text exactly n bytes long: it ends at its first NUL, is padded with blanks or cut;
// a double-byte character cut in half at the end becomes a blank.
void pad_with_blanks(std::string& text, int n);
// n blanks (an empty string when n is 0 or less).
std::string fill_blanks(int n);

}  // namespace tevo
