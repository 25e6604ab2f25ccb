/*
 * Saves a small document while chosen file operations are made to fail, and checks that the old or
 * the new text can still be found on disk. The table tests go through save_with, which prepares
 * document and old file, applies the case's fault, queues the answering keys, saves, and returns a
 * Saved snapshot; tests that need other names or files drive a FileEditor themselves. Faults and
 * keys must be in place before save_document is called, since it asks its questions while it runs.
 * Contents are compared as whole byte images, reduced to short tags.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "files/save_document.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

using Call = FaultDos::Call;

const std::string kOldBytes = data_file(1, {"OLD"});
const std::string kNewBytes = data_file(1, {"NEW", "TEXT"});
// What a file holds, by name: the old version, the new one, nothing.
const std::string kOld = "old", kNew = "new", kMissing = "missing";

// Only an exact match earns a tag, so a truncated or mixed file comes out as "other: " with its
// first 20 bytes, which then show in the failure message.
std::string version(const std::string& bytes) {
  if (bytes == kOldBytes) return kOld;
  if (bytes == kNewBytes) return kNew;
  if (bytes == "<missing>") return kMissing;
  return "other: " + bytes.substr(0, 20);
}

// Copied out of the FileEditor because that editor is gone when save_with returns; the checks work
// on this snapshot alone.
struct Saved {
  int result;
  std::string target, backup, temp, message;
  bool modified;
  std::vector<std::string> names;
};

// Saves the document "NEW TEXT" over book.tvo, which holds "OLD", with a fault set up.
Saved save_with(const std::function<void(FileEditor&)>& setup, const std::string& keys,
                int make_backup = 1) {
  FileEditor t;
  build_document(t.ed, {"NEW", "TEXT"});
  t.dos.put_file("book.tvo", kOldBytes);
  t.ed.settings.make_backup = make_backup;
  t.ed.doc.document_name = "BOOK.TVO";
  t.ed.doc.document_modified = true;
  // Runs after the old file and the document are in place, so a setup can change the file's mode
  // or add files beside it, and its fault cannot hit the preparation above.
  setup(t);
  type_keys(t, keys);
  Saved s;
  s.result = save_document(t.ed);
  // The document is named BOOK.TVO but the file on disk is book.tvo: the save has to find the
  // existing file whatever the case of the name.
  s.target = version(t.dos.file("book.tvo"));
  s.backup = version(t.dos.file("book.bak"));
  s.temp = version(t.dos.file("tevo01.$t$"));
  s.message = message_text(t);
  s.modified = t.ed.doc.document_modified;
  s.names = t.dos.names();
  // An unread key means that a question or message the case counted on never came.
  EXPECT_EQ(t.keyboard.pending_steps(), 0u) << "keys left";
  return s;
}

// Nothing written is ever lost: the target holds the old or the new version, or, where it
// was moved aside, its backup holds the old one and the temp file the new one.
void expect_nothing_lost(const Saved& s) {
  if (s.target == kMissing) {
    EXPECT_EQ(s.backup, kOld);
    EXPECT_EQ(s.temp, kNew);
  } else {
    EXPECT_TRUE(s.target == kOld || s.target == kNew);
  }
  // A save that reports failure must leave the document marked modified, even if the new text did
  // reach the target, as when only the directory sync fails. Otherwise the next save would be
  // skipped as unchanged.
  if (s.result == 0) {
    EXPECT_TRUE(s.modified);
  }
}

TEST(SaveProtocol, ReplacesTheTargetAndKeepsTheOldVersionAsBackup) {
  const Saved with = save_with([](FileEditor&) {}, "");
  EXPECT_EQ(with.result, 1);
  EXPECT_EQ(with.target, kNew);
  EXPECT_EQ(with.backup, kOld);
  // The exact list also shows that no temp file is left behind.
  EXPECT_EQ(with.names, (std::vector<std::string>{"book.bak", "book.tvo"}));
  EXPECT_FALSE(with.modified);

  const Saved without = save_with([](FileEditor&) {}, "", 0);
  EXPECT_EQ(without.result, 1);
  EXPECT_EQ(without.names, std::vector<std::string>{"book.tvo"});
  EXPECT_EQ(without.target, kNew);

  // Without a backup the target is never deleted first: a failed rename leaves it whole.
  const Saved failed = save_with([](FileEditor& t) { t.dos.fail(Call::rename, EIO); }, "2y", 0);
  // The rename fault takes two keys: 2 gives up instead of retrying, y answers the message that
  // follows. The whole temp file stays, so the new text is on disk beside the untouched old one.
  EXPECT_EQ(failed.result, 0);
  EXPECT_EQ(failed.target, kOld);
  EXPECT_EQ(failed.temp, kNew);
  EXPECT_NE(failed.message.find("は保管出来ません"), std::string::npos);
}

TEST(SaveProtocol, FaultsNeverCostAVersion) {
  struct Case {
    const char* what;
    std::function<void(FileEditor&)> setup;
    // The keys follow from the error code. In this table EIO brings the retry question, so 1
    // retries and 2 gives up, with y for the message after it; ENOSPC, EDQUOT and EACCES go
    // straight to the message and need only y. A refused link needs no key, because the save falls
    // back to a copy.
    std::string keys;
    int result;
    std::string target, backup, temp, message;
  } cases[] = {
      {"disk full while writing", [](FileEditor& t) { t.dos.fail(Call::write, ENOSPC, "tevo01"); },
       "y", 0, kOld, kMissing, kMissing, "書き込みエラー"},
      {"disk full at fsync", [](FileEditor& t) { t.dos.fail(Call::fsync, ENOSPC, "tevo01"); }, "y",
       0, kOld, kMissing, kMissing, "書き込みエラー"},
      // The backup is the book's second name by then: the data was on the disk already.
      {"quota at close", [](FileEditor& t) { t.dos.fail(Call::close, EDQUOT, "tevo01"); }, "y", 0,
       kOld, kOld, kMissing, "書き込みエラー"},
      {"temp file refused", [](FileEditor& t) { t.dos.fail(Call::open, EACCES, "tevo01"); }, "y", 0,
       kOld, kMissing, kMissing, "は保管出来ません"},
      {"write fault, abort", [](FileEditor& t) { t.dos.fail(Call::write, EIO, "tevo01"); }, "2y", 0,
       kOld, kMissing, kMissing, "書き込みエラー"},
      {"write fault, retry", [](FileEditor& t) { t.dos.fail(Call::write, EIO, "tevo01", 0, 1); },
       "1", 1, kNew, kOld, kMissing, ""},
      {"write fault after a short write, retry",
       [](FileEditor& t) {
         // The first write is cut short at the limit and let through, the second fails once. The
         // retry must go on from the right place: a repeated or skipped piece would make the
         // target "other" instead of new.
         t.dos.limit_writes(100);
         t.dos.fail(Call::write, EIO, "tevo01", 1, 1);
       },
       "1", 1, kNew, kOld, kMissing, ""},
      {"rename fails", [](FileEditor& t) { t.dos.fail(Call::rename, EIO, "tevo01"); }, "2y", 0,
       kOld, kOld, kNew, "は保管出来ません"},
      {"links refused", [](FileEditor& t) { t.dos.fail(Call::link, EPERM); }, "", 1, kNew, kOld,
       kMissing, ""},
      // The backup is a copy: the book never leaves its name.
      {"links refused and the rename fails",
       [](FileEditor& t) {
         // Refusing the link forces the backup to be a copy, and the rename then fails with the
         // temp file complete. All three files are therefore present: the old text twice and the
         // new text once.
         t.dos.fail(Call::link, EPERM);
         t.dos.fail(Call::rename, EACCES, "tevo01");
       },
       "y", 0, kOld, kOld, kNew, "は保管出来ません"},
      {"old backup cannot go",
       [](FileEditor& t) {
         // The old backup holds the same bytes as the book, so the expected "old" here means that
         // it was left in place. The temp file has no name yet when this step fails, so nothing of
         // it remains.
         t.dos.put_file("book.bak", kOldBytes);
         t.dos.fail(Call::unlink, EACCES, "bak");
       },
       "y", 0, kOld, kOld, kMissing, "は保管出来ません"},
      {"directory sync fails", [](FileEditor& t) { t.dos.fail(Call::fsync, EIO, "", 1, 1); }, "2y",
       0, kNew, kOld, kMissing, "書き込みエラー"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Saved s = save_with(c.setup, c.keys);
    EXPECT_EQ(s.result, c.result);
    EXPECT_EQ(s.target, c.target);
    EXPECT_EQ(s.backup, c.backup);
    EXPECT_EQ(s.temp, c.temp);
    // An empty message in a case means that the message line is not checked.
    if (!c.message.empty()) {
      EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
    }
    expect_nothing_lost(s);
  }
}

// Where the file system cannot make a file without a name, the temp file is named from the
// start: a failed write takes it away again, a whole one stays where the step after it failed.
TEST(SaveProtocol, ANamedTempFileStaysOnlyWhenItIsWhole) {
  // Puts the refusal of unnamed files in front of a case's own fault. The inner lambda captures
  // fault by value because the argument is a temporary, gone by the time save_with calls the
  // setup.
  const auto named = [](const std::function<void(FileEditor&)>& fault) {
    return [fault](FileEditor& t) {
      t.dos.refuse_unnamed_files();
      fault(t);
    };
  };
  struct Case {
    const char* what;
    std::function<void(FileEditor&)> setup;
    std::string keys;
    int result;
    std::string target, backup, temp;
  } cases[] = {
      {"saved", named([](FileEditor&) {}), "", 1, kNew, kOld, kMissing},
      {"disk full while writing",
       named([](FileEditor& t) { t.dos.fail(Call::write, ENOSPC, "tevo01"); }), "y", 0, kOld,
       kMissing, kMissing},
      {"rename fails", named([](FileEditor& t) { t.dos.fail(Call::rename, EIO, "tevo01"); }), "2y",
       0, kOld, kOld, kNew},
      {"old backup cannot go", named([](FileEditor& t) {
         t.dos.put_file("book.bak", kOldBytes);
         // The same fault as in the table above, but with the other outcome for the temp file: it
         // had its name from the start and is complete, so it stays and holds the new text.
         t.dos.fail(Call::unlink, EACCES, "bak");
       }),
       "y", 0, kOld, kOld, kNew},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Saved s = save_with(c.setup, c.keys);
    EXPECT_EQ(s.result, c.result);
    EXPECT_EQ(s.target, c.target);
    EXPECT_EQ(s.backup, c.backup);
    EXPECT_EQ(s.temp, c.temp);
    expect_nothing_lost(s);
  }
}

TEST(SaveProtocol, AWriteFaultAsksRetryOrAbortOnTheErrorRowAndTheProgramGoesOn) {
  FileEditor t;
  build_document(t.ed, {"NEW"});
  t.ed.doc.document_name = "b.tvo";
  t.ed.doc.document_modified = true;
  // Given no count, the fault stays in force, so only the answer 2 can end the questions.
  t.dos.fail(Call::write, EIO, "tevo01");
  type_keys(t, "x2y");  // keys other than 1 and 2 are not answers
  EXPECT_EQ(save_document(t.ed), 0);
  EXPECT_EQ(screen_row(t.screen, 23).find("(1:再試行 2:中止)"), std::string::npos);  // cleared
  // The book did not exist before, so the aborted save must not leave an empty or partial one
  // under its name.
  EXPECT_FALSE(t.dos.has("b.tvo"));
  EXPECT_FALSE(t.ed.shell.quit_requested);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  // The document is still there, whole and modified.
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"NEW", " "}));
  EXPECT_TRUE(t.ed.doc.document_modified);
}

TEST(SaveProtocol, AStaleTempFileIsLeftAloneAndTheNextNumberTaken) {
  const Saved s = save_with([](FileEditor& t) { t.dos.put_file("TEVO01.$T$", "stale"); }, "");
  EXPECT_EQ(s.result, 1);
  EXPECT_EQ(s.target, kNew);
  // The list shows the stale file still present and the save's own temp file gone.
  EXPECT_EQ(s.names, (std::vector<std::string>{"TEVO01.$T$", "book.bak", "book.tvo"}));
}

TEST(SaveProtocol, AWriteProtectedTargetIsReplacedOnlyWhenTheUserSaysSo) {
  // Mode 0444 alone would not stop the save: replacing a file by rename depends on the rights to
  // its directory, not on the file's own mode. Hence the save has to ask.
  auto protect = [](FileEditor& t) { ::chmod(t.dos.host("book.tvo").c_str(), 0444); };
  // n declines the replacement and y answers the message saying that the save was stopped. In the
  // second run y accepts and no message follows.
  const Saved kept = save_with(protect, "ny");
  EXPECT_EQ(kept.result, 0);
  EXPECT_EQ(kept.target, kOld);
  EXPECT_NE(kept.message.find("保管を中止します"), std::string::npos);
  EXPECT_EQ(kept.names, std::vector<std::string>{"book.tvo"});

  const Saved replaced = save_with(protect, "y");
  EXPECT_EQ(replaced.result, 1);
  EXPECT_EQ(replaced.target, kNew);
  EXPECT_EQ(replaced.backup, kOld);
}

TEST(SaveProtocol, NamesMadeBesideTheTargetFollowItsCase) {
  FileEditor t;
  build_document(t.ed, {"X"});
  t.dos.put_file("SUB/CAPS.TVO", kOldBytes);
  // Typed in small letters while the disk has capitals: the target keeps its spelling, and the
  // backup becomes CAPS.BAK, not caps.bak.
  t.ed.doc.document_name = "sub/caps.tvo";
  t.ed.doc.document_modified = true;
  ASSERT_EQ(save_document(t.ed), 1);
  EXPECT_EQ(t.dos.names("SUB"), (std::vector<std::string>{"CAPS.BAK", "CAPS.TVO"}));
}

// The backup name made from BOOK.BAK is the target's own name, so clearing away an old backup
// first would delete the book itself. The loop saves once without a fault and once with a failing
// rename, where the old text must still be in place.
TEST(SaveProtocol, ATargetThatIsItselfABackupIsReplacedWithoutLosingIt) {
  for (const std::string failing : {"", "tevo01"}) {
    SCOPED_TRACE(failing);
    FileEditor t;
    build_document(t.ed, {"NEW", "TEXT"});
    t.dos.put_file("book.bak", kOldBytes);
    t.ed.doc.document_name = "BOOK.BAK";
    t.ed.doc.document_modified = true;
    if (!failing.empty()) t.dos.fail(Call::rename, EIO, failing);
    type_keys(t, failing.empty() ? "" : "2y");
    EXPECT_EQ(save_document(t.ed), failing.empty() ? 1 : 0);
    EXPECT_EQ(version(t.dos.file("book.bak")), failing.empty() ? kNew : kOld);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(SaveProtocol, ADirectoryOfTheTargetsNameIsNeverReplaced) {
  FileEditor t;
  build_document(t.ed, {"X"});
  // Putting a file inside it makes dir.tvo a directory.
  t.dos.put_file("dir.tvo/inside", "x");
  t.ed.doc.document_name = "dir.tvo";
  t.ed.doc.document_modified = true;
  type_keys(t, "y");
  EXPECT_EQ(save_document(t.ed), 0);
  EXPECT_NE(message_text(t).find("は保管出来ません"), std::string::npos);
  EXPECT_EQ(t.dos.file("dir.tvo/inside"), "x");
  EXPECT_EQ(t.dos.names(), std::vector<std::string>{"dir.tvo"});
}

TEST(SaveProtocol, NothingIsWrittenWhenReadOnlyOrUnchanged) {
  FileEditor t;
  build_document(t.ed, {"X"});
  t.ed.doc.document_name = "x.tvo";
  // build_document leaves the document unmodified, so this save has nothing to do and still
  // answers 1, as a success.
  EXPECT_EQ(save_document(t.ed), 1);
  // Set so that read_only alone is what holds back the second save.
  t.ed.doc.document_modified = true;
  t.ed.settings.read_only = 1;
  EXPECT_EQ(save_document(t.ed), 1);
  EXPECT_TRUE(t.dos.names().empty());
}

}  // namespace
}  // namespace tevo::test
