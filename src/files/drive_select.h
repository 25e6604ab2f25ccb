#pragma once
#include <string>

#include "files/file_purposes.h"

namespace tevo {

struct Editor;

// The drive selection on the message line: the drives as full-width letters, the cursor moved
// with right and left (or the notetaker's keys) or set by typing a letter; RETURN takes the
// drive when it is ready. The path keeps its name and extension and is listed on the new
// drive.
enum class DriveChoice : uint8_t {
  cancelled,  // ESC
  listed,     // the new drive has entries to show
  empty,      // it has none
};
DriveChoice select_drive(Editor& ed, std::string& path, FilePurpose purpose);

// The drives the selection offers: drive_count, at most 20.
inline constexpr int kMaxOfferedDrives = 20;

}  // namespace tevo
