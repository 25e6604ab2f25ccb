/*
 * Splits the settings text into lines, applies the hold-time and evdev settings to the caller's
 * options at once, and passes the rest to KeyMap::load in one go at the end. When a setting is
 * given twice, the last usable one wins. Messages about hold-time come before those of the key
 * map, whatever their line order.
 */
#include "platform/keyboard_settings.h"

#include <cstdlib>

namespace tevo::platform {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Dropping '\r' lets a file with CRLF line ends be read too.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// Only `a` is folded to lower case, so `b` must be given in lower case.
bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] + 32) : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> load_keyboard_settings(std::string_view text,
                                                TerminalKeyboardOptions& options) {
  std::vector<std::string> problems;
  std::string key_lines;
  int line_no = 0;
  while (!text.empty()) {
    ++line_no;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline gives npos; the empty view then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // "hold-time = 60   # ms" holds a comment like any other line.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    size_t eq = line.find('=');
    std::string_view name = eq == std::string_view::npos ? "" : trim(line.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? "" : trim(line.substr(eq + 1));
    if (same_word(name, "hold-time")) {
      std::string digits(value);
      char* stop = nullptr;
      long ms = std::strtol(digits.c_str(), &stop, 10);
      // "60ms" stops at the 'm' and is refused; a number too big for long is clamped by strtol and
      // fails the range test.
      if (digits.empty() || *stop != '\0' || ms < 10 || ms > 1000) {
        problems.push_back("line " + std::to_string(line_no) +
                           ": hold-time takes 10 to 1000 (ms): " + std::string(line));
      } else {
        options.hold_time_ms = static_cast<int>(ms);
      }
    } else if (same_word(name, "evdev")) {
      options.evdev_device = std::string(value);
    } else {
      key_lines.append(line);
    }
    // One line for each line of the file, so that the key map's messages name the file's lines.
    key_lines += '\n';
  }
  for (auto& p : options.key_map.load(key_lines)) problems.push_back(std::move(p));
  return problems;
}

}  // namespace tevo::platform
