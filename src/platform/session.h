#pragma once
#include <string_view>

namespace tevo::platform {

// The terminal as a whole, handed to another program and taken back. Without one (tests) other
// programs run beside the editor's screen.
class Session {
 public:
  virtual ~Session() = default;
  // Gives the terminal back as the shell had it, for another program.
  virtual void suspend() = 0;
  // Takes it again; the screen is drawn anew at the next key wait.
  virtual void resume() = 0;
  // While suspended: writes the text on the shell's screen and waits for one key.
  virtual void wait_for_key(std::string_view text) = 0;
  // While suspended: writes the text on the shell's screen.
  virtual void write(std::string_view text) { static_cast<void>(text); }
  // The terminal's descriptor, whose foreground process group another program becomes while
  // it runs; -1 without one.
  virtual int terminal_fd() const { return -1; }
};

}  // namespace tevo::platform
