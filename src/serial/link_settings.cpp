/*
 * Reads the link's settings text line by line into a LinkSettings. Each line loses its comment and
 * outer blanks, is split at the equals sign and stored by name. A line that cannot be used adds a
 * numbered message and leaves the settings alone, and reading goes on, so one mistake does not
 * cost the other lines. When a name is repeated, the last usable line wins.
 */
#include "serial/link_settings.h"

#include <array>
#include <utility>

namespace tevo {
namespace {

// The result is a view into the caller's text, not a copy. Stripping \r lets files with CR LF line
// ends work.
std::string_view trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

constexpr std::array<std::pair<std::string_view, DisplayPath>, 4> kPaths = {{
    {"auto", DisplayPath::automatic},
    {"notetaker", DisplayPath::notetaker},
    {"brltty", DisplayPath::brltty},
    {"off", DisplayPath::off},
}};

}  // namespace

std::vector<std::string> load_link_settings(std::string_view text, LinkSettings& settings) {
  std::vector<std::string> problems;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in the file.
    ++number;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    // The first equals sign splits the line; later ones stay in the value, as in "a=b=c", which
    // gives "a" and "b=c".
    const size_t eq = line.find('=');
    const std::string where = "line " + std::to_string(number) + ": ";
    if (eq == std::string_view::npos) {
      problems.push_back(where + "not a setting: " + std::string(line));
      continue;
    }
    const std::string_view name = trim(line.substr(0, eq));
    const std::string_view value = trim(line.substr(eq + 1));
    if (name == "port") {
      // Only a device path: the port is opened, never run or created.
      if (value.empty() || value.front() != '/') {
        problems.push_back(where + "the port must be a device path such as /dev/ttyUSB0");
        continue;
      }
      settings.port_path = std::string(value);
    } else if (name == "display") {
      bool known = false;
      for (const auto& [word, path] : kPaths) {
        if (word == value) {
          settings.path = path;
          known = true;
        }
      }
      if (!known) problems.push_back(where + "display is auto, notetaker, brltty or off");
    } else if (name == "brltty-host") {
      settings.brltty_host = std::string(value);
    } else if (name == "brltty-auth") {
      settings.brltty_auth = std::string(value);
    } else {
      problems.push_back(where + "unknown setting: " + std::string(name));
    }
  }
  return problems;
}

}  // namespace tevo
