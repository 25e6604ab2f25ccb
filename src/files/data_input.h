#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tevo {

struct Editor;

// One physical line of a file, up to and including its LF (or to the end of the file).
struct PhysicalLine {
  std::string head;   // its first bytes, at most kLineHead of them
  size_t length = 0;  // its whole length, LF included
  // The first byte of the line that ends a body line (00h, 0Dh, 1Ah), or -1 when there is
  // none before the LF.
  int stop = -1;
};
inline constexpr size_t kLineHead = 1024;

// A data file open for reading, read through a large buffer a physical line at a time. A line
// of any length is one line: only its head is kept. Device errors go to the device-error
// handler; a read that still fails ends the file with failed() set.
class DataInput {
 public:
  explicit DataInput(Editor& ed) : ed_(ed) {}
  ~DataInput() { close(); }
  DataInput(const DataInput&) = delete;
  DataInput& operator=(const DataInput&) = delete;

  // 0, or the errno of the failure.
  int open(std::string_view path);
  bool is_open() const { return handle_ >= 0; }
  // The next line; false at the end of the file (or after a failed read).
  bool next(PhysicalLine& line);
  bool failed() const { return error_ != 0; }
  void close();

 private:
  bool fill();

  Editor& ed_;
  int handle_ = -1;
  std::vector<char> buffer_;
  size_t at_ = 0, end_ = 0;
  bool eof_ = false;
  int error_ = 0;
};

}  // namespace tevo
