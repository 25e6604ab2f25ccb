#pragma once
#include <cstdint>

namespace tevo {

// What a key of the file menu does, and what the menu does afterwards.
enum class FileMenuAction : uint8_t {
  save,
  open,
  insert,
  write_out,
  kana_write_out,
  braille_export,
  braille_import,
  convert_lines,
  catalog,
  dos_shell,
  print,
  quit,
  delete_pages,
  input_level,
  dictionary,
  cell_grid,
  help,
  leave,
};

// Each action is reached by a letter, a kana key (the letter's key in kana shift) and a
// function key (E0h.. for f1.. while the menu keys are programmed); 0 where there is none.
struct FileMenuKey {
  uint8_t letter;
  uint8_t kana;
  uint8_t function_key;
  FileMenuAction action;
};

inline constexpr FileMenuKey kFileMenuKeys[] = {
    {'S', 0xC4, 0xE0, FileMenuAction::save},
    {'O', 0xD7, 0xE1, FileMenuAction::open},
    {'R', 0xBD, 0xE2, FileMenuAction::insert},
    {'W', 0xC3, 0xE3, FileMenuAction::write_out},
    {'K', 0xC9, 0xE4, FileMenuAction::kana_write_out},
    {'X', 0xBB, 0xE5, FileMenuAction::convert_lines},
    {'M', 0xD3, 0xE6, FileMenuAction::catalog},
    {'E', 0xB2, 0xE7, FileMenuAction::dos_shell},
    {'P', 0xBE, 0xE8, FileMenuAction::print},
    {'Q', 0xC0, 0xE9, FileMenuAction::quit},
    {'C', 0xBF, 0, FileMenuAction::delete_pages},
    {'B', 0xBA, 0, FileMenuAction::braille_export},
    {'I', 0xC6, 0, FileMenuAction::braille_import},
    {'A', 0xC1, 0, FileMenuAction::input_level},
    {'Z', 0, 0, FileMenuAction::dictionary},
    {'_', 0, 0, FileMenuAction::cell_grid},
    {'+', 0, 0, FileMenuAction::help},
    {0x1B, 0, 0, FileMenuAction::leave},
};

// The file menu's labels for f1..f10.
inline constexpr const char* kFileMenuLabels[10] = {" 保管 ", " 新規 ", " 差込 ", " 書出 ",
                                                    "ｶﾅ書出", "行変換", " 目録 ", "MS-DOS",
                                                    " 印刷 ", " 終了 "};

}  // namespace tevo
