#pragma once
// A small file system mounted for a test (tmpfs: a full disk in a few kilobytes, or a read-only
// one), unmounted at its end. Mounting needs root; a test that cannot mount fails.
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tevo::test {

struct TmpfsMount {
  TmpfsMount(const std::string& where, bool read_only, const std::string& options = "size=64k")
      : dir(where) {
    std::filesystem::create_directories(dir);
    mounted =
        ::mount("tmpfs", dir.c_str(), "tmpfs", read_only ? MS_RDONLY : 0, options.c_str()) == 0;
  }
  ~TmpfsMount() {
    if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  // Fills the file system to its last byte with one file of that name.
  void fill(const std::string& name = "FILLER") const {
    std::ofstream filler(dir + "/" + name, std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }

  std::string dir;
  bool mounted = false;
};

}  // namespace tevo::test
