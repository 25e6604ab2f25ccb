#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_numbers.h"
#include "platform/break_flag.h"
#include "platform/terminal_keyboard.h"
#include "support/pipe_terminal.h"
#include "support/test_editor.h"
#include "ui/keyboard_input.h"

// The braille reader on the real terminal keyboard: the bytes a terminal sends for the keys of a
// chord go down a pipe into TerminalKeyboard, and ReadInput must give the same cells whether the
// terminal reports presses and releases (kitty protocol) or only characters (held-time matrix).

namespace tevo {
namespace {

using test::PipeTerminal;
using test::ScriptOver;

enum class Source { kitty, hold_time };

// A PC key as the two kinds of terminal send it: its kitty key code, and its bytes without
// the protocol (where NFER is F11, the one-shot latch).
struct Key {
  int kitty;
  const char* legacy;
};
const Key F{102, "f"}, D{100, "d"}, S{115, "s"}, A{97, "a"}, Space{32, " "};
const Key Nfer{57449, "\x1b[23~"};  // Right Alt

struct Step {
  uint32_t at;  // ms from the start
  Key key;
  bool down;
};
Step down(uint32_t at, Key k) {
  return {at, k, true};
}
Step up(uint32_t at, Key k) {
  return {at, k, false};
}

// The bytes of a script of key steps: kitty reports with press and release (the alt bit while
// Right Alt, the NFER key, is held), or the characters alone.
void send_script(PipeTerminal& term, Source source, const std::vector<Step>& steps) {
  bool nfer_down = false;
  for (const Step& s : steps) {
    if (source == Source::hold_time) {
      if (s.down) term.send_at(s.at, s.key.legacy);
      continue;
    }
    if (s.key.kitty == Nfer.kitty) nfer_down = s.down;
    const int modifiers = 1 + (nfer_down || s.key.kitty == Nfer.kitty ? 2 : 0);
    char buf[40];
    std::snprintf(buf, sizeof buf, "\x1b[%d;%d:%du", s.key.kitty, modifiers, s.down ? 1 : 3);
    term.send_at(s.at, buf);
  }
}

struct Read {
  bool is_cell;
  uint16_t value;
  int kind = 0;
  bool operator==(const Read&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Read& r) {
  return os << (r.is_cell ? "cell " : "command ") << std::hex << r.value << std::dec << " kind "
            << r.kind;
}
Read cell(char c, int kind = 0) {
  return {true, static_cast<uint8_t>(c), kind};
}
Read command(int n, int kind = 0) {
  return {false, static_cast<uint16_t>(n), kind};
}

// An editor whose keyboard is the terminal keyboard on the pipe.
struct TerminalEditor {
  explicit TerminalEditor(Source source) {
    platform::TerminalKeyboardOptions options;
    options.detect_timeout_ms = 0;
    // The terminal's answers to the start-up queries are there before they are asked.
    term.write_now(source == Source::kitty ? "\x1b[?0u\x1b[?62;22c" : "\x1b[?62;22c");
    keyboard = std::make_unique<platform::TerminalKeyboard>(
        term.input_fd(), [this](std::string_view s) { written += s; }, term, options);
    keyboard->start();
    t.ed.platform.keyboard = keyboard.get();
    break_flag = false;
  }
  ~TerminalEditor() {
    keyboard.reset();
    break_flag = false;
  }
  void layout(int type) {
    t.ed.settings.keyboard_type = type;
    t.ed.shell.starting_up = true;
    SetKeyboardLayout(t.ed);
    t.ed.shell.starting_up = false;
  }
  Read read() {
    const InputResult r = ReadInput(t.ed);
    return {r.is_cell, r.value, r.kind};
  }

