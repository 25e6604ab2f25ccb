#pragma once
// Key bytes as a terminal with the kitty keyboard protocol sends them once the flags are pushed,
// and the answer such a terminal gives to the protocol's query. Header-only.
#include <string>
#include <string_view>

#include "support/vterm_terminal.h"

namespace tevo::test {

// CSI code ; 1 : event u — event 1 a press, 3 a release.
inline std::string kitty_key(char key, int event) {
  return "\x1b[" + std::to_string(static_cast<unsigned char>(key)) + ";1:" + std::to_string(event) +
         "u";
}
inline std::string kitty_presses(std::string_view keys) {
  std::string out;
  for (char k : keys) out += kitty_key(k, 1);
  return out;
}
inline std::string kitty_releases(std::string_view keys) {
  std::string out;
  for (char k : keys) out += kitty_key(k, 3);
  return out;
}
// All keys down, then all up, in one write: a quick chord.
inline std::string kitty_chord(std::string_view keys) {
  return kitty_presses(keys) + kitty_releases(keys);
}

#if TEVO_HAVE_VTERM
// Makes the emulator answer the kitty query (CSI ? u) with "no flags set", as a terminal that has
// the protocol does; libvterm itself answers the device-attributes query that follows it.
inline void answer_as_kitty_terminal(VtermTerminal& t) {
  t.on_output = [&t, scanned = size_t{0}](std::string_view) mutable {
    // The query may be split across reads: look at everything written since the last answer.
    const std::string& all = t.output();
    for (size_t at; (at = all.find("\x1b[?u", scanned)) != std::string::npos;) {
      t.send("\x1b[?0u");
      scanned = at + 4;
    }
    if (all.size() > scanned + 3) scanned = all.size() - 3;
  };
}
#endif

}  // namespace tevo::test
