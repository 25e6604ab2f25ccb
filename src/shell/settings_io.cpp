/*
 * Carries the settings files between the program's CP932 names and the UTF-8 file system. Names
 * stay CP932 from one function to the next and native_path converts them just before a system
 * call, so a path answered by find_file can go straight to for_each_line, file_time or
 * write_file_replacing. No state is kept between calls; failure is told by false or nullopt.
 */
#include "shell/settings_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/cp932.h"

namespace tevo {
namespace {

char fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return fold(x) == fold(y); });
}

bool is_regular(const std::string& native) {
  struct stat st;
  return ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string to_cp932(std::string_view native) {
  return utf8_to_cp932(native).value_or(std::string(native));
}

// Opens a regular file for reading; a FIFO or device of the same name is never waited on.
int open_regular(const std::string& native) {
  int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  // The type is checked on the open descriptor, not by name, so the file tested is the very file
  // that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool write_all(int fd, std::string_view bytes) {
  // One write may take only part of the bytes: when 4 of 10 are taken, the view shrinks to the
  // last 6 and the loop goes on.
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string native_path(std::string_view name) {
  // Both "A:/X" and "a:/X" become "/X"; "A:X" becomes the relative "X".
  if (name.size() >= 2 && fold(name[0]) == 'A' && name[1] == ':') name.remove_prefix(2);
  return cp932_to_utf8(name).value_or(std::string(name));
}

std::string join_path(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string absolute_path(std::string_view path) {
  if (!path.empty() && path[0] == '/') return std::string(path);
  if (path.size() >= 2 && path[1] == ':') return std::string(path);  // a drive names its root
  std::string cwd(4096, '\0');
  if (::getcwd(cwd.data(), cwd.size()) == nullptr) return std::string(path);
  // getcwd leaves its NUL inside the 4096-byte string; cutting there keeps the padding out of the
  // joined path.
  cwd.resize(cwd.find('\0'));
  return join_path(to_cp932(cwd), path);
}

std::optional<std::string> find_file(std::string_view dir, std::string_view name) {
  std::string exact = join_path(dir, name);
  if (is_regular(native_path(exact))) return exact;

  std::string native_dir = dir.empty() ? std::string(".") : native_path(dir);
  std::string native_name = native_path(name);
  DIR* d = ::opendir(native_dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::vector<std::string> matches;
  while (dirent* e = ::readdir(d)) {
    if (same_ignoring_case(e->d_name, native_name)) matches.emplace_back(e->d_name);
  }
  ::closedir(d);
  // readdir gives names in no set order, so sorting makes the choice among several matches
  // repeatable.
  std::sort(matches.begin(), matches.end());
  for (const std::string& m : matches) {
    std::string path = join_path(dir, to_cp932(m));
    // The name is tested after its trip through CP932 and back, so the path answered is one that
    // native_path can open; directories are passed over.
    if (is_regular(native_path(path))) return path;
  }
  return std::nullopt;
}

bool for_each_line(std::string_view path, const std::function<void(std::string_view)>& line) {
  int fd = open_regular(native_path(path));
  if (fd < 0) return false;
  std::string current;
  bool at_line_start = true;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      char c = buffer[i];
      if (c == '\n') {
        line(current);
        current.clear();
        at_line_start = true;
        continue;
      }
      at_line_start = false;
      // Bytes past the limit are dropped up to the next LF, which still starts a fresh line. A CR
      // before the LF is kept.
      if (current.size() < kSettingsLineBytes) current += c;
    }
  }
  ::close(fd);
  // Gives out a last line without LF: "a\nb" calls twice, "a\n" only once.
  if (!at_line_start) line(current);
  return true;
}

bool write_file_replacing(std::string_view path, std::string_view bytes) {
  std::string target = native_path(path);
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
  if (dir.empty()) dir = "/";
  // rename works only within one file system, hence a temp file beside the target.
  std::string temp = join_path(dir, ".tevo-XXXXXX");
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;

  // The new file keeps the permissions of the one it replaces.
  struct stat old;
  mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  // mkstemp creates the file for its owner alone, so the mode is set here. The fsync comes before
  // the rename so that the new name cannot reach the disk ahead of its contents.
  bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Flushes the directory entry as well. The rename is already done, so a failure here does not
  // change the answer.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::optional<long long> file_time(std::string_view path) {
  struct stat st;
  if (::stat(native_path(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

}  // namespace tevo
