#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace tevo {

struct Editor;

// Open reference files (dictionaries, help text, results) close themselves.
struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f != nullptr) std::fclose(f);
  }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The most one block of a dictionary or help file holds (the I/O buffer less its guard byte).
inline constexpr size_t kReferenceBlockBytes = 24574;

// A dictionary or help file (CP932 name) opened for reading: a name with a directory as it
// stands, a bare name in the current directory first, then in the program's directory. Null
// when none opens.
FileHandle open_reference_file(const Editor& ed, const std::string& name);

// The next block of lines: up to kReferenceBlockBytes bytes, ending after the last LF of a full
// read (the file position moves back to the start of the cut line). A full read without any LF is
// taken whole, so a file without line ends is still read to its end. Nothing left: nullopt.
std::optional<std::string> read_block(std::FILE* file, size_t block_bytes = kReferenceBlockBytes);

}  // namespace tevo
