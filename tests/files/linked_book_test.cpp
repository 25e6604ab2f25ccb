// A book that is a symbolic link: saved through to the file it points to, the link kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/load_data_file.h"
#include "files/save_document.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

namespace fs = std::filesystem;

const std::string kOld = data_file(1, {"OLD"});

void save_text(FileEditor& t, const std::string& text) {
  set_line_text(t.ed, t.ed.doc.first_line, text);
  t.ed.doc.document_modified = true;
  ASSERT_EQ(save_document(t.ed), 1);
}

TEST(LinkedBook, IsSavedThroughToItsTargetAndStaysALink) {
  struct Case {
    const char* what;
    std::string target;                                      // where the book really is
    std::vector<std::pair<std::string, std::string>> links;  // name → what it points to
  } cases[] = {
      {"a link beside its target", "REAL.TVO", {{"BOOK.TVO", "REAL.TVO"}}},
      {"a link to a shared folder", "SHARED/BOOK.TVO", {{"BOOK.TVO", "SHARED/BOOK.TVO"}}},
      {"a link given as a full path", "SHARED/BOOK.TVO", {{"BOOK.TVO", "<abs>SHARED/BOOK.TVO"}}},
      {"a link to a link",
       "SHARED/BOOK.TVO",
       {{"BOOK.TVO", "MIDDLE.TVO"}, {"MIDDLE.TVO", "SHARED/BOOK.TVO"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileEditor t;
    t.dos.put_file(c.target, kOld);
    for (const auto& [name, to] : c.links) {
      const std::string points = to.rfind("<abs>", 0) == 0 ? t.dos.host(to.substr(5)) : to;
      fs::create_symlink(points, t.dos.host(name));
    }
    std::string name = "BOOK.TVO";
    ASSERT_EQ(load_data_file(t.ed, name, kLoadNormal), 1);
    save_text(t, "FIRST");
    save_text(t, "SECOND");

    EXPECT_EQ(t.dos.file(c.target), data_file(1, {"SECOND"}));
    for (const auto& link : c.links) {
      EXPECT_TRUE(fs::is_symlink(t.dos.host(link.first))) << link.first;
    }
    const std::string target_dir = fs::path(c.target).parent_path().string();
    const std::string backup =
        (target_dir.empty() ? "" : target_dir + "/") + fs::path(c.target).stem().string() + ".BAK";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(t.dos.host(backup)))) << backup;
    EXPECT_EQ(t.dos.file(backup), data_file(1, {"FIRST"}));
    // Nothing of the save is left beside the link or the target.
    for (const auto& n : t.dos.names(target_dir)) {
      EXPECT_EQ(n.find(".$T$"), std::string::npos) << n;
    }
  }
}

// A link to a file not there yet: the new book is made where the link points.
TEST(LinkedBook, ANewBookBehindADanglingLinkIsMadeWhereItPoints) {
  FileEditor t;
  fs::create_directories(t.dos.host("SHARED"));
  fs::create_symlink("SHARED/NEW.TVO", t.dos.host("BOOK.TVO"));
  build_document(t.ed, {"NEW"});
  t.ed.doc.document_name = "BOOK.TVO";
  t.ed.doc.document_modified = true;
  ASSERT_EQ(save_document(t.ed), 1);
  EXPECT_TRUE(fs::is_symlink(t.dos.host("BOOK.TVO")));
  EXPECT_EQ(t.dos.file("SHARED/NEW.TVO"), data_file(1, {"NEW"}));
}

// Links that lead round in a circle name no book: opening says it cannot be opened (never a new
// book that a save would put in the link's place), and saving refuses.
TEST(LinkedBook, ALinkLoopCannotBeOpenedNorSaved) {
  FileEditor t;
  fs::create_symlink("B.TVO", t.dos.host("A.TVO"));
  fs::create_symlink("A.TVO", t.dos.host("B.TVO"));
  type_keys(t, "y");
  std::string name = "A.TVO";
  EXPECT_EQ(load_data_file(t.ed, name, kLoadNormal), 0);
  EXPECT_NE(message_text(t).find("をオープンできません"), std::string::npos) << message_text(t);

  build_document(t.ed, {"X"});
  t.ed.doc.document_name = "A.TVO";
  t.ed.doc.document_modified = true;
  type_keys(t, "y");
  EXPECT_EQ(save_document(t.ed), 0);
  EXPECT_NE(message_text(t).find("保管出来ません"), std::string::npos) << message_text(t);
  EXPECT_TRUE(fs::is_symlink(t.dos.host("A.TVO")));
  EXPECT_EQ(t.dos.names(), (std::vector<std::string>{"A.TVO", "B.TVO"}));
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

}  // namespace
}  // namespace tevo::test
