/*
 * Serves DOS-style file calls, with drive letters, names in code page 932 and case-blind lookup,
 * from a POSIX file system. Each drive letter stands for a host directory in `roots_`, and `cwd_`
 * keeps for each drive the list of host names that leads from its root to its current directory.
 * Calls that take a DOS path put it through resolve(), which walks it part by part to a host path,
 * and then make the system call on that. Failures come back as errno values, with 0 for success. A
 * search is collected whole by find_first() and handed out one entry at a time by find_next(), so
 * the two share one search per object.
 */
#include "platform/posix_dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/cp932.h"
#include "platform/dos_path.h"

namespace tevo::platform {
namespace {

// Compares whole names, so an entry such as "..." or ".profile" is an ordinary one.
bool is_dot_entry(std::string_view name) {
  return name == "." || name == "..";
}

// The entries of a host directory, "." and ".." left out.
int list_directory(const std::string& dir, std::vector<std::string>& names) {
  // Emptied before the directory is opened, so a failure leaves no names of an earlier call
  // behind.
  names.clear();
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return errno;
  while (const dirent* e = ::readdir(d)) {
    if (!is_dot_entry(e->d_name)) names.emplace_back(e->d_name);
  }
  ::closedir(d);
  // readdir() promises no order. Sorting by bytes makes searches repeatable, with "B" ahead of
  // "a".
  std::sort(names.begin(), names.end());
  return 0;
}

std::string join(const std::string& dir, const std::string& name) {
  // A root of "/" already ends in the separator, so "/" and "etc" give "/etc" rather than "//etc".
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// The entry of `dir` that a typed name means: the name itself, else the one entry that
// differs from it in case only. Empty when there is none.
std::string find_entry(const std::string& dir, const std::string& typed) {
  // The exact spelling is tried first, which saves reading the directory and lets "readme" be
  // reached even when "README" stands beside it.
  std::string exact = host_name_of(typed);
  struct stat st {};
  // lstat() rather than stat(), so a symbolic link whose target is missing still counts as an
  // entry.
  if (::lstat(join(dir, exact).c_str(), &st) == 0) return exact;
  std::vector<std::string> names;
  if (list_directory(dir, names) != 0) return {};
  std::string match;
  int matches = 0;
  for (const auto& n : names) {
    // `typed` is a DOS name, so the host's entry is converted before the two are compared.
    if (same_name(dos_name_of(n), typed)) {
      match = n;
      ++matches;
    }
  }
  // With "Readme" and "README" both there, typing "readme" matches two entries and gives an empty
  // result, as if there were none: picking one could reach the wrong file.
  return matches == 1 ? match : std::string();
}

// Works from the `st` the caller already has; `host` is used only for the access() test. `name` is
// the entry's own name, which decides the hidden bit, and may be empty for a drive's root.
uint8_t attributes_of(const std::string& host, std::string_view name, const struct stat& st) {
  uint8_t a = 0;
  if (S_ISDIR(st.st_mode)) {
    a |= dos_attr::directory;
  } else if (S_ISREG(st.st_mode)) {
    a |= dos_attr::archive;
    // The permission bits decide, so that a file the owner protected reads as protected even
    // for the superuser.
    if ((st.st_mode & 0222) == 0 || (::access(host.c_str(), W_OK) != 0 && errno == EACCES)) {
      a |= dos_attr::read_only;
    }
  } else {
    a |= dos_attr::system;  // a device, pipe or socket: never a file to open
  }
  // A leading dot marks a hidden file on the host. "." and ".." are excepted, or a plain directory
  // search would lose them.
  if (!name.empty() && name[0] == '.' && !is_dot_entry(name)) a |= dos_attr::hidden;
  return a;
}

// Whether a search with these attributes finds an entry with those.
bool search_finds(uint8_t wanted, uint8_t entry) {
  // Devices, pipes and sockets stay out of the results even when the caller asks for system
  // entries.
  if (entry & dos_attr::system) return false;
  // Only the hidden and directory bits can keep an entry out: a hidden directory needs both in
  // `wanted`, while read-only and archive entries are found without being asked for.
  const uint8_t special = entry & (dos_attr::hidden | dos_attr::directory);
  return (special & ~wanted) == 0;
}

// Must wrap the system call directly, since another call in between could overwrite errno.
int errno_of(int result) {
  return result < 0 ? errno : 0;
}

}  // namespace

// A name that cannot be converted keeps its bytes as they are, so the entry still shows up instead
// of vanishing from listings. host_name_of() falls back in the same way for the opposite
// direction.
std::string dos_name_of(std::string_view host_name) {
  auto converted = utf8_to_cp932(host_name);
  return converted ? *converted : std::string(host_name);
}

std::string host_name_of(std::string_view dos_name) {
  auto converted = cp932_to_utf8(dos_name);
  return converted ? *converted : std::string(dos_name);
}

// Reads a map such as "C:=/home/u/;D=/mnt", which gives C the root "/home/u" and D the root
// "/mnt". The colon after the letter is optional. An entry that lacks '=', has no single valid
// letter or names no absolute path is skipped, and the rest still count. When a letter occurs
// twice the later entry wins.
std::array<std::string, kDriveLetters> drive_roots(std::string_view map) {
  std::array<std::string, kDriveLetters> roots;
  // Drive A has a root even with an empty map; an entry for A replaces it.
  roots[0] = "/";
  while (!map.empty()) {
    const size_t end = map.find(';');
    std::string_view entry = map.substr(0, end);
    map = end == std::string_view::npos ? std::string_view() : map.substr(end + 1);
    const size_t eq = entry.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view letter = entry.substr(0, eq);
    if (!letter.empty() && letter.back() == ':') letter.remove_suffix(1);
    if (letter.size() != 1) continue;
    const int d = drive_of(std::string(letter) + ":");
    std::string_view root = entry.substr(eq + 1);
    if (d < 0 || root.empty() || root[0] != '/') continue;
    while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
    // Trailing slashes are gone by now, except in "/" itself. place() relies on that when it looks
    // for the '/' that follows a root.
    roots[static_cast<size_t>(d)] = std::string(root);
  }
  return roots;
}

// With `follow_process` set, the object starts in the directory the process is in, and later
// changes of drive or directory move the process too. Without it the process's directory is
// neither read nor changed.
PosixDos::PosixDos(std::array<std::string, kDriveLetters> roots, bool follow_process)
    : roots_(std::move(roots)), follow_process_(follow_process) {
  if (!follow_process_) return;
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return;
  place(buffer);
}

// The working directory lies on the drive whose root holds it most closely.
bool PosixDos::place(std::string_view host) {
  // Sets the current drive and that drive's directory from an absolute host path. With A at "/"
  // and C at "/home/u", the path "/home/u/src" lies in both; C has the longer root, so C becomes
  // current with "src" as its directory. When no root holds the path, nothing is changed and the
  // result is false.
  int drive = -1;
  size_t best = 0;
  for (int d = 0; d < kDriveLetters; ++d) {
    const std::string& root = roots_[static_cast<size_t>(d)];
    if (root.empty()) continue;
    // The character after the root must be '/', or "/home/user2" would pass for a directory inside
    // "/home/user".
    const bool inside = root == "/" || host == root ||
                        (host.substr(0, root.size()) == root && host.size() > root.size() &&
                         host[root.size()] == '/');
    // Because of >=, when two letters share the same root the later letter is taken.
    if (inside && (drive < 0 || root.size() >= best)) {
      best = root.size();
      drive = d;
    }
  }
  if (drive < 0) return false;
  current_ = drive;
  const std::string& root = roots_[static_cast<size_t>(drive)];
  bool absolute = false;
  std::string_view rest(host);
  // For the root "/" nothing is cut off; any other root is removed, which leaves "/src" in the
  // example above.
  rest.remove_prefix(root == "/" ? 0 : std::min(root.size(), rest.size()));
  cwd_[static_cast<size_t>(drive)] = split_components(rest, absolute);
  return true;
}

// Takes an absolute host path, not a DOS one. A path that is relative, missing, no directory or
// outside the drives gives ENOENT alike, and the current drive and directory stay as they were.
int PosixDos::enter_host_directory(std::string_view host) {
  struct stat st {};
  const std::string path(host);
  if (path.empty() || path[0] != '/' || ::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return ENOENT;
  }
  if (!place(path)) return ENOENT;
  follow(current_);
  return 0;
}

// Counts the letters from A up to the first one without a root: with A, B and D mapped the answer
// is 2, though select_drive() still accepts D. It is at least 1, even if A had no root.
int PosixDos::drive_count() const {
  int n = 0;
  while (n < kDriveLetters && !roots_[static_cast<size_t>(n)].empty()) ++n;
  return std::max(n, 1);
}

bool PosixDos::select_drive(int drive) {
  if (drive < 0 || drive >= kDriveLetters || roots_[static_cast<size_t>(drive)].empty()) {
    return false;
  }
  // `current_` has to be set first, because follow() ignores a drive that is not the current one.
  current_ = drive;
  follow(drive);
  return true;
}

// Tells a letter with no root (ENXIO) from one whose root directory is not there at the moment
// (ENOMEDIUM). The root is looked at on each call, so the answer can change while the program
// runs.
int PosixDos::drive_ready(int drive) {
  if (drive < 0 || drive >= kDriveLetters || roots_[static_cast<size_t>(drive)].empty()) {
    return ENXIO;
  }
  struct stat st {};
  if (::stat(roots_[static_cast<size_t>(drive)].c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return ENOMEDIUM;
  }
  return 0;
}

// `cwd_` holds host names, so each part is converted back for display. The result carries no drive
// letter, and is "/" for a root or for a drive number out of range.
std::string PosixDos::current_directory(int drive) const {
  if (drive < 0 || drive >= kDriveLetters) return "/";
  std::string out;
  for (const auto& part : cwd_[static_cast<size_t>(drive)]) out += "/" + dos_name_of(part);
  return out.empty() ? "/" : out;
}

// Only joins names and checks nothing on disk; the parts must already be host names. With no parts
// the result is the root itself.
std::string PosixDos::host_of(int drive, const std::vector<std::string>& parts) const {
  std::string host = roots_[static_cast<size_t>(drive)];
  for (const auto& part : parts) host = join(host, part);
  return host;
}

void PosixDos::follow(int drive) {
  if (!follow_process_ || drive != current_) return;
  // Programs started from here begin where the user is; a directory that cannot be entered
  // leaves the process where it was.
  if (::chdir(host_of(drive, cwd_[static_cast<size_t>(drive)]).c_str()) != 0) return;
}

// Turns a DOS path into drive, parts and host path. With C's directory at "src",
// "C:../doc/new.txt" drops "src", finds the entry "Doc" whatever its case, and adds "new.txt". If
// that last name is not there the result is still 0, with `exists` false and `host` naming the
// file to be created. An error means only that the drive itself cannot be used.
int PosixDos::resolve(std::string_view path, Resolved& r) const {
  r = Resolved{};
  const int given = drive_of(path);
  r.drive = given >= 0 ? given : current_;
  const std::string& root = roots_[static_cast<size_t>(r.drive)];
  if (root.empty()) return ENXIO;
  struct stat st {};
  if (::stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return ENOMEDIUM;
  bool absolute = false;
  const auto typed = split_components(without_drive(path), absolute);
  // A relative path starts in the directory of the drive it names, which need not be the current
  // drive.
  if (!absolute) r.parts = cwd_[static_cast<size_t>(r.drive)];
  bool found = true;
  for (const auto& part : typed) {
    if (part == ".") continue;
    // ".." takes away the last part by name, without asking the file system, so after a symbolic
    // link to a directory it leads back to where the link lies.
    if (part == "..") {
      // Never above the drive's root.
      if (!r.parts.empty()) r.parts.pop_back();
      continue;
    }
    std::string entry;
    if (found) entry = find_entry(host_of(r.drive, r.parts), part);
    // Once a part is missing, nothing below it can be looked up, so the remaining parts are taken
    // as typed, converted to host names.
    if (entry.empty()) {
      found = false;
      entry = host_name_of(part);
    }
    r.parts.push_back(entry);
  }
  r.exists = found;
  r.host = host_of(r.drive, r.parts);
  return 0;
}

int PosixDos::change_directory(std::string_view path) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  struct stat st {};
  if (::stat(r.host.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  // The process moves before `cwd_` is changed, so a directory that cannot be entered leaves both
  // where they were. For a drive that is not current, only its stored directory changes.
  if (follow_process_ && r.drive == current_ && ::chdir(r.host.c_str()) != 0) return errno;
  cwd_[static_cast<size_t>(r.drive)] = r.parts;
  return 0;
}

int PosixDos::host_path(std::string_view path, std::string& host, bool& exists) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  host = r.host;
  exists = r.exists;
  return 0;
}

// Gives the path with its drive letter and the case that existing entries have on disk. The root
// gets its slash separately, as the loop adds none when there are no parts.
int PosixDos::full_path(std::string_view path, std::string& full) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  full = std::string(1, static_cast<char>('A' + r.drive)) + ":";
  for (const auto& part : r.parts) full += "/" + dos_name_of(part);
  if (r.parts.empty()) full += "/";
  return 0;
}

// Finds the file a symbolic link finally leads to and names it as a full DOS path. A path that is
// no link comes back exactly as given.
int PosixDos::link_target(std::string_view path, std::string& target) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  std::string host = r.host;
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
    target = std::string(path);
    return 0;
  }
  // Followed one link at a time, so that a link to a file not there yet names that file.
  constexpr int kMaxLinks = 40;
  int links = 0;
  while (::lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // The count ends a ring of links, which would otherwise be followed forever.
    if (++links > kMaxLinks) return ELOOP;
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(host.c_str(), buffer, sizeof buffer - 1);
    if (n < 0) return errno;
    const std::string to(buffer, static_cast<size_t>(n));
    if (!to.empty() && to[0] == '/') {
      host = to;
    } else {
      // A relative target counts from the directory of the link: "/a/b/l" pointing to "../c"
      // becomes "/a/b/../c".
      host.erase(host.rfind('/') + 1);
      host += to;
    }
  }
  const size_t slash = host.rfind('/');
  const std::string name = host.substr(slash + 1);
  char dir[PATH_MAX];
  // Only the directory goes through realpath(), which would fail on a final name that does not
  // exist yet.
  if (::realpath(host.substr(0, slash + 1).c_str(), dir) == nullptr) return errno;
  const std::string real = join(dir, name);
  // The drive whose root holds it most closely.
  int best = -1;
  size_t best_length = 0;
  for (int d = 0; d < kDriveLetters; ++d) {
    const std::string& root = roots_[static_cast<size_t>(d)];
    if (root.empty()) continue;
    char resolved[PATH_MAX];
    // The roots are resolved too, since `real` no longer contains links and would not match a root
    // that is reached through one. A root that cannot be resolved is compared as written.
    const std::string real_root = ::realpath(root.c_str(), resolved) ? resolved : root;
    const bool inside =
        real_root == "/" || real.compare(0, real_root.size() + 1, real_root + "/") == 0;
    if (inside && (best < 0 || real_root.size() > best_length)) {
      best = d;
      // The root "/" counts as length 0, so its slash stays in `rest` and any longer root that
      // holds the file wins over it.
      best_length = real_root == "/" ? 0 : real_root.size();
    }
  }
  if (best < 0) return EXDEV;
  target = std::string(1, static_cast<char>('A' + best)) + ":";
  // With the root "/home/u" and the file "/home/u/x/f", `rest` is "/x/f" and the target on drive C
  // becomes "C:/x/f". Empty pieces between slashes are skipped.
  std::string rest = real.substr(best_length);
  size_t start = 0;
  while (start < rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    if (end > start) target += "/" + dos_name_of(rest.substr(start, end - start));
    start = end + 1;
  }
  return 0;
}

// Collects all the matches at once, so entries made or removed later do not disturb find_next(). A
// new search discards the one before, and a failed one leaves nothing for find_next() to return.
int PosixDos::find_first(std::string_view pattern, uint8_t attributes, FindData& found) {
  found_.clear();
  next_found_ = 0;
  const PathParts parts = split_path(pattern);
  const std::string last = parts.name + parts.ext;
  Resolved dir;
  // A pattern without a directory searches the drive's current one: "C:*.txt" resolves "C:.".
  if (int err = resolve(parts.drive + (parts.dir.empty() ? "." : parts.dir), dir)) return err;
  if (!dir.exists) return ENOENT;
  const std::string dir_host = dir.host;
  std::vector<std::string> names;
  if (!has_wild_cards(last)) {
    // A plain name goes through the same lookup as resolve(), so case is ignored but an ambiguous
    // name finds nothing.
    const std::string entry = find_entry(dir_host, last);
    if (!entry.empty()) names.push_back(entry);
  } else {
    if (int err = list_directory(dir_host, names)) return err;
    // A directory other than the drive's root has its two dot entries, as on DOS.
    if (!dir.parts.empty()) names.insert(names.begin(), {".", ".."});
  }
  for (const auto& n : names) {
    const std::string dos = dos_name_of(n);
    if (has_wild_cards(last) && !wild_card_match(last, dos)) continue;
    const std::string host = join(dir_host, n);
    struct stat st {};
    // stat() follows links, so size, time and attributes are those of the target.
    if (::stat(host.c_str(), &st) != 0) continue;  // a dangling link names nothing
    const uint8_t a = attributes_of(host, n, st);
    if (!search_finds(attributes, a)) continue;
    // The modification time is stored twice, in whole seconds and in nanoseconds: 5 s and 20 ns
    // give 5 and 5000000020. The device and inode numbers together identify the file whatever name
    // it is reached by.
    found_.push_back({dos, n, a, static_cast<uint64_t>(st.st_size),
                      static_cast<int64_t>(st.st_mtime),
                      static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                      static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
  }
  return find_next(found);
}

int PosixDos::find_next(FindData& found) {
  if (next_found_ >= found_.size()) return ENOENT;
  found = found_[next_found_++];
  return 0;
}

int PosixDos::get_attributes(std::string_view path, uint8_t& attributes) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  struct stat st {};
  if (::stat(r.host.c_str(), &st) != 0) return errno;
  // A drive's root has no parts and so no name, which means it cannot read as hidden.
  attributes = attributes_of(r.host, r.parts.empty() ? "" : r.parts.back(), st);
  return 0;
}

int PosixDos::make_writable(std::string_view path) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  struct stat st {};
  if (::stat(r.host.c_str(), &st) != 0) return errno;
  // Adds write permission for the owner only and keeps the other bits, so 0444 becomes 0644. The
  // mask removes the file type, which is part of st_mode.
  return errno_of(sys_chmod(r.host, (st.st_mode & 07777) | S_IWUSR));
}

// Opens only regular files, and sets `handle` only on success. What the path names is checked
// again on the open descriptor, since the name may have come to mean something else after the
// first look.
int PosixDos::open(std::string_view path, OpenMode mode, int& handle) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  struct stat st {};
  int fd = -1;
  switch (mode) {
    case OpenMode::read:
      // A device is never opened (opening some has effects of its own). Not blocking, so that
      // a pipe put in the file's place meanwhile cannot hang the editor; anything but a regular
      // file is refused below.
      if (::stat(r.host.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      }
      fd = sys_open(r.host, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
      break;
    case OpenMode::write_new:
      // O_EXCL makes this fail with EEXIST when the name is taken, so an existing file is never
      // overwritten.
      fd = sys_open(r.host, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
      break;
    case OpenMode::write_truncate:
      if (::stat(r.host.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      }
      fd = sys_open(r.host, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
      break;
    case OpenMode::write_unnamed: {
      std::vector<std::string> dir = r.parts;
      if (!dir.empty()) dir.pop_back();
      // The new file has no name until name_file() gives it one, and is gone if it is closed
      // before that. The directory that will hold it is passed along, because a link cannot cross
      // file systems.
      fd = sys_open_unnamed(host_of(r.drive, dir), r.host, 0666);
      // Kernels and file systems without unnamed files answer in different ways. One code lets the
      // caller test for a single value.
      if (fd < 0 && (errno == EISDIR || errno == EINVAL || errno == ENOENT)) errno = EOPNOTSUPP;
      break;
    }
  }
  if (fd < 0) return errno;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    sys_close(fd);
    return err;
  }
  // Non-blocking mode was needed only for the opening itself; the descriptor is now known to be a
  // regular file.
  if (mode == OpenMode::read) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  handle = fd;
  return 0;
}

// Makes one successful read, which may return fewer bytes than asked for; `got` of 0 with a result
// of 0 is the end of the file. Only an interruption by a signal is retried.
int PosixDos::read(int handle, void* data, size_t size, size_t& got) {
  got = 0;
  for (;;) {
    const ssize_t n = sys_read(handle, data, size);
    if (n >= 0) {
      got = static_cast<size_t>(n);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

// Goes on until all the bytes are taken. If 6 of 10 are accepted, the next call offers the
// remaining 4. After an error `written` still tells how many went out.
int PosixDos::write(int handle, const void* data, size_t size, size_t& written) {
  const char* p = static_cast<const char*>(data);
  written = 0;
  while (size > 0) {
    const ssize_t n = sys_write(handle, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write that takes nothing and reports no error would repeat forever, so it is treated as a
    // full disk.
    if (n == 0) return ENOSPC;
    p += n;
    size -= static_cast<size_t>(n);
    written += static_cast<size_t>(n);
  }
  return 0;
}

int PosixDos::sync(int handle) {
  for (;;) {
    if (sys_fsync(handle) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

int PosixDos::close(int handle) {
  // close is not repeated after EINTR: the descriptor is gone either way.
  return errno_of(sys_close(handle));
}

// Works on the open handle, so the permissions can be set before the file has a name.
int PosixDos::copy_permissions(std::string_view model, int handle) {
  Resolved r;
  if (int err = resolve(model, r)) return err;
  struct stat st {};
  if (::stat(r.host.c_str(), &st) != 0) return errno;
  return errno_of(sys_fchmod(handle, st.st_mode & 07777));
}

int PosixDos::rename(std::string_view from, std::string_view to) {
  Resolved a, b;
  if (int err = resolve(from, a)) return err;
  if (int err = resolve(to, b)) return err;
  return errno_of(sys_rename(a.host, b.host));
}

// Takes an exclusive flock() without waiting: EWOULDBLOCK means another open of the file holds a
// lock. The lock belongs to the open file, so the caller must keep `handle` open for as long as it
// is needed; closing it gives the lock up.
int PosixDos::lock_file(std::string_view path, int& handle) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  const int fd = sys_open(r.host, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  struct stat st {};
  // The error is kept in `err` because sys_close() below may change errno.
  int err = ::fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EINVAL);
  if (err == 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) err = errno == EAGAIN ? EWOULDBLOCK : errno;
  if (err != 0) {
    sys_close(fd);
    return err;
  }
  handle = fd;
  return 0;
}

// Gives a name to a file opened with OpenMode::write_unnamed. It fails with EEXIST rather than
// replace a file that already has the name.
int PosixDos::name_file(int handle, std::string_view path) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  return errno_of(sys_name_file(handle, r.host));
}

int PosixDos::link(std::string_view existing, std::string_view new_name) {
  Resolved a, b;
  if (int err = resolve(existing, a)) return err;
  if (int err = resolve(new_name, b)) return err;
  return errno_of(sys_link(a.host, b.host));
}

int PosixDos::remove(std::string_view path) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  // Removes a symbolic link itself, not the file it points to.
  return errno_of(sys_unlink(r.host));
}

// `path` names a file, and the directory that holds it is synced. This is what makes a new,
// renamed or removed name last through a crash; syncing the file alone covers its contents.
int PosixDos::sync_directory(std::string_view path) {
  Resolved r;
  if (int err = resolve(path, r)) return err;
  std::vector<std::string> parts = r.parts;
  if (!parts.empty()) parts.pop_back();
  const int fd = sys_open(host_of(r.drive, parts), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  int err = sync(fd);
  // Some file systems cannot sync a directory; their entries are as safe as they get.
  if (err == EINVAL || err == ENOTSUP) err = 0;
  sys_close(fd);
  return err;
}

// Writes a whole new file at a host path, not a DOS one, and reports success only when the
// contents and the name have been synced. An existing file is never replaced.
int PosixDos::write_new_host_file(const std::string& host, std::string_view bytes) {
  const size_t slash = host.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : host.substr(0, slash + 1);
  // Without a name until it is whole, where the file system allows: nothing partial is left.
  int fd = sys_open_unnamed(dir, host, 0666);
  const bool unnamed = fd >= 0;
  if (!unnamed) {
    // Any failure of the unnamed open leads here. If the name exists already, O_EXCL fails and the
    // function returns before `named` is set, so the other file is not removed.
    fd = sys_open(host, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
  }
  if (fd < 0) return errno;
  bool named = !unnamed;  // the name is ours from here: removed again on failure
  size_t written = 0;
  int err = write(fd, bytes.data(), bytes.size(), written);
  if (err == 0) err = sync(fd);
  if (err == 0 && unnamed) {
    // The contents are synced before the name appears, so the name never stands for unfinished
    // data. If naming fails, `named` stays false and a file someone else put there is left alone.
    err = errno_of(sys_name_file(fd, host));
    named = err == 0;
  }
  // Closed whatever happened before, so the descriptor does not leak; the first error is the one
  // reported.
  const int closed = errno_of(sys_close(fd));
  if (err == 0) err = closed;
  if (err == 0) {
    const int dfd = sys_open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dfd < 0) {
      err = errno;
    } else {
      err = sync(dfd);
      if (err == EINVAL || err == ENOTSUP) err = 0;
      sys_close(dfd);
    }
  }
  // A part of a file is no copy of anything: it would only be taken for one.
  if (err != 0 && named) sys_unlink(host);
  return err;
}

// The sys_ functions are bare system calls that return a negative value and leave the reason in
// errno. Retries and the turning of errno into a result belong to the methods above.
int PosixDos::sys_open(const std::string& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags, mode);
}
ssize_t PosixDos::sys_read(int fd, void* data, size_t size) {
  return ::read(fd, data, size);
}
ssize_t PosixDos::sys_write(int fd, const void* data, size_t size) {
  return ::write(fd, data, size);
}
int PosixDos::sys_fsync(int fd) {
  return ::fsync(fd);
}
int PosixDos::sys_close(int fd) {
  return ::close(fd);
}
int PosixDos::sys_rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}
int PosixDos::sys_link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str());
}
// O_TMPFILE takes the directory, so the final name goes unused here. O_EXCL must not be added:
// together with O_TMPFILE it forbids linking the file to a name later.
int PosixDos::sys_open_unnamed(const std::string& dir, const std::string&, mode_t mode) {
  return ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}
int PosixDos::sys_name_file(int fd, const std::string& to) {
  // Through /proc: naming the descriptor itself (AT_EMPTY_PATH) needs a privilege.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  // The /proc entry is itself a symbolic link, and AT_SYMLINK_FOLLOW makes the new name refer to
  // the open file instead of to that link.
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW);
}
int PosixDos::sys_unlink(const std::string& path) {
  return ::unlink(path.c_str());
}
int PosixDos::sys_chmod(const std::string& path, mode_t mode) {
  return ::chmod(path.c_str(), mode);
}
int PosixDos::sys_fchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

}  // namespace tevo::platform
