#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos.h"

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
  // Creates a file without a name in the directory of `path` (the name it is meant to get):
  // until finish() names it, nobody sees it, and nothing is left of it if it is never named.
  // EOPNOTSUPP where the file system cannot.
  int create_unnamed(std::string_view path);
  bool write(std::string_view bytes);
  // The end mark (when asked), the buffer written out, the data put on the disk, the file named
  // (when it was created without a name: `name` is called with the handle and answers 0 or an
  // errno) and closed. 0 or the first errno met; naming_failed() tells a failed naming apart.
  int finish(bool end_mark, const std::function<int(int handle)>& name = {});
  bool naming_failed() const { return naming_failed_; }
  // Closes without finishing (after a failure).
  void abandon();
  int error() const { return error_; }
  int handle() const { return handle_; }

 private:
  bool flush();
  int open(std::string_view path, platform::OpenMode mode);

  Editor& ed_;
  int handle_ = -1;
  std::string buffer_;
  int error_ = 0;
  bool unnamed_ = false;
  bool naming_failed_ = false;
};

}  // namespace tevo
