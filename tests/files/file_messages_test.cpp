/*
 * Checks the texts shown and spoken for files: a long path must give way so that the message
 * around it still fits the line, and the text tables must convert to CP932 with spoken forms free
 * of double-byte characters. Lengths here are in CP932 bytes, which equal screen columns.
 */
#include <gtest/gtest.h>

#include "commands/file_menu_keys.h"
#include "files/device_error_texts.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

TEST(FileMessages, ALongPathIsShortenedFromTheFrontSoThatTheMessageEndStays) {
  const std::string format = sj("\"%s\" をオープンできません");
  const std::string path = "/" + std::string(120, 'd') + "/" + sj("点字の本") + ".tvo";
  // The path has 134 bytes. The fixed text takes 23 of the 79, which leaves 56 for the path, dots
  // included.
  const std::string shown = with_path(format, path, 79);
  EXPECT_LE(shown.size(), 79u);
  EXPECT_EQ(shown.substr(0, 4), "\"...");
  EXPECT_NE(shown.find(sj("点字の本") + ".tvo\" "), std::string::npos);
  // The format begins with a quote and %s, three bytes, so everything after them must end the
  // message unchanged.
  EXPECT_EQ(shown.substr(shown.size() - format.size() + 3), format.substr(3));
  EXPECT_EQ(with_path(format, "short.tvo", 79), sj("\"short.tvo\" をオープンできません"));
  // Never a half character at the cut.
  const std::string kanji = sj("漢") + sj("漢") + sj("漢");
  EXPECT_EQ(shortened_path(kanji, 6), kanji);
  // The dots take three of the five bytes, leaving room for one kanji. With a limit of four, the
  // single byte left could hold only half of one, so the dots stand alone.
  EXPECT_EQ(shortened_path(kanji, 5), "..." + sj("漢"));
  EXPECT_EQ(shortened_path(kanji, 4), "...");
}

TEST(FileMessages, TheWholePathStillReachesTheUserThroughTheReport) {
  FileEditor t;
  std::string path(150, 'p');
  type_keys(t, "y");
  file_report(t.ed, FileMessage::cannot_save, path);
  const std::string row = message_text(t);
  EXPECT_EQ(row.substr(0, 4), "\"...");
  EXPECT_NE(row.find("は保管出来ません"), std::string::npos);
}

// Half-width text for the speech and the braille display: no double-byte character.
bool single_byte(const std::string& cp932) {
  for (const char c : cp932) {
    // Stopping at the first lead byte means that a trail byte is never tested by mistake. The cast
    // is needed because char may be signed.
    if (is_sjis_lead(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

TEST(FileMessages, EveryTextConvertsAndTheSpokenAndPlainFormsAreHalfWidth) {
  for (const auto& m : kFileMessageTexts) {
    SCOPED_TRACE(m.display);
    EXPECT_FALSE(sj(m.display).empty());
    EXPECT_TRUE(single_byte(sj(m.spoken)));
    const std::string plain = sj(m.plain);
    EXPECT_TRUE(single_byte(plain));
    EXPECT_EQ(plain.find_first_of("'*~"), std::string::npos);  // the marks are for speech only
  }
  for (const auto& e : kDeviceErrorTexts) {
    SCOPED_TRACE(e.display);
    EXPECT_FALSE(sj(e.display).empty());
    EXPECT_TRUE(single_byte(sj(e.spoken)));
  }
  for (const auto& p : kFilePurposes) {
    sj(p.label);
    EXPECT_TRUE(single_byte(sj(p.spoken))) << p.spoken;
  }
  // Six bytes fill a label exactly: "MS-DOS" is six single bytes, and "ｶﾅ書出" is two single-byte
  // kana plus two kanji of two bytes.
  for (const char* label : kFileMenuLabels)
    EXPECT_EQ(sj(label).size(), 6u) << label;  // one column a byte
}

}  // namespace
}  // namespace tevo::test
