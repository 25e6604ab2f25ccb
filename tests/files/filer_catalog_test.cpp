#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/file_listing.h"
#include "files/file_selector.h"
#include "files/filer_fixture.h"

namespace tevo {
namespace {

using test::FilerFixture;

// The program's directory beside the drives; with `tool`, a header tool that writes the
// arguments it was given, one a line, to args.txt there.
struct CatalogFixture : FilerFixture {
  explicit CatalogFixture(bool tool) {
    const std::string dir = base + "/prog/";
    std::filesystem::create_directories(dir);
    ed.settings.program_dir = dir;
    if (tool) {
      std::ofstream(dir + "GRUN")
          << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n";
      ::chmod((dir + "GRUN").c_str(), 0755);
    }
    // A name that a shell would take apart.
    write("it's a $(touch pwned) book.tvo", "x");
  }
  std::string arguments() const {
    std::ifstream in(base + "/prog/args.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The selector on "*", with the keys.
  void select(std::string_view keys) {
    std::string path = "*";
    list_files(ed, path, FilePurpose::editing);
    type(keys);
    run_filer(ed, path, FilePurpose::editing);
  }
};

TEST(CatalogListing, RunsTheHeaderToolWithAnArgumentVector) {
  struct Case {
    std::string keys, arguments;
  } cases[] = {
      // the cursor starts on the first file: the long-named book; then to the odd name
      {"\x1c\x1c"
       "1x\x1b",
       "/P\n/D\n{root}/it's a $(touch pwned) book.tvo\n"},
      {"\x1c\x1c"
       "2x\x1b",
       "/P\n/O\n{root}/it's a $(touch pwned) book.tvo\n"},
      {"\x1c\x1c"
       "3x\x1b",
       "/P\n{root}/it's a $(touch pwned) book.tvo\n"},
      {"4x\x1b", "/P\n/D\n{root}\n"},  // every file of the directory
      {"\xED"
       "5x\x1b",
       "/P\n/O\n{root}\n"},  // HELP: the mode from the list
      {"\xED"
       "6x\x1b",
       "/P\n{root}\n"},
      {"\xED\x1b\x1b", ""},  // ESC at the list: nothing runs
      {"\x1d"
       "1\x1b",
       ""},  // nothing on a directory
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    CatalogFixture t(true);
    t.select(c.keys);
    std::string expected = c.arguments;
    for (size_t at; (at = expected.find("{root}")) != std::string::npos;)
      expected.replace(at, 6, t.root);
    EXPECT_EQ(t.arguments(), expected);
    EXPECT_FALSE(t.exists("pwned"));
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(CatalogListing, AMissingToolIsReportedAndWaitsForAKey) {
  CatalogFixture t(false);
  EXPECT_THROW(t.select("1"), test::ScriptExhausted);
  EXPECT_NE(t.row(23).find("prog/GRUN が見つかりません"), std::string::npos) << t.row(23);
  CatalogFixture again(false);
  again.select("1x\x1b");  // a key, and the selector is back
  EXPECT_EQ(again.row(0, 0, 12), "== 編集 == <");
}

}  // namespace
}  // namespace tevo
