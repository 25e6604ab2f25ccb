// A refused save says why, in its three forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "files/safety_message_texts.h"
#include "files/save_document.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"

namespace tevo::test {
namespace {

using Call = FaultDos::Call;
namespace fs = std::filesystem;

// True when each byte is below 0x80 or in 0xA1 to 0xDF, the half-width katakana, so that one byte
// is one column. The lead byte of a double-byte character fails: the first byte of あ is 0x82.
bool single_byte(std::string_view cp932) {
  for (const char c : cp932) {
    // Plain char may be signed, and then bytes from 0x80 up would be negative and pass as ASCII.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && !(b >= 0xA1 && b <= 0xDF)) return false;
  }
  return true;
}

// Both tables follow the same rules. The plain form must also be free of ' * and ~, which the
// spoken form is allowed to hold.
TEST(SaveRefusal, EveryTextConvertsAndTheSpokenAndPlainFormsAreHalfWidth) {
  for (const auto& m : kSafetyMessageTexts) {
    SCOPED_TRACE(m.display);
    EXPECT_FALSE(sj(m.display).empty());
    EXPECT_TRUE(single_byte(sj(m.spoken)));
    EXPECT_TRUE(single_byte(sj(m.plain)));
    EXPECT_EQ(sj(m.plain).find_first_of("'*~"), std::string::npos);
  }
  for (const auto& r : kSaveRefusalTexts) {
    SCOPED_TRACE(r.display);
    EXPECT_FALSE(sj(r.display).empty());
    EXPECT_TRUE(single_byte(sj(r.spoken)));
    EXPECT_TRUE(single_byte(sj(r.plain)));
    EXPECT_EQ(sj(r.plain).find_first_of("'*~"), std::string::npos);
  }
}

// Each setup makes one step of the save fail. The save must then return 0, give the reason in the
// displayed, spoken and plain forms, and leave both the old book and the modified flag as they
// were.
TEST(SaveRefusal, EveryRefusedSaveNamesItsReason) {
  struct Case {
    const char* what;
    std::string name;  // the document's name
    std::function<void(FileEditor&)> setup;
    SaveRefusal reason;
    std::string keys = "y";  // the device-error question's answer first, where there is one
  } cases[] = {
      {"a read-only disk", "BOOK.TVO",
       [](FileEditor& t) { t.dos.fail(Call::open, EROFS, "TEVO01"); }, SaveRefusal::read_only_disk,
       "2y"},
      {"the folder is gone", "GONE/BOOK.TVO", [](FileEditor&) {}, SaveRefusal::folder_gone},
      {"no permission", "BOOK.TVO", [](FileEditor& t) { t.dos.fail(Call::open, EACCES, "TEVO01"); },
       SaveRefusal::no_permission},
      {"no room for the temp file", "BOOK.TVO",
       [](FileEditor& t) { t.dos.fail(Call::open, ENOSPC, "TEVO01"); }, SaveRefusal::no_room},
      {"a folder of the book's name", "DIR.TVO",
       [](FileEditor& t) { fs::create_directories(t.dos.host("DIR.TVO")); },
       SaveRefusal::directory_in_the_way},
      {"the old backup cannot go", "BOOK.TVO",
       [](FileEditor& t) {
         // An older backup has to exist, or there would be nothing whose removal could be refused.
         t.dos.put_file("BOOK.BAK", "older");
         t.dos.fail(Call::unlink, EACCES, "BAK");
       },
       SaveRefusal::backup_blocked},
      {"no room for the backup copy where links are refused", "BOOK.TVO",
       [](FileEditor& t) {
         // With unnamed files and links both refused, the backup has to be written out as a copy,
         // and the full disk strikes that copy, not the new book.
         t.dos.refuse_unnamed_files();
         t.dos.fail(Call::link, EPERM);
         t.dos.fail(Call::write, ENOSPC, "TEVO02");
       },
       SaveRefusal::no_room},
      {"the rename is refused", "BOOK.TVO",
       [](FileEditor& t) { t.dos.fail(Call::rename, EACCES, "TEVO01"); },
       SaveRefusal::no_permission},
      {"a link loop", "LOOP.TVO",
       [](FileEditor& t) {
         // The two links name each other, so following either one never reaches a file.
         fs::create_symlink("LOOP2.TVO", t.dos.host("LOOP.TVO"));
         fs::create_symlink("LOOP.TVO", t.dos.host("LOOP2.TVO"));
       },
       SaveRefusal::link_loop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileEditor t;
    // The old book is put there in every case, even when the document has another name, so the
    // last check applies to all of them.
    t.dos.put_file("BOOK.TVO", data_file(1, {"OLD"}));
    build_document(t.ed, {"NEW"});
    t.ed.doc.document_name = c.name;
    t.ed.doc.document_modified = true;
    // Runs after the old book is in place, so that an injected fault meets the save and not the
    // preparation.
    c.setup(t);
    type_keys(t, c.keys);
    MessageCapture capture(t.ed);
    EXPECT_EQ(save_document(t.ed), 0);
    // The reason's number is the index into the table, so the texts must stay in the order of the
    // enum.
    const SaveRefusalText& why = kSaveRefusalTexts[static_cast<int>(c.reason)];
    EXPECT_NE(message_text(t).find(std::string("保管出来ません（") + why.display + "）"),
              std::string::npos)
        << message_text(t);
    bool spoken = false;
    // The reason may be any of the things spoken, whereas the plain form must carry it in the last
    // message sent. The assertion below keeps back() from being called on an empty list.
    for (const auto& s : capture.spoken) spoken |= s == sj(why.spoken);
    EXPECT_TRUE(spoken);
    ASSERT_FALSE(capture.plain.empty());
    EXPECT_NE(capture.plain.back().find(sj(why.plain)), std::string::npos);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
    EXPECT_TRUE(t.ed.doc.document_modified);
    EXPECT_EQ(t.dos.file("BOOK.TVO"), data_file(1, {"OLD"}));
  }
}

}  // namespace
}  // namespace tevo::test
