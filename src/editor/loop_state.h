#pragma once

namespace tevo {

// State of the editing loop that command handlers read and set.
struct LoopState {};

}  // namespace tevo
