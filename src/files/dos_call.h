#pragma once
#include "files/critical_error.h"
#include "platform/device_errors.h"

namespace tevo {

// Runs one DOS operation (a callable answering 0 or an errno). A device error goes to the
// device-error handler, which may have it repeated; any other failure is returned at once
// for the caller's own message. `writing` tells write faults from read faults.
template <class Operation>
int dos_call(Editor& ed, bool writing, Operation&& operation) {
  for (;;) {
    const int err = operation();
    if (err == 0) return 0;
    const int code = platform::device_error_of(err, writing);
    if (code == platform::device_error::none) return err;
    if (critical_error_handler(ed, code) != kRetry) return err;
  }
}

}  // namespace tevo
