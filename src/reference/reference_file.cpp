/*
 * Finds and opens reference files and reads them in blocks that end on whole lines where they can;
 * a read goes on where the last one left the file.
 */
#include "reference/reference_file.h"

#include "editor/editor.h"
#include "shell/settings_io.h"

namespace tevo {

FileHandle open_reference_file(const Editor& ed, const std::string& name) {
  if (name.find_first_not_of(' ') == std::string::npos) return nullptr;
  if (name.find_first_of("/\\:") != std::string::npos)
    return FileHandle(std::fopen(native_path(name).c_str(), "rb"));
  for (const std::string& dir : {std::string(), ed.settings.program_dir}) {
    if (const auto found = find_file(dir, name)) {
      if (std::FILE* f = std::fopen(native_path(*found).c_str(), "rb")) return FileHandle(f);
    }
  }
  return nullptr;
}

std::optional<std::string> read_block(std::FILE* file, size_t block_bytes) {
  std::string block(block_bytes, '\0');
  const size_t got = std::fread(block.data(), 1, block_bytes, file);
  if (got == 0) return std::nullopt;
  block.resize(got);
  if (got == block_bytes) {
    const size_t last_lf = block.rfind('\n');
    if (last_lf != std::string::npos && last_lf + 1 < got) {
      // With 24574 bytes read and the last LF at 24500, the file goes back 73 bytes. If that seek
      // fails the block stays whole, so no bytes are lost.
      const auto back = static_cast<long>(got - last_lf - 1);
      if (std::fseek(file, -back, SEEK_CUR) == 0) block.resize(last_lf + 1);
    }
  }
  return block;
}

}  // namespace tevo
