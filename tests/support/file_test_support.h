#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "support/fault_dos.h"
#include "support/screen_dump.h"
#include "ui/messages.h"

namespace tevo::test {

// The header line a data file of these numbers starts with (the catalog blank but the title).
inline std::string header_line(long pages, int cells = 32, int lines = 22,
                               const std::string& title = "") {
  std::string h(512, ' ');
  h.replace(10, title.size(), title);
  char numbers[16];
  std::snprintf(numbers, sizeof numbers, "%04ld%02d%02d", pages, cells, lines);
  h.replace(504, 8, numbers);
  return h + "\r\n";
}

// A whole data file: header, the body lines as given (each followed by CR LF) and the end mark.
inline std::string data_file(long pages, const std::vector<std::string>& body, int cells = 32,
                             int lines = 22) {
  std::string out = header_line(pages, cells, lines);
  for (const auto& line : body) out += line + "\r\n";
  return out + "\x1A";
}

// Keys typed one after another, each long after the one before, so that none is dropped as
// typed ahead of its prompt.
inline void type_keys(TestEditor& t, const std::string& keys) {
  for (const char c : keys) t.keyboard.console_text(std::string(1, c), 1000);
}

// The message line as text.
inline std::string message_text(const TestEditor& t) {
  return screen_row(t.screen, message_row(t.ed));
}

}  // namespace tevo::test
