#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

// A terminal emulator (libvterm) for tests: either fed bytes in-process, or attached to a child
// program on a pseudo-terminal. Available when TEVO_HAVE_VTERM is defined.
#if TEVO_HAVE_VTERM

struct VTerm;
struct VTermScreen;

namespace tevo::test {

// One cell of the emulated screen.
struct VtermCell {
  std::string text;  // UTF-8; " " when empty; "" for the right half of a wide character
  int width = 1;
  int fg = -1;  // indexed colour 0..255, -1 for the default colour
  int bg = -1;  // the same for the background
  bool reverse = false, blink = false, underline = false, bold = false;
};

class VtermTerminal {
 public:
  explicit VtermTerminal(int rows = 25, int columns = 80);
  ~VtermTerminal();
  VtermTerminal(const VtermTerminal&) = delete;
  VtermTerminal& operator=(const VtermTerminal&) = delete;

  // In-process use: the bytes a program writes to its terminal.
  void feed(std::string_view bytes);
  // The terminal's answers to queries since the last call (in-process use; with a child they
  // go to the child).
  std::string take_replies();

  // Starts argv (argv[0] a path or a name on PATH) on a pseudo-terminal of this size with TERM
  // set to xterm-256color plus `env` ("NAME=value"). False when it cannot start.
  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  // Runs `body` in a forked child on a pseudo-terminal of this size (its standard input, output
  // and error); the child ends with _exit(body()). For testing code that takes a terminal.
  bool start_function(const std::function<int()>& body);
  // Raw bytes to the child's input.
  void send(std::string_view bytes);
  // Called with every chunk the child writes, before the emulator sees it (to answer queries
  // libvterm does not know, e.g. the kitty keyboard query).
  std::function<void(std::string_view)> on_output;
  // Reads what the child wrote, waiting up to timeout_ms for the first bytes.
  void pump(int timeout_ms = 0);
  // Pumps until done() holds or the time is up; returns done().
  bool wait_until(const std::function<bool()>& done, int timeout_ms = 5000);
  bool wait_for_text(std::string_view text, int timeout_ms = 5000);
  // Waits for the child to end; its wait status in *status.
  bool wait_exit(int timeout_ms = 5000, int* status = nullptr);
  // Ends the child (SIGKILL) if it still runs.
  void kill();
  // Closes the terminal as a closed window does: the master side goes, the child gets the
  // kernel's hang-up and its input fails.
  void close_terminal();
  pid_t pid() const { return pid_; }
  // Changes the size (the child gets SIGWINCH).
  void resize(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  VtermCell cell(int row, int column) const;
  // A row as UTF-8, trailing blanks removed; all rows joined by '\n'.
  std::string row(int r) const;
  std::string text() const;
  // All bytes the child wrote so far.
  const std::string& output() const { return output_; }

  int cursor_row() const;
  int cursor_column() const;
  bool cursor_visible() const { return cursor_visible_; }
  bool cursor_blink() const { return cursor_blink_; }
  int cursor_shape() const { return cursor_shape_; }  // 1 block, 2 underline, 3 bar
  bool alt_screen() const { return alt_screen_; }
  int bells() const { return bells_; }

 private:
  static void output_callback(const char* s, size_t len, void* user);

  int rows_, columns_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
  std::string replies_;
  std::string output_;
  bool cursor_visible_ = true, cursor_blink_ = true, alt_screen_ = false;
  int cursor_shape_ = 1;
  int bells_ = 0;

  friend struct VtermCallbacks;
};

}  // namespace tevo::test

#else

#include <gtest/gtest.h>

// Stands in for a group of tests that need the emulator, so that a build without libvterm says
// they were skipped instead of leaving them out without a word.
#define TEVO_SKIPPED_WITHOUT_VTERM(suite)                               \
  TEST(suite, NeedsLibvterm) {                                          \
    GTEST_SKIP() << "libvterm is not installed: " #suite " is skipped"; \
  }

#endif
