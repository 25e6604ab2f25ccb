/*
 * Decides whether a terminal can show the editor, and asks tmux how long it holds an ESC. The code
 * set comes from the C library's locale, or from the locale's name in the environment when that
 * locale will not load. Cursor addressing is read straight from compiled terminfo files, without a
 * terminfo library. terminal_refusal() turns both facts into a message, taking the terminfo lookup
 * as a function. The tmux question stands apart: it runs a child process and reads its answer
 * through a pipe.
 */
#include "platform/terminal_check.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace tevo::platform {
namespace {

// Dropping '-' and '_' and matching a substring lets bare code sets and whole locale names pass
// alike: "ja_JP.UTF-8" becomes "jajp.utf8".
bool is_utf8_name(std::string_view name) {
  std::string lower;
  for (char c : name) {
    if (c != '-' && c != '_')
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower.find("utf8") != std::string::npos;
}

// The locale the environment names for character types.
std::string named_locale() {
  // The first variable that is set and not empty wins, the precedence setlocale() itself uses.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return v;
  }
  return "C";
}

// The order matters: the lookup stops at the first usable entry.
std::vector<std::string> terminfo_dirs() {
  std::vector<std::string> dirs;
  if (const char* t = std::getenv("TERMINFO"); t != nullptr && *t != '\0') dirs.emplace_back(t);
  if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') {
    dirs.push_back(std::string(h) + "/.terminfo");
  }
  const std::vector<std::string> defaults = {"/etc/terminfo", "/lib/terminfo",
                                             "/usr/share/terminfo", "/usr/lib/terminfo"};
  if (const char* list = std::getenv("TERMINFO_DIRS"); list != nullptr && *list != '\0') {
    std::string_view rest = list;
    for (;;) {
      const size_t colon = rest.find(':');
      const std::string_view dir = rest.substr(0, colon);
      // An empty element stands for the default directories: "/a::/b" gives /a, the four defaults,
      // then /b.
      if (dir.empty()) {
        dirs.insert(dirs.end(), defaults.begin(), defaults.end());
      } else {
        dirs.emplace_back(dir);
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  } else {
    dirs.insert(dirs.end(), defaults.begin(), defaults.end());
  }
  return dirs;
}

// Whether a compiled terminfo entry has the string capability cup (number 10); nullopt when
// the bytes are no entry.
std::optional<bool> entry_has_cup(const std::string& e) {
  // Reads a little-endian signed 16-bit value. The result -1 means either a stored FFFFh or a read
  // past the end.
  const auto u16 = [&e](size_t at) -> int {
    if (at + 1 >= e.size()) return -1;
    const int v = static_cast<uint8_t>(e[at]) | static_cast<uint8_t>(e[at + 1]) << 8;
    return v >= 0x8000 ? v - 0x10000 : v;
  };
  const int magic = u16(0);
  // Octal 0432 marks entries with 16-bit numbers, 01036 those with 32-bit numbers.
  if (magic != 0432 && magic != 01036) return std::nullopt;
  const int names = u16(2), bools = u16(4), numbers = u16(6), strings = u16(8);
  if (names < 0 || bools < 0 || numbers < 0 || strings < 0) return std::nullopt;
  // Skips the 12-byte header, names and booleans, then pads to an even offset. With 19, 38 and 15
  // two-byte numbers: 69, padded to 70, plus 30 puts the string offsets at 100 and cup at 120.
  size_t at = 12 + static_cast<size_t>(names) + static_cast<size_t>(bools);
  if (at % 2 != 0) ++at;
  at += static_cast<size_t>(numbers) * (magic == 01036 ? 4 : 2);
  constexpr int kCursorAddress = 10;
  // Trailing absent capabilities may be left out of the table, so a short one means no cup.
  if (strings <= kCursorAddress) return false;
  const int offset = u16(at + 2 * kCursorAddress);
  // Tells a truncated file from a capability stored as absent (-1).
  if (offset == -1 && at + 2 * kCursorAddress + 1 >= e.size()) return std::nullopt;
  return offset >= 0;
}

}  // namespace

std::string locale_codeset() {
  const char* before = std::setlocale(LC_CTYPE, nullptr);
  // Copied, because the next setlocale() may overwrite the string it returned.
  const std::string saved = before != nullptr ? before : "C";
  std::string codeset;
  if (std::setlocale(LC_CTYPE, "") != nullptr) codeset = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, saved.c_str());
  if (codeset.empty() || (!is_utf8_name(codeset) && is_utf8_name(named_locale()))) {
    // Not installed here: the name says what the terminal was set up for.
    codeset = is_utf8_name(named_locale()) ? "UTF-8" : codeset.empty() ? "ANSI_X3.4-1968" : codeset;
  }
  return codeset;
}

