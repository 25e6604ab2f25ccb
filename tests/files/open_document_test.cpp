/*
 * Opens a book by the name given on the command line and checks which file was read, the full name
 * the document gets and whether it counts as loaded. Keys are queued first for the cases that ask
 * something.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "files/open_document.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

std::string platform_upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(OpenDocumentFromCommandLine, CompletesTheNameAndLoadsTheBook) {
  struct Case {
    std::vector<std::string> files;
    std::string typed, keys, name;
    std::vector<std::string> lines;
  } cases[] = {
      {{"Book.tvo"}, "BOOK", "", "A:/Book.tvo", {"BOOK.TVO", " "}},
      {{"notes.nab"}, "notes", "", "A:/notes.tvo", {"NOTES.NAB", " "}},
      {{}, "fresh", "y\r", "A:/fresh.tvo", {" "}},
      {{"sub/deep.tvo"}, "/SUB/deep.TVO", "", "A:/sub/deep.TVO", {"SUB/DEEP.TVO", " "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    FileEditor t;
    // Each file holds its own path in capitals, so the dump tells which one was read: "notes"
    // takes its lines from notes.nab although the document is named notes.tvo.
    for (const auto& f : c.files) t.dos.put_file(f, data_file(1, {platform_upper(f)}));
    type_keys(t, c.keys);
    EXPECT_EQ(open_document_from_command_line(t.ed, c.typed), 1);
    EXPECT_EQ(t.ed.doc.document_name, c.name);
    EXPECT_EQ(dump_document(t.ed), c.lines);
    EXPECT_TRUE(t.ed.shell.document_loaded);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(OpenDocumentFromCommandLine, ADriveThatIsNotReadyLoadsNothing) {
  FileEditor t(2);
  // Without its host directory drive B is not ready; ESC then gives up.
  std::filesystem::remove_all(t.dos.host("", 'B'));
  type_keys(t, "\x1b");
  EXPECT_EQ(open_document_from_command_line(t.ed, "B:book"), 0);
  EXPECT_FALSE(t.ed.shell.document_loaded);
}

}  // namespace
}  // namespace tevo::test
