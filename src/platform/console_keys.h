#pragma once
#include <string>

#include "platform/keyboard.h"

namespace tevo::platform {

// What the DOS console input (function 07h) delivers for a key taken from the BIOS buffer:
// an ordinary character as it is; f1..f10 and SHIFT+f1..f10 the bytes of their entries in the
// key definitions (after the FEh label mark and five label bytes, up to the NUL); the editing
// keys the bytes of theirs (up to the NUL); keys without a character nothing.
std::string console_bytes(const BiosKey& key, const KeyDefinitions& definitions);

}  // namespace tevo::platform
