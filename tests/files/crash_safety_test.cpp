#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include <filesystem>

#include "files/book_guard.h"
#include "files/load_data_file.h"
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
  // The saves of the rounds are one editor's, each in a child that goes: the editor that
  // lives on knows the book as the last save left it.
  t.ed.files.book_identity = {};
}

// Kills a save at a random moment up to half as long again as a save takes.
struct RandomKiller {
  explicit RandomKiller(FileEditor& t, unsigned seed = 20270104) : random(seed) {
    prepare(t, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(save_document(t.ed), 1);
    const auto save_us = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    moment = std::uniform_int_distribution<long>(0, save_us * 3 / 2 + 1000);
  }
  void kill_save_of(FileEditor& t, int v) {
    prepare(t, v);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(save_document(t.ed) == 1 ? 0 : 1);
    ::usleep(static_cast<useconds_t>(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  std::mt19937 random;
  std::uniform_int_distribution<long> moment;
};

// A save killed at any moment leaves the old version or the new one, never anything else.
TEST(CrashSafety, ASaveKilledAtARandomMomentLeavesTheOldOrTheNewVersion) {
  FileEditor t;
  RandomKiller killer(t, 20261222);
  std::string on_disk = version_bytes(0);
  ASSERT_EQ(t.dos.file("book.tvo"), on_disk);

  int replaced = 0;
  for (int round = 1; round <= 30; ++round) {
    killer.kill_save_of(t, round);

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

// Names beside the book other than the book and its backup.
std::vector<std::string> leftovers(const FileEditor& t) {
  std::vector<std::string> out;
  for (const auto& name : t.dos.names()) {
    if (name != "book.tvo" && name != "book.bak") out.push_back(name);
  }
  return out;
}

// Whether opening the book will offer a version: a whole temp file as new as the book and
// other than it. The versions repeat every 26 rounds, so a killed save's temp file may hold the
// very bytes the book holds: that is no other version, and it is removed, not offered.
bool offers_version(const FileEditor& t) {
  const auto book_time = std::filesystem::last_write_time(t.dos.host("book.tvo"));
  const std::string book = t.dos.file("book.tvo");
  for (const auto& name : leftovers(t)) {
    const std::string bytes = t.dos.file(name);
    if (!bytes.empty() && bytes.back() == '\x1A' && bytes != book &&
        std::filesystem::last_write_time(t.dos.host(name)) >= book_time) {
      return true;
    }
  }
  return false;
}

// Opens the book as the user starting again would, passing over any version offered.
void open_again(FileEditor& t) {
  type_keys(t, offers_version(t) ? "n" : "");
  std::string name = "book.tvo";
  ASSERT_EQ(load_data_file(t.ed, name, kLoadNormal), 1);
  ASSERT_EQ(t.keyboard.pending_steps(), 0u);
}

// The user starts again after every kill: a hundred kills leave no more than one file behind,
// and the next save still works and leaves nothing.
TEST(CrashSafety, AHundredKillsInARowLeaveAtMostOneLeftoverAndSavingStillWorks) {
  FileEditor t;
  RandomKiller killer(t);
  for (int round = 1; round <= 100; ++round) {
    open_again(t);
    killer.kill_save_of(t, round);
  }
  EXPECT_LE(leftovers(t).size(), 1u) << ::testing::PrintToString(leftovers(t));
  open_again(t);
  prepare(t, 101);
  ASSERT_EQ(save_document(t.ed), 1);
  EXPECT_EQ(t.dos.file("book.tvo"), version_bytes(101));
  EXPECT_TRUE(leftovers(t).empty()) << ::testing::PrintToString(leftovers(t));
}

// Where the file system cannot make files without a name, a save killed while writing leaves a
// partial temp file: the next open removes it. A whole one, newer than the book, is offered.
TEST(CrashSafety, TheNextOpenOffersAWholeTempFileAndRemovesPartialOnes) {
  FileEditor t;
  t.dos.refuse_unnamed_files();
  RandomKiller killer(t);
  int partial = 0, whole = 0;
  for (int round = 1; round <= 30; ++round) {
    killer.kill_save_of(t, round);
    bool offered = false;
    const auto book_time = std::filesystem::last_write_time(t.dos.host("book.tvo"));
    const std::string book = t.dos.file("book.tvo");
    for (const auto& name : leftovers(t)) {
      if (t.dos.file(name) == version_bytes(round)) {
        ++whole;
        // A whole temp file that holds the book's own bytes (round 26 repeats version 0, kept
        // by a book no earlier round replaced) is no other version: it goes unasked.
        offered |= version_bytes(round) != book &&
                   std::filesystem::last_write_time(t.dos.host(name)) >= book_time;
      } else {
        ++partial;
      }
    }
    // The user starts again: the editor whose save was killed holds the book no more.
    release_book(t.ed);
    FileEditor reader;
    reader.ed.platform.dos = &t.dos;
    type_keys(reader, offered ? "n" : "");
    std::string name = "book.tvo";
    ASSERT_EQ(load_data_file(reader.ed, name, kLoadNormal), 1) << round;
    EXPECT_EQ(reader.keyboard.pending_steps(), 0u) << round;
    release_book(reader.ed);
    for (const auto& left : leftovers(t)) {
      EXPECT_EQ(t.dos.file(left), version_bytes(round)) << round << ": a partial " << left;
      EXPECT_NE(t.dos.file(left), book) << round << ": a copy of the book " << left;
      std::remove(t.dos.host(left).c_str());  // declined: the next round starts clean
    }
  }
  RecordProperty("partial_temps", partial);
  RecordProperty("whole_temps", whole);
}

// On a file system without hard links (FAT, many USB sticks) the backup is a copy. Killed before
// any one of its steps, a save leaves the book's name holding the old version or the new one,
// and the backup a whole version or none.
TEST(CrashSafety, WithoutHardLinksAKillBeforeAnyStepLeavesTheBookWhole) {
  const std::string older = data_file(1, {"OLDER"}), old = data_file(1, {"OLD"});
  const std::string saved = data_file(1, {"NEW"});
  FileEditor t;
  t.dos.refuse_unnamed_files();
  t.dos.fail(FaultDos::Call::link, EPERM);
  int steps = 0;
  for (int step = 1;; ++step) {
    for (const auto& name : t.dos.names()) std::remove(t.dos.host(name).c_str());
    t.dos.put_file("book.tvo", old);
    t.dos.put_file("book.bak", older);
    build_document(t.ed, {"NEW"});
    t.ed.doc.document_name = "book.tvo";
    t.ed.doc.document_modified = true;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      t.dos.die_at_call(t.dos.all_calls() + step);
      _exit(save_document(t.ed) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string book = t.dos.file("book.tvo"), backup = t.dos.file("book.bak");
    EXPECT_TRUE(book == old || book == saved) << "killed before step " << step << ": " << book;
    EXPECT_TRUE(backup == older || backup == old || backup == "<missing>")
        << "killed before step " << step << ": " << backup;
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_EQ(book, saved);
      EXPECT_EQ(backup, old);
      break;
    }
    steps = step;
    ASSERT_LT(step, 200) << "the save never ends";
  }
  EXPECT_GT(steps, 10);  // every step of the save was cut once
}

}  // namespace
}  // namespace tevo::test