  PipeTerminal term;  // before the keyboard, which reads its clock until it is gone
  test::TestEditor t;
  std::string written;
  std::unique_ptr<platform::TerminalKeyboard> keyboard;
};

const char* name_of(Source s) {
  return s == Source::kitty ? "kitty" : "hold time";
}

TEST(KeyboardSources, ChordsGiveTheSameCellsFromEachSource) {
  struct Case {
    std::string name;
    int layout;
    std::vector<Step> steps;
    std::vector<Read> kitty, hold_time;  // hold_time empty: as kitty
    int beeps = 0;
    int column = 1;
  };
  std::vector<Case> cases;
  // Keys of one chord arriving 0 to 40 ms apart; the hold time is 60 ms.
  for (uint32_t gap : {0u, 10u, 25u, 40u}) {
    const std::string g = " " + std::to_string(gap) + " ms apart";
    cases.push_back({"F+D+S together" + g,
                     0,
                     {down(0, F), down(gap, D), down(2 * gap, S), up(2 * gap + 50, F),
                      up(2 * gap + 50, D), up(2 * gap + 50, S)},
                     {cell('L')},
                     {}});
    cases.push_back({"F, then D, then S, F held throughout" + g,
                     0,
                     {down(0, F), down(gap, D), up(gap + 5, D), down(2 * gap + 5, S),
                      up(2 * gap + 10, S), up(2 * gap + 40, F)},
                     {cell('L')},
                     {}});
    cases.push_back({"layout 3, the same keys" + g,
                     3,
                     {down(0, F), down(gap, D), down(2 * gap, S), up(2 * gap + 30, S),
                      up(2 * gap + 30, D), up(2 * gap + 30, F)},
                     {cell('_')},
                     {}});
  }
  cases.push_back({"F+D released, then S",
                   0,
                   {down(0, F), down(0, D), up(30, F), up(30, D), down(200, S), up(230, S)},
                   {cell('B'), cell('\'')},
                   {}});
  cases.push_back({"F pressed while D is held",
                   0,
                   {down(0, D), down(20, F), up(50, D), up(60, F)},
                   {cell('B')},
                   {}});
  cases.push_back({"a tap shorter than one look", 0, {down(0, F), up(0, F)}, {cell('A')}, {}});
  cases.push_back(
      {"SPACE one past the line end", 0, {down(0, Space), up(30, Space)}, {cell(' ')}, {}, 1, 33});
  cases.push_back({"NFER held during the chord",
                   0,
                   {down(0, Nfer), down(20, F), down(20, D), up(60, F), up(60, D), up(90, Nfer)},
                   {cell('B', 7)},
                   {}});
  // Without releases NFER cannot be held: it latches the next chord.
  cases.push_back(
      {"NFER tapped before the chord",
       0,
       {down(0, Nfer), up(20, Nfer), down(150, F), down(150, D), up(190, F), up(190, D)},
       {cell('B')},
       {cell('B', 7)}});
  cases.push_back({"NFER held with a command key",
                   0,
                   {down(0, Nfer), down(20, A), up(50, A), up(80, Nfer)},
                   {command(cmd::CursorLeft, 7)},
                   {}});
  // SPACE is over once it has given its blank: it is not held during the next chord.
  cases.push_back({"SPACE, then a chord within the hold time",
                   0,
                   {down(0, Space), up(10, Space), down(30, F), up(50, F)},
                   {cell(' '), cell('A')},
                   {}});

  for (Source source : {Source::kitty, Source::hold_time}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name_of(source)) + ": " + c.name);
      TerminalEditor te(source);
      te.layout(c.layout);
      te.t.ed.doc.cursor_column = c.column;
      send_script(te.term, source, c.steps);
      te.term.start_script();
      const std::vector<Read>& expected =
          source == Source::hold_time && !c.hold_time.empty() ? c.hold_time : c.kitty;
      std::vector<Read> got;
      try {
        while (got.size() < expected.size()) got.push_back(te.read());
      } catch (const ScriptOver&) {
        ADD_FAILURE() << "the script ran out";
      }
      EXPECT_EQ(got, expected);
      EXPECT_THROW(te.read(), ScriptOver) << "an input left over";
      EXPECT_EQ(te.t.speaker.beeps(), c.beeps);
    }
  }
}

// Reads until `count` inputs have come or the script has run out.
std::vector<Read> read_all(TerminalEditor& te, size_t count) {
  std::vector<Read> got;
  try {
    while (got.size() < count) got.push_back(te.read());
  } catch (const ScriptOver&) {
    ADD_FAILURE() << "the script ran out";
  }
  return got;
}

