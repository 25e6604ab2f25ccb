#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tevo::platform {

// File attributes as DOS reports them.
namespace dos_attr {
inline constexpr uint8_t read_only = 0x01, hidden = 0x02, system = 0x04, volume = 0x08;
inline constexpr uint8_t directory = 0x10, archive = 0x20;
}  // namespace dos_attr

// One entry found by find_first / find_next.
struct FindData {
  std::string name;       // CP932; the name's own bytes where it has no CP932 form
  std::string host_name;  // the name as the file system holds it
  uint8_t attributes = 0;
  uint64_t size = 0;
  int64_t modified = 0;     // seconds since 1970
  int64_t modified_ns = 0;  // the same in nanoseconds, to tell apart files of one second
  uint64_t device = 0;      // with inode: which file it is, whatever its name
  uint64_t inode = 0;
};

enum class OpenMode : uint8_t {
  read,            // an existing regular file
  write_new,       // created, failing with EEXIST when the name is taken
  write_truncate,  // created or emptied
  // A new file without a name yet, in the directory of the path (the name it is meant to get);
  // name_file() gives it one. Nothing is left of it if it never gets one. EOPNOTSUPP where
  // the file system cannot make such files.
  write_unnamed,
};

// The DOS services the editor uses: drives with a current directory each, names resolved the
// way a transcriber types them, directory searches and file operations. Paths are CP932 text
// with an optional drive ("B:") and either separator; a path without a drive is on the current
// drive, one without a leading separator is relative to that drive's current directory.
// Every operation that can fail answers 0 or the errno of the failure.
class Dos {
 public:
  virtual ~Dos() = default;

  // ---- drives (0 = A:) ----
  // Drives A: .. the last mapped letter without a gap; at least 1.
  virtual int drive_count() const = 0;
  virtual int current_drive() const = 0;
  // Makes the drive current; false when no such drive is mapped.
  virtual bool select_drive(int drive) = 0;
  // Whether the drive can be used now: 0, or ENOMEDIUM when its directory is not there.
  virtual int drive_ready(int drive) = 0;
  // The drive's current directory from its root, without the drive: "/" or "/DIR/SUB".
  virtual std::string current_directory(int drive) const = 0;
  // Changes the current directory of the path's drive (not the current drive).
  virtual int change_directory(std::string_view path) = 0;
  // Makes a directory of the file system (an absolute host path) the current drive and
  // directory: the drive whose root holds it most closely. ENOENT when no drive holds it or it
  // is not a directory.
  virtual int enter_host_directory(std::string_view host) = 0;

  // ---- names ----
  // The file-system path that a DOS path names. Each part is found as typed, else as the one
  // name that differs from it in case only; parts not found are taken as typed. `exists` tells
  // whether the whole path was found.
  virtual int host_path(std::string_view path, std::string& host, bool& exists) = 0;
  // The path with its drive and the directories resolved: "B:/DIR/NAME.EXT" in the case of the
  // names on disk (the last part as found, else as typed).
  virtual int full_path(std::string_view path, std::string& full) = 0;
  // The file a path names once symbolic links are followed, as a path on the drive that holds
  // it ("A:/SHARED/BOOK.TVO"); the path itself when it is no link. A link to a file not there
  // yet names that file. ELOOP for links that never end; EXDEV when the file lies outside every
  // drive.
  virtual int link_target(std::string_view path, std::string& target) = 0;

  // ---- searches ----
  // The first entry matching the pattern's last part (wild cards * and ?, letters in any case).
  // Regular files are always found, directories with dos_attr::directory, names beginning with
  // a dot with dos_attr::hidden; nothing else (devices, pipes, sockets) is ever found. ENOENT
  // when nothing matches.
  virtual int find_first(std::string_view pattern, uint8_t attributes, FindData& found) = 0;
  virtual int find_next(FindData& found) = 0;
  // The attributes of one path (directories included); ENOENT when it is not there.
  virtual int get_attributes(std::string_view path, uint8_t& attributes) = 0;
  // Clears the read-only attribute (gives the owner write permission).
  virtual int make_writable(std::string_view path) = 0;

  // ---- files ----
  virtual int open(std::string_view path, OpenMode mode, int& handle) = 0;
  // Up to `size` bytes; `got` is 0 at the end of the file.
  virtual int read(int handle, void* data, size_t size, size_t& got) = 0;
  // All `size` bytes, or an error; `written` tells how many went out before it, so that a
  // repeated write goes on from there.
  virtual int write(int handle, const void* data, size_t size, size_t& written) = 0;
  // Puts the file's data on the disk.
  virtual int sync(int handle) = 0;
  // The handle is gone afterwards, whatever the answer.
  virtual int close(int handle) = 0;
  // Gives an open file the permission bits of an existing one.
  virtual int copy_permissions(std::string_view model, int handle) = 0;
  // Replaces `to` atomically when it exists.
  virtual int rename(std::string_view from, std::string_view to) = 0;
  // Holds an advisory lock on the file (the one a link points to) for as long as the handle
  // stays open (close() gives it up), so that another editor opening it can tell. EWOULDBLOCK
  // when another handle holds it.
  virtual int lock_file(std::string_view path, int& handle) = 0;
  // Names a file opened write_unnamed (in the directory it was made in); EEXIST when the name
  // is taken.
  virtual int name_file(int handle, std::string_view path) = 0;
  // A second name for an existing file; EEXIST when the new name is taken.
  virtual int link(std::string_view existing, std::string_view new_name) = 0;
  virtual int remove(std::string_view path) = 0;
  // Puts the directory holding the path (its entries) on the disk.
  virtual int sync_directory(std::string_view path) = 0;

  // ---- file-system paths ----
  // A new file at a file-system path (not a DOS path: for places outside the drives, such as
  // the program's directory), written whole and put on the disk with its directory entry.
  // EEXIST when the name is taken; on any failure nothing of it is left.
  virtual int write_new_host_file(const std::string& host, std::string_view bytes) = 0;
};

}  // namespace tevo::platform
