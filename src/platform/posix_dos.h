#pragma once
#include <sys/types.h>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"

namespace tevo::platform {

inline constexpr int kDriveLetters = 26;

// The drive roots of a drive map "B=/media/usb;C=/srv/books" (or "B:=..."): A: is the
// file-system root unless the map names it; letters the map does not name are not mapped.
std::array<std::string, kDriveLetters> drive_roots(std::string_view map);

// The DOS services over POSIX. Drive letters are directories of the file system; names are
// CP932 inside and UTF-8 on disk (a name that does not convert keeps its own bytes). The
// system calls go through the protected hooks, which tests override to inject faults.
class PosixDos : public Dos {
 public:
  // With follow_process, the process's working directory follows the current drive and
  // directory (programs started from the editor inherit it) and starts from it.
  explicit PosixDos(std::array<std::string, kDriveLetters> roots, bool follow_process = true);

  int drive_count() const override;
  int current_drive() const override { return current_; }
  bool select_drive(int drive) override;
  int drive_ready(int drive) override;
  std::string current_directory(int drive) const override;
  int change_directory(std::string_view path) override;
  int enter_host_directory(std::string_view host) override;

  int host_path(std::string_view path, std::string& host, bool& exists) override;
  int full_path(std::string_view path, std::string& full) override;
  int link_target(std::string_view path, std::string& target) override;

  int find_first(std::string_view pattern, uint8_t attributes, FindData& found) override;
  int find_next(FindData& found) override;
  int get_attributes(std::string_view path, uint8_t& attributes) override;
  int make_writable(std::string_view path) override;

  int open(std::string_view path, OpenMode mode, int& handle) override;
  int read(int handle, void* data, size_t size, size_t& got) override;
  int write(int handle, const void* data, size_t size, size_t& written) override;
  int sync(int handle) override;
  int close(int handle) override;
  int copy_permissions(std::string_view model, int handle) override;
  int rename(std::string_view from, std::string_view to) override;
  int name_file(int handle, std::string_view path) override;
  int lock_file(std::string_view path, int& handle) override;
  int link(std::string_view existing, std::string_view new_name) override;
  int remove(std::string_view path) override;
  int sync_directory(std::string_view path) override;
  int write_new_host_file(const std::string& host, std::string_view bytes) override;

 protected:
  // System calls: the result and errno of the call they stand for.
  virtual int sys_open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t sys_read(int fd, void* data, size_t size);
  virtual ssize_t sys_write(int fd, const void* data, size_t size);
  virtual int sys_fsync(int fd);
  virtual int sys_close(int fd);
  virtual int sys_rename(const std::string& from, const std::string& to);
  virtual int sys_link(const std::string& from, const std::string& to);
  // A file without a name in `dir`, meant to become `meant` (O_TMPFILE); its first name.
  virtual int sys_open_unnamed(const std::string& dir, const std::string& meant, mode_t mode);
  virtual int sys_name_file(int fd, const std::string& to);
  virtual int sys_unlink(const std::string& path);
  virtual int sys_chmod(const std::string& path, mode_t mode);
  virtual int sys_fchmod(int fd, mode_t mode);

 private:
  struct Resolved {
    int drive = 0;
    std::vector<std::string> parts;  // host names from the drive's root
    bool exists = false;
    std::string host;
  };
  int resolve(std::string_view path, Resolved& r) const;
  std::string host_of(int drive, const std::vector<std::string>& parts) const;
  void follow(int drive);
  bool place(std::string_view host);

  std::array<std::string, kDriveLetters> roots_;
  std::array<std::vector<std::string>, kDriveLetters> cwd_;
  int current_ = 0;
  bool follow_process_;
  std::vector<FindData> found_;
  size_t next_found_ = 0;
};

// Names between the file system and the program: UTF-8 on disk, CP932 inside; a name that
// does not convert keeps its own bytes.
std::string dos_name_of(std::string_view host_name);
std::string host_name_of(std::string_view dos_name);

}  // namespace tevo::platform
