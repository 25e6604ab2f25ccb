#pragma once
#include <string>

namespace tevo {

struct Editor;

// Whether a name the insert-file command was given is a text file (.TXT) to translate.
bool names_japanese_text(const std::string& name);

// Fills the empty document that the insert-file command splices in with the braille draft of
// the Japanese text in `path` (a path of the drives): the pages chosen of the draft, each with
// its empty page-number line, at the document's cells per line and lines per page, then the
// end line. Answers 1 loaded, 0 not (the reason told).
int load_japanese_text(Editor& ed, const std::string& path);

}  // namespace tevo
