#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/answer.h"

namespace tevo {

struct Editor;

// printf into a string. Formats and arguments are CP932 (write literals with sj()).
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The message line: the display form of a message (CP932, already formatted, cut at 79 bytes).
// Messages go out through send_message (ui/message_route.h), which calls this.
void show_message(Editor& ed, std::string_view display);
void clear_message_line(Editor& ed);
// The screen row (from 0) of the message line: the guide line's row, moved down by
// message_row_offset.
int message_row(const Editor& ed);
// The longest display text the message line takes, in bytes.
inline constexpr size_t kMessageBytes = 79;
// The colour of the message line (colour slot 4), also used by the prompts written on it.
uint8_t message_colour(const Editor& ed);

// Writes text at (row, column), both from 0, cut before the first character that would pass
// column 80; nothing when the place is off the screen.
void write_clipped(Editor& ed, int row, int column, std::string_view text, uint8_t colour);

// Shows the text and waits for one key typed after it appeared; returns the key.
uint8_t pause_for_key(Editor& ed, std::string_view display);

// Questions: waits for an answer the mode takes. ask_question (ui/message_route.h) sends the
// spoken and plain forms first. A mode out of range is a programming error and stops the program.
Answer ask_yes_no(Editor& ed, QuestionMode mode, std::string_view display);

void beep_once(Editor& ed);
void beep_twice(Editor& ed);
void beep_three(Editor& ed);
void tone_click(Editor& ed);
void tone_mark(Editor& ed);
void tone_column(Editor& ed);

}  // namespace tevo
