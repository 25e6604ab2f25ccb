#pragma once
#include <cstdint>
#include <string>

namespace tevo {

struct Editor;

// What became of a file offered for deletion.
enum class Deletion : uint8_t {
  deleted,
  kept,     // not there, the answer was no, or the deletion failed, each said
  stopped,  // the user stopped with ESC
};

// Asks whether to delete the file and deletes it.
Deletion delete_file(Editor& ed, std::string path);

}  // namespace tevo
