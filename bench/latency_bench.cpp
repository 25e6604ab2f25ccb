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
#include <iterator>
#include <map>
#include <sstream>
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

// The program run: this build's editor, the editor named by TEVO_BENCH_BASELINE (an earlier
// build, to compare in the same run) or a yardstick editor on the same text.
enum class Program { editor, baseline, vim };

const char* baseline_path() {
  return std::getenv("TEVO_BENCH_BASELINE");
}

bool program_available(Program program) {
  switch (program) {
    case Program::editor:
      return true;
    case Program::baseline:
      return baseline_path() != nullptr && ::access(baseline_path(), X_OK) == 0;
    case Program::vim:
      return ::access("/usr/bin/vim", X_OK) == 0;
  }
  return false;
}

// The book's text as plain lines, for the yardstick.
std::string text_file() {
  std::string file = data_file(), text;
  for (size_t at = 514; at < file.size() && file[at] != '\x1a';) {
    const size_t end = file.find("\r\n", at);
    if (end == std::string::npos) break;
    text += file.substr(at, end - at) + "\n";
    at = end + 2;
  }
  return text;
}

// The editor on a pseudo-terminal of 80 x 25 in a temporary program directory and working
// directory; it answers the terminal queries the editor makes at start.
class EditorOnPty {
 public:
  explicit EditorOnPty(bool kitty, Program program = Program::editor)
      : kitty_(kitty), program_(program) {
    char dir[] = "/tmp/tevo-bench-XXXXXX";
    if (::mkdtemp(dir) == nullptr) return;
    root_ = dir;
    const std::string home = root_ + "/home", work = root_ + "/work";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(work);
    std::ofstream(work + "/BOOK.TVO", std::ios::binary) << data_file();
    if (program == Program::vim) std::ofstream(work + "/book.txt", std::ios::binary) << text_file();
    start_ = Clock::now();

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
      if (program == Program::vim) {
        ::execl("/usr/bin/vim", "vim", "-u", "NONE", "-i", "NONE", "-N", "-n", "book.txt",
                static_cast<char*>(nullptr));
      } else {
        const char* own = std::getenv("TEVO_BENCH_EDITOR");  // a copy of this build
        const char* path = program == Program::baseline ? baseline_path()
                           : own != nullptr             ? own
                                                        : TEVO_EDITOR_PATH;
        ::execl(path, "tevo", "BOOK.TVO", static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    pid_ = pid;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    const auto end = Clock::now() + std::chrono::seconds(20);
    if (program == Program::vim) {
      // The yardstick's first screen ends with the file's name on its last line.
      while (output_.find("book.txt") == std::string::npos && Clock::now() < end && read_some(50)) {
      }
      first_screen_ = Clock::now();
      ready_ = output_.find("book.txt") != std::string::npos;
      settle();
      return;
    }
    // The start-up message about the key source comes once the editing screen is drawn.
    while (output_.find("キー入力") == std::string::npos && Clock::now() < end && read_some(50)) {
    }
    first_screen_ = Clock::now();
    ready_ = output_.find(kitty_ ? "kitty" : "保持時間") != std::string::npos;
    settle();
  }

  // From the start of the program to its first screen.
  double start_up_seconds() const {
    return std::chrono::duration<double>(first_screen_ - start_).count();
  }
  pid_t pid() const { return pid_; }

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
  // empty page never shows (the yardstick shows the words as they are).
  bool document_shown() const {
    return output_.find(program_ == Program::vim ? "THE" : "⠞") != std::string::npos;
  }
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
    last_bytes_ = output_.size() - from;
    return std::chrono::duration<double>(last - start).count();
  }
  // The bytes the last answer_time saw.
  size_t last_bytes() const { return last_bytes_; }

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

  // A kitty terminal answers the protocol query; every terminal answers the attributes query
  // and the position queries (the editor asks them after a braille character and then ◇ on the
  // second row, which the usual terminals draw one column wide each).
  void answer_queries() {
    for (;;) {
      const size_t kitty = output_.find("\x1b[?u", scanned_);
      const size_t attributes = output_.find("\x1b[c", scanned_);
      const size_t position = output_.find("\x1b[6n", scanned_);
      const size_t at = std::min({kitty, attributes, position});
      if (at == std::string::npos) break;
      if (at == kitty) {
        if (kitty_) send("\x1b[?0u");
        scanned_ = at + 4;
      } else if (at == position) {
        send(positions_answered_++ % 2 == 0 ? "\x1b[2;2R" : "\x1b[2;3R");
        scanned_ = at + 4;
      } else {
        send("\x1b[?62;22c");
        scanned_ = at + 3;
      }
    }
    if (output_.size() > scanned_ + 3) scanned_ = output_.size() - 3;
  }

  bool kitty_;
  Program program_;
  Clock::time_point start_{}, first_screen_{};
  std::string root_;
  int master_ = -1;
  pid_t pid_ = -1;
  bool ready_ = false;
  std::string output_;
  size_t scanned_ = 0;
  int positions_answered_ = 0;
  size_t last_bytes_ = 0;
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

Program program_of(const benchmark::State& state) {
  return static_cast<Program>(state.range(0));
}

// This build's figures of each benchmark, kept for the programs that run after it: each of
// their figures gets its ratio beside it, this build's over theirs.
void compare_with_editor(benchmark::State& state) {
  static std::map<int64_t, std::map<std::string, double>> editor_figures;
  auto& mine = editor_figures[state.range(2)];
  if (program_of(state) == Program::editor) {
    for (const auto& [name, counter] : state.counters) mine[name] = counter.value;
    return;
  }
  std::map<std::string, double> ratios;
  for (const auto& [name, counter] : state.counters) {
    const auto it = mine.find(name);
    if (it != mine.end() && counter.value != 0)
      ratios["tevo/this " + name] = it->second / counter.value;
  }
  for (const auto& [name, ratio] : ratios) state.counters[name] = ratio;
}

bool started(benchmark::State& state, const EditorOnPty& editor) {
  if (editor.ready()) return true;
  state.SkipWithError("the program did not start");
  return false;
}

// Each chord's keys pressed; with range(1) 0 every release comes in the same write as the
// presses (fingers lifting together), with 1 the last release comes alone after a pause.
// The yardstick types the same letters (a, b, c and a blank) in insert mode at the start of
// its first line, as this editor inserts its cells there.
void TypeLetters(benchmark::State& state, EditorOnPty& editor) {
  editor.answer_time("i");
  std::vector<double> samples;
  double bytes = 0;
  size_t n = 0;
  for (auto _ : state) {
    if (++n % 3 == 0) editor.answer_time(" ");
    const double t = editor.answer_time(std::string(1, static_cast<char>('a' + (n - 1) % 3)));
    if (t < 0) {
      state.SkipWithError("no screen update after a letter");
      break;
    }
    bytes += static_cast<double>(editor.last_bytes());
    state.SetIterationTime(t);
    samples.push_back(t);
  }
  if (!samples.empty())
    state.counters["bytes_per_cell"] = bytes / static_cast<double>(samples.size());
  report(state, editor, std::move(samples));
}

void KittyChordLatency(benchmark::State& state) {
  EditorOnPty editor(true, program_of(state));
  if (!started(state, editor)) return;
  if (program_of(state) == Program::vim) return TypeLetters(state, editor);
  const bool gap = state.range(1) != 0;
  std::vector<double> samples;
  double bytes = 0;
  size_t n = 0;
  for (auto _ : state) {
    const std::string_view keys = kChords[n % 3];
    if (++n % 3 == 0) editor.answer_time(kitty_key(' ', 1) + kitty_key(' ', 3));
    std::string presses, releases;
    for (char k : keys) presses += kitty_key(k, 1);
    for (size_t i = 0; i + 1 < keys.size(); ++i) releases += kitty_key(keys[i], 3);
    const std::string last = kitty_key(keys.back(), 3);
    double t = 0;
    if (gap) {
      editor.send(presses + releases);  // all but the last key of the chord let go
      t = editor.answer_time(last);
    } else {
      t = editor.answer_time(presses + releases + last);
    }
    if (t < 0) {
      state.SkipWithError("no screen update after a chord");
      break;
    }
    bytes += static_cast<double>(editor.last_bytes());
    state.SetIterationTime(t);
    samples.push_back(t);
  }
  if (!samples.empty())
    state.counters["bytes_per_cell"] = bytes / static_cast<double>(samples.size());
  report(state, editor, std::move(samples));
}

void HoldTimeChordLatency(benchmark::State& state) {
  EditorOnPty editor(false, program_of(state));
  if (!started(state, editor)) return;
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

// A key that moves the view, pressed again and again: range(1) 0 is one line down with the
// cursor at the last row, 1 a page forward. Counts the bytes each move writes.
void ViewMoveLatency(benchmark::State& state) {
  const Program program = program_of(state);
  EditorOnPty editor(false, program);
  if (!started(state, editor)) return;
  const bool vim = program == Program::vim;
  const bool page = state.range(1) != 0;
  const std::string down = vim ? "j" : "\x1b[B";
  for (int i = 0; i < 30; ++i) editor.answer_time(down);  // the cursor to the last row
  const std::string key = page ? (vim ? "\x06" : "\x1b[15~") : down;
  std::vector<double> samples;
  double bytes = 0;
  for (auto _ : state) {
    const double t = editor.answer_time(key);
    if (t < 0) {
      state.SkipWithError("no screen update after the key");
      break;
    }
    bytes += static_cast<double>(editor.last_bytes());
    state.SetIterationTime(t);
    samples.push_back(t);
  }
  if (!samples.empty())
    state.counters["bytes_per_move"] = bytes / static_cast<double>(samples.size());
  report(state, editor, std::move(samples));
}

// Ticks of the process while nothing happens: its context switches and CPU time over a while.
struct Ticks {
  long switches = 0;
  double cpu_s = 0;
};
Ticks ticks_of(pid_t pid) {
  Ticks t;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
        line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
      t.switches += std::stol(line.substr(line.find(':') + 1));
  }
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(all.substr(all.rfind(')') + 2));
  std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
  if (f.size() > 13)
    t.cpu_s = static_cast<double>(std::stol(f[11]) + std::stol(f[12])) /
              static_cast<double>(::sysconf(_SC_CLK_TCK));
  return t;
}

void IdleWakeups(benchmark::State& state) {
  EditorOnPty editor(false, program_of(state));
  if (!started(state, editor)) return;
  editor.pause(200);
  double wakeups = 0, cpu = 0, seconds = 0;
  for (auto _ : state) {
    const Ticks before = ticks_of(editor.pid());
    const auto start = Clock::now();
    editor.pause(2000);
    const Ticks after = ticks_of(editor.pid());
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    wakeups += static_cast<double>(after.switches - before.switches);
    cpu += after.cpu_s - before.cpu_s;
    seconds += s;
    state.SetIterationTime(s);
  }
  state.counters["wakeups_per_s"] = wakeups / seconds;
  state.counters["cpu_percent"] = 100 * cpu / seconds;
}

// ROLL UP at the default speed: the steps drawn in the first second, the bytes a step takes,
// the wait for the first step and how soon a key stops the text (and that it stays stopped).
void AutoScroll(benchmark::State& state) {
  EditorOnPty editor(false, program_of(state));
  if (!started(state, editor)) return;
  for (auto _ : state) {
    const size_t from = editor.output().size();
    const auto start = Clock::now();
    editor.send("\x1b[6~");
    double first = -1;
    while (Clock::now() - start < std::chrono::seconds(1)) {
      editor.pause(1);
      if (first < 0 && editor.output().size() > from)
        first = std::chrono::duration<double>(Clock::now() - start).count();
    }
    const std::string drawn = editor.output().substr(from);
    size_t steps = 0;
    for (size_t at = drawn.find("\x1b[?25l"); at != std::string::npos;
         at = drawn.find("\x1b[?25l", at + 1))
      ++steps;
    const double stop = editor.answer_time("x", 10000);
    const size_t after_stop = editor.output().size();
    editor.pause(300);
    state.SetIterationTime(1);
    state.counters["steps_in_1s"] = static_cast<double>(steps);
    state.counters["bytes_per_step"] = steps ? static_cast<double>(drawn.size()) / steps : 0;
    state.counters["first_step_ms"] = first * 1e3;
    state.counters["stop_ms"] = stop * 1e3;
    state.counters["bytes_after_stop"] = static_cast<double>(editor.output().size() - after_stop);
  }
}

void StartUp(benchmark::State& state) {
  std::vector<double> samples;
  for (auto _ : state) {
    EditorOnPty editor(false, program_of(state));
    if (!started(state, editor)) return;
    state.SetIterationTime(editor.start_up_seconds());
    samples.push_back(editor.start_up_seconds());
  }
  std::sort(samples.begin(), samples.end());
  if (!samples.empty()) state.counters["median_ms"] = samples[samples.size() / 2] * 1e3;
}

}  // namespace

// Each benchmark on this build, on the baseline build when one is named and, where there is a
// yardstick, on it; the same run, so that the figures compare.
int main(int argc, char** argv) {
  using benchmark::RegisterBenchmark;
  struct Entry {
    const char* name;
    void (*run)(benchmark::State&);
    int arg, iterations;
    bool yardstick;
  };
  const Entry entries[] = {
      {"KittyChordLatency/last_release_at_once", KittyChordLatency, 0, 1000, true},
      {"KittyChordLatency/last_release_after_gap", KittyChordLatency, 1, 1000, false},
      {"HoldTimeChordLatency", HoldTimeChordLatency, 0, 20, false},
      {"LineScroll", ViewMoveLatency, 0, 1000, true},
      {"PageForward", ViewMoveLatency, 1, 400, true},
      {"IdleWakeups", IdleWakeups, 0, 1, true},
      {"AutoScroll", AutoScroll, 0, 1, false},
      {"StartUp", StartUp, 0, 100, true},
  };
  const std::pair<Program, const char*> programs[] = {
      {Program::editor, "tevo"}, {Program::baseline, "baseline"}, {Program::vim, "vim"}};
  for (const auto& [program, label] : programs) {
    if (!program_available(program)) continue;
    for (const Entry& e : entries) {
      if (program == Program::vim && !e.yardstick) continue;
      RegisterBenchmark((std::string(e.name) + "/" + label).c_str(),
                        [run = e.run](benchmark::State& state) {
                          run(state);
                          compare_with_editor(state);
                        })
          ->Args({static_cast<int>(program), e.arg, static_cast<int>(&e - entries)})
          ->UseManualTime()
          ->Iterations(e.iterations)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