// A typist ahead of the editor (ssh, tmux, a slow redraw): several chords reach the keyboard in
// one read. Each is a cell of its own, in order, with nothing lost and nothing left over. Keys
// the terminal reports without releases are one chord when they come in one read, unless the
// same key comes twice or a key is one the reader takes alone.
TEST(KeyboardSources, ChordsInOneReadStayApart) {
  const struct {
    const char* name;
    std::vector<Step> steps;             // all in one read
    std::vector<Read> kitty, hold_time;  // hold_time empty: as kitty
    int kitty_beeps = 0;
  } cases[] = {
      {"a blank and two chords",
       {down(0, Space), up(0, Space), down(0, F), up(0, F), down(0, F), down(0, D), up(0, F),
        up(0, D)},
       {cell(' '), cell('A'), cell('B')},
       {}},
      {"F+D, then S",
       {down(0, F), down(0, D), up(0, F), up(0, D), down(0, S), up(0, S)},
       {cell('B'), cell('\'')},
       {cell('L')}},
      {"the same key three times",
       {down(0, F), up(0, F), down(0, F), up(0, F), down(0, F), up(0, F)},
       {cell('A'), cell('A'), cell('A')},
       {}},
      {"NFER held over a chord, then a chord without it",
       {down(0, Nfer), down(0, F), down(0, D), up(0, F), up(0, D), up(0, Nfer), down(0, F),
        up(0, F)},
       {cell('B', 7), cell('A')},
       {}},
      {"a chord, then SPACE",
       {down(0, F), down(0, D), up(0, F), up(0, D), down(0, Space), up(0, Space)},
       {cell('B'), cell(' ')},
       {}},
      {"SPACE held over a chord",
       {down(0, Space), down(0, F), up(0, F), up(0, Space)},
       {cell(' '), cell('A')},
       {},
       1},  // held, SPACE warns; typed without releases, it was a key of its own
  };
  for (Source source : {Source::kitty, Source::hold_time}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name_of(source)) + ": " + c.name);
      TerminalEditor te(source);
      te.layout(0);
      send_script(te.term, source, c.steps);
      te.term.start_script();
      const auto& expected =
          source == Source::hold_time && !c.hold_time.empty() ? c.hold_time : c.kitty;
      EXPECT_EQ(read_all(te, expected.size()), expected);
      EXPECT_THROW(te.read(), ScriptOver) << "an input left over";
      EXPECT_EQ(te.t.speaker.beeps(), source == Source::kitty ? c.kitty_beeps : 0);
    }
  }
}

// Emptying the key buffer anywhere but in the chord reader drops every chord typed ahead, as
// before a question that must not be answered by keys typed before it was asked.
TEST(KeyboardSources, FlushKeysDropsEveryChordTypedAhead) {
  for (Source source : {Source::kitty, Source::hold_time}) {
    SCOPED_TRACE(name_of(source));
    TerminalEditor te(source);
    send_script(te.term, source,
                {down(0, F), up(0, F), down(0, F), up(0, F), down(0, F), up(0, F)});
    te.term.start_script();
    EXPECT_EQ(read_all(te, 1), std::vector<Read>{cell('A')});
    FlushKeys(te.t.ed);
    EXPECT_THROW(te.read(), ScriptOver) << "a chord typed ahead was kept";
  }
}

// A two-key sequence typed in one read waits for its second key without hanging.
TEST(KeyboardSources, APrefixAndItsSecondKeyInOneRead) {
  TerminalEditor te(Source::kitty);
  // CTRL down, K, G, CTRL up.
  te.term.send_at(0,
                  "\x1b[57442;5:1u\x1b[107;5:1u\x1b[107;5:3u\x1b[103;5:1u\x1b[103;5:3u"
                  "\x1b[57442;1:3u");
  te.term.start_script();
  EXPECT_EQ(te.read(), command(cmd::SearchSetFromWord));
  EXPECT_THROW(te.read(), ScriptOver) << "an input left over";
}

