// Key-to-screen latency of the real editor: the program runs on a pseudo-terminal with a
// 500-page document named on its command line, chords are written in as a terminal would send
// them, and each sample is the time from the byte that completes a chord to the end of the screen
// update that shows it.
//
// Two paths: a kitty-protocol terminal (presses and releases; the release byte ends the chord
// and nothing waits for a timer), and a terminal without releases, where a chord ends when its
// keys' hold time has run out, so the hold time is the floor of every sample.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPages = 500, kCells = 32, kLines = 22;
constexpr int kHoldMs = 70;  // a little more than the hold time of keys without a release

// A braille data file: the 514-byte header (catalog fields left blank, then the page count,
// cells per line and lines per page), one CR LF line per braille line, and the end mark.
std::string data_file() {
  std::string file(504, ' ');
  char geometry[16];
  std::snprintf(geometry, sizeof geometry, "%04d%02d%02d\r\n", kPages, kCells, kLines);
  file += geometry;
  static constexpr std::string_view kWords = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG ";
  for (int page = 1; page <= kPages; ++page) {
    file += " \r\n";  // the page-number line
    for (int line = 2; line <= kLines; ++line) {
      const size_t start = static_cast<size_t>(page * 7 + line * 3) % (kWords.size() - 1);
      std::string text = std::string(kWords.substr(start)) + std::string(kWords);
      text.resize(kCells - 2);
      while (!text.empty() && text.back() == ' ') text.pop_back();
      file += text + "\r\n";
    }
  }
  file += '\x1a';
  return file;
}

// The editor on a pseudo-terminal of 80 x 25 in a temporary program directory and working
// directory; it answers the terminal queries the editor makes at start.
class EditorOnPty {
 public:
  explicit EditorOnPty(bool kitty) : kitty_(kitty) {
    char dir[] = "/tmp/tevo-bench-XXXXXX";
    if (::mkdtemp(dir) == nullptr) return;
    root_ = dir;
    const std::string home = root_ + "/home", work = root_ + "/work";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(work);
    std::ofstream(work + "/BOOK.TVO", std::ios::binary) << data_file();

    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    const pid_t pid = ::forkpty(&master_, nullptr, nullptr, &ws);
    if (pid < 0) return;
    if (pid == 0) {
      sigset_t none;
      sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LANG", "C.UTF-8", 1);  // the editor refuses a terminal without UTF-8
      ::unsetenv("LC_ALL");
      ::unsetenv("LC_CTYPE");
      ::setenv("TEVO_HOME", home.c_str(), 1);
      ::setenv("HOME", root_.c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
      if (::chdir(work.c_str()) != 0) ::_exit(126);
      ::execl(TEVO_EDITOR_PATH, "tevo", "BOOK.TVO", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    pid_ = pid;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The start-up message about the key source comes once the editing screen is drawn.
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (output_.find("キー入力") == std::string::npos && Clock::now() < end && read_some(50)) {
    }
    ready_ = output_.find(kitty_ ? "kitty" : "保持時間") != std::string::npos;
    settle();
  }

  ~EditorOnPty() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      const auto end = Clock::now() + std::chrono::seconds(5);
      int status = 0;
      while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() >= end) {
          ::kill(pid_, SIGKILL);
          ::waitpid(pid_, &status, 0);
          break;
        }
        read_some(10);
      }
    }
    if (master_ >= 0) ::close(master_);
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  EditorOnPty(const EditorOnPty&) = delete;
  EditorOnPty& operator=(const EditorOnPty&) = delete;

  bool ready() const { return ready_; }
  // Whether the document is on the screen: its first words, THE (⠞⠓⠑), hold a cell that an
  // empty page never shows.
  bool document_shown() const { return output_.find("⠞") != std::string::npos; }
  const std::string& output() const { return output_; }

