#pragma once
#include <string>

namespace tevo {

struct Editor;

// Adds a word to the memo dictionary: the word is edited in a field first; RETURN appends it
// as a line (after asking when the dictionary exists), ESC or an empty field ends.
void register_word(Editor& ed, const std::string& word);

// Appends `word` as a line to the dictionary at `path` (CP932), replacing the file durably; an
// end-of-file mark 1Ah at its end is written over. Answers whether it was written.
bool append_dictionary_word(const std::string& path, const std::string& word);

}  // namespace tevo
