#pragma once
#include <string>
#include <string_view>

#include "platform/speaker.h"
#include "platform/text_screen.h"

namespace tevo::platform {

// The DOS console output that shares the text screen: CP932 text at the console cursor in the
// current attribute, CR, LF (scrolling at the bottom), BS, BEL (to the speaker) and the console
// escape sequences "\e[>1l" / "\e[>1h" (function-key line shown / hidden), "\e[>3l" / "\e[>3h"
// (25 / 20 lines), "\e[>5l" / "\e[>5h" (cursor shown / hidden), "\e[%d;%dH" (cursor to row;
// column, from 1; 0 counts as 1) and "\e[K" (clear to the end of the line). Also understood:
// "\e[1K" / "\e[2K", "\e[2J" and "\e*" (clear the screen), "\e[nA/B/C/D" (cursor moves),
// "\e[...m" (0 white, 4 underline, 5 blink, 7 reverse, 8 hidden, 30-37 colours); other
// sequences are swallowed. TAB advances to the next multiple of 8. The function-key line is kept
// as state only (a terminal has none to show), so the console scrolls all rows. A double-byte
// character that does not fit in the row starts the next one; a sequence or a lead byte may be
// split across writes.
class Console {
 public:
  Console(TextScreen& screen, Speaker& speaker) : screen_(screen), speaker_(speaker) {}

  void write(std::string_view bytes);
  // DOS function 09h: writes up to (not including) the first '$'.
  void write_dollar(std::string_view text);

 private:
  int console_rows() const;
  void clamp_cursor();
  void line_feed();
  void put_character(std::string_view bytes);
  void control(uint8_t b);
  void erase_in_row(int from, int to);
  void sequence(std::string_view seq);

  TextScreen& screen_;
  Speaker& speaker_;
  std::string pending_;  // an escape sequence or a lead byte split across writes
};

}  // namespace tevo::platform
