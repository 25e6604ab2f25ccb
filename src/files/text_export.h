#pragma once
#include <string>

namespace tevo {

struct Editor;

// The three header lines of a kana text file: its path and the display settings its lines
// were made with (PG and LN say whether page lines and line numbers are in the text).
std::string text_export_header(const Editor& ed, const std::string& path);

}  // namespace tevo
