/*
 * Gathers the bytes of a new file in memory and passes them on in large blocks, with one stored
 * error that stops later writes. A create call opens the file, write fills it and finish completes
 * it; success is certain only when finish answers 0, since write may merely have buffered its
 * bytes.
 */
#include "files/data_output.h"

#include <cerrno>

#include "editor/editor.h"
#include "files/dos_call.h"

namespace tevo {
namespace {

constexpr size_t kBufferBytes = 64 * 1024;

}  // namespace

int DataOutput::create(std::string_view path) {
  return open(path, platform::OpenMode::write_new);
}

int DataOutput::create_unnamed(std::string_view path) {
  return open(path, platform::OpenMode::write_unnamed);
}

int DataOutput::open(std::string_view path, platform::OpenMode mode) {
  abandon();
  platform::Dos& dos = *ed_.platform.dos;
  int handle = -1;
  error_ = dos_call(ed_, true, [&] { return dos.open(path, mode, handle); });
  if (error_ != 0) return error_;
  handle_ = handle;
  unnamed_ = mode == platform::OpenMode::write_unnamed;
  naming_failed_ = false;
  buffer_.clear();
  buffer_.reserve(kBufferBytes);
  return 0;
}

bool DataOutput::flush() {
  if (error_ != 0 || handle_ < 0) return false;
  if (buffer_.empty()) return true;
  platform::Dos& dos = *ed_.platform.dos;
  // A write repeated after a device error goes on after the bytes that went out before it.
  size_t done = 0;
  error_ = dos_call(ed_, true, [&] {
    size_t written = 0;
    const int err = dos.write(handle_, buffer_.data() + done, buffer_.size() - done, written);
    done += written;
    return err;
  });
  // Emptied after a failure too; the stored error keeps further bytes from following the gap.
  buffer_.clear();
  return error_ == 0;
}

bool DataOutput::write(std::string_view bytes) {
  if (error_ != 0 || handle_ < 0) return false;
  buffer_.append(bytes);
  return buffer_.size() < kBufferBytes || flush();
}

int DataOutput::finish(bool end_mark, const std::function<int(int handle)>& name) {
  // With no open file, the errno of a failed open is passed on if there is one.
  if (handle_ < 0) return error_ != 0 ? error_ : EBADF;
  if (end_mark) write("\x1A");
  flush();
  platform::Dos& dos = *ed_.platform.dos;
  if (error_ == 0) error_ = dos_call(ed_, true, [&] { return dos.sync(handle_); });
  // Naming waits for the sync, so the name appears only once the data is down, and any earlier
  // error skips it.
  if (error_ == 0 && unnamed_) {
    error_ = name ? name(handle_) : EINVAL;
    naming_failed_ = error_ != 0;
  }
  const int closed = dos.close(handle_);
  handle_ = -1;
  // The file is closed even after a failure, but an error from closing never hides an earlier one.
  if (error_ == 0) error_ = closed;
  return error_;
}

void DataOutput::abandon() {
  if (handle_ >= 0) ed_.platform.dos->close(handle_);
  handle_ = -1;
  buffer_.clear();
}

}  // namespace tevo
