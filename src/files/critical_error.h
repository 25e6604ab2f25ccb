#pragma once
#include <cstdint>
#include <string>

#include "platform/device_errors.h"

namespace tevo {

struct Editor;

// Answers to a device error.
inline constexpr int kIgnore = 0, kRetry = 1, kAbort = 2;

// A device error met by a file operation: bit 15 of `device_word` marks a device that is no
// disk (the printer). During a drive check's probe the kinds that say the drive is not usable
// are only recorded. Otherwise the error is written on the error row, spoken, and the user
// answers 1 (retry: the operation is repeated) or 2 (abort: the operation fails, and the
// program goes on with its document intact). While another program runs, every error is
// answered kIgnore without a word.
int critical_error_handler(Editor& ed, int code, uint16_t device_word = 0);

// The handler in place while another program or the DOS shell runs, and the normal one.
void install_quiet_error_handler(Editor& ed);
void install_critical_error_handler(Editor& ed);

// The display text of a device-error kind, with the drive of the last drive check.
std::string device_error_display(const Editor& ed, int code);
// Its spoken text.
std::string device_error_spoken(const Editor& ed, int code);

}  // namespace tevo
