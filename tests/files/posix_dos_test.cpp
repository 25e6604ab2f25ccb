/*
 * Checks the DOS-style file layer against real host directories: how names are matched, how drives
 * and searches behave, and which errno or attribute comes back. The PosixDos tests each build a
 * FaultDos and fill it with put_file. Where a pipe, a link or a permission bit is needed, they
 * make it with a host call on the path that host() returns, then look at it through the DOS calls.
 * Two helpers turn a read and a search into plain values that can be compared in one line. The
 * last test needs no files and checks how errno values are sorted into device errors.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "platform/cp932.h"
#include "platform/device_errors.h"
#include "platform/posix_dos.h"
#include "support/fault_dos.h"

namespace tevo::test {
namespace {

using platform::dos_attr::directory;
using platform::dos_attr::hidden;
using platform::dos_attr::read_only;

// Gives "<no>" for any open error, so a refused name and a missing file look alike. There is a
// single read of at most 64 bytes, so test contents must stay shorter than that.
std::string read_all(platform::Dos& dos, const std::string& path) {
  int h = -1;
  if (dos.open(path, platform::OpenMode::read, h) != 0) return "<no>";
  std::string out(64, '\0');
  size_t got = 0;
  dos.read(h, out.data(), out.size(), got);
  dos.close(h);
  out.resize(got);
  return out;
}

std::vector<std::string> find_all(platform::Dos& dos, const std::string& pattern, uint8_t attrs) {
  std::vector<std::string> out;
  platform::FindData f;
  // Any nonzero code ends the walk, the end of the list as well as an error. Tests that care about
  // the code call find_first themselves.
  for (int err = dos.find_first(pattern, attrs, f); err == 0; err = dos.find_next(f)) {
    out.push_back(f.name + ((f.attributes & directory) ? "/" : ""));
  }
  return out;
}

TEST(PosixDos, FindsNamesTypedInAnyCaseExactMatchFirst) {
  FaultDos dos;
  dos.put_file("Books/Story.TVO", "story");
  // With both spellings on disk, only an exact match can tell which file is meant.
  dos.put_file("Books/two.tvo", "lower");
  dos.put_file("Books/TWO.TVO", "upper");
  dos.put_file("Books/Twin.tvo", "a");
  dos.put_file("Books/TWIN.tvo", "b");
  EXPECT_EQ(read_all(dos, "A:/books/STORY.tvo"), "story");
  EXPECT_EQ(read_all(dos, "a:\\BOOKS\\two.tvo"), "lower");
  EXPECT_EQ(read_all(dos, "/books/TWO.TVO"), "upper");
  // Two names that differ from the typed one in case only: neither is taken.
  EXPECT_EQ(read_all(dos, "/books/twin.TVO"), "<no>");
  std::string full;
  // The full path gets its drive letter and the case found on disk, not the case typed.
  ASSERT_EQ(dos.full_path("/books/story.tvo", full), 0);
  EXPECT_EQ(full, "A:/Books/Story.TVO");
}

TEST(PosixDos, KeepsACurrentDirectoryPerDriveAndNeverClimbsAboveARoot) {
  FaultDos dos(2);
  dos.put_file("x/in-a", "a");
  dos.put_file("y/in-b", "b", 'B');
  dos.put_file("top", "root of a");
  ASSERT_EQ(dos.change_directory("x"), 0);
  // Naming B: moves B's own directory but does not select B, so the current drive stays 0.
  ASSERT_EQ(dos.change_directory("B:Y"), 0);
  EXPECT_EQ(dos.current_drive(), 0);
  EXPECT_EQ(dos.current_directory(0), "/x");
  EXPECT_EQ(dos.current_directory(1), "/y");
  EXPECT_EQ(read_all(dos, "in-a"), "a");
  EXPECT_EQ(read_all(dos, "b:in-b"), "b");
  // From /x the first ".." reaches the root and the other three stay there.
  EXPECT_EQ(read_all(dos, "../../../../top"), "root of a");
  std::string host;
  bool exists = false;
  // The climb stops at B's root, so the result is "etc" inside that drive's directory and not the
  // host's /etc. The call succeeds although no such file was made.
  ASSERT_EQ(dos.host_path("B:\\..\\..\\etc", host, exists), 0);
  EXPECT_EQ(host, dos.host("etc", 'B'));
  EXPECT_EQ(dos.change_directory("in-a"), ENOTDIR);
  ASSERT_TRUE(dos.select_drive(1));
  EXPECT_EQ(read_all(dos, "in-b"), "b");
}

TEST(PosixDos, SearchesListWhatDosWouldList) {
  FaultDos dos;
  dos.put_file("d/book.tvo", "");
  dos.put_file("d/NOTE.NAB", "");
  dos.put_file("d/.hidden.tvo", "");
  dos.put_file("d/sub/x", "");
  // The pipe and the dangling link match *.tvo by name, yet must appear in none of the lists
  // below.
  ASSERT_EQ(::mkfifo(dos.host("d/pipe.tvo").c_str(), 0600), 0);
  std::filesystem::create_symlink("nowhere", dos.host("d/dangling.tvo"));
  EXPECT_EQ(find_all(dos, "/d/*.tvo", read_only), std::vector<std::string>{"book.tvo"});
  // A leading dot makes a file hidden, so it is listed only when the search asks for hidden files.
  EXPECT_EQ(find_all(dos, "/d/*.TVO", read_only | hidden),
            (std::vector<std::string>{".hidden.tvo", "book.tvo"}));
  // "*.*" also matches "sub", which has no dot. Asking for directories adds them to the plain
  // files and does not replace those.
  EXPECT_EQ(find_all(dos, "/d/*.*", directory),
            (std::vector<std::string>{"./", "../", "NOTE.NAB", "book.tvo", "sub/"}));
  // The root of a drive has no dot entries.
  EXPECT_EQ(find_all(dos, "/*.*", directory), std::vector<std::string>{"d/"});
  EXPECT_EQ(find_all(dos, "/d/note.nab", 0), std::vector<std::string>{"NOTE.NAB"});
  platform::FindData f;
  EXPECT_EQ(dos.find_first("/d/*.xyz", 0, f), ENOENT);
  EXPECT_EQ(dos.find_first("/nothere/*.*", 0, f), ENOENT);
}

TEST(PosixDos, OpensOnlyRegularFilesAndNeverWaitsOnAPipe) {
  FaultDos dos;
  dos.put_file("d/f", "x");
  ASSERT_EQ(::mkfifo(dos.host("pipe").c_str(), 0600), 0);
  int h = -1;
  // Opening a pipe for reading normally blocks until a writer comes, and here none ever does.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(dos.open("pipe", platform::OpenMode::read, h), EINVAL);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(dos.open("pipe", platform::OpenMode::write_truncate, h), EINVAL);
  EXPECT_EQ(dos.open("d", platform::OpenMode::read, h), EISDIR);
  // A device named by the user is refused without being opened.
  ASSERT_EQ(::symlink("/dev/null", dos.host("null.tvo").c_str()), 0);
  // An equal count before and after shows that the link's target was judged by its type alone;
  // merely opening a device can have effects.
  const int opens = dos.calls(FaultDos::Call::open);
  EXPECT_EQ(dos.open("null.tvo", platform::OpenMode::read, h), EINVAL);
  EXPECT_EQ(dos.calls(FaultDos::Call::open), opens);
  EXPECT_EQ(dos.open("d/f", platform::OpenMode::write_new, h), EEXIST);
  EXPECT_EQ(dos.file("d/f"), "x");
  uint8_t a = 0;
  ASSERT_EQ(dos.get_attributes("pipe", a), 0);
  EXPECT_EQ(a & platform::dos_attr::system, platform::dos_attr::system);
}

TEST(PosixDos, NamesAreCp932InsideAndKeepTheirBytesWhenTheyDoNotConvert) {
  FaultDos dos;
  dos.put_file("点字.tvo", "braille");
  // These bytes are not valid UTF-8, so the name has no CP932 form and is passed through
  // unchanged. Its extension still matches in either case.
  dos.put_file("\xff\xfe.tvo", "raw");
  EXPECT_EQ(find_all(dos, "*.TVO", 0),
            (std::vector<std::string>{sj("点字") + ".tvo", "\xff\xfe.tvo"}));
  EXPECT_EQ(read_all(dos, sj("点字") + ".TVO"), "braille");
  EXPECT_EQ(read_all(dos, "\xff\xfe.TVO"), "raw");
  int h = -1;
  ASSERT_EQ(dos.open(sj("新しい") + ".tvo", platform::OpenMode::write_new, h), 0);
  dos.close(h);
  EXPECT_TRUE(dos.has("新しい.tvo"));
}

TEST(PosixDos, ReadOnlyFollowsThePermissionBitsEvenForTheSuperuser) {
  FaultDos dos;
  dos.put_file("f", "x");
  uint8_t a = 0;
  ASSERT_EQ(dos.get_attributes("f", a), 0);
  EXPECT_EQ(a & read_only, 0);
  ::chmod(dos.host("f").c_str(), 0444);
  // A superuser may write to a 0444 file, so asking the system for write access would give the
  // wrong answer here.
  ASSERT_EQ(dos.get_attributes("F", a), 0);
  EXPECT_EQ(a & read_only, read_only);
  ASSERT_EQ(dos.make_writable("f"), 0);
  ASSERT_EQ(dos.get_attributes("f", a), 0);
  EXPECT_EQ(a & read_only, 0);
}

TEST(PosixDos, DrivesAreMappedDirectoriesAndAMissingOneIsNotReady) {
  FaultDos dos(3);
  EXPECT_EQ(dos.drive_count(), 3);
  EXPECT_EQ(dos.drive_ready(1), 0);
  std::filesystem::remove_all(dos.host("", 'C'));
  // A mapped drive whose directory is gone gives ENOMEDIUM, while index 3, beyond the three mapped
  // drives, gives ENXIO.
  EXPECT_EQ(dos.drive_ready(2), ENOMEDIUM);
  int h = -1;
  EXPECT_EQ(dos.open("C:x", platform::OpenMode::write_new, h), ENOMEDIUM);
  EXPECT_EQ(dos.drive_ready(3), ENXIO);
  EXPECT_FALSE(dos.select_drive(3));
  EXPECT_EQ(dos.current_drive(), 0);

  // A trailing slash is dropped, and a small letter with a colon is accepted. A relative path or
  // an entry without "=" leaves the drive unmapped, and A falls back to "/" when not named.
  const auto roots = platform::drive_roots("B=/media/usb/;c:=/srv;D=relative;E");
  EXPECT_EQ(roots[0], "/");
  EXPECT_EQ(roots[1], "/media/usb");
  EXPECT_EQ(roots[2], "/srv");
  EXPECT_EQ(roots[3], "");
  EXPECT_EQ(roots[4], "");
  EXPECT_EQ(platform::drive_roots("A=/home")[0], "/home");
}

TEST(DeviceErrors, ErrnoIsSortedIntoTheKindsOfDeviceError) {
  using namespace platform::device_error;
  // EIO becomes a read or a write fault depending on the direction. A full disk, a used-up quota,
  // a refusal or a missing file is no device error and gives none.
  struct Case {
    int err;
    bool writing;
    int kind;
  } cases[] = {
      {EROFS, true, write_protected},
      {ENOMEDIUM, false, not_ready},
      {EIO, true, write_fault},
      {EIO, false, read_fault},
      {EMEDIUMTYPE, false, unknown_media},
      {ENOSPC, true, none},
      {EACCES, true, none},
      {EPERM, true, none},
      {ENOENT, false, none},
      {EDQUOT, true, none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::device_error_of(c.err, c.writing), c.kind) << c.err;
  }
}

}  // namespace
}  // namespace tevo::test
