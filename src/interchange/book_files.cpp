#include "interchange/book_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "interchange/brf_book.h"
#include "interchange/pef_book.h"
#include "interchange/tvo_book.h"
#include "interchange/unicode_book.h"

namespace tevo {
namespace {

// Only `s` is folded to upper case, so `end` must be given in upper case: ".Brf" matches ".BRF",
// but an `end` of ".brf" would match nothing.
bool ends_with_nocase(std::string_view s, std::string_view end) {
  if (s.size() < end.size()) return false;
  s = s.substr(s.size() - end.size());
  for (size_t i = 0; i < end.size(); ++i) {
    char c = s[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != end[i]) return false;
  }
  return true;
}

FormatError read_error(int error) {
  return {0, 0, std::strerror(error), FormatFault::unreadable, error};
}
FormatError write_error(int error) {
  return {0, 0, std::strerror(error), FormatFault::unwritable, error};
}

}  // namespace

// Only the last characters count: "a.brf" is BRF, "a.brf.bak" is no known format.
std::optional<BookFormat> format_of_name(std::string_view path) {
  if (ends_with_nocase(path, ".TVO")) return BookFormat::tvo;
  if (ends_with_nocase(path, ".BRF")) return BookFormat::brf;
  if (ends_with_nocase(path, ".PEF")) return BookFormat::pef;
  if (ends_with_nocase(path, ".TXT")) return BookFormat::unicode;
  return std::nullopt;
}

std::string_view format_extension(BookFormat format) {
  switch (format) {
    case BookFormat::tvo:
      return ".TVO";
    case BookFormat::brf:
      return ".BRF";
    case BookFormat::pef:
      return ".PEF";
    case BookFormat::unicode:
      return ".TXT";
  }
  return "";
}

std::optional<FormatError> read_file_whole(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return read_error(errno);
  struct stat st {};
  // A directory can be opened for reading, so the kind is checked before the first read. EISDIR is
  // answered for other special files as well.
  if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FormatError{0, 0, "not a regular file", FormatFault::unreadable, EISDIR};
  }
  bytes.clear();
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    // A signal that arrives before any data only means the read has to be tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may change errno, so the value is kept first.
      const int e = errno;
      ::close(fd);
      return read_error(e);
    }
    if (n == 0) break;
    bytes.append(buffer.data(), static_cast<size_t>(n));
  }
  ::close(fd);
  return std::nullopt;
}

BookResult read_book_file(const std::string& path, BookFormat format,
                          const ImportOptions& options) {
  std::string bytes;
  if (auto error = read_file_whole(path, bytes)) return {{}, *error};
  switch (format) {
    case BookFormat::tvo:
      // The layout options do not reach this reader; the three others take them.
      return read_tvo_book(bytes);
    case BookFormat::brf:
      return read_brf_book(bytes, options);
    case BookFormat::pef:
      return read_pef_book(bytes, options);
    case BookFormat::unicode:
      return read_unicode_book(bytes, options);
  }
  return {};
}

std::string book_bytes(const PlainBook& book, BookFormat format, std::string_view name,
                       PageBreak page_break) {
  switch (format) {
    case BookFormat::tvo:
      return tvo_book_bytes(book);
    case BookFormat::brf:
      return brf_book_bytes(book);
    case BookFormat::pef:
      return pef_book_bytes(book, book.catalog.book_code.empty() ? name : book.catalog.book_code);
    case BookFormat::unicode:
      return unicode_book_bytes(book, page_break);
  }
  return {};
}

// The temp file lies in the directory of `path` because rename cannot cross file systems.
std::optional<FormatError> write_file_whole(const std::string& path, std::string_view bytes) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return write_error(errno);
  // The error comes in by value, so close and unlink cannot change it.
  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return write_error(error);
  };
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    // write may take fewer bytes than asked; the next round goes on from `done`.
    done += static_cast<size_t>(n);
  }
  // The file keeps the permissions a new file gets, not mkstemp's 0600.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a umask of 022 the file gets 0644. The fsync comes before the rename so that `path` never
  // names data that has not been put on the disk.
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) return fail(errno);
  // The descriptor must not be closed a second time, so this path does not use `fail`.
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(temp.c_str());
    return write_error(e);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int e = errno;
    ::unlink(temp.c_str());
    return write_error(e);
  }
  return std::nullopt;
}

}  // namespace tevo
