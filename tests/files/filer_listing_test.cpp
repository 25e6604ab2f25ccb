/*
 * Checks how list_files turns a typed name into a result, a rewritten path and the entries in
 * ed.filer.list. The path goes in as typed and comes back through the same string, while the call
 * may also change the drive's current directory, which later relative names start from. The last
 * test carries path and listing on into run_filer, then asks the DOS layer which host file was
 * chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ask_file_name.h"
#include "files/file_listing.h"
#include "files/file_selector.h"
#include "files/filer_fixture.h"

namespace tevo {
namespace {

using test::FilerFixture;

// The listing as names, directories in "<" ">".
std::vector<std::string> listed(const Editor& ed) {
  std::vector<std::string> names;
  // Takes the real name, not the 13-column text, so a long name compares whole; the order of the
  // entries is kept and so is tested too.
  for (const auto& e : ed.filer.list.entries)
    names.push_back(e.state == EntryState::directory ? "<" + e.name + ">" : e.name);
  return names;
}

TEST(ListFiles, FindsWhatEachTypedNameMeans) {
  constexpr FilePurpose kEdit = FilePurpose::editing, kDelete = FilePurpose::deletion;
  const std::string long_name(FilerFixture::kLongName);
  struct Case {
    std::string typed;
    FilePurpose purpose;
    // Directories don't count towards one_file: "other" gives it although <sub> is listed as well.
    // A wild card gives selector even for a single match, as "oth*" does.
    Listing result;
    // A name completed from the listing takes the spelling on disk ("other" gives Other.TVO), but
    // one typed with its extension keeps its own case ("OTHER.tvo").
    std::string path;
    std::vector<std::string> entries;
  } cases[] = {
      // .TVO files come before .NAB files, in any case
      {"book", kEdit, Listing::selector, "A:/book", {"<sub>", "book.tvo", "BOOK.NAB"}},
      {"other", kEdit, Listing::one_file, "A:/Other.TVO", {"<sub>", "Other.TVO"}},
      {"OTHER.tvo", kEdit, Listing::one_file, "A:/OTHER.tvo", {"<sub>", "Other.TVO"}},
      {"*.XYZ", kEdit, Listing::selector, "A:/*.XYZ", {"<sub>"}},  // directories only
      {"sub/*.XYZ", kEdit, Listing::selector, "A:/sub/*.XYZ", {"<..>"}},
      {"newbook", kEdit, Listing::as_typed, "A:/newbook", {"<sub>"}},
      {"a_long_book_name_of_many_words",
       kEdit,
       Listing::one_file,
       "A:/" + long_name,
       {"<sub>", long_name}},
      // neither the hidden file nor the FIFO is ever listed
      {"*",
       kEdit,
       Listing::selector,
       "A:/*",
       {"<sub>", long_name, "book.tvo", "Other.TVO", "BOOK.NAB"}},
      {"*.*",
       kEdit,
       Listing::selector,
       "A:/*.*",
       {"<sub>", long_name, "BOOK.NAB", "book.tvo", "Other.TVO"}},
      {"",
       kEdit,
       Listing::selector,
       "A:/*",
       {"<sub>", long_name, "book.tvo", "Other.TVO", "BOOK.NAB"}},
      {"book.*", kEdit, Listing::selector, "A:/book.*", {"<sub>", "BOOK.NAB", "book.tvo"}},
      {"oth*",
       kEdit,
       Listing::selector,
       "A:/oth*",
       {"<sub>", "Other.TVO"}},  // a wild card always shows
      {"other.*", kEdit, Listing::selector, "A:/other.*", {"<sub>", "Other.TVO"}},
      {"book", kDelete, Listing::selector, "A:/book", {"<sub>", "book.tvo", "BOOK.NAB"}},
      {"x", kEdit, Listing::as_typed, "A:/x", {"<sub>"}},
      {"sub", kEdit, Listing::selector, "A:/sub/*", {"<..>", "inner.tvo"}},
      {"A:sub/", kEdit, Listing::selector, "A:/sub/*", {"<..>", "inner.tvo"}},
      {"/sub/inner", kEdit, Listing::one_file, "A:/sub/inner.tvo", {"<..>", "inner.tvo"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A fresh fixture for each case, since a case such as "sub" leaves the current directory at
    // /sub and the next relative name would be looked up there.
    FilerFixture t;
    std::string path = c.typed;
    EXPECT_EQ(list_files(t.ed, path, c.purpose), c.result);
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(listed(t.ed), c.entries);
  }
}

// The calls share one fixture on purpose: ".." reaches the root only because the call before it
// entered sub.
TEST(ListFiles, EntersTheDirectoryAndShowsItInTheHeaderText) {
  FilerFixture t;
  std::string path = "sub";
  list_files(t.ed, path, FilePurpose::editing);
  EXPECT_EQ(t.ed.filer.directory_text, "A:/sub");
  EXPECT_EQ(t.dos.current_directory(0), "/sub");
  // The one directory is "..", counted apart from inner.tvo.
  EXPECT_EQ(t.ed.filer.list.directory_count, 1);
  path = "..";
  list_files(t.ed, path, FilePurpose::editing);
  EXPECT_EQ(t.ed.filer.directory_text, "A:/");
  path = "../../..";  // never above the drive's root
  list_files(t.ed, path, FilePurpose::editing);
  EXPECT_EQ(t.ed.filer.directory_text, "A:/");
  path = "nowhere/book";  // a directory that is not there leaves the path as typed
  EXPECT_EQ(list_files(t.ed, path, FilePurpose::editing), Listing::as_typed);
  EXPECT_EQ(path, "nowhere/book");
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

TEST(ListFiles, ANameWithoutACp932FormIsShownWithAMarkAndOpenedByItsOwnBytes) {
  test::FilerFixture t;
  const std::string host = "caf\xC3\xA9.tvo";  // é has no CP932 form
  t.write(host, "x");
  std::string path = "caf*";
  ASSERT_EQ(list_files(t.ed, path, FilePurpose::editing), Listing::selector);
  ASSERT_EQ(t.ed.filer.list.entries.size(), 2u);  // <sub> and the book
  // "caf" and the two-column mark take 5 of the 8 name columns, so three spaces follow.
  EXPECT_EQ(cp932_to_utf8_lossy(t.ed.filer.list.entries[1].text), "caf〓   .tvo ");
  // RETURN takes the book without a cursor move because the cursor starts on the first file, not
  // on <sub>.
  t.type("\r");
  ASSERT_EQ(run_filer(t.ed, path, FilePurpose::editing), 1);
  std::string on_disk;
  bool exists = false;
  ASSERT_EQ(t.dos.host_path(path, on_disk, exists), 0);
  EXPECT_TRUE(exists);
  // Matches only if the path kept the bytes C3 A9; one built from the shown text would name
  // another file.
  EXPECT_EQ(on_disk, t.root + "/" + host);
}

}  // namespace
}  // namespace tevo
