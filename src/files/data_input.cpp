/*
 * Reads a file in large blocks and hands it out as physical lines. next() takes bytes from the
 * buffer and calls fill() only when it is used up, so a refill overwrites nothing unread. A read
 * error also sets the end-of-file flag, which stops further reading until the file is opened
 * again.
 */
#include "files/data_input.h"

#include <cstring>

#include "editor/editor.h"
#include "files/dos_call.h"

namespace tevo {
namespace {

constexpr size_t kBufferBytes = 64 * 1024;

}  // namespace

int DataInput::open(std::string_view path) {
  close();
  platform::Dos& dos = *ed_.platform.dos;
  int handle = -1;
  const int err =
      dos_call(ed_, false, [&] { return dos.open(path, platform::OpenMode::read, handle); });
  if (err != 0) return err;
  handle_ = handle;
  buffer_.resize(kBufferBytes);
  at_ = end_ = 0;
  eof_ = false;
  error_ = 0;
  return 0;
}

void DataInput::close() {
  if (handle_ >= 0) ed_.platform.dos->close(handle_);
  handle_ = -1;
}

bool DataInput::fill() {
  if (eof_ || handle_ < 0) return false;
  platform::Dos& dos = *ed_.platform.dos;
  size_t got = 0;
  const int err =
      dos_call(ed_, false, [&] { return dos.read(handle_, buffer_.data(), buffer_.size(), got); });
  if (err != 0) {
    error_ = err;
    eof_ = true;
    return false;
  }
  at_ = 0;
  end_ = got;
  if (got == 0) eof_ = true;
  return got > 0;
}

bool DataInput::next(PhysicalLine& line) {
  line.head.clear();
  line.length = 0;
  line.stop = -1;
  for (;;) {
    // A last line without LF still counts as a line; the call after it finds nothing and answers
    // false.
    if (at_ >= end_ && !fill()) return line.length > 0;
    const char* start = buffer_.data() + at_;
    const size_t avail = end_ - at_;
    const void* lf = std::memchr(start, '\n', avail);
    const size_t n = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) + 1 : avail;
    if (line.stop < 0) {
      for (size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(start[i]);
        if (b == 0x00 || b == 0x0D || b == 0x1A) {
          line.stop = b;
          break;
        }
      }
    }
    // A line may span several blocks, and each adds to the head until it is full: a line of 3000
    // bytes gives a head of 1024 and a length of 3000.
    if (line.head.size() < kLineHead) {
      line.head.append(start, std::min(n, kLineHead - line.head.size()));
    }
    line.length += n;
    at_ += n;
    if (lf) return true;
  }
}

}  // namespace tevo
