#pragma once
#include <memory>
#include <string>

#include "speech/speech_port.h"

namespace tevo {

// A real speech device on a device file (a printer port such as /dev/usb/lp0): the bytes go
// there as they would to the machine's port, with its per-byte delays. Null when the file
// cannot be opened; `error` says why.
std::unique_ptr<SpeechPort> open_device_file_port(const std::string& path, std::string* error);

}  // namespace tevo
