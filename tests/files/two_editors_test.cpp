// Two editors, or an editor and another program, on one book.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "files/book_guard.h"
#include "files/load_data_file.h"
#include "files/save_document.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"

namespace tevo::test {
namespace {

namespace fs = std::filesystem;

const std::string kClear(70, '\x07');  // DEL at the field's start, all along
const std::string kBook = data_file(1, {"BOOK"});

// An editor of its own on the DOS services of another, as a second program on the same disk.
struct SecondEditor : DocumentEditor {
  explicit SecondEditor(FaultDos& dos) {
    ed.platform.dos = &dos;
    ed.shell.drive_count = 1;
  }
  ~SecondEditor() { release_book(ed); }
};

int open_book(TestEditor& t, const std::string& keys) {
  type_keys(t, keys);
  std::string name = "BOOK.TVO";
  const int result = load_data_file(t.ed, name, kLoadNormal);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u) << "keys left";
  return result;
}

// Whether a plain form sent holds the text.
bool said(const MessageCapture& capture, const char* text) {
  for (const auto& p : capture.plain) {
    if (p.find(sj(text)) != std::string::npos) return true;
  }
  return false;
}

void edit(TestEditor& t, const std::string& text) {
  set_line_text(t.ed, t.ed.doc.first_line, text);
  t.ed.doc.document_modified = true;
}

// The second of two editors to save is asked before it overwrites the first one's work, and
// can save under another name instead.
TEST(TwoEditors, TheSecondSaveAsksBeforeItOverwrites) {
  struct Case {
    const char* what;
    std::string keys;
    int result;
    std::string book, other;
    bool modified;
  } cases[] = {
      {"overwrite", "y", 1, data_file(1, {"SECOND"}), "<missing>", false},
      {"save elsewhere", "n" + kClear + "OTHER\r", 1, data_file(1, {"FIRST"}),
       data_file(1, {"SECOND"}), false},
      {"saving elsewhere given up", "n\x1b", 0, data_file(1, {"FIRST"}), "<missing>", true},
      {"cancelled", "\x1b", 0, data_file(1, {"FIRST"}), "<missing>", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileEditor first;
    first.dos.put_file("BOOK.TVO", kBook);
    SecondEditor second(first.dos);
    ASSERT_EQ(open_book(first, ""), 1);
    ASSERT_EQ(open_book(second, "n"), 1);  // held by the first: opened for editing all the same
    edit(first, "FIRST");
    ASSERT_EQ(save_document(first.ed), 1);
    edit(second, "SECOND");
    type_keys(second, c.keys);
    MessageCapture capture(second.ed);
    EXPECT_EQ(save_document(second.ed), c.result);
    EXPECT_TRUE(said(capture, "BOOK.TVO ﾍﾝｺｰｱﾘ ｳﾜｶﾞｷｼﾏｽｶ? YN"));
    EXPECT_EQ(first.dos.file("BOOK.TVO"), c.book);
    EXPECT_EQ(first.dos.file("OTHER.TVO"), c.other);
    EXPECT_EQ(second.ed.doc.document_modified, c.modified);
    EXPECT_EQ(second.keyboard.pending_steps(), 0u);
    release_book(first.ed);
  }
}

// Another program's change to the book is one too, in whatever way it was made; the editor's
// own saves are not.
TEST(TwoEditors, AnyChangeByAnotherProgramIsNoticed) {
  const std::function<void(FaultDos&)> changes[] = {
      [](FaultDos& dos) { dos.put_file("BOOK.TVO", data_file(1, {"BOOX"})); },  // same size
      [](FaultDos& dos) { dos.put_file("BOOK.TVO", data_file(1, {"LONGER"})); },
      [](FaultDos& dos) { fs::remove(dos.host("BOOK.TVO")); },
      [](FaultDos& dos) {
        dos.put_file("NEW.TVO", kBook);
        fs::rename(dos.host("NEW.TVO"), dos.host("BOOK.TVO"));
      },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    FileEditor t;
    t.dos.put_file("BOOK.TVO", kBook);
    ASSERT_EQ(open_book(t, ""), 1);
    edit(t, "MINE");
    ASSERT_EQ(save_document(t.ed), 1);  // its own save: no question
    edit(t, "MINE AGAIN");
    fs::last_write_time(t.dos.host("BOOK.TVO"),
                        fs::last_write_time(t.dos.host("BOOK.TVO")) + std::chrono::seconds(1));
    changes[i](t.dos);
    type_keys(t, "\x1b");
    EXPECT_EQ(save_document(t.ed), 0);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
    release_book(t.ed);
  }
}

// A book another editor holds is said to be so when it is opened, with the offer to open it
// read-only; ESC leaves the document that was there.
TEST(TwoEditors, OpeningABookAnotherEditorHoldsOffersReadOnly) {
  struct Case {
    std::string keys;
    int result;
    bool read_only;
  } cases[] = {{"y", 1, true}, {"n", 1, false}, {"\x1b", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    FileEditor first;
    first.dos.put_file("BOOK.TVO", kBook);
    ASSERT_EQ(open_book(first, ""), 1);
    edit(first, "FIRST");
    ASSERT_EQ(save_document(first.ed), 1);  // still held after its save made a new file

    SecondEditor second(first.dos);
    build_document(second.ed, {"MINE"});
    MessageCapture capture(second.ed);
    EXPECT_EQ(open_book(second, c.keys), c.result);
    EXPECT_TRUE(said(capture, "BOOK.TVO ｼﾖｳﾁｭｳ ﾘｰﾄﾞｵﾝﾘｰﾃﾞ ﾋﾗｷﾏｽｶ? YN"));
    EXPECT_EQ(second.ed.settings.read_only != 0, c.read_only);
    EXPECT_EQ(dump_document(second.ed)[0], c.result == 1 ? "FIRST" : "MINE");
    if (c.read_only) {
      edit(second, "SECOND");
      EXPECT_EQ(save_document(second.ed), 1);  // read-only: nothing written
      EXPECT_EQ(first.dos.file("BOOK.TVO"), data_file(1, {"FIRST"}));
    }
    release_book(first.ed);
  }
  // Once the first editor lets go, nobody is asked.
  FileEditor alone;
  alone.dos.put_file("BOOK.TVO", kBook);
  SecondEditor other(alone.dos);
  ASSERT_EQ(open_book(other, ""), 1);
  release_book(other.ed);
  EXPECT_EQ(open_book(alone, ""), 1);
  release_book(alone.ed);
}

}  // namespace
}  // namespace tevo::test
