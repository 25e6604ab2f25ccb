#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/drive_check.h"
#include "files/file_delete.h"
#include "files/file_listing.h"
#include "files/file_selector.h"
#include "files/filer_fixture.h"
#include "platform/cp932.h"
#include "support/message_capture.h"

namespace tevo {
namespace {

using test::FilerFixture;

// The file prompts name a path or a drive apart from the sentence about it, so that the speech
// says the name as one; the braille display gets both in one line.
TEST(FileMessageForms, ANameIsSpokenApartAndShownWithItsSentence) {
  struct Case {
    const char* what;
    std::function<void(FilerFixture&)> issue;
    std::vector<std::string> spoken, plain;
    int beeps;  // with beep_on_messages off
  } cases[] = {
      {"the delete question",
       [](FilerFixture& t) {
         t.type("n");
         delete_file(t.ed, "A:/book.tvo");
       },
       {"A:/book.tvo", sj("ｻ'ｸｼﾞｮ ｼﾏｽｶ? YN ")},
       {"A:/book.tvo" + sj(" ｻｸｼﾞｮｼﾏｽｶ? YN ")},
       0},
      {"a file to delete that is not there",
       [](FilerFixture& t) {
         t.type("x");
         delete_file(t.ed, "A:/none.bak");
       },
       {"A:/none.bak", sj("ﾜ ﾐﾂｶﾘﾏｾ*ﾝ")},
       {"A:/none.bak" + sj(" ﾜ ﾐﾂｶﾘﾏｾﾝ")},
       0},
      {"a drive that is not connected",
       [](FilerFixture& t) {
         t.type("x");
         check_drive_ready(t.ed, 3, kCheckRead);
       },
       {"D", sj(" ﾄﾞﾗ'ｲﾌﾞｶﾞ ｾﾂｿﾞｸｻﾚﾃﾏｾ*ﾝ")},
       {"D" + sj(" ﾄﾞﾗｲﾌﾞｶﾞ ｾﾂｿﾞｸｻﾚﾃﾏｾﾝ")},
       3},
      {"a marked entry of the selector",
       [](FilerFixture& t) {
         t.ed.filer.marking_enabled = true;
         std::string path = "*.tvo";
         list_files(t.ed, path, FilePurpose::deletion);
         t.type(" \x1b");  // the first entry named, marked and named again, then out
         run_filer(t.ed, path, FilePurpose::deletion);
       },
       {sj("ﾌｧｲﾗｰ"), "a_long_book_name_of_many_words", ".tvo", sj("ﾏｰｸ "),
        "a_long_book_name_of_many_words", ".tvo"},
       {"a_long_~.tvo ", sj("､* ") + "a_long_~.tvo "},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FilerFixture t;
    t.ed.settings.beep_on_messages = 0;
    test::MessageCapture capture(t.ed);
    c.issue(t);
    EXPECT_EQ(capture.spoken, c.spoken);
    EXPECT_EQ(capture.plain, c.plain);
    EXPECT_EQ(t.speaker.beeps(), c.beeps);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

}  // namespace
}  // namespace tevo
