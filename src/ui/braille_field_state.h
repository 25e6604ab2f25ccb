#pragma once
#include <string>

namespace tevo {

// The braille field on the message line: a string of cells edited with the editor's own keys.
// While it is active the editor's cursor column is the field cursor (1 on the first cell,
// length + 1 after the last).
struct BrailleFieldState {
  bool braille_field_active = false;
  std::string* braille_field_text = nullptr;  // the caller's string
  int braille_field_capacity = 0;
  int origin_column = 1;  // screen column and row of the field (from 1)
  int origin_row = 1;
  bool field_insert = true;       // the fields' own insert state, kept from field to field
  std::string link_field_prefix;  // cells the notetaker shows before the field
  int last_command = -1;          // the field's previous command
};

}  // namespace tevo
