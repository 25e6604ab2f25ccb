#pragma once
#include <string_view>

namespace tevo {

struct Editor;

inline constexpr int kCheckRead = 0, kCheckWrite = 2;
// The probe file a drive check makes for writing (where it cannot be made without a name).
inline constexpr const char* kProbeFileName = "tevo.__$";

// Probes the drive (0 = A) before a file operation: for reading it asks whether the probe file
// exists, for writing it creates the probe file (only a new one) and deletes it again. While
// the drive is not usable it says why and lets the user retry with any key or give up with
// ESC. `directory` (a DOS path ending in a separator, or empty for the drive's current
// directory) is where the probe file goes: on Linux a directory can lie on another file
// system than its drive's current directory. Answers 1 ready, 0 not.
int check_drive_ready(Editor& ed, int drive, int mode, std::string_view directory = {});

// Counts the drives that can be made current, from A: on (start-up).
void count_drives(Editor& ed);

}  // namespace tevo