std::optional<bool> terminfo_addresses_cursor(std::string_view term) {
  // The name becomes part of a path, so it must not lead out of the directory; term[0] below also
  // needs it non-empty.
  if (term.empty() || term.find('/') != std::string_view::npos || term.front() == '.') {
    return std::nullopt;
  }
  char hex[3];
  static constexpr char kDigits[] = "0123456789abcdef";
  // Entries lie under the first letter or its hex code: "x/xterm" or "78/xterm".
  hex[0] = kDigits[(static_cast<uint8_t>(term[0]) >> 4) & 0xF];
  hex[1] = kDigits[static_cast<uint8_t>(term[0]) & 0xF];
  hex[2] = '\0';
  for (const std::string& dir : terminfo_dirs()) {
    for (const std::string& sub : {std::string(1, term[0]), std::string(hex)}) {
      std::string path = dir;
      path.append("/").append(sub).append("/").append(term);
      std::ifstream in(path, std::ios::binary);
      if (!in) continue;
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // A file that is no entry does not end the search; a definite false does.
      if (auto cup = entry_has_cup(bytes)) return cup;
    }
  }
  return std::nullopt;
}

std::string terminal_refusal(
    std::string_view codeset, const char* term,
    const std::function<std::optional<bool>(std::string_view)>& addresses_cursor) {
  const bool utf8 = is_utf8_name(codeset);
  if (!utf8) {
    return "this terminal cannot show TEVO: the locale's character set is " + std::string(codeset) +
           ", not UTF-8.\n"
           "Start TEVO with a UTF-8 locale (for example LANG=C.UTF-8 or LANG=ja_JP.UTF-8)\n"
           "in a terminal that shows UTF-8.";
  }
  const std::string type = term != nullptr ? term : "";
  // An unknown type gives nullopt, which does not equal false, so it passes.
  const bool dumb = type.empty() || type == "dumb" || addresses_cursor(type) == false;
  if (!dumb) return {};
  const std::string named = type.empty() ? "is not set (TERM)" : "\"" + type + "\"";
  return "this terminal cannot show TEVO: the terminal type " + named +
         " cannot position the cursor.\n"
         "TEVO needs a terminal that can (xterm, kitty, GNOME Terminal, tmux, the Linux console),\n"
         "with TERM set to its type (for example TERM=xterm-256color).\n"
         "端末の種類 (TERM) がカーソルを動かせないため、TEVO を表示できません。\n"
         "xterm などの端末で、TERM を正しく設定して起動してください。";
}

std::optional<int> tmux_escape_time_ms() {
  const char* inside = std::getenv("TMUX");
  if (inside == nullptr || *inside == '\0') return std::nullopt;
  int out[2];
  // Close-on-exec keeps both pipe ends out of tmux; the dup2() copy on descriptor 1 stays open.
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(out[1], 1);
    ::dup2(null, 2);
    char* const argv[] = {const_cast<char*>("tmux"), const_cast<char*>("show-options"),
                          const_cast<char*>("-sv"), const_cast<char*>("escape-time"), nullptr};
    ::execvp("tmux", argv);
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    // A second without output, or an error, ends the reading.
    if (::poll(&p, 1, 1000) <= 0) break;
    char buf[64];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > 64) break;
  }
  ::close(out[0]);
  // It has closed its output: it ends now (or is ended, when it stopped answering).
  int status = 0;
  // Polls for about a second. Once the child is reaped here, the next waitpid() returns -1, not 0,
  // so the kill is skipped and status stays.
  for (int i = 0; i < 100 && ::waitpid(pid, &status, WNOHANG) == 0; ++i) ::usleep(10000);
  if (::waitpid(pid, &status, WNOHANG) == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  char* end = nullptr;
  const long ms = std::strtol(text.c_str(), &end, 10);
  // Refuses output without a leading number; the upper bound keeps the value within int.
  if (end == text.c_str() || ms < 0 || ms > 100000) return std::nullopt;
  return static_cast<int>(ms);
}

}  // namespace tevo::platform
