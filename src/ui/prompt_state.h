#pragma once

#include <functional>
#include <string_view>

#include "platform/keyboard.h"

namespace tevo {

// Where the message route sends the spoken and plain forms. Empty: to speak_message and
// link_message; tests put capture sinks here.
struct MessageSinks {
  std::function<void(std::string_view spoken)> speech;
  std::function<void(std::string_view plain)> link;
};

// State of the prompts: key definitions, line input, message line.
struct PromptState {
  // The program's definitions of the function and editing keys for the console, and the
  // system's definitions as they were before the program installed its own.
  platform::KeyDefinitions key_definitions{};
  platform::KeyDefinitions saved_key_definitions{};
  bool key_definitions_installed = false;

  // Line input: cursor position inside the field (from 0) and insert (1) or overwrite (0),
  // both kept for the next field; TAB and NUL end the field while tab_ends_field is set.
  int line_input_column = 0;
  bool line_input_insert = false;
  bool tab_ends_field = false;

  // The message line sits this many rows below the guide line's row (the dictionary screen
  // moves it down while it shows results).
  int message_row_offset = 0;

  MessageSinks sinks;
};

}  // namespace tevo
