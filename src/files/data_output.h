#pragma once
#include <string>
#include <string_view>

namespace tevo {

struct Editor;

// A new file being written through a large buffer. Every step is checked: device errors go to
// the device-error handler, and the first failure is kept and ends all further writing.
class DataOutput {
 public:
  explicit DataOutput(Editor& ed) : ed_(ed) {}
  ~DataOutput() { abandon(); }
  DataOutput(const DataOutput&) = delete;
  DataOutput& operator=(const DataOutput&) = delete;

  // Creates the file; EEXIST when the name is taken (a file there is never touched).
  int create(std::string_view path);
  bool write(std::string_view bytes);
  // The end mark (when asked), the buffer written out, the data put on the disk and the file
  // closed. 0 or the first errno met.
  int finish(bool end_mark);
  // Closes without finishing (after a failure).
  void abandon();
  int error() const { return error_; }
  int handle() const { return handle_; }

 private:
  bool flush();

  Editor& ed_;
  int handle_ = -1;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace tevo
