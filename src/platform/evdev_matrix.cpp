/*
 * Builds the PC-9801 key groups from a Linux input device by joining two sources: the queued
 * events, which tell what was pressed since the last call, and the key-state snapshot, which tells
 * what is down now. Both are translated through linux_codes and then the KeyMap. Lock keys and the
 * NFER latch are taken from the events alone and passed straight to the KeyMatrix; the other keys
 * reach it together at the end of update().
 */
#include "platform/evdev_matrix.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tevo::platform {
namespace {

struct LinuxCode {
  int code;
  PcKey key;
};

constexpr PcKey p(char c) {
  return printable_key(c);
}

// The table serves both directions of work: linux_key searches it by code, and
// matrix_of_linux_keys walks it to test each known key's bit. A key missing here is therefore
// unseen both as a press and as held.
constexpr LinuxCode linux_codes[] = {
    {KEY_ESC, PcKey::escape},
    {KEY_1, p('1')},
    {KEY_2, p('2')},
    {KEY_3, p('3')},
    {KEY_4, p('4')},
    {KEY_5, p('5')},
    {KEY_6, p('6')},
    {KEY_7, p('7')},
    {KEY_8, p('8')},
    {KEY_9, p('9')},
    {KEY_0, p('0')},
    {KEY_MINUS, p('-')},
    {KEY_EQUAL, p('=')},
    {KEY_BACKSPACE, PcKey::backspace},
    {KEY_TAB, PcKey::tab},
    {KEY_Q, p('q')},
    {KEY_W, p('w')},
    {KEY_E, p('e')},
    {KEY_R, p('r')},
    {KEY_T, p('t')},
    {KEY_Y, p('y')},
    {KEY_U, p('u')},
    {KEY_I, p('i')},
    {KEY_O, p('o')},
    {KEY_P, p('p')},
    {KEY_LEFTBRACE, p('[')},
    {KEY_RIGHTBRACE, p(']')},
    {KEY_ENTER, PcKey::enter},
    {KEY_LEFTCTRL, PcKey::left_control},
    {KEY_A, p('a')},
    {KEY_S, p('s')},
    {KEY_D, p('d')},
    {KEY_F, p('f')},
    {KEY_G, p('g')},
    {KEY_H, p('h')},
    {KEY_J, p('j')},
    {KEY_K, p('k')},
    {KEY_L, p('l')},
    {KEY_SEMICOLON, p(';')},
    {KEY_APOSTROPHE, p('\'')},
    {KEY_GRAVE, p('`')},
    {KEY_LEFTSHIFT, PcKey::left_shift},
    {KEY_BACKSLASH, p('\\')},
    {KEY_Z, p('z')},
    {KEY_X, p('x')},
    {KEY_C, p('c')},
    {KEY_V, p('v')},
    {KEY_B, p('b')},
    {KEY_N, p('n')},
    {KEY_M, p('m')},
    {KEY_COMMA, p(',')},
    {KEY_DOT, p('.')},
    {KEY_SLASH, p('/')},
    {KEY_RIGHTSHIFT, PcKey::right_shift},
    {KEY_KPASTERISK, PcKey::kp_multiply},
    {KEY_LEFTALT, PcKey::left_alt},
    {KEY_SPACE, p(' ')},
    {KEY_CAPSLOCK, PcKey::caps_lock},
    {KEY_F1, PcKey::f1},
    {KEY_F2, PcKey::f2},
    {KEY_F3, PcKey::f3},
    {KEY_F4, PcKey::f4},
    {KEY_F5, PcKey::f5},
    {KEY_F6, PcKey::f6},
    {KEY_F7, PcKey::f7},
    {KEY_F8, PcKey::f8},
    {KEY_F9, PcKey::f9},
    {KEY_F10, PcKey::f10},
    {KEY_NUMLOCK, PcKey::num_lock},
    {KEY_SCROLLLOCK, PcKey::scroll_lock},
    {KEY_KP7, PcKey::kp_7},
    {KEY_KP8, PcKey::kp_8},
    {KEY_KP9, PcKey::kp_9},
    {KEY_KPMINUS, PcKey::kp_subtract},
    {KEY_KP4, PcKey::kp_4},
    {KEY_KP5, PcKey::kp_5},
    {KEY_KP6, PcKey::kp_6},
    {KEY_KPPLUS, PcKey::kp_add},
    {KEY_KP1, PcKey::kp_1},
    {KEY_KP2, PcKey::kp_2},
    {KEY_KP3, PcKey::kp_3},
    {KEY_KP0, PcKey::kp_0},
    {KEY_KPDOT, PcKey::kp_decimal},
    {KEY_ZENKAKUHANKAKU, PcKey::zenkaku_hankaku},
    {KEY_F11, PcKey::f11},
    {KEY_F12, PcKey::f12},
    {KEY_RO, PcKey::ro},
    {KEY_HENKAN, PcKey::henkan},
    {KEY_KATAKANAHIRAGANA, PcKey::katakana_hiragana},
    {KEY_MUHENKAN, PcKey::muhenkan},
    {KEY_KPJPCOMMA, PcKey::kp_separator},
    {KEY_KPENTER, PcKey::kp_enter},
    {KEY_RIGHTCTRL, PcKey::right_control},
    {KEY_KPSLASH, PcKey::kp_divide},
    {KEY_SYSRQ, PcKey::print_screen},
    {KEY_RIGHTALT, PcKey::right_alt},
    {KEY_HOME, PcKey::home},
    {KEY_UP, PcKey::up},
    {KEY_PAGEUP, PcKey::page_up},
    {KEY_LEFT, PcKey::left},
    {KEY_RIGHT, PcKey::right},
    {KEY_END, PcKey::end},
    {KEY_DOWN, PcKey::down},
    {KEY_PAGEDOWN, PcKey::page_down},
    {KEY_INSERT, PcKey::insert},
    {KEY_DELETE, PcKey::del},
    {KEY_KPEQUAL, PcKey::kp_equal},
    {KEY_PAUSE, PcKey::pause},
    {KEY_KPCOMMA, PcKey::kp_separator},
    {KEY_YEN, PcKey::yen},
    {KEY_LEFTMETA, PcKey::left_super},
    {KEY_RIGHTMETA, PcKey::right_super},
    {KEY_COMPOSE, PcKey::menu},
};

// Targets that act on their press only.
bool acts_on_press(uint8_t target) {
  return target == key_target::nfer_latch || target == scan::caps || target == scan::kana;
}

}  // namespace

