#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix_dos.h"
#include "support/document_builder.h"

namespace tevo::test {

// The DOS services over a fresh temporary directory, with faults injected into the system
// calls. Drive A: is the directory "A" inside it, further drives "B", "C", ... (as many as
// asked for); removing a drive's directory makes that drive not ready. The directory is
// removed with everything in it when the object goes.
class FaultDos : public platform::PosixDos {
 public:
  enum class Call { open, read, write, fsync, close, rename, link, unlink, chmod, fchmod };

  explicit FaultDos(int drives = 1);
  ~FaultDos() override;
  FaultDos(const FaultDos&) = delete;
  FaultDos& operator=(const FaultDos&) = delete;

  // The host path of a name relative to a drive's root ("A" by default).
  std::string host(std::string_view relative, char drive = 'A') const;
  void put_file(std::string_view relative, std::string_view bytes, char drive = 'A');
  std::string file(std::string_view relative, char drive = 'A') const;
  bool has(std::string_view relative, char drive = 'A') const;
  // The names in a directory of a drive, sorted.
  std::vector<std::string> names(std::string_view relative = "", char drive = 'A') const;

  // From the (skip + 1)-th matching call on, `times` calls (-1: all) fail with `err`. A call
  // matches when the path it works on (for descriptors: the path they were opened with)
  // contains `path_part`.
  void fail(Call call, int err, std::string path_part = "", int skip = 0, int times = -1);
  void clear_faults() { faults_.clear(); }
  // Every write puts at most `bytes` bytes on the disk (a short write, as a device that is
  // filling up or failing gives); 0: no limit.
  void limit_writes(size_t bytes) { write_limit_ = bytes; }
  int calls(Call call) const;
  // Every system call of any kind, counted; the one numbered `call` (from 1) kills the process
  // before it is made, as a crash or a power cut between two steps would. 0: never.
  int all_calls() const { return all_calls_; }
  void die_at_call(int call) { die_at_ = call; }
  // A file system that cannot make files without a name (as FAT): every save names its temp
  // file from the start.
  void refuse_unnamed_files() { refuse_unnamed_ = true; }

 protected:
  int sys_open(const std::string& path, int flags, mode_t mode) override;
  ssize_t sys_read(int fd, void* data, size_t size) override;
  ssize_t sys_write(int fd, const void* data, size_t size) override;
  int sys_fsync(int fd) override;
  int sys_close(int fd) override;
  int sys_rename(const std::string& from, const std::string& to) override;
  int sys_link(const std::string& from, const std::string& to) override;
  int sys_open_unnamed(const std::string& dir, const std::string& meant, mode_t mode) override;
  int sys_name_file(int fd, const std::string& to) override;
  int sys_unlink(const std::string& path) override;
  int sys_chmod(const std::string& path, mode_t mode) override;
  int sys_fchmod(int fd, mode_t mode) override;

 private:
  FaultDos(std::string dir, int drives);
  struct Fault {
    Call call;
    int err;
    std::string path_part;
    int skip;
    int times;
  };
  // The errno to fail this call with, or 0.
  int injected(Call call, const std::string& path);
  std::string path_of(int fd) const;

  std::string dir_;
  std::vector<Fault> faults_;
  std::map<int, std::string> open_paths_;
  std::map<Call, int> calls_;
  size_t write_limit_ = 0;
  bool refuse_unnamed_ = false;
  int all_calls_ = 0;
  int die_at_ = 0;
};

// A document editor whose DOS services are a FaultDos.
struct FileEditor : DocumentEditor {
  explicit FileEditor(int drives = 1) : dos(drives) {
    ed.platform.dos = &dos;
    ed.shell.drive_count = drives;
  }
  FaultDos dos;
};

}  // namespace tevo::test
