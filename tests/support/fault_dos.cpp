/*
 * Sits on top of PosixDos and lets a test make chosen system calls fail, shorten writes, or kill
 * the process at a given call. The overrides ask injected() for an errno value and, when there is
 * none, pass the call on; sys_close makes the real call first. open_paths_ remembers the path
 * behind each descriptor, so that faults can be picked by path there too. The file helpers for
 * tests go straight to the host's files and so leave the call counters alone.
 */
#include "support/fault_dos.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace tevo::test {
namespace {

namespace fs = std::filesystem;

std::string make_temp_dir() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR is treated like an unset one.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/tevo-files-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// With two drives, A and B get directories and the other roots stay empty strings. A count above
// kDriveLetters is cut to it.
std::array<std::string, platform::kDriveLetters> roots_in(const std::string& dir, int drives) {
  std::array<std::string, platform::kDriveLetters> roots;
  for (int d = 0; d < drives && d < platform::kDriveLetters; ++d) {
    const std::string root = dir + "/" + static_cast<char>('A' + d);
    fs::create_directories(root);
    roots[static_cast<size_t>(d)] = root;
  }
  return roots;
}

}  // namespace

FaultDos::FaultDos(int drives) : FaultDos(make_temp_dir(), drives) {}

// The base class is built before dir_, so roots_in reads the parameter while it is still whole,
// and only then is it moved.
FaultDos::FaultDos(std::string dir, int drives)
    : PosixDos(roots_in(dir, drives), false), dir_(std::move(dir)) {}

