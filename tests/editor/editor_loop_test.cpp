/*
 * Drives the editor's main loop with scripted key chords and checks what each run leaves behind in
 * the document, the cursor, the screen and the speaker. The fixture builds a small document with
 * the cursor on its empty end line. A test queues chords, then calls editor_pass through
 * run_until_script_ends until the script has no more to give.
 */
#include "app/editor_loop.h"

#include <gtest/gtest.h>

#include "editor/go_to_line.h"
#include "platform/keyboard.h"
#include "support/document_builder.h"
#include "support/screen_dump.h"

namespace tevo {
namespace {

using test::DocumentEditor;
using test::ScriptExhausted;

constexpr uint8_t kF = 0x20, kD = 0x1F, kS = 0x1E, kJ = 0x23;

// Runs passes of the loop until the script is used up; answers whether the loop asked to end.
bool run_until_script_ends(Editor& ed) {
  // Running out of script raises an exception inside a pass, and that is the normal way out here.
  // True would mean that editor_pass itself answered false.
  try {
    while (editor_pass(ed)) {
    }
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

struct LoopTest : ::testing::Test {
  LoopTest() {
    test::build_document(t.ed, {" "});
    go_to_line(t.ed, 2);
    t.ed.doc.cursor_column = 1;
  }
  DocumentEditor t;
};

TEST_F(LoopTest, AChordBecomesACellAndTheDocumentKeepsItsEmptyEndLine) {
  t.keyboard.chord({kF, kD, kS}).chord({kJ}, 40);
  EXPECT_FALSE(run_until_script_ends(t.ed));
  EXPECT_EQ(test::dump_document(t.ed), (std::vector<std::string>{" ", "L@", " "}));
  EXPECT_TRUE(t.ed.doc.document_modified);
  // Two cells typed from column 1, L and then @, leave the cursor on column 3.
  EXPECT_EQ(t.ed.doc.cursor_column, 3);
  EXPECT_EQ(test::document_problems(t.ed), "");
}

TEST_F(LoopTest, TheNewEndLineIsShownAtOnce) {
  editor_loop_enter(t.ed);
  EXPECT_EQ(test::screen_row(t.screen, 3).find("3:"), std::string::npos);
  t.keyboard.chord({kF});
  run_until_script_ends(t.ed);
  EXPECT_NE(test::screen_row(t.screen, 3).find("3:"), std::string::npos)
      << test::screen_row(t.screen, 3);
}

TEST_F(LoopTest, InAnInkOnlyViewTypedCellsAreRefused) {
  t.ed.settings.ink_only_view = 1;
  t.keyboard.chord({kF});
  run_until_script_ends(t.ed);
  EXPECT_EQ(test::dump_document(t.ed), (std::vector<std::string>{" ", " "}));
  EXPECT_FALSE(t.ed.doc.document_modified);
}

TEST_F(LoopTest, TheBuzzerColumnSoundsOncePerPassThatEndsThere) {
  t.ed.settings.buzzer_column = 3;
  t.keyboard.chord({kF}).chord({kF}, 40).chord({kF}, 40);
  run_until_script_ends(t.ed);
  // Columns after each cell: 2, 3, 4 - the tone only for the pass that ended on column 3.
  EXPECT_EQ(t.speaker.tones(), 1);
}

}  // namespace
}  // namespace tevo