PcKey linux_key(int code) {
  for (const auto& c : linux_codes)
    if (c.code == code) return c.key;
  return PcKey::none;
}

void matrix_of_linux_keys(const uint8_t* key_bits, size_t size, const KeyMap& map,
                          uint8_t groups[16]) {
  std::memset(groups, 0, 16);
  for (const auto& c : linux_codes) {
    // A code whose byte lies beyond the given size counts as up, so a short bit array is not
    // overrun. KEY_A, code 30, is bit 6 of byte 3.
    if (size_t(c.code / 8) >= size || !(key_bits[c.code / 8] & (1u << (c.code % 8)))) continue;
    const uint8_t t = map.target(c.key);
    if (t == key_target::none || acts_on_press(t)) continue;
    // The upper bits of the target choose the group and the low three the bit: 62h is bit 2 of
    // group 12. Sixteen groups hold targets up to 7Fh. Bits are ORed because several PC keys may
    // share a target, as both SHIFT keys do by default; one being up must not clear the other.
    groups[t >> 3] |= uint8_t(1u << (t & 7));
  }
}

std::unique_ptr<EvdevMatrix> EvdevMatrix::open(const std::string& path, const KeyMap& map,
                                               std::string& error) {
  // Without O_NONBLOCK the read loop in update() would wait for the next key once the queue is
  // empty.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  uint8_t keys[KEY_MAX / 8 + 1] = {};
  // This asks which keys the device has, not which are down. Mice and power buttons also report
  // EV_KEY, so the presence of an F key is what marks a keyboard.
  if (::ioctl(fd, EVIOCGBIT(EV_KEY, sizeof keys), keys) < 0 ||
      !(keys[KEY_F / 8] & (1 << (KEY_F % 8)))) {
    error = path + ": not a keyboard";
    ::close(fd);
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot be used. The object now owns the
  // descriptor, but it keeps the map by reference, so the map must outlive it.
  return std::unique_ptr<EvdevMatrix>(new EvdevMatrix(fd, map));
}

EvdevMatrix::~EvdevMatrix() {
  ::close(fd_);
}

void EvdevMatrix::update(KeyMatrix& matrix, uint64_t now_ms) {
  uint8_t pressed[16] = {};
  input_event events[64];
  for (;;) {
    const ssize_t n = ::read(fd_, events, sizeof events);
    // An empty queue and a failing device both end the loop here; the state is still brought up to
    // date below.
    if (n <= 0) break;
    for (size_t i = 0; i < size_t(n) / sizeof(input_event); ++i) {
      const input_event& e = events[i];
      if (e.type != EV_KEY || e.value != 1) continue;  // presses only; repeats are 2
      const uint8_t t = map_.target(linux_key(e.code));
      if (t == key_target::none) continue;
      // The latch and the lock keys act once per press event, in the order the events arrived, and
      // stay out of the pressed groups.
      if (t == key_target::nfer_latch)
        matrix.latch_nfer();
      else if (t == scan::caps || t == scan::kana)
        matrix.press(t, now_ms, true);
      else
        pressed[t >> 3] |= uint8_t(1u << (t & 7));
    }
  }
  uint8_t bits[KEY_MAX / 8 + 1] = {};
  uint8_t down[16] = {};
  // The snapshot comes after the queue is drained and replaces any tracking of release events. A
  // key tapped between two calls shows in pressed but not in down. If the request fails, down
  // stays zero and no key counts as held.
  if (::ioctl(fd_, EVIOCGKEY(sizeof bits), bits) >= 0)
    matrix_of_linux_keys(bits, sizeof bits, map_, down);
  matrix.set_exact(down, pressed);
}

}  // namespace tevo::platform
