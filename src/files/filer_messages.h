#pragma once
#include <string>

namespace tevo {

struct Editor;

// "ファイルが見つかりません" in its three forms, then a wait for a key: nothing matched a wild
// card, or a drive holds no entries.
void report_no_file_found(Editor& ed);

// The purpose's label ("編集", "削除", ...) and spoken word, CP932.
std::string purpose_label(int purpose);
std::string purpose_word(int purpose);
// The colour of the selector's header and footer rows for the purpose.
uint8_t purpose_colour(int purpose);

// The purpose's label and "ファイル名：" from column 1 of the message line, which is cleared.
void show_name_label(Editor& ed, int purpose);

}  // namespace tevo
