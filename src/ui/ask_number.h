#pragma once
#include <string>

namespace tevo {

struct Editor;

// A numeric field on the message line: its label in three forms, where label and field stand
// (columns from 1), the value it edits and the values it takes (lowest up to, not including,
// beyond). The spoken and plain labels are followed by the field's text when issued.
struct NumberField {
  int label_column = 1;
  int input_column = 1;
  int* value = nullptr;
  int width = 1;
  std::string label;   // display form, CP932
  std::string spoken;  // spoken form
  std::string plain;   // plain form
  int lowest = 0;
  int beyond = 0;
};

// Edits the number at `row` (from 1) until RETURN gives a value in range (stored; answers true)
// or ESC abandons it (nothing stored; false). A value out of range beeps three times and asks
// again.
bool ask_number(Editor& ed, const NumberField& field, int row);

// Reads the number a digits field holds: a decimal number with blanks around it, 0 when the
// field is blank. False when it holds anything else.
bool field_number(const std::string& text, long& number);

}  // namespace tevo
