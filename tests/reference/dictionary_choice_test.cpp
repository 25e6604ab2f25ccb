/*
 * Checks how the editor's dictionary settings are changed: the scope with its shown and spoken
 * message, and the copying of one reference file entry into another. Each case starts from a fresh
 * editor and compares the settings afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "reference/dictionary_choice.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"
#include "support/test_editor.h"

namespace tevo {
namespace {

TEST(SetDictionaryScope, SaysWhichDictionariesAreSearched) {
  struct Case {
    int scope;
    std::string shown, spoken;  // UTF-8
  } cases[] = {
      {0, "検索対象辞書は \"NOTE.DIC\"", "ｼﾞｼｮ NOTE.DIC"},
      {1, "検索対象辞書は \"MY.DIC\"", "ｼﾞｼｮ MY.DIC"},
      {2, "検索対象辞書は \"NOTE.DIC\" と \"MY.DIC\"", "NOTE.DIC ﾄ MY.DIC"},
  };
  for (const auto& c : cases) {
    test::TestEditor t;
    test::MessageCapture capture(t.ed);
    t.ed.settings.reference_files[0] = "/usr/share/tevo/NOTE.DIC";
    t.ed.settings.reference_files[1] = "MY.DIC";
    set_dictionary_scope(t.ed, c.scope);
    EXPECT_EQ(t.ed.settings.dictionary_scope, c.scope);
    EXPECT_EQ(test::message_text(t), c.shown);
    // Comparing the whole vector also demands that nothing else was spoken.
    EXPECT_EQ(capture.spoken, std::vector<std::string>{sj(c.spoken)});
  }
}

TEST(ChooseReferenceFile, AnExtraHelpFileIsTakenWhole) {
  test::TestEditor t;
  // Longer than the message line, with double-byte characters across byte 81.
  std::string name = "/home/transcriber/" + std::string(60, 'x') + sj("点字の手引き.DOC");
  // The name starts with 18 + 60 = 78 bytes, so 点 takes bytes 79 and 80 and 字 bytes 81 and 82: a
  // cut after 81 would split 字.
  t.ed.settings.reference_files[3] = name;
  EXPECT_TRUE(choose_reference_file(t.ed, 2));
  EXPECT_EQ(t.ed.settings.reference_files[2], name);
  t.ed.settings.reference_files[4] = "   ";
  EXPECT_FALSE(choose_reference_file(t.ed, 3)) << "a blank entry changes nothing";
  EXPECT_EQ(t.ed.settings.reference_files[2], name);
}

}  // namespace
}  // namespace tevo
