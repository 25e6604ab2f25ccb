#include <gtest/gtest.h>

#include <string>

#include "commands/handlers.h"
#include "files/file_delete.h"
#include "files/filer_fixture.h"

namespace tevo {
namespace {

using test::FilerFixture;

struct DeleteFixture : FilerFixture {
  DeleteFixture() {
    for (auto name : {"a.bak", "b.bak", "c.bak"}) write(name, "x");
  }
  std::string present() const {
    std::string s;
    for (auto name : {"a.bak", "b.bak", "c.bak"}) s += exists(name) ? name[0] : '-';
    return s;
  }
};

TEST(FileDelete, DeletesTheMarkedFilesUntilTheUserStops) {
  struct Case {
    std::string keys, present, count;
  } cases[] = {
      // every file marked; yes to the first, ESC at the second question
      {"*.BAK\r*\ry\x1b", "-bc", "    1"},
      {"*.BAK\r*\ryny", "-b-", "    2"},
      {"*.BAK\r \x1c\x1c \ryy", "-b-", "    2"},  // a and c marked, RETURN on c
      {"a.bak\ry", "-bc", "    1"},               // a name typed: that file alone
      {"a.bak\rn", "abc", "    0"},
      {"nothing.bak\rx", "abc", "    0"},  // not there: said, a key, nothing deleted
      {"sub\r\ry", "abc", "    1"},        // sub/inner.tvo, chosen in the selector
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    DeleteFixture t;
    t.type(c.keys);
    FileDelete(t.ed);
    EXPECT_EQ(t.present(), c.present);
    EXPECT_EQ(t.row(23, 0, 32), c.count + " 個のファイルを削除しました");
    EXPECT_FALSE(t.ed.filer.marking_enabled);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(FileDelete, EscapeAtTheNameChangesNothing) {
  DeleteFixture t;
  t.type("sub\r\x1b\x1b");  // into sub, out of the selector, out of the prompt
  FileDelete(t.ed);
  EXPECT_EQ(t.present(), "abc");
  EXPECT_EQ(t.dos.current_directory(0), "/");  // back in the directory it started from
}

TEST(DeleteFile, AsksWithTheNameAndReportsFailure) {
  DeleteFixture t;
  t.type("y");
  EXPECT_EQ(delete_file(t.ed, "A:/b.bak   "), Deletion::deleted);
  EXPECT_FALSE(t.exists("b.bak"));
  t.type("\x1b");
  EXPECT_EQ(delete_file(t.ed, "A:/a.bak"), Deletion::stopped);
  EXPECT_EQ(t.row(23, 0, 23), "\"A:/a.bak\" 削除しますか");
  t.type("yx");
  EXPECT_EQ(delete_file(t.ed, "A:/sub"), Deletion::kept);
  EXPECT_EQ(t.row(23, 0, 23), "\"A:/sub\" 削除できません");
  t.type("x");
  EXPECT_EQ(delete_file(t.ed, "A:/b.bak"), Deletion::kept);
  EXPECT_EQ(t.row(23, 0, 26), "\"A:/b.bak\"は見つかりません");
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

TEST(DeleteFile, ALongPathIsShortenedOnlyOnTheScreen) {
  test::FilerFixture t;
  const std::string dir = "sub/" + std::string(70, 'd');
  t.write(dir + "/x.bak", "x");
  const std::string path = "A:/" + dir + "/x.bak";
  EXPECT_THROW(delete_file(t.ed, path), test::ScriptExhausted);  // at the question
  const std::string shown = t.row(23);
  EXPECT_EQ(shown.substr(0, 4), "\"...");
  EXPECT_NE(shown.find("ddd/x.bak\" 削除しますか [Y/N]"), std::string::npos) << shown;
  t.type("y");
  EXPECT_EQ(delete_file(t.ed, path), Deletion::deleted);
  EXPECT_FALSE(t.exists(dir + "/x.bak"));
}

}  // namespace
}  // namespace tevo
