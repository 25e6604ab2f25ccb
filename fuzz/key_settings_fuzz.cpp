// The keyboard settings file (TEVO.KEY) over arbitrary bytes, read from disk as the editor reads
// it and straight from memory: nothing may crash, the hold time stays in its range, and every
// message names what it is about.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/keyboard_settings.h"
#include "shell/key_settings_file.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

const std::string& scratch_file() {
  static const std::string path = [] {
    std::string tmpl = "/tmp/tevo-key-settings-fuzz-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    return tmpl + "/TEVO.KEY";
  }();
  return path;
}

void check(const tevo::platform::TerminalKeyboardOptions& options,
           const std::vector<std::string>& problems) {
  require(options.hold_time_ms >= 10 && options.hold_time_ms <= 1000);
  for (const auto& p : problems) require(!p.empty() && p.size() < 4096);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    tevo::platform::TerminalKeyboardOptions options;
    check(options, tevo::platform::load_keyboard_settings(bytes, options));
  }
  std::ofstream(scratch_file(), std::ios::binary | std::ios::trunc) << bytes;
  tevo::platform::TerminalKeyboardOptions options;
  check(options, tevo::read_key_settings(scratch_file(), options));
  return 0;
}
