#include <gtest/gtest.h>

#include <set>

#include "commands/command_table.h"
#include "commands/function_key_labels.h"
#include "commands/key_bindings.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/messages.h"

namespace tevo {
namespace {

TEST(KeyBindings, PairsAreUniqueGroupedAndCoverEveryCommandButTwo) {
  std::set<uint16_t> keys;
  std::set<int> bound;
  int previous = 0;
  for (const KeyBinding& b : key_bindings) {
    EXPECT_TRUE(keys.insert(b.key).second) << std::hex << "key " << b.key << " bound twice";
    // Equal neighbours pass, since a command may have several keys; a number lower than the one
    // before it fails. Starting from 0 also rejects a negative command.
    EXPECT_GE(b.command, previous) << "pairs not grouped by command";
    EXPECT_LT(b.command, cmd::count);
    previous = b.command;
    bound.insert(b.command);
  }
  // Counts distinct keys, so adding or removing a binding means changing this number too.
  EXPECT_EQ(keys.size(), 224u);
  for (int n = 0; n < cmd::count; ++n) {
    // These two commands must have no key at all; a new command without a binding fails here until
    // it is listed as well.
    const bool keyless = n == cmd::ReadModeMenu || n == cmd::KanaRomajiToggle;
    EXPECT_EQ(bound.count(n), keyless ? 0u : 1u) << "command " << n;
  }
}

TEST(KeyBindings, LookupFindsTheCommandOfAKeyCode) {
  Editor ed;  // reversed view on: keys act as listed
  const struct {
    uint16_t key;
    int command;
  } cases[] = {
      {0x1117, cmd::AutoScrollForward},  // ^Q W and ^Q CTRL+W
      {0x0B07, cmd::SearchSetFromWord},  // ^K G and ^K DEL
      {0x0B0D, cmd::MacroPlay},          // ^K M and ^K RETURN
      {0xFE21, cmd::ReadModeBraille},    // SHIFT+1 on the main keys
      {0xFE31, cmd::ReadModeBraille},    // SHIFT+1 on the ten-key pad
      {0x085A, cmd::DictionarySearchA},  // GRPH+Z
      {0x00F0, cmd::ShortTextKey},       // NFER
      {0x001B, cmd::FileMenu},           // ESC
      {0x001D, cmd::CursorLeft},
      {0x111B, -1},  // a prefix followed by ESC
      {0x0000, -1},
      {0xFFFF, -1},  // never the end marker of the pairs
      {0x08E0, -1},  // no command on GRPH with a function key
  };
  for (const auto& c : cases) EXPECT_EQ(LookupCommand(ed, c.key), c.command) << std::hex << c.key;
}

// The last two keys have the same command in both columns: vertical and paragraph moves must stay
// as they are when left and right swap.
TEST(KeyBindings, MirroredDisplaySwapsLeftAndRightPairsOnly) {
  const struct {
    uint16_t key;
    int listed;
    int mirrored;
  } keys[] = {
      {0x001C, cmd::CursorRight, cmd::CursorLeft},
      {0x001D, cmd::CursorLeft, cmd::CursorRight},
      {0x003B, cmd::CursorRight, cmd::CursorLeft},
      {0x0041, cmd::CursorLeft, cmd::CursorRight},
      {0x0004, cmd::CursorRight, cmd::CursorLeft},
      {0x0013, cmd::CursorLeft, cmd::CursorRight},
      {0x0006, cmd::WordRight, cmd::WordLeft},
      {0x0001, cmd::WordLeft, cmd::WordRight},
      {0xFE1C, cmd::LineEnd, cmd::LineStart},
      {0xFE1D, cmd::LineStart, cmd::LineEnd},
      {0x1113, cmd::LineStart, cmd::LineEnd},
      {0x1104, cmd::LineEnd, cmd::LineStart},
      {0x001E, cmd::CursorUp, cmd::CursorUp},
      {0xFD1C, cmd::ParagraphForward, cmd::ParagraphForward},
  };
  const struct {
    int kana_view;
    int reversed_view;
    bool mirror;
  } states[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}, {6, 0, false}, {7, 1, false}};
  // Only the state with both settings at 0 mirrors: there 0x001C gives CursorLeft, while setting
  // either kana_view or reversed_view brings back the listed CursorRight.
  for (const auto& s : states) {
    Editor ed;
    ed.settings.kana_view = s.kana_view;
    ed.settings.reversed_view = s.reversed_view;
    for (const auto& k : keys) {
      EXPECT_EQ(LookupCommand(ed, k.key), s.mirror ? k.mirrored : k.listed)
          << "view " << s.kana_view << " reversed " << s.reversed_view << " key " << std::hex
          << k.key;
    }
  }
}

TEST(CommandTable, EntryNHoldsCommandN) {
  std::set<std::string_view> names;
  for (int n = 0; n < cmd::count; ++n) {
    const CommandEntry& e = command_table[static_cast<size_t>(n)];
    EXPECT_EQ(e.number, n);
    EXPECT_NE(e.handler, nullptr);
    // The set compares characters, not pointers, so two entries with the same name collide even
    // when their strings are stored apart.
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
  }
  EXPECT_STREQ(command_table[cmd::MacroPlay].name, "MacroPlay");
  EXPECT_STREQ(command_table[cmd::FileMenu].name, "FileMenu");
  Editor ed;
  RunCommand(ed, -1);  // numbers outside the table are ignored
  RunCommand(ed, cmd::count);
  // There is no result to compare: the test passes if the calls return. cmd::count is the first
  // number past the table, so it catches a bound that is off by one.
  RunCommand(ed, 0x7FFF);
}

// A key bound to a command that is not built yet must not do nothing: it beeps the error and
// says so.
TEST(CommandTable, EveryBoundKeyReachesABuiltCommandOrSaysItIsNotAvailable) {
  std::set<int> pending;
  for (const KeyBinding& b : key_bindings) {
    const CommandEntry& e = command_table[static_cast<size_t>(b.command)];
    if (e.built || !pending.insert(b.command).second) continue;
    test::TestEditor t;
    t.ed.settings.reversed_view = 1;  // keys act as listed
    ASSERT_EQ(LookupCommand(t.ed, b.key), b.command) << std::hex << b.key;
    RunCommand(t.ed, LookupCommand(t.ed, b.key));
    EXPECT_EQ(t.speaker.beeps(), 3) << e.name;
    EXPECT_EQ(test::screen_row(t.screen, message_row(t.ed)), "この機能はまだ使えません") << e.name;
    EXPECT_FALSE(t.ed.loop.guide_refresh) << e.name << ": the message must stay on its line";
  }
  // The commands without a key (reached from menus) say the same when not built.
  for (int n : {cmd::ReadModeMenu, cmd::KanaRomajiToggle}) {
    if (command_table[static_cast<size_t>(n)].built) continue;
    test::TestEditor t;
    RunCommand(t.ed, n);
    EXPECT_EQ(t.speaker.beeps(), 3) << n;
  }
}

// The keys that do nothing on purpose stay quiet: no beep, no message.
TEST(CommandTable, TheDeliberateNoOpsStayQuiet) {
  for (int n : {cmd::ShortTextKey, cmd::Nothing20, cmd::BlockMark, cmd::Nothing140}) {
    EXPECT_TRUE(command_table[static_cast<size_t>(n)].built) << n;
    test::TestEditor t;
    RunCommand(t.ed, n);
    EXPECT_EQ(t.speaker.sounds.size(), 0u) << n;
    EXPECT_EQ(test::screen_row(t.screen, message_row(t.ed)), "") << n;
  }
}

// The size is taken after sj() because the literal has another length: a full-width character is
// three bytes in UTF-8 but two in CP932, so six bytes hold three of them.
TEST(FunctionKeyLabels, EveryLabelIsSixBytesOfText) {
  for (const LabelSet& set : function_key_labels) {
    for (std::string_view label : set) EXPECT_EQ(sj(label).size(), 6u) << label;
  }
  for (std::string_view label :
       {kLabelPreviousPage, kLabelNextPage, kLabelPreviousScreen, kLabelNextScreen,
        kLabelSixKeyInput, kLabelRomajiInput, kLabelKanaInput, kLabelPrint, kLabelBlank}) {
    EXPECT_EQ(sj(label).size(), 6u) << label;
  }
}

}  // namespace
}  // namespace tevo
