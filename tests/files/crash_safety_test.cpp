#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "files/save_document.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

constexpr int kLines = 11000;  // 500 full pages of 22 lines
constexpr int kCells = 30;

std::vector<std::string> version_lines(int v) {
  std::vector<std::string> lines;
  for (int i = 0; i < kLines; ++i) {
    lines.emplace_back(kCells, static_cast<char>('A' + (v * 7 + i) % 26));
  }
  return lines;
}

std::string version_bytes(int v) {
  return data_file(kLines / 22, version_lines(v));
}

void prepare(FileEditor& t, int v) {
  build_document(t.ed, version_lines(v));
  t.ed.doc.document_name = "book.tvo";
  t.ed.doc.document_modified = true;
}

// A save killed at any moment leaves the old version or the new one, never anything else.
TEST(CrashSafety, ASaveKilledAtARandomMomentLeavesTheOldOrTheNewVersion) {
  FileEditor t;
  prepare(t, 0);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(save_document(t.ed), 1);
  const auto save_us = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
  std::string on_disk = version_bytes(0);
  ASSERT_EQ(t.dos.file("book.tvo"), on_disk);

  std::mt19937 random(20261222);
  std::uniform_int_distribution<long> moment(0, save_us * 3 / 2 + 1000);
  int replaced = 0;
  for (int round = 1; round <= 30; ++round) {
    prepare(t, round);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(save_document(t.ed) == 1 ? 0 : 1);
    ::usleep(static_cast<useconds_t>(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::string now = t.dos.file("book.tvo");
    const bool is_new = now == version_bytes(round);
    ASSERT_TRUE(is_new || now == on_disk) << "round " << round << ": " << now.size() << " bytes";
    if (is_new) {
      on_disk = now;
      ++replaced;
    }
    // The backup is always a whole version too.
    const std::string backup = t.dos.file("book.bak");
    EXPECT_TRUE(backup == "<missing>" || backup.size() == on_disk.size()) << round;
    // The temp files of killed saves are the user's to remove; here the next round does.
    for (const auto& name : t.dos.names()) {
      if (name.find(".$t$") != std::string::npos) std::remove(t.dos.host(name).c_str());
    }
  }
  RecordProperty("versions_replaced", replaced);
}

}  // namespace
}  // namespace tevo::test
