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
// column, from 1; 0 counts as 1) and "\e[K" (clear to the end of the line).
class Console {
 public:
  Console(TextScreen& screen, Speaker& speaker) : screen_(screen), speaker_(speaker) {}

  void write(std::string_view bytes);
  // DOS function 09h: writes up to (not including) the first '$'.
  void write_dollar(std::string_view text);

 private:
  TextScreen& screen_;
  Speaker& speaker_;
  std::string pending_;  // an escape sequence or a lead byte split across writes
};

}  // namespace tevo::platform
