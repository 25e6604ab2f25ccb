#pragma once
#include <atomic>

namespace tevo {
// The one piece of global state: set by the STOP key, CTRL+BREAK and SIGINT (from a signal
// handler), tested and cleared by the key readers, which then deliver ESC.
extern std::atomic<bool> break_flag;
}  // namespace tevo
