#pragma once
#include <string>
#include <vector>

#include "editor/editor.h"

namespace tevo::test {

// Takes the place of the speech and link outputs of the message route: every spoken and
// plain form sent is kept, in order. Not copyable (the sinks point into it).
struct MessageCapture {
  explicit MessageCapture(Editor& ed) : ed_(ed) {
    ed.prompt.sinks.speech = [this](std::string_view s) { spoken.emplace_back(s); };
    ed.prompt.sinks.link = [this](std::string_view s) { plain.emplace_back(s); };
  }
  ~MessageCapture() { ed_.prompt.sinks = {}; }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  void clear() {
    spoken.clear();
    plain.clear();
  }

  std::vector<std::string> spoken;
  std::vector<std::string> plain;

 private:
  Editor& ed_;
};

}  // namespace tevo::test
