/*
 * Sends text straight to the terminal's output descriptor and waits for a key by changing the
 * input mode around a single one-byte read.
 */
#include "platform/terminal_session.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace tevo::platform {

void TerminalSession::write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t w = ::write(terminal_.output_fd(), text.data(), text.size());
    if (w < 0 && errno == EINTR) continue;
    // Any other error drops the remaining text, and the caller is not told.
    if (w <= 0) return;
    text.remove_prefix(static_cast<size_t>(w));
  }
}

void TerminalSession::wait_for_key(std::string_view text) {
  std::string line = "\r\n";
  line.append(text);
  [[maybe_unused]] ssize_t w = ::write(terminal_.output_fd(), line.data(), line.size());
  termios saved{};
  // Fails when the input is no terminal; the mode then stays untouched and the read still runs.
  const bool have_mode = ::tcgetattr(terminal_.input_fd(), &saved) == 0;
  if (have_mode) {
    termios one_key = saved;
    // With ICANON left on, the read would return only after Enter.
    one_key.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    one_key.c_cc[VMIN] = 1;
    one_key.c_cc[VTIME] = 0;
    ::tcsetattr(terminal_.input_fd(), TCSANOW, &one_key);
  }
  char c = 0;
  while (::read(terminal_.input_fd(), &c, 1) < 0 && errno == EINTR) {
  }
  if (have_mode) ::tcsetattr(terminal_.input_fd(), TCSANOW, &saved);
}

}  // namespace tevo::platform
