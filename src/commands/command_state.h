#pragma once

namespace tevo {

// The command table's state: the key macro (steps, recording, replay).
struct CommandState {};

}  // namespace tevo
