/*
 * Looks the errno up by a linear scan; one without a row there answers none.
 */
#include "platform/device_errors.h"

#include "platform/device_error_table.h"

namespace tevo::platform {

int device_error_of(int err, bool writing) {
  for (const auto& e : kErrnoDeviceErrors) {
    if (e.err == err) return writing ? e.when_writing : e.when_reading;
  }
  return device_error::none;
}

}  // namespace tevo::platform
