#pragma once
// The real editor in tmux at 80 x 25, in a sandbox (header-only). Tests that use it skip when
// tmux or the editor binary is missing.
#include <memory>
#include <string>
#include <vector>

#include "support/editor_sandbox.h"
#include "support/tmux_session.h"

namespace tevo::test {

struct TmuxEditor {
  // Starts `argv` (sandbox.command(...) unless given) and waits for the editing screen.
  explicit TmuxEditor(const std::vector<std::string>& args = {}) {
    if (!usable()) return;
    session = std::make_unique<TmuxSession>(sandbox.command(args), sandbox.env());
    started = session->started() && session->wait_for_text("６点式");
  }
  bool usable() const { return TmuxSession::available() && sandbox.ready(); }
  std::vector<std::string> rows() const { return session->rows(); }
  std::string row(size_t r) const {
    const auto all = rows();
    return r < all.size() ? all[r] : std::string();
  }
  // Waits until row r holds `text`.
  bool wait_row(size_t r, std::string_view text, int timeout_ms = 3000) const {
    return session->wait_until(
        [&](const std::string&) { return row(r).find(text) != std::string::npos; }, timeout_ms);
  }

  EditorSandbox sandbox;
  std::unique_ptr<TmuxSession> session;
  bool started = false;
};

#define START_TMUX_EDITOR(e)                                              \
  if (!(e).usable()) GTEST_SKIP() << "tmux or the editor binary missing"; \
  ASSERT_TRUE((e).started) << (e).session->capture()

}  // namespace tevo::test
