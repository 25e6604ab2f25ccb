#pragma once

namespace tevo::platform {

// The kinds of device error, numbered as the DOS critical-error codes are.
namespace device_error {
inline constexpr int none = -1;  // an ordinary failure: the operation reports it itself
inline constexpr int write_protected = 0, invalid_unit = 1, not_ready = 2, invalid_command = 3;
inline constexpr int data_error = 4, bad_request = 5, seek_error = 6, unknown_media = 7;
inline constexpr int sector_not_found = 8, out_of_paper = 9, write_fault = 10, read_fault = 11;
inline constexpr int general_failure = 12, other = 13;
}  // namespace device_error

// Sorts an errno into a device-error kind. A full disk, a refused permission, a missing name
// and the like are no device errors (none): the operation that met them says so in its own
// message. `writing` tells a write fault from a read fault.
int device_error_of(int err, bool writing);

}  // namespace tevo::platform
