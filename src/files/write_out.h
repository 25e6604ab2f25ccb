#pragma once

namespace tevo {

struct Editor;

// The file menu's write-outs of a page range (W: a data file, K: a kana text file). Each
// answers whether the file was written; then its name is left on the message line.
bool write_out_pages(Editor& ed);
bool write_out_kana_text(Editor& ed);

}  // namespace tevo
