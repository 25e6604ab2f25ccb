#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tevo::test {

// A program running in a detached tmux session, for end-to-end tests: keys in (send-keys),
// screen out (capture-pane). Each session has its own tmux server on a socket in a fresh
// temporary directory, so tests never touch the user's tmux. The status bar is off, so the pane
// is the whole size (80 x 25 unless told), and the pane stays after the program ends so that
// its last screen and exit status can be read.
class TmuxSession {
 public:
  // Starts argv (run directly, not through a shell) with extra environment ("NAME=value").
  explicit TmuxSession(const std::vector<std::string>& argv,
                       const std::vector<std::string>& env = {}, int columns = 80, int rows = 25);
  ~TmuxSession();  // kills the server and removes its directory
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Whether tmux can be run here; tests skip when not.
  static bool available();
  bool started() const { return started_; }

  // Named keys in tmux's spelling ("Enter", "Escape", "C-c", "F1", "Up", "PageDown", "M-x",
  // "BSpace", "Space"), one send-keys each, with `gap_ms` between them.
  void send_keys(const std::vector<std::string>& keys, int gap_ms = 30);
  // Text taken literally (send-keys -l); with gap_ms > 0 one character at a time.
  void send_text(std::string_view utf8, int gap_ms = 0);
  // Raw bytes to the program's input (send-keys -H).
  void send_bytes(std::string_view bytes);

  // The visible pane as text, rows joined by '\n', blank rows at the end left out (tmux drops
  // trailing blanks; once the program has ended tmux writes its own notice into the pane, so
  // look before that); with `attributes` the SGR sequences of the cells are kept (-e).
  std::string capture(bool attributes = false) const;
  // Every row of the pane (blank rows included).
  std::vector<std::string> rows() const;
  // Polls the pane until done(text) holds or the time is up; returns done() of the last look.
  bool wait_until(const std::function<bool(const std::string&)>& done, int timeout_ms = 5000) const;
  bool wait_for_text(std::string_view text, int timeout_ms = 5000) const;

  // Cursor column and row (from 0) in the pane.
  std::pair<int, int> cursor() const;
  // Whether the program has ended, and its exit status (-1 while it runs; 128 + the signal
  // when a signal ended it).
  bool ended() const;
  int exit_status() const;
  bool wait_ended(int timeout_ms = 5000) const;
  // Changes the pane size (the program gets SIGWINCH).
  void resize(int columns, int rows);

  // Runs a tmux command on this session's server; returns its standard output.
  std::string tmux(const std::vector<std::string>& args, int* status = nullptr) const;

 private:
  std::string dir_;
  std::string socket_;
  std::string status_file_;
  bool started_ = false;
};

}  // namespace tevo::test
