#include <gtest/gtest.h>

#include <string>

#include "commands/command_table.h"
#include "commands/macro.h"
#include "editor/typed_cell.h"
#include "platform/break_flag.h"
#include "platform/cp932.h"
#include "support/test_editor.h"
#include "typed_cell_stand_in.h"

namespace tevo {
namespace {

using platform::scan::esc;

// What the editing loop does with one input: record it, then carry it out.
struct Input {
  bool is_cell;
  // A cell byte or a command number, depending on is_cell.
  int code;
};
Input cell(char c) {
  // Going through uint8_t keeps the code from turning negative for bytes above 0x7F where char is
  // signed.
  return {true, static_cast<uint8_t>(c)};
}
Input command(int n) {
  return {false, n};
}

class Macro : public ::testing::Test {
 protected:
  // The cell log and break_flag are globals that outlive a test, so they are reset here; the
  // editor belongs to the fixture and is not touched.
  void SetUp() override {
    test::typed_cells() = {};
    break_flag = false;
  }
  void feed(Input in) {
    // Recording comes before the action, so the command that ends a recording is itself offered as
    // a step and has to be dropped afterwards.
    record_macro_step(ed, in.is_cell, 0, in.code);
    if (in.is_cell) {
      typed_cell(ed, static_cast<BrailleCell>(in.code));
    } else {
      RunCommand(ed, in.code);
    }
  }
  void feed(std::initializer_list<Input> inputs) {
    for (Input in : inputs) feed(in);
  }
  // Clears the log first, so the result holds just what this MacroPlay typed. Call it only when no
  // recording is running, or the command ends that recording instead.
  std::string replayed() {
    test::typed_cells().cells.clear();
    feed(command(cmd::MacroPlay));
    return test::typed_cells().cells;
  }
  std::string indicator() {
    // Columns 77 and 78 are read as raw bytes, so one double-byte character and two letters such
    // as OK compare alike.
    const auto& row = t.screen.cells[static_cast<size_t>(ed.settings.text_rows + 2)];
    return {static_cast<char>(row[77].byte), static_cast<char>(row[78].byte)};
  }

  test::TestEditor t;
  // Bound to a member of t, so t has to be declared before it.
  Editor& ed = t.ed;
};

TEST_F(Macro, RecordsAndReplaysWithoutTheKeyThatEndedIt) {
  EXPECT_EQ(replayed(), "");  // nothing recorded yet
  feed(command(cmd::MacroRecord));
  EXPECT_EQ(indicator(), sj("ｍ"));
  feed({cell('A'), cell('B'), command(cmd::Nothing20), cell('C')});
  feed(command(cmd::MacroPlay));
  EXPECT_FALSE(ed.commands.macro_recording);
  EXPECT_EQ(indicator(), "OK");
  // Three cells and Nothing20 make four steps, although the replay types only ABC.
  ASSERT_EQ(ed.commands.macro_replay_count, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(ed.commands.macro_replay[static_cast<size_t>(i)].code, cmd::MacroPlay);
  }
  EXPECT_EQ(replayed(), "ABC");
  EXPECT_EQ(indicator(), "  ");
  EXPECT_EQ(replayed(), "ABC");  // a macro stays until the next recording
}

TEST_F(Macro, AFullMacroKeepsItsFirst128Inputs) {
  feed(command(cmd::MacroRecord));
  std::string typed;
  for (int i = 0; i < 130; ++i) {
    // Cycling letters show which inputs were kept: the first 128 end in X (127 % 26 = 23), whereas
    // the last 128 would begin with C.
    const char c = static_cast<char>('A' + i % 26);
    typed += c;
    feed(cell(c));
  }
  feed(command(cmd::MacroPlay));  // the buffer is full: this key was never recorded
  EXPECT_EQ(ed.commands.macro_replay_count, 128);
  EXPECT_EQ(replayed(), typed.substr(0, 128));
}

TEST_F(Macro, ExactlyFullMacroDropsOnlyTheEndingKey) {
  feed(command(cmd::MacroRecord));
  for (int i = 0; i < 127; ++i) feed(cell('D'));
  feed(command(cmd::MacroPlay));  // recorded as the 128th step, then dropped
  EXPECT_EQ(replayed(), std::string(127, 'D'));
}

TEST_F(Macro, RecordPressedWhileRecordingKeepsThePreviousMacro) {
  feed({command(cmd::MacroRecord), cell('A'), command(cmd::MacroPlay)});
  // The second MacroRecord throws X and Y away, so the replay below still types the A of the
  // earlier macro.
  feed({command(cmd::MacroRecord), cell('X'), cell('Y'), command(cmd::MacroRecord)});
  EXPECT_FALSE(ed.commands.macro_recording);
  EXPECT_EQ(indicator(), "  ");
  EXPECT_EQ(replayed(), "A");
  // Recording again after a discarded one starts empty.
  feed({command(cmd::MacroRecord), cell('Z'), command(cmd::MacroPlay)});
  EXPECT_EQ(replayed(), "Z");
}

TEST_F(Macro, EscOrStopEndsAReplay) {
  for (bool stop_key : {false, true}) {
    SCOPED_TRACE(stop_key ? "STOP" : "ESC");
    // Both passes share one fixture, so the log and break_flag are reset by hand.
    SetUp();
    feed({command(cmd::MacroRecord), cell('A'), cell('B'), cell('C'), cell('D'),
          command(cmd::MacroPlay)});
    // Each replayed cell takes 10 ms; the key arrives while the second is being typed.
    test::typed_cells().ms = 10;
    ed.settings.beep_on_messages = 1;
    t.speaker.clear();
    if (stop_key) {
      t.keyboard.stop(15);
    } else {
      t.keyboard.tap(esc, 15);
    }
    // A takes 0 to 10 ms and B 10 to 20, so a key at 15 lets B finish and stops the replay before
    // C.
    EXPECT_EQ(replayed(), "AB");
    EXPECT_EQ(t.speaker.beeps(), 2);
    EXPECT_FALSE(break_flag);
    test::typed_cells().ms = 0;
  }
}

TEST_F(Macro, AReplayedQuitEndsTheReplay) {
  feed({command(cmd::MacroRecord), cell('A'), cell('Q'), cell('B'), command(cmd::MacroPlay)});
  // Set only after recording, because feed also types the cells it records and Q would have
  // requested the quit then.
  test::typed_cells().quit_cell = 'Q';
  EXPECT_EQ(replayed(), "AQ");
  EXPECT_TRUE(ed.shell.quit_requested);
}

TEST_F(Macro, RecordingBeepsOnlyWithMessageBeeps) {
  const struct {
    int beep_on_messages;
    int on, off_by_record, ended_by_play;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 2, 2}};
  for (const auto& c : cases) {
    ed.settings.beep_on_messages = c.beep_on_messages;
    t.speaker.clear();
    feed(command(cmd::MacroRecord));
    EXPECT_EQ(t.speaker.beeps(), c.on);
    t.speaker.clear();
    feed(command(cmd::MacroRecord));
    EXPECT_EQ(t.speaker.beeps(), c.off_by_record);
    // Starts a recording for MacroPlay to end; the beeps are cleared after it so that its own is
    // not counted.
    feed(command(cmd::MacroRecord));
    t.speaker.clear();
    feed(command(cmd::MacroPlay));
    EXPECT_EQ(t.speaker.beeps(), c.ended_by_play);
  }
}

}  // namespace
}  // namespace tevo
