#include "shell/hang_up.h"

#include <gtest/gtest.h>

#include "files/load_data_file.h"
#include "support/fault_dos.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

// A book on disk, loaded and then changed without saving.
struct ChangedBook : FileEditor {
  ChangedBook() {
    dos.put_file("BOOK.TVO", data_file(1, {"", "OLD"}));
    std::string name = "BOOK.TVO";
    EXPECT_EQ(load_data_file(ed, name, kLoadNormal), 1);
    set_line_text(ed, ed.doc.first_line->next, "NEW");
    ed.doc.document_modified = true;
  }
};

TEST(HangUp, AChangedDocumentIsKeptBesideItsFileWhichStaysAsItWas) {
  ChangedBook t;
  const std::string before = t.dos.file("BOOK.TVO");
  std::string kept = keep_unsaved_work(t.ed);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(t.dos.file("BOOK.TVO"), before);
  EXPECT_EQ(kept.substr(0, t.dos.host("").size()), t.dos.host(""));

  // The kept file is a whole data file holding the changed text.
  std::string name = kept.substr(kept.rfind('/') + 1);
  FileEditor other;
  other.dos.put_file(name, t.dos.file(name));
  ASSERT_EQ(load_data_file(other.ed, name, kLoadNormal), 1);
  EXPECT_EQ(dump_document(other.ed)[1], "NEW");
}

TEST(HangUp, NothingIsWrittenForAnUnchangedDocumentOrWhenTheDiskRefuses) {
  {
    ChangedBook t;
    t.ed.doc.document_modified = false;
    EXPECT_EQ(keep_unsaved_work(t.ed), "");
    EXPECT_EQ(t.dos.names(), std::vector<std::string>{"BOOK.TVO"});
  }
  {
    ChangedBook t;
    t.dos.fail(FaultDos::Call::write, ENOSPC);
    type_keys(t, "\r");  // the write-error message waits for a key
    EXPECT_EQ(keep_unsaved_work(t.ed), "");
    EXPECT_EQ(t.dos.names(), std::vector<std::string>{"BOOK.TVO"});
  }
}

}  // namespace
}  // namespace tevo::test
