#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tevo::test {

// A BRLTTY of the test's own with its virtual braille driver: the test plays the display on the
// driver's socket (what BRLTTY shows arrives as "Braille" lines of dots, keys go back as
// command words), programs reach BRLTTY through BrlAPI on host() with no authentication. The
// BrlAPI number is held under a lock for the object's life, so test programs running side by
// side never share one.
class Brltty {
 public:
  Brltty();
  ~Brltty();
  Brltty(const Brltty&) = delete;
  Brltty& operator=(const Brltty&) = delete;

  bool started() const { return pid_ > 0; }
  // The BrlAPI host (":N") and its local socket.
  const std::string& host() const { return host_; }
  std::string api_socket() const;

  // Connects as the virtual display of `cells` cells; false when BRLTTY never listened.
  bool connect_display(int cells);
  // Waits until BrlAPI answers on host(); false after `ms`.
  bool wait_api(int ms = 10000) const;
  // A command word to BRLTTY, as the display's key ("Route 5", "LnDn").
  bool send(const std::string& line);
  // The cells of the "Braille" lines that come, as dot numbers ("1", "12", "" ...), until one
  // `matches` (its cells returned) or `ms` pass (the last cells seen returned).
  std::vector<std::string> braille_until(
      const std::function<bool(const std::vector<std::string>&)>& matches, int ms = 5000);
  // Every "Braille" line seen so far, one a line, for a failing test's message.
  const std::string& felt() const { return felt_; }
  // Ends BRLTTY at once, as when it dies (it ignores SIGTERM).
  void kill();

 private:
  std::filesystem::path dir_;
  std::string socket_;
  std::string host_;
  int lock_fd_ = -1;
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string pending_;
  std::string felt_;
};

// The dot numbers BRLTTY shows for Braille ASCII cells ("A" is "1", a blank ""), dots 7 and 8
// added on cell `cursor` (from 0; -1 none).
std::vector<std::string> dots_of_cells(std::string_view cells, int cursor = -1);
// Whether `shown` starts with `wanted`.
bool starts_with_cells(const std::vector<std::string>& shown,
                       const std::vector<std::string>& wanted);

}  // namespace tevo::test