FaultDos::~FaultDos() {
  std::error_code ec;
  // Files made read-only by a test are removed all the same.
  for (auto it = fs::recursive_directory_iterator(dir_, ec); it != fs::end(it); it.increment(ec)) {
    // Entries cannot be removed from a directory without write permission on it, so permissions
    // are restored before remove_all.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(dir_, ec);
}

std::string FaultDos::host(std::string_view relative, char drive) const {
  std::string path = dir_ + "/" + drive;
  if (!relative.empty()) path += "/" + std::string(relative);
  return path;
}

void FaultDos::put_file(std::string_view relative, std::string_view bytes, char drive) {
  const fs::path path = host(relative, drive);
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FaultDos::file(std::string_view relative, char drive) const {
  std::ifstream in(host(relative, drive), std::ios::binary);
  // The marker tells a file that cannot be opened from an empty one, which gives "".
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool FaultDos::has(std::string_view relative, char drive) const {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as present.
  return fs::exists(fs::symlink_status(host(relative, drive), ec));
}

std::vector<std::string> FaultDos::names(std::string_view relative, char drive) const {
  std::vector<std::string> out;
  std::error_code ec;
  // When the directory cannot be opened, the iterator is already at its end and the list comes
  // back empty.
  for (const auto& e : fs::directory_iterator(host(relative, drive), ec)) {
    out.push_back(e.path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

void FaultDos::fail(Call call, int err, std::string path_part, int skip, int times) {
  faults_.push_back({call, err, std::move(path_part), skip, times});
}

int FaultDos::calls(Call call) const {
  const auto it = calls_.find(call);
  return it == calls_.end() ? 0 : it->second;
}

int FaultDos::injected(Call call, const std::string& path) {
  // Counted before the faults are looked at, so calls that are made to fail are included.
  ++calls_[call];
  // The count is at least 1 here, so a die_at_ of 0 never matches. SIGKILL cannot be caught, so no
  // destructor runs and no buffer is flushed.
  if (++all_calls_ == die_at_) ::kill(::getpid(), SIGKILL);
  for (auto& f : faults_) {
    if (f.call != call || f.times == 0) continue;
    if (!f.path_part.empty() && path.find(f.path_part) == std::string::npos) continue;
    if (f.skip > 0) {
      // With skip 2 and times 1, two matching calls pass, the third fails, and the fault is then
      // spent. A skipped call is still tried against the faults added later.
      --f.skip;
      continue;
    }
    // A negative count is left as it is, so such a fault lasts until clear_faults. The first fault
    // that applies decides the errno.
    if (f.times > 0) --f.times;
    return f.err;
  }
  return 0;
}

std::string FaultDos::path_of(int fd) const {
  const auto it = open_paths_.find(fd);
  // An unknown descriptor gives an empty path, which only faults without a path_part can match.
  return it == open_paths_.end() ? std::string() : it->second;
}

int FaultDos::sys_open(const std::string& path, int flags, mode_t mode) {
  if (int err = injected(Call::open, path)) {
    errno = err;
    return -1;
  }
  const int fd = PosixDos::sys_open(path, flags, mode);
  if (fd >= 0) open_paths_[fd] = path;
  return fd;
}

ssize_t FaultDos::sys_read(int fd, void* data, size_t size) {
  if (int err = injected(Call::read, path_of(fd))) {
    errno = err;
    return -1;
  }
  return PosixDos::sys_read(fd, data, size);
}

ssize_t FaultDos::sys_write(int fd, const void* data, size_t size) {
  if (int err = injected(Call::write, path_of(fd))) {
    errno = err;
    return -1;
  }
  // The shortened size makes the real write return fewer bytes than asked for, so the caller's
  // handling of a short write is put to use.
  return PosixDos::sys_write(fd, data, write_limit_ > 0 ? std::min(size, write_limit_) : size);
}

int FaultDos::sys_fsync(int fd) {
  if (int err = injected(Call::fsync, path_of(fd))) {
    errno = err;
    return -1;
  }
  return PosixDos::sys_fsync(fd);
}

int FaultDos::sys_close(int fd) {
  const std::string path = path_of(fd);
  // The entry goes before the real close, after which the system may hand out the same number
  // again.
  open_paths_.erase(fd);
  const int result = PosixDos::sys_close(fd);
  // The descriptor is already closed when a fault is reported, so an injected close error does not
  // leak it.
  if (int err = injected(Call::close, path)) {
    errno = err;
    return -1;
  }
  return result;
}

int FaultDos::sys_rename(const std::string& from, const std::string& to) {
  // Both names are in the text that is searched, so path_part can pick out the source or the
  // target.
  if (int err = injected(Call::rename, from + " -> " + to)) {
    errno = err;
    return -1;
  }
  return PosixDos::sys_rename(from, to);
}

int FaultDos::sys_link(const std::string& from, const std::string& to) {
  if (int err = injected(Call::link, from + " -> " + to)) {
    errno = err;
    return -1;
  }
  return PosixDos::sys_link(from, to);
}

// With refuse_unnamed_ set, injected() is not called, so refused attempts are neither counted nor
// use up a fault.
int FaultDos::sys_open_unnamed(const std::string& dir, const std::string& meant, mode_t mode) {
  // Faults meant for the file go by the name it is meant to get.
  if (int err = refuse_unnamed_ ? EOPNOTSUPP : injected(Call::open, meant)) {
    errno = err;
    return -1;
  }
  const int fd = PosixDos::sys_open_unnamed(dir, meant, mode);
  // Recorded under the intended name, so later writes and syncs match the same path_part as for a
  // file named from the start.
  if (fd >= 0) open_paths_[fd] = meant;
  return fd;
}

int FaultDos::sys_name_file(int fd, const std::string& to) {
  // Shares Call::link with sys_link, so one link fault covers both ways of giving a file its name.
  if (int err = injected(Call::link, path_of(fd) + " -> " + to)) {
    errno = err;
    return -1;
  }
  return PosixDos::sys_name_file(fd, to);
}

int FaultDos::sys_unlink(const std::string& path) {
  if (int err = injected(Call::unlink, path)) {
    errno = err;
    return -1;
  }
  return PosixDos::sys_unlink(path);
}

int FaultDos::sys_chmod(const std::string& path, mode_t mode) {
  if (int err = injected(Call::chmod, path)) {
    errno = err;
    return -1;
  }
  return PosixDos::sys_chmod(path, mode);
}

int FaultDos::sys_fchmod(int fd, mode_t mode) {
  // Counted apart from chmod, so a fault on one kind leaves the other working.
  if (int err = injected(Call::fchmod, path_of(fd))) {
    errno = err;
    return -1;
  }
  return PosixDos::sys_fchmod(fd, mode);
}

}  // namespace tevo::test
