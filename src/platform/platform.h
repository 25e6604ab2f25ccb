#pragma once

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/session.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"

namespace tevo::platform {

// The services of the machine the editor was written for. The editor reaches the terminal,
// the keyboard, time and sound only through these; main() wires the Linux implementations,
// tests wire scripted ones.
struct Platform {
  TextScreen* screen = nullptr;
  Console* console = nullptr;
  Keyboard* keyboard = nullptr;
  Clock* clock = nullptr;
  Speaker* speaker = nullptr;
  Dos* dos = nullptr;
  Session* session = nullptr;
};

}  // namespace tevo::platform