// The keys typed after a two-key sequence, come in the same read (a busy machine, ssh), are read
// after it: the buffer emptied after the sequence drops only its own keys.
TEST(KeyboardSources, KeysTypedAfterATwoKeySequenceAreKept) {
  const struct {
    Source source;
    const char* bytes;  // CTRL+K, G, Up, Right
  } cases[] = {
      {Source::hold_time, "\x0bg\x1b[A\x1b[C"},
      {Source::kitty,
       "\x1b[57442;5:1u\x1b[107;5:1u\x1b[107;5:3u\x1b[57442;1:3u\x1b[103;1:1u\x1b[103;1:3u"
       "\x1b[1;1:1A\x1b[1;1:3A\x1b[1;1:1C\x1b[1;1:3C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(name_of(c.source));
    TerminalEditor te(c.source);
    te.term.send_at(0, c.bytes);
    te.term.start_script();
    try {
      EXPECT_EQ(te.read(), command(cmd::SearchSetFromWord));
      EXPECT_EQ(te.read(), command(cmd::CursorUp));
      EXPECT_EQ(te.read(), command(cmd::CursorRight));
    } catch (const ScriptOver&) {
      ADD_FAILURE() << "a key typed ahead was dropped";
    }
  }
}

TEST(KeyboardSources, TextInputGivesTheTerminalItsPlainKeysBack) {
  TerminalEditor te(Source::kitty);
  const std::string pushed = "\x1b[>15u", popped = "\x1b[<u";
  ASSERT_EQ(te.written.substr(te.written.size() - pushed.size()), pushed);
  te.t.ed.settings.text_input = 1;
  // Without the protocol the terminal sends the plain sequence of the key (text input reads
  // letters as text, so the key is an arrow).
  te.term.send_at(0, "\x1b[A");
  te.term.start_script();
  EXPECT_EQ(te.read(), command(cmd::CursorUp));
  EXPECT_EQ(te.written.substr(te.written.size() - popped.size()), popped);

  te.t.ed.settings.text_input = 0;
  te.term.send_at(600, "\x1b[121;1:1u\x1b[121;1:3u");  // y, exact again
  EXPECT_EQ(te.read(), command(cmd::CursorUp));
  EXPECT_EQ(te.written.substr(te.written.size() - pushed.size()), pushed);
}

TEST(KeyboardSources, ShiftKeysGoWithTheirKeyOnly) {
  const struct {
    Source source;
    const char* shift_down;  // SHIFT+Down, SHIFT let go
    const char* y;
    uint32_t after;  // ms between SHIFT+Down and Y: within the hold time, and after it
  } cases[] = {
      {Source::kitty, "\x1b[57441;2:1u\x1b[1;2:1B\x1b[1;2:3B\x1b[57441;1:3u",
       "\x1b[121;1:1u\x1b[121;1:3u", 20},
      {Source::kitty, "\x1b[57441;2:1u\x1b[1;2:1B\x1b[1;2:3B\x1b[57441;1:3u",
       "\x1b[121;1:1u\x1b[121;1:3u", 200},
      {Source::hold_time, "\x1b[1;2B", "y", 20},
      {Source::hold_time, "\x1b[1;2B", "y", 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(name_of(c.source)) + " after " + std::to_string(c.after));
    TerminalEditor te(c.source);
    te.term.send_at(0, c.shift_down);
    te.term.send_at(c.after, c.y);
    te.term.send_at(c.after + 200, c.y);
    te.term.start_script();
    try {
      EXPECT_EQ(te.read(), command(cmd::ScreenForward));
      EXPECT_EQ(te.read(), command(cmd::CursorUp));
      EXPECT_EQ(te.read(), command(cmd::CursorUp));
    } catch (const ScriptOver&) {
      ADD_FAILURE() << "a key was dropped";
    }
  }
}

// A terminal without releases holds a shift key only for the hold time after its key. A key
// that the editor notices waiting (a redraw stops for it) but reads only later, on a busy
// machine, is still read with the shift keys it was typed with: CTRL+Down searches again.
TEST(KeyboardSources, AShiftedKeyReadLateKeepsItsShiftKeys) {
  const struct {
    const char* name;
    const char* bytes;
    int command;
    bool key_before;  // the same key 30 ms before, whose hold of the shift key is still on
    bool look;        // a look at the matrix between noticing the key and reading it
  } cases[] = {
      {"CTRL+Down after another", "\x1b[1;5B", cmd::SearchForward, true, false},
      {"CTRL+Down after another, a look between", "\x1b[1;5B", cmd::SearchForward, true, true},
      {"CTRL+Down alone, a look between", "\x1b[1;5B", cmd::SearchForward, false, true},
      {"SHIFT+Down after another", "\x1b[1;2B", cmd::ScreenForward, true, false},
      {"SHIFT+Down after another, a look between", "\x1b[1;2B", cmd::ScreenForward, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalEditor te(Source::hold_time);
    if (c.key_before) te.term.send_at(0, c.bytes);
    te.term.send_at(30, c.bytes);
    te.term.start_script();
    try {
      if (c.key_before) {
        EXPECT_EQ(te.read(), command(c.command));
      }
      te.term.sleep_ms(40);
      EXPECT_TRUE(KeyWaiting(te.t.ed));
      if (c.look) te.keyboard->matrix_group(0);
      te.term.sleep_ms(100);  // past the hold time of every key
      EXPECT_EQ(te.read(), command(c.command));
    } catch (const ScriptOver&) {
      ADD_FAILURE() << "a key was dropped";
    }
  }
}

}  // namespace
}  // namespace tevo
