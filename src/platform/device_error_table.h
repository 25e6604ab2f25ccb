/*
 * Holds the rows that device_error_of searches to turn an errno into a DOS device-error kind, with
 * one column for reading and one for writing.
 */
#pragma once
#include <cerrno>

#include "platform/device_errors.h"

namespace tevo::platform {

// errno values that are device errors, with their kind when reading and when writing.
struct ErrnoDeviceError {
  int err;
  int when_reading;
  int when_writing;
};

// An errno without a row counts as an ordinary failure, so adding a row changes how that error is
// reported. Just EIO and EREMOTEIO differ by direction: EIO gives read_fault (11) when reading and
// write_fault (10) when writing. Errno values do not repeat here.
inline constexpr ErrnoDeviceError kErrnoDeviceErrors[] = {
    {EROFS, device_error::write_protected, device_error::write_protected},
    {ENOMEDIUM, device_error::not_ready, device_error::not_ready},
    {ENXIO, device_error::not_ready, device_error::not_ready},
    {ENODEV, device_error::not_ready, device_error::not_ready},
    {ESTALE, device_error::not_ready, device_error::not_ready},
    {ENOTCONN, device_error::not_ready, device_error::not_ready},
    {EHOSTDOWN, device_error::not_ready, device_error::not_ready},
    {ETIMEDOUT, device_error::not_ready, device_error::not_ready},
    {EMEDIUMTYPE, device_error::unknown_media, device_error::unknown_media},
    {EIO, device_error::read_fault, device_error::write_fault},
    {EREMOTEIO, device_error::read_fault, device_error::write_fault},
    {EBADMSG, device_error::data_error, device_error::data_error},
    {EUCLEAN, device_error::data_error, device_error::data_error},
    {ENOLINK, device_error::general_failure, device_error::general_failure},
    {ECOMM, device_error::general_failure, device_error::general_failure},
};

}  // namespace tevo::platform
