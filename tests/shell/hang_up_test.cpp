#include "shell/hang_up.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "files/load_data_file.h"
#include "support/fault_dos.h"
#include "support/file_test_support.h"
#include "support/tmpfs_mount.h"

namespace tevo::test {
namespace {

namespace fs = std::filesystem;

// A book on disk, loaded and then changed without saving.
struct ChangedBook : FileEditor {
  explicit ChangedBook(const std::string& name = "BOOK.TVO") {
    dos.put_file(name, data_file(1, {"", "OLD"}));
    std::string loaded = name;
    EXPECT_EQ(load_data_file(ed, loaded, kLoadNormal), 1);
    ed.shell.document_loaded = true;
    set_line_text(ed, ed.doc.first_line->next, "NEW");
    ed.doc.document_modified = true;
  }
  // The two places tried after the book's own directory, made inside the test's directory.
  std::vector<std::string> elsewhere() {
    fs::create_directories(dos.host("PROGRAM", 'A'));
    fs::create_directories(dos.host("HOME", 'A'));
    return {dos.host("PROGRAM"), dos.host("HOME")};
  }
};

// The text of a kept file, as the editor loads it.
std::string kept_text(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  FileEditor other;
  other.dos.put_file("KEPT.TVO", bytes);
  std::string name = "KEPT.TVO";
  if (load_data_file(other.ed, name, kLoadNormal) != 1) return "<not a data file>";
  return dump_document(other.ed)[1];
}

TEST(HangUp, AChangedDocumentIsKeptBesideItsBookUnderTheBooksName) {
  ChangedBook t;
  const std::string before = t.dos.file("BOOK.TVO");
  const KeptWork kept = keep_unsaved_work(t.ed, t.elsewhere());
  EXPECT_EQ(kept.path, t.dos.host("BOOK_KEPT.TVO"));
  EXPECT_EQ(t.dos.file("BOOK.TVO"), before);
  EXPECT_EQ(kept_text(kept.path), "NEW");
  // Said in both languages, with the place.
  const std::string note = kept_work_note(kept);
  EXPECT_NE(note.find("残しました"), std::string::npos) << note;
  EXPECT_NE(note.find("is kept in " + kept.path), std::string::npos) << note;

  // A second hang-up never overwrites the first copy.
  set_line_text(t.ed, t.ed.doc.first_line->next, "NEWER");
  EXPECT_EQ(keep_unsaved_work(t.ed, t.elsewhere()).path, t.dos.host("BOOK_KEPT2.TVO"));
  EXPECT_EQ(kept_text(t.dos.host("BOOK_KEPT.TVO")), "NEW");
  EXPECT_EQ(kept_text(t.dos.host("BOOK_KEPT2.TVO")), "NEWER");
}

TEST(HangUp, TheKeptNameFollowsTheCaseOfTheBook) {
  ChangedBook t("story.tvo");
  EXPECT_EQ(keep_unsaved_work(t.ed, {}).path, t.dos.host("story_kept.tvo"));
}

TEST(HangUp, NothingIsWrittenForAnUnchangedDocument) {
  ChangedBook t;
  t.ed.doc.document_modified = false;
  const KeptWork kept = keep_unsaved_work(t.ed, {});
  EXPECT_FALSE(kept.needed);
  EXPECT_EQ(kept_work_note(kept), "");
  EXPECT_EQ(t.dos.names(), std::vector<std::string>{"BOOK.TVO"});
}

// Where the book's directory refuses, the program's directory and then the home directory take
// the copy; when every place refuses, the note says the work could not be kept. No part of a
// copy is left anywhere.
TEST(HangUp, APlaceThatRefusesPassesTheCopyOnToTheNext) {
  struct Case {
    FaultDos::Call call;
    int err;
    std::vector<std::string> refusing;  // parts of the paths that refuse
    std::string kept_in;                // "" when nowhere
  } cases[] = {
      {FaultDos::Call::open, EROFS, {"A/BOOK_KEPT"}, "PROGRAM"},
      {FaultDos::Call::write, ENOSPC, {"A/BOOK_KEPT"}, "PROGRAM"},
      {FaultDos::Call::fsync, EIO, {"A/BOOK_KEPT", "PROGRAM/"}, "HOME"},
      {FaultDos::Call::open, EACCES, {"A/BOOK_KEPT", "PROGRAM/", "HOME/"}, ""},
  };
  for (const bool named : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(named ? "named from the start" : "named once whole");
      ChangedBook t;
      if (named) t.dos.refuse_unnamed_files();
      const auto elsewhere = t.elsewhere();
      for (const auto& part : c.refusing) t.dos.fail(c.call, c.err, part);
      const KeptWork kept = keep_unsaved_work(t.ed, elsewhere);
      const std::string note = kept_work_note(kept);
      SCOPED_TRACE(note);
      EXPECT_EQ(kept.refusals.size(), c.refusing.size());
      if (c.kept_in.empty()) {
        EXPECT_EQ(kept.path, "");
        EXPECT_NE(note.find("残せませんでした"), std::string::npos);
        EXPECT_NE(note.find("could not be kept"), std::string::npos);
        EXPECT_NE(note.find(std::strerror(c.err)), std::string::npos);
      } else {
        EXPECT_EQ(kept.path, t.dos.host(c.kept_in + "/BOOK_KEPT.TVO"));
        EXPECT_EQ(kept_text(kept.path), "NEW");
      }
      EXPECT_EQ(t.dos.names(), (std::vector<std::string>{"BOOK.TVO", "HOME", "PROGRAM"}));
      for (const char* dir : {"PROGRAM", "HOME"}) {
        if (c.kept_in != dir) {
          EXPECT_TRUE(t.dos.names(dir).empty()) << dir;
        }
      }
    }
}

// The real thing: the book's disk full to the last byte, the program's directory on a read-only
// mount; the copy goes home. With home read-only too, the note says so.
TEST(HangUp, AFullDiskAndAReadOnlyMountDuringTheRescue) {
  for (const bool home_writable : {true, false}) {
    FileEditor t;
    TmpfsMount disk(t.dos.host("DISK"), false);
    ASSERT_TRUE(disk.mounted) << "mounting a tmpfs needs root: " << std::strerror(errno);
    TmpfsMount program(t.dos.host("PROGRAM"), true);
    ASSERT_TRUE(program.mounted) << std::strerror(errno);
    TmpfsMount home(t.dos.host("HOME"), !home_writable);
    ASSERT_TRUE(home.mounted) << std::strerror(errno);

    t.dos.put_file("DISK/BOOK.TVO", data_file(1, {"", "OLD"}));
    std::string name = "DISK/BOOK.TVO";
    ASSERT_EQ(load_data_file(t.ed, name, kLoadNormal), 1);
    t.ed.shell.document_loaded = true;
    set_line_text(t.ed, t.ed.doc.first_line->next, "NEW");
    t.ed.doc.document_modified = true;
    disk.fill();

    const KeptWork kept = keep_unsaved_work(t.ed, {t.dos.host("PROGRAM"), t.dos.host("HOME")});
    const std::string note = kept_work_note(kept);
    EXPECT_EQ(t.dos.names("DISK"), (std::vector<std::string>{"BOOK.TVO", "FILLER"})) << note;
    if (home_writable) {
      EXPECT_EQ(kept.path, t.dos.host("HOME/BOOK_KEPT.TVO")) << note;
      EXPECT_EQ(kept_text(kept.path), "NEW");
      EXPECT_NE(note.find(kept.path), std::string::npos);
    } else {
      EXPECT_EQ(kept.path, "");
      EXPECT_NE(note.find("No space left on device"), std::string::npos) << note;
      EXPECT_NE(note.find("Read-only file system"), std::string::npos) << note;
    }
  }
}

TEST(HangUp, TheLogKeepsEveryNote) {
  FaultDos dos;
  const std::string log = dos.host("TEVO.LOG");
  ASSERT_TRUE(log_exit_note(log, "first"));
  ASSERT_TRUE(log_exit_note(log, "second"));
  const std::string text = dos.file("TEVO.LOG");
  EXPECT_LT(text.find("first"), text.find("second")) << text;
  EXPECT_FALSE(log_exit_note(dos.host("NO/SUCH/DIR/TEVO.LOG"), "lost"));
}

}  // namespace
}  // namespace tevo::test
