// BRLTTY's own virtual braille driver as the real peer: the test plays the virtual display on
// the driver's socket, the editor reaches BRLTTY through BrlAPI.
#include <gtest/gtest.h>

#ifdef TEVO_HAVE_BRLAPI
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor.h"
#include "editor_link_calls.h"
#include "serial/brlapi_display.h"
#include "serial/link.h"
#include "serial/link_tables.h"
#include "support/document_builder.h"

namespace tevo {
namespace {

using Clock = std::chrono::steady_clock;

// A BRLTTY with the virtual driver serving `socket` and BrlAPI on host ":number". It ignores
// SIGTERM, so it is ended with SIGKILL by its process id.
class Brltty {
 public:
  Brltty() {
    dir_ = std::filesystem::temp_directory_path() / ("tevo-brltty-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    socket_ = (dir_ / "vr.sock").string();
    host_ = ":" + std::to_string(40 + getpid() % 50);
    pid_ = fork();
    if (pid_ == 0) {
      const std::string device = "server:" + socket_;
      const std::string api = "auth=none,host=" + host_;
      const std::string log = (dir_ / "brltty.log").string();
      execlp("brltty", "brltty", "-n", "-e", "-b", "vr", "-d", device.c_str(), "-x", "no", "-s",
             "no", "-A", api.c_str(), "-f", "/dev/null", "-L", log.c_str(), nullptr);
      _exit(127);
    }
  }
  ~Brltty() {
    if (fd_ >= 0) ::close(fd_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Brltty(const Brltty&) = delete;
  Brltty& operator=(const Brltty&) = delete;

  // Connects as the virtual display of `cells` cells; false when BRLTTY never listened.
  bool connect_display(int cells) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) {
      fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_.c_str());
      if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        return send("cells " + std::to_string(cells));
      }
      ::close(fd_);
      fd_ = -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool send(const std::string& line) {
    const std::string text = line + "\n";
    return ::write(fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  // The next "Braille" line's cells as dot numbers ("1", "12", "" ...), waiting at most 5 s
  // for one that `matches`.
  template <typename Match>
  std::vector<std::string> braille_until(Match matches) {
    const auto end = Clock::now() + std::chrono::seconds(5);
    std::vector<std::string> last;
    while (Clock::now() < end) {
      char buffer[4096];
      timeval tv{0, 50000};
      setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n > 0) pending_.append(buffer, static_cast<size_t>(n));
      for (size_t eol = pending_.find('\n'); eol != std::string::npos; eol = pending_.find('\n')) {
        const std::string line = pending_.substr(0, eol);
        pending_.erase(0, eol + 1);
        if (line.rfind("Braille \"", 0) != 0) continue;
        last = split_cells(line.substr(9, line.size() - 10));
        if (matches(last)) return last;
      }
    }
    return last;
  }
  const std::string& host() const { return host_; }
  bool started() const { return pid_ > 0; }

 private:
  static std::vector<std::string> split_cells(const std::string& dots) {
    std::vector<std::string> cells(1);
    for (const char c : dots) {
      if (c == '|') {
        cells.emplace_back();
      } else if (c != ' ') {
        cells.back().push_back(c);
      }
    }
    return cells;
  }

  std::filesystem::path dir_;
  std::string socket_;
  std::string host_;
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string pending_;
};

// The dot numbers BRLTTY shows for a cell, with dots 7 and 8 for the cursor.
std::string dot_numbers(uint8_t cell, bool cursor) {
  const uint8_t code = power_braille_code(cell);
  std::string s;
  for (int n = 1; n <= 6; ++n)
    if (code & (1 << (n - 1))) s.push_back(static_cast<char>('0' + n));
  if (cursor) s += "78";
  return s;
}

TEST(BrlttyDisplay, LinesArriveAsDotsAndItsKeysDriveTheEditor) {
  Brltty brltty;
  ASSERT_TRUE(brltty.started());
  ASSERT_TRUE(brltty.connect_display(20)) << "BRLTTY did not start its virtual driver";

  test::DocumentEditor t;
  test::build_document(t.ed, {"ABCDEFG", "HIJ"});
  t.ed.settings.cells_per_line = 32;
  std::string error;
  std::unique_ptr<BrailleDisplay> display;
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (display == nullptr && Clock::now() < end) {
    display = connect_brltty(brltty.host(), "", &error);
    if (display == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_NE(display, nullptr) << "BrlAPI: " << error;
  EXPECT_EQ(display->width(), 20);
  t.ed.link.brltty = std::move(display);
  t.ed.settings.notetaker_link = true;

  // The line at the cursor, the cursor cell with dots 7 and 8.
  t.ed.doc.cursor_column = 3;
  link_show_current_line(t.ed, true);
  std::vector<std::string> expected;
  for (int i = 0; i < 7; ++i)
    expected.push_back(dot_numbers(static_cast<uint8_t>('A' + i), i == 2));
  const auto shown = brltty.braille_until([&](const std::vector<std::string>& cells) {
    return cells.size() >= 7 &&
           std::vector<std::string>(cells.begin(), cells.begin() + 7) == expected;
  });
  std::string seen;
  for (const auto& c : shown) seen += c + "|";
  ASSERT_GE(shown.size(), 7u) << seen;
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 7), expected);

  // A message: its plain kana in braille, without a cursor.
  test::send_link_message(t.ed, "ABC");
  const auto message = brltty.braille_until([](const std::vector<std::string>& cells) {
    return !cells.empty() && cells[0] == dot_numbers(';', false);  // the letter sign first
  });
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(message[0], dot_numbers(';', false));

  // A routing key moves the editor's cursor (the virtual driver passes its number on as
  // BrlAPI's cell from 0: "Route 5" is the sixth cell); line down is the link's Down key.
  ASSERT_TRUE(brltty.send("Route 5"));
  for (int i = 0; i < 300 && t.ed.doc.cursor_column != 6; ++i) {
    test::read_link_key(t.ed);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(t.ed.doc.cursor_column, 6);
  ASSERT_TRUE(brltty.send("LnDn"));
  uint16_t key = 0;
  for (int i = 0; i < 300 && key == 0; ++i) {
    key = test::read_link_key(t.ed);
    if (key == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(key, 0x001F);
}

}  // namespace
}  // namespace tevo
#endif
