// The display commands: the line shown on request, line by line, in halves on the 20-cell
// model, and the position text stepped through.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "scripted_port.h"
#include "serial/link_state.h"
#include "support/document_builder.h"
#include "support/message_capture.h"

namespace tevo {
namespace {

// The search resumes one character after each match starts, so overlapping matches count too: "aa"
// is found twice in "aaa".
size_t count_of(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

struct PinEditor : test::DocumentEditor {
  explicit PinEditor(NotetakerKind kind, bool link_on) {
    test::build_document(ed, {"ABCDEFGHIJKLMNOPQRSTUVWXY", "CD"});
    ed.settings.notetaker_kind = static_cast<int>(kind);
    ed.settings.notetaker_link = link_on;
    ed.settings.serial_speed_code = 7;
    ed.link.port = port;
    ed.link.mark_cursor_cell = false;
  }
  // The default initialiser runs before the constructor body, so the link is given a real port and
  // not a null pointer.
  std::shared_ptr<test::ScriptedPort> port = std::make_shared<test::ScriptedPort>();
  test::MessageCapture capture{ed};
};

// Each line expected on the port begins with these three bytes, so counting them counts the lines
// sent.
const std::string kLineStart{0x1B, 0x1B, '@'};

TEST(PinCommands, NextLineOnTheLastLineSendsItOnceAndStays) {
  PinEditor t(NotetakerKind::b40a, false);
  PinNextLine(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 2);
  EXPECT_EQ(t.port->sent, kLineStart + "CD\n");
  PinNextLine(t.ed);  // onto the empty end line
  PinNextLine(t.ed);
  PinNextLine(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 3);
  EXPECT_EQ(count_of(t.port->sent, kLineStart), 2u) << "the last line was sent once";
  PinPreviousLine(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 2);
  EXPECT_EQ(count_of(t.port->sent, kLineStart + "CD\n"), 2u);
}

TEST(PinCommands, ModeCycleStepsThePositionText) {
  PinEditor t(NotetakerKind::b40a, false);
  t.ed.doc.cursor_column = 7;
  const std::string line = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  // The first two rows fill all 40 cells: 25 letters, 8 blanks, 4 cells of position text and 3
  // blanks make 40. The third row has no position text and is sent without padding.
  const std::string expected[] = {
      kLineStart + line + std::string(8, ' ') + "#A-G" + std::string(3, ' ') + "\n",  // line 1
      kLineStart + line + std::string(8, ' ') + "#A,P" + std::string(3, ' ') + "\n",  // page 1
      kLineStart + line + "\n",
  };
  for (const std::string& e : expected) {
    // Only the output is cleared. The mode carries over, so the order of the expected rows is the
    // order of the cycle.
    t.port->sent.clear();
    PinModeCycle(t.ed);
    EXPECT_EQ(t.port->sent, e);
  }
  EXPECT_EQ(t.ed.link.display_position_mode, 0);
}

TEST(PinCommands, TwentyCellScrollShowsTheHalves) {
  PinEditor t(NotetakerKind::b20a, true);
  // Cells 1 to 20 hold A to T and cells 21 to 25 hold U to Y, so column 22 lies in the second
  // half.
  t.ed.doc.cursor_column = 22;
  PinShowLine(t.ed);  // with the link on the editing loop shows it: nothing here
  EXPECT_EQ(t.port->sent, "");
  t.ed.settings.notetaker_link = false;
  PinShowLine(t.ed);
  EXPECT_EQ(t.port->sent, kLineStart + "UVWXY\n");
  t.ed.settings.notetaker_link = true;
  t.port->sent.clear();
  PinScrollBack(t.ed);
  EXPECT_EQ(t.port->sent, kLineStart + "ABCDEFGHIJKLMNOPQRST\n");
  t.port->sent.clear();
  PinScrollForward(t.ed);
  EXPECT_EQ(t.port->sent, kLineStart + "UVWXY\n");
  // Another model has no halves.
  PinEditor other(NotetakerKind::b40a, true);
  PinScrollBack(other.ed);
  EXPECT_EQ(other.port->sent, "");
}

TEST(PinCommands, LinkOutputWithoutThePortSaysSo) {
  PinEditor t(NotetakerKind::b40a, true);
  // Speed code 0 stands in for the constructor's 7, and the command must then speak a message and
  // send nothing.
  t.ed.settings.serial_speed_code = 0;
  LinkOutput(t.ed);
  ASSERT_FALSE(t.capture.spoken.empty());
  EXPECT_NE(t.capture.spoken.back().find("RS"), std::string::npos);
  EXPECT_EQ(t.port->sent, "");
}

}  // namespace
}  // namespace tevo
