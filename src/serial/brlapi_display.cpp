/*
 * Drives a braille display through BrlAPI, binding the library at run time so that it is needed
 * only when such a display is asked for. connect_brltty checks the binding, makes a display
 * object, opens the connection and takes the tty; a failure on the way destroys the object, whose
 * destructor undoes what was done so far. After that write and read_key do the work. Both set
 * lost_ when they find the connection closed, and from then on neither calls the library again.
 * Without TEVO_HAVE_BRLAPI only a connect_brltty that reports failure is built.
 */
#include "serial/brlapi_display.h"

#ifdef TEVO_HAVE_BRLAPI
#include <brlapi.h>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/device_library.h"
#include "serial/link_tables.h"
#endif

namespace tevo {

#ifdef TEVO_HAVE_BRLAPI
namespace {

// libbrlapi, opened when a display through BRLTTY is first asked for.
struct Brlapi {
  // True only when every function below was found; check it before calling through any of the
  // pointers.
  bool ok = false;
  std::string error;
  // decltype takes the types from brlapi.h without a link-time reference to the functions.
  decltype(&::brlapi_getHandleSize) getHandleSize = nullptr;
  decltype(&::brlapi_error_location) error_location = nullptr;
  decltype(&::brlapi_strerror_r) strerror_r = nullptr;
  decltype(&::brlapi__openConnection) openConnection = nullptr;
  decltype(&::brlapi__closeConnection) closeConnection = nullptr;
  decltype(&::brlapi__getDisplaySize) getDisplaySize = nullptr;
  decltype(&::brlapi__enterTtyMode) enterTtyMode = nullptr;
  decltype(&::brlapi__enterTtyModeWithPath) enterTtyModeWithPath = nullptr;
  decltype(&::brlapi__leaveTtyMode) leaveTtyMode = nullptr;
  decltype(&::brlapi__writeDots) writeDots = nullptr;
  decltype(&::brlapi__readKey) readKey = nullptr;
};

const Brlapi& brlapi() {
  // Set up once, at the first call. A failed binding is kept too, so a library installed later is
  // not seen until the editor starts again.
  static const Brlapi api = [] {
    Brlapi a;
    platform::DeviceLibrary lib(TEVO_BRLAPI_SONAME);
    a.ok = lib.bind(a.getHandleSize, "brlapi_getHandleSize") &&
           lib.bind(a.error_location, "brlapi_error_location") &&
           lib.bind(a.strerror_r, "brlapi_strerror_r") &&
           lib.bind(a.openConnection, "brlapi__openConnection") &&
           lib.bind(a.closeConnection, "brlapi__closeConnection") &&
           lib.bind(a.getDisplaySize, "brlapi__getDisplaySize") &&
           lib.bind(a.enterTtyMode, "brlapi__enterTtyMode") &&
           lib.bind(a.enterTtyModeWithPath, "brlapi__enterTtyModeWithPath") &&
           lib.bind(a.leaveTtyMode, "brlapi__leaveTtyMode") &&
           lib.bind(a.writeDots, "brlapi__writeDots") && lib.bind(a.readKey, "brlapi__readKey");
    a.error = lib.error();
    return a;
  }();
  return api;
}

// The library's last error, as its text.
std::string last_error() {
  char buffer[256] = {};
  brlapi().strerror_r(brlapi().error_location(), buffer, sizeof buffer);
  return buffer;
}

// Whether the last failed call found the connection to BRLTTY closed.
bool connection_closed() {
  // brlerrno tells of the last failure, so ask before another BrlAPI call is made. A C library
  // error counts as closed as well, since a broken socket can show up that way.
  const int error = brlapi().error_location()->brlerrno;
  return error == BRLAPI_ERROR_EOF || error == BRLAPI_ERROR_LIBCERR;
}

// Runs a BrlAPI call with SIGPIPE held back: when BRLTTY has gone, a write to its socket must
// fail, not end the editor. A SIGPIPE the call raised is taken before the mask is put back.
template <class Call>
auto without_sigpipe(Call&& call) {
  sigset_t pipe_signal;
  sigset_t before;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  // While blocked, a SIGPIPE stays pending instead of ending the process.
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
  const auto result = call();
  sigset_t pending;
  sigpending(&pending);
  // If the signal was not blocked before, it cannot have been pending earlier, so it came during
  // this call. If the caller had blocked it already, it is left pending for the caller.
  if (sigismember(&pending, SIGPIPE) == 1 && sigismember(&before, SIGPIPE) == 0) {
    const timespec now{0, 0};
    // The zero time takes the pending signal without waiting; left there, it would be delivered as
    // soon as the old mask is back.
    sigtimedwait(&pipe_signal, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return result;
}

// BrlAPI's dots: bit n-1 is dot n, dots 7 and 8 for the cursor.
unsigned char brlapi_dots(uint8_t cell) {
  return power_braille_code(cell);
}

class BrlapiDisplay : public BrailleDisplay {
 public:
  // Only the library knows the size of a handle, so brlapi().ok must hold before an object is
  // made.
  BrlapiDisplay()
      : handle_(static_cast<brlapi_handle_t*>(std::calloc(1, brlapi().getHandleSize()))) {}
  // The tty is left before the connection closes, and not at all once BRLTTY has gone. The lambda
  // returns 0 because without_sigpipe stores a result.
  ~BrlapiDisplay() override {
    without_sigpipe([this] {
      if (tty_taken_ && !lost_) brlapi().leaveTtyMode(handle_);
      if (connected_) brlapi().closeConnection(handle_);
      return 0;
    });
    std::free(handle_);
  }
  BrlapiDisplay(const BrlapiDisplay&) = delete;
  BrlapiDisplay& operator=(const BrlapiDisplay&) = delete;

  bool connect(const std::string& host, const std::string& auth, std::string* error) {
    brlapi_connectionSettings_t settings = BRLAPI_SETTINGS_INITIALIZER;
    settings.host = host.empty() ? nullptr : host.c_str();
    settings.auth = auth.empty() ? nullptr : auth.c_str();
    if (brlapi().openConnection(handle_, &settings, nullptr) < 0) {
      if (error != nullptr) *error = last_error();
      return false;
    }
    // Set before the steps that can still fail, so that the destructor closes the connection after
    // them.
    connected_ = true;
    unsigned int x = 0, y = 0;
    if (brlapi().getDisplaySize(handle_, &x, &y) < 0 || x == 0) {
      if (error != nullptr) *error = last_error();
      return false;
    }
    width_ = static_cast<int>(x);
    // A display that reports no rows counts as having one.
    rows_ = static_cast<int>(y == 0 ? 1 : y);
    if (take_tty()) {
      tty_taken_ = true;
      return true;
    }
    if (error != nullptr) *error = last_error();
    return false;
  }

  // The tty the editor runs on (its virtual console, or the window BRLTTY is told of); with
  // none to name, the whole display.
  bool take_tty() {
    // The default tty is tried only with a terminal on standard input. Without one, or when that
    // call fails, the empty path asks for the whole display.
    const bool on_console = ::isatty(STDIN_FILENO) != 0;
    return (on_console && brlapi().enterTtyMode(handle_, BRLAPI_TTY_DEFAULT, nullptr) >= 0) ||
           brlapi().enterTtyModeWithPath(handle_, nullptr, 0, nullptr) >= 0;
  }

  int width() const override { return width_; }

  bool write(std::string_view cells, int cursor) override {
    // writeDots takes cells for the whole display, so the buffer covers every row although only
    // the first is filled: 40 by 2 gives 80 bytes, the last 40 blank.
    std::vector<unsigned char> dots(static_cast<size_t>(width_) * static_cast<size_t>(rows_), 0);
    for (size_t i = 0; i < cells.size() && i < static_cast<size_t>(width_); ++i)
      dots[i] = brlapi_dots(static_cast<uint8_t>(cells[i]));
    if (cursor >= 0 && cursor < width_)
      dots[static_cast<size_t>(cursor)] |= BRLAPI_DOT7 | BRLAPI_DOT8;
    if (lost_) return false;
    if (without_sigpipe([&] { return brlapi().writeDots(handle_, dots.data()); }) >= 0) return true;
    // Any other failure leaves lost_ false, and the next write is tried as usual.
    lost_ = connection_closed();
    return false;
  }

  // readKey gives 1 for a key, 0 for none and a negative number on failure. A key that decodes to
  // nothing is passed over within the same call, so that it does not hide a usable one behind it.
  std::optional<DisplayKey> read_key() override {
    while (!lost_) {
      brlapi_keyCode_t code = 0;
      const int read = without_sigpipe([&] { return brlapi().readKey(handle_, 0, &code); });
      if (read < 0) lost_ = connection_closed();
      if (read != 1) return std::nullopt;
      if (const auto key = decode(code)) return key;
    }
    return std::nullopt;
  }

  bool lost() const override { return lost_; }

  std::string describe() const override { return "BRLTTY " + std::to_string(width_); }

  // Leaves the tty but keeps the connection, so that take_again only has to enter the tty once
  // more.
  void hand_back() override {
    if (tty_taken_ && !lost_) without_sigpipe([this] { return brlapi().leaveTtyMode(handle_); });
    tty_taken_ = false;
  }
  void take_again() override {
    // If the tty cannot be taken, tty_taken_ stays false and a later call may try again.
    if (!tty_taken_ && connected_ && !lost_)
      tty_taken_ = without_sigpipe([this] { return take_tty(); });
  }

 private:
  // A key code is either a keysym or a BRLTTY command, and a command splits into a block and an
  // argument. The result is empty for keys the editor has no use for.
  static std::optional<DisplayKey> decode(brlapi_keyCode_t code) {
    using Kind = DisplayKey::Kind;
    if ((code & BRLAPI_KEY_TYPE_MASK) == BRLAPI_KEY_TYPE_SYM) {
      switch (code & BRLAPI_KEY_CODE_MASK) {
        case BRLAPI_KEY_SYM_BACKSPACE:
          return DisplayKey{Kind::back_space};
        case BRLAPI_KEY_SYM_LINEFEED:
          return DisplayKey{Kind::enter};
        case BRLAPI_KEY_SYM_ESCAPE:
          return DisplayKey{Kind::escape};
        case BRLAPI_KEY_SYM_UP:
          return DisplayKey{Kind::line_up};
        case BRLAPI_KEY_SYM_DOWN:
          return DisplayKey{Kind::line_down};
        default:
          return std::nullopt;
      }
    }
    const brlapi_keyCode_t block = code & BRLAPI_KEY_CMD_BLK_MASK;
    const int arg = static_cast<int>(code & BRLAPI_KEY_CMD_ARG_MASK);
    if (block == BRLAPI_KEY_CMD_ROUTE) return DisplayKey{Kind::route, arg};
    if (block == BRLAPI_KEY_CMD_PASSDOTS) {
      // Dots 1, 2 and 4 arrive as 1 + 2 + 8 = 0Bh; no dots at all means SPACE.
      const int dots = arg & 0xFF;
      return dots == 0 ? DisplayKey{Kind::space} : DisplayKey{Kind::dots, dots};
    }
    // The commands handled below have block 0; the remaining blocks are ignored.
    if (block != 0) return std::nullopt;
    switch (code & BRLAPI_KEY_CMD_ARG_MASK) {
      case BRLAPI_KEY_CMD_LNUP:
        return DisplayKey{Kind::line_up};
      case BRLAPI_KEY_CMD_LNDN:
        return DisplayKey{Kind::line_down};
      case BRLAPI_KEY_CMD_FWINLT:
        return DisplayKey{Kind::pan_left};
      case BRLAPI_KEY_CMD_FWINRT:
        return DisplayKey{Kind::pan_right};
      case BRLAPI_KEY_CMD_CSRVIS:
        return DisplayKey{Kind::toggle_mark};
      default:
        return std::nullopt;
    }
  }

  // Owned: allocated in the constructor and freed in the destructor, after the connection is
  // closed.
  brlapi_handle_t* handle_;
  bool connected_ = false;
  bool tty_taken_ = false;
  // Once true it stays true, and closeConnection is then the only call still made on the handle.
  bool lost_ = false;
  int width_ = 0;
  int rows_ = 1;
};

}  // namespace

std::unique_ptr<BrailleDisplay> connect_brltty(const std::string& host, const std::string& auth,
                                               std::string* error) {
  if (!brlapi().ok) {
    if (error != nullptr) *error = brlapi().error;
    return nullptr;
  }
  auto display = std::make_unique<BrlapiDisplay>();
  if (!display->connect(host, auth, error)) return nullptr;
  return display;
}

#else

// Has the same signature as the real one, so callers need no condition of their own.
std::unique_ptr<BrailleDisplay> connect_brltty(const std::string&, const std::string&,
                                               std::string* error) {
  if (error != nullptr) *error = "built without BrlAPI";
  return nullptr;
}

#endif

}  // namespace tevo
