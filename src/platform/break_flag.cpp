/*
 * Holds the single definition of break_flag, clear at program start.
 */
#include "platform/break_flag.h"

namespace tevo {
std::atomic<bool> break_flag{false};
}
