#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"

namespace tevo::platform {

// Turns the bytes a terminal sends into key events: plain and UTF-8 text, control bytes (CTRL
// with a letter), Alt as an ESC prefix, CSI and SS3 function keys with their modifiers
// (CSI 15;5~, CSI 1;2H), the keypad in application mode, and, through the kitty decoder, the
// kitty protocol's CSI u reports and the replies to its query. A sequence may be split across
// reads. A lone ESC is the Escape key once `esc_timeout_ms` has passed with nothing after it;
// a sequence cut short is dropped after `sequence_timeout_ms`. Bytes that make no sense are
// dropped; nothing here can fail.
class LegacyDecoder {
 public:
  explicit LegacyDecoder(int esc_timeout_ms = 50, int sequence_timeout_ms = 1000)
      : esc_timeout_ms_(esc_timeout_ms), sequence_timeout_ms_(sequence_timeout_ms) {}

  // While the kitty flags are pushed, the key reports are exact (releases follow).
  void set_kitty_events(bool on) { kitty_events_ = on; }

  // Decodes bytes that arrived at `now_ms`, appending what they said to `out`.
  void feed(std::string_view bytes, uint64_t now_ms, std::vector<PcKeyEvent>& out);
  // Ends what is pending once its time is up (a lone ESC becomes the Escape key).
  void expire(uint64_t now_ms, std::vector<PcKeyEvent>& out);
  // The time at which expire() will have something to do; nullopt when nothing is pending.
  std::optional<uint64_t> deadline() const;

 private:
  enum class State : uint8_t { ground, esc, csi, csi_skip, ss3, utf8 };
  void ground_byte(uint8_t b, uint64_t now_ms, std::vector<PcKeyEvent>& out);
  void emit_key(PcKey key, uint8_t mods, std::vector<PcKeyEvent>& out);
  void emit_text_key(char32_t c, uint8_t mods, std::vector<PcKeyEvent>& out);
  void dispatch_csi(char final, std::vector<PcKeyEvent>& out);
  void dispatch_ss3(char final, std::vector<PcKeyEvent>& out);

  int esc_timeout_ms_, sequence_timeout_ms_;
  bool kitty_events_ = false;
  State state_ = State::ground;
  uint64_t started_ms_ = 0;  // when the pending ESC or sequence began
  bool alt_ = false;         // an ESC came before the byte being decoded
  std::string params_;       // of the CSI or SS3 sequence being read
  char32_t utf8_ = 0;
  int utf8_left_ = 0;
  char32_t utf8_min_ = 0;
};

}  // namespace tevo::platform
