#pragma once
#include <string_view>

#include "platform/session.h"
#include "platform/terminal.h"

namespace tevo::platform {

// The session over the real terminal: suspend() and resume() are the terminal's own (raw mode,
// alternate screen and kitty flags given back and taken again; the renderer then draws the whole
// screen anew); a key is waited for in the shell's mode without echo.
class TerminalSession : public Session {
 public:
  explicit TerminalSession(Terminal& terminal) : terminal_(terminal) {}
  void suspend() override { terminal_.suspend(); }
  void resume() override { terminal_.resume(); }
  void wait_for_key(std::string_view text) override;
  void write(std::string_view text) override;
  int terminal_fd() const override { return terminal_.input_fd(); }

 private:
  Terminal& terminal_;
};

}  // namespace tevo::platform
