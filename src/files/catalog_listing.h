#pragma once
#include <cstdint>
#include <string>

#include "files/file_purposes.h"

namespace tevo {

struct Editor;

// The catalog listing of a file (modes 1 to 3) or of every file of its directory (4 to 6),
// made by the header tool GRUN of the program's directory. `key` is the mode's digit, or HELP
// (EDh) to choose the mode from a list first. The tool gets its arguments as an argument
// vector, never through a shell; when it is not there, that is reported and nothing runs.
void show_catalog_listing(Editor& ed, const std::string& path, FilePurpose purpose, uint8_t key);

// The header tool's name in the program's directory.
inline constexpr const char* kHeaderTool = "GRUN";

}  // namespace tevo