  void send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
          pollfd pfd{master_, POLLOUT, 0};
          ::poll(&pfd, 1, 10);
          continue;
        }
        return;
      }
      bytes.remove_prefix(static_cast<size_t>(n));
    }
  }

  // Writes `bytes` and waits for the screen update they cause: the time from the write to the
  // last byte of that update (the update ends when nothing more comes for a moment). Negative
  // when nothing came.
  double answer_time(std::string_view bytes, int timeout_ms = 2000) {
    settle();
    const size_t from = output_.size();
    const auto start = Clock::now();
    send(bytes);
    // A bell alone (a warning beep) is no screen update.
    while (output_.find_first_not_of('\a', from) == std::string::npos) {
      if (!read_some(timeout_ms)) return -1;
    }
    auto last = Clock::now();
    while (read_some(kQuietMs)) last = Clock::now();
    return std::chrono::duration<double>(last - start).count();
  }

  // Reads what comes for `ms`.
  void pause(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) read_some(1);
  }

  // Reads what has come until the editor has been quiet for a moment.
  void settle() {
    while (read_some(kQuietMs)) {
    }
  }

 private:
  static constexpr int kQuietMs = 3;

  // Reads what the editor wrote, waiting up to timeout_ms for the first bytes; answers the
  // terminal queries in it. False when nothing came.
  bool read_some(int timeout_ms) {
    pollfd pfd{master_, POLLIN, 0};
    if (master_ < 0 || ::poll(&pfd, 1, timeout_ms) <= 0) return false;
    bool got = false;
    char buffer[8192];
    for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) {
      output_.append(buffer, static_cast<size_t>(n));
      got = true;
    }
    answer_queries();
    return got;
  }

  // A kitty terminal answers the protocol query; every terminal answers the attributes query.
  void answer_queries() {
    for (;;) {
      const size_t kitty = output_.find("\x1b[?u", scanned_);
      const size_t attributes = output_.find("\x1b[c", scanned_);
      const size_t at = std::min(kitty, attributes);
      if (at == std::string::npos) break;
      if (at == kitty) {
        if (kitty_) send("\x1b[?0u");
        scanned_ = at + 4;
      } else {
        send("\x1b[?62;22c");
        scanned_ = at + 3;
      }
    }
    if (output_.size() > scanned_ + 3) scanned_ = output_.size() - 3;
  }

  bool kitty_;
  std::string root_;
  int master_ = -1;
  pid_t pid_ = -1;
  bool ready_ = false;
  std::string output_;
  size_t scanned_ = 0;
};

std::string kitty_key(char key, int event) {
  return "\x1b[" + std::to_string(static_cast<unsigned char>(key)) + ";1:" + std::to_string(event) +
         "u";
}

// The chords typed, in turn: the cells a, b and c, then a blank, so that the line fills with
// words and wraps.
constexpr std::string_view kChords[] = {"f", "fd", "fj"};

void report(benchmark::State& state, const EditorOnPty& editor, std::vector<double> samples) {
  state.SetLabel(editor.document_shown() ? "500-page document"
                                         : "empty page: the document was not loaded");
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  auto at = [&](double q) {
    const size_t i = std::min(samples.size() - 1, static_cast<size_t>(q * samples.size()));
    return samples[i] * 1e3;
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = samples.back() * 1e3;
}

void KittyChordLatency(benchmark::State& state) {
  EditorOnPty editor(true);
  if (!editor.ready()) {
    state.SkipWithError("the editor did not start with the kitty protocol");
    return;
  }
  std::vector<double> samples;
  size_t n = 0;
  for (auto _ : state) {
    const std::string_view keys = kChords[n % 3];
    if (++n % 3 == 0) editor.answer_time(kitty_key(' ', 1) + kitty_key(' ', 3));
    std::string presses, releases;
    for (char k : keys) presses += kitty_key(k, 1);
    for (size_t i = 0; i + 1 < keys.size(); ++i) releases += kitty_key(keys[i], 3);
    editor.send(presses + releases);  // all but the last key of the chord let go
    const double t = editor.answer_time(kitty_key(keys.back(), 3));
    if (t < 0) {
      state.SkipWithError("no screen update after a chord");
      break;
    }
    state.SetIterationTime(t);
    samples.push_back(t);
  }
  report(state, editor, std::move(samples));
}

void HoldTimeChordLatency(benchmark::State& state) {
  EditorOnPty editor(false);
  if (!editor.ready()) {
    state.SkipWithError("the editor did not start");
    return;
  }
  std::vector<double> samples;
  size_t n = 0;
  for (auto _ : state) {
    const std::string_view keys = kChords[n % 3];
    if (++n % 3 == 0) {
      // A blank, then its hold time: a chord while it is held is a chord with SPACE down.
      editor.answer_time(" ");
      editor.pause(kHoldMs);
    }
    // The keys' bytes together; the chord ends when their hold time has run out.
    const double t = editor.answer_time(keys);
    if (t < 0) {
      state.SkipWithError("no screen update after a chord");
      break;
    }
    state.SetIterationTime(t);
    samples.push_back(t);
  }
  report(state, editor, std::move(samples));
}

BENCHMARK(KittyChordLatency)->UseManualTime()->Iterations(150)->Unit(benchmark::kMillisecond);
BENCHMARK(HoldTimeChordLatency)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
