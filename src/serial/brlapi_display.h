#pragma once
#include <memory>
#include <string>

#include "serial/braille_display.h"

namespace tevo {

// Connects to a running BRLTTY through BrlAPI and takes its display (the tty the editor runs
// on, else the whole display). `host` and `auth` as BrlAPI takes them ("" for its defaults:
// BRLAPI_HOST, the local server). Null when no BRLTTY answers, with the reason in `error`; the
// display is given back when the object goes.
std::unique_ptr<BrailleDisplay> connect_brltty(const std::string& host, const std::string& auth,
                                               std::string* error);

}  // namespace tevo
