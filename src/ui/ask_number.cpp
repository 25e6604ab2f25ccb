/*
 * Edits a number as text on one screen row. Each pass announces the label with the current text,
 * draws the label and lets LineInput edit the text in place. RETURN passes the text through
 * field_number and the range check, and the caller's value is written only when both succeed.
 */
#include "ui/ask_number.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "editor/editor.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

std::string trimmed(std::string text) {
  trim_trailing_blanks(text);
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

bool field_number(const std::string& text, long& number) {
  const std::string digits = trimmed(text);
  if (digits.empty()) {
    number = 0;
    return true;
  }
  // strtol sets errno on overflow but never clears it, so an old error would refuse a good number.
  errno = 0;
  char* end = nullptr;
  number = std::strtol(digits.c_str(), &end, 10);
  // The end test refuses trailing characters: "12a" stops at the a.
  return errno == 0 && end == digits.c_str() + digits.size();
}

bool ask_number(Editor& ed, const NumberField& field, int row) {
  auto& screen = *ed.platform.screen;
  clear_message_line(ed);
  if (ed.settings.beep_on_messages) beep_once(ed);

  // A field is at least one column wide, and never wider than a line input takes.
  const int width = std::clamp(field.width, 1, static_cast<int>(kLineInputMax));
  const int value = field.value ? *field.value : 0;
  // Zero starts as a blank field, which field_number reads back as 0.
  std::string text = value != 0 ? format_text("%d", value) : std::string();
  pad_with_blanks(text, width);

  const int row0 = row - 1;
  bool stored = false;
  for (;;) {
    const std::string shown = trimmed(text);
    send_message(ed, {.spoken = field.spoken + shown, .plain = field.plain + shown});
    const uint8_t colour = message_colour(ed);
    write_clipped(ed, row0, field.label_column - 1, field.label, colour);
    screen.attribute = colour;
    screen.cursor_row = row0;
    screen.cursor_column = field.input_column - 1;
    const uint8_t key = LineInput(ed, text, true, 1);
    if (key == kKeyEsc) break;
    // Other keys go round again with the edited text kept.
    if (key != kKeyReturn) continue;
    long number = 0;
    // Compared as long, before the cast to int can cut it.
    if (field_number(text, number) && number >= field.lowest && number < field.beyond) {
      if (field.value) *field.value = static_cast<int>(number);
      stored = true;
      break;
    }
    beep_three(ed);
  }
  if (ed.settings.beep_on_messages) beep_twice(ed);
  return stored;
}

}  // namespace tevo
