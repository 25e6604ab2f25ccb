/*
 * Parses command line words into settings and start-up state, and picks the data file name from
 * the same words. `read_command_line_options` works through the characters of each option word,
 * some of which take digits or a name after them, and changes the editor it is given, so repeated
 * calls build on each other. `command_line_file_name` needs no editor and looks only at the words.
 * Most cases are tables of words with the result expected from the defaults.
 */
#include "shell/options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_editor.h"

namespace tevo {
namespace {

// One command line and the changes it should make. An empty `expect` means that the settings end
// up as they began, either because nothing was set or because the steps came full circle.
struct OptionCase {
  std::vector<std::string> args;
  std::function<void(Settings&)> expect;  // applied to the defaults
};

// The whole of `Settings` is compared, so an option that also touches an unrelated setting fails.
// This relies on the test editor starting with the same values as a default `Settings`.
void run_case(const OptionCase& c) {
  test::TestEditor t;
  // The drive cases depend on this count: with four drives c is accepted as drive 2, counted from
  // 0, and Q is refused.
  t.ed.shell.drive_count = 4;
  read_command_line_options(t.ed, c.args);
  Settings expected;
  c.expect(expected);
  EXPECT_TRUE(t.ed.settings == expected) << "options: " << ::testing::PrintToString(c.args);
}

TEST(Options, EachWordSetsItsSettings) {
  const OptionCase cases[] = {
      {{"/A"}, [](Settings& s) { s.beep_on_messages = 1; }},
      {{"/AA"}, [](Settings&) {}},
      {{"-a", "/A"}, [](Settings&) {}},
      {{"/BCFGIOPUWXZ"},
       [](Settings& s) {
         // Eleven letters behind one slash change eleven settings, so letters need no separator
         // between them.
         s.make_backup = 0;
         s.key_click = 1;
         s.graphic_guide = 0;
         s.line_numbers = 0;
         s.speak_on_move = 1;
         s.read_only = 1;
         s.page_lines_on = 0;
         s.no_underline = 0;
         s.keep_profile = 1;
         s.braille_font = 1;
         s.speak_typed = 1;
       }},
      {{"/!#$%&,:=@"},
       [](Settings& s) {
         s.typed_feedback_beep = 0;
         s.confirm_overwrite = 1;
         s.graphics_16_colour = 1;
         s.read_skip = 0;
         s.two_spaces_after_mark = 0;
         s.breath_pause = 1;
         s.cellwise_kana = 1;
         s.print_option_eq = 0;
         s.cursor_blink = 0;
       }},
      // Stepped settings wrap round.
      {{"/DDDD"},
       [](Settings& s) {
         s.kana_view = 4;
         s.kana_mode = 4;
         s.ink_only_view = 1;
       }},
      {{"/DDDDDD"},
       [](Settings& s) {
         // Two more steps than the case above. `ink_only_view` is not listed because it is back at
         // its default by now.
         s.kana_view = 6;
         s.kana_mode = 2;
       }},
      {{"/KKKKKKK"}, [](Settings& s) { s.keyboard_type = 1; }},
      {{"/YYY"}, [](Settings&) {}},
      {{"/R"},
       [](Settings& s) {
         // R changes the keyboard type as well as the view.
         s.reversed_view = 0;
         s.keyboard_type = 1;
       }},
      {{"/T"}, [](Settings& s) { s.text_rows = 17; }},
      {{"/TT"}, [](Settings&) {}},
      {{"/m"}, [](Settings& s) { s.kana_text_utf8 = true; }},
      {{"/MM"}, [](Settings&) {}},
      {{"/__"}, [](Settings&) {}},
      {{"/_"}, [](Settings& s) { s.cell_grid = 0; }},
      // Start line.
      {{"/L"}, [](Settings& s) { s.start_line = 1; }},
      {{"/L0"}, [](Settings& s) { s.start_line = 1; }},
      {{"/L250"}, [](Settings& s) { s.start_line = 250; }},
      {{"/L99999999999999999999"}, [](Settings& s) { s.start_line = 1000000000; }},
      {{"/LA"}, [](Settings& s) { s.start_line = 1; }},  // the character after L is taken
      // Speech device and speed.
      {{"/V3"},
       [](Settings& s) {
         // The V itself steps the device and the digit after it gives the speed, stored as the
         // character '3' and not the number 3.
         s.speech_device = 1;
         s.speech_speed = '3';
       }},
      {{"/VVV5"},
       [](Settings& s) {
         // Each V is one step, so three of them reach device 3 before the digit is read.
         s.speech_device = 3;
         s.speech_speed = '5';
       }},
      {{"/V9"}, [](Settings& s) { s.speech_device = 1; }},
      {{"/VVVVVVVV2"}, [](Settings&) {}},  // back at no device: no speed
      // Drive: four drives, A to D.
      {{"/[Q"}, [](Settings&) {}},
      {{"/[c"}, [](Settings& s) { s.start_drive = 2; }},
      // Notetaker link.
      {{"/J4"},
       [](Settings& s) {
         // The capital J also sets `notetaker_upper`, which the small j in the next case leaves
         // alone. Digit 4 selects kind 3.
         s.notetaker_link = 1;
         s.notetaker_upper = 1;
         s.notetaker_kind = 3;
       }},
      {{"/j"}, [](Settings& s) { s.notetaker_link = 1; }},
      {{"/JJ6"},
       [](Settings& s) {
         // A second J does not switch the link off again. Digit 6 gives kind 4, so the kind is not
         // simply the digit less one.
         s.notetaker_link = 1;
         s.notetaker_upper = 1;
         s.notetaker_kind = 4;
       }},
      // Text input.
      {{"/Q1"},
       [](Settings& s) {
         // The first digit chooses the two switches: 1 sets both, 2 only `text_input` and 3 only
         // `text_input_romaji`. A 9 sets neither, and the letter after it is still read as an
         // option.
         s.text_input = 1;
         s.text_input_romaji = 1;
       }},
      {{"/Q23"},
       [](Settings& s) {
         // The second digit is the level, so 23 means switch choice 2 with level 3.
         s.text_input = 1;
         s.text_input_level = 3;
       }},
      {{"/Q30"},
       [](Settings& s) {
         s.text_input_romaji = 1;
         s.text_input_level = 0;
       }},
      {{"/Q9A"}, [](Settings& s) { s.beep_on_messages = 1; }},
      // Numbers and digits.
      {{"/(9"}, [](Settings& s) { s.serial_speed_code = 7; }},
      {{"/(0"}, [](Settings& s) { s.serial_speed_code = 0; }},
      {{"/.28"}, [](Settings& s) { s.buzzer_column = 28; }},
      {{"/{0"}, [](Settings& s) { s.dictionary_scope = 0; }},
      {{"/{7"}, [](Settings&) {}},
      {{"/0123456789"}, [](Settings&) {}},
      // File names: a default extension when there is none.
      {{"/'SHORT"}, [](Settings& s) { s.short_text_file = "SHORT.TDF"; }},
      {{"-'texts/MY.TXT'B"},
       [](Settings& s) {
         // The closing quote ends the name, so the B after it is an option again. Without one the
         // name takes the rest of the word.
         s.short_text_file = "texts/MY.TXT";
         s.make_backup = 0;
       }},
      {{"/''"}, [](Settings&) {}},
      {{"/+WORDS"}, [](Settings& s) { s.reference_files[1] = "WORDS.DIC"; }},
      {{"/+W.TXTA"}, [](Settings& s) { s.reference_files[1] = "W.TXTA"; }},
      // Half-width katakana options, typed in UTF-8.
      {{"/ｱ"},
       [](Settings& s) {
         // The saved copy changes together with the setting.
         s.cursor_row_underline = 1;
         s.saved_cursor_row_underline = 1;
       }},
      {{"/ｳﾁ"},
       [](Settings& s) {
         s.check_u = 1;
         s.check_long_vowel = 1;
       }},
      {{"/ｷ"}, [](Settings& s) { s.scroll_by_page = 1; }},
      {{"/ﾀ"}, [](Settings& s) { s.serial_flow_control = 0; }},
      {{"/ﾊ"},
       [](Settings& s) {
         // The display link brings the notetaker link on with it.
         s.pin_display_link = 1;
         s.notetaker_link = 1;
       }},
      // こ is 82h B1h: its trail byte is not the option ｱ.
      {{"/こ"}, [](Settings&) {}},
      // One blank after a full stop survives a round of English grade 2.
      {{"/SEEE"},
       [](Settings& s) {
         // S sets the saved copy too, and three E steps leave both at 1. The rest of what E
         // changes is back at its default, except `kana_view`, which ends at 2.
         s.one_space_after_period = 1;
         s.saved_one_space_after_period = 1;
         s.kana_view = 2;
       }},
      {{"/E"},
       [](Settings& s) {
         // A single E changes the underline and the blank after a full stop but not their saved
         // copies, so these still hold the values from before.
         s.grade2_mode = 1;
         s.cursor_row_underline = 1;
         s.one_space_after_period = 1;
         s.kana_mode = 3;
         s.kana_view = 3;
       }},
      // A path is not an option word.
      {{"/home/u/BOOK.TVO", "BOOK.TVO"}, [](Settings&) {}},
  };
  for (const OptionCase& c : cases) run_case(c);
}

// The digits are read in pairs, so 4020 is 40 cells and 20 lines. The cases accept 10 and 65 cells
// but not 9 or 66, and 5 and 99 lines but not 4. One bad value discards both: 4004 leaves 32
// cells, not 40.
TEST(Options, DocumentSizeValidatesBothValuesFirst) {
  struct Case {
    std::string arg;
    int cells, lines;
  } cases[] = {
      {"/N4020", 40, 20}, {"/N3299", 32, 99}, {"/N1005", 10, 5},  {"/N6505", 65, 5},
      {"/N0920", 32, 22}, {"/N4004", 32, 22}, {"/N6620", 32, 22}, {"/N", 32, 22},
  };
  for (const Case& c : cases) {
    test::TestEditor t;
    read_command_line_options(t.ed, {c.arg});
    EXPECT_EQ(t.ed.settings.new_cells_per_line, c.cells) << c.arg;
    EXPECT_EQ(t.ed.settings.new_lines_per_page, c.lines) << c.arg;
  }
}

// While `starting_up` is set, a valid size is kept as text for the question.
TEST(Options, DocumentSizeDuringStartUpBecomesTheQuestionsDefault) {
  test::TestEditor t;
  t.ed.shell.starting_up = true;
  read_command_line_options(t.ed, {"/N4020A"});
  EXPECT_EQ(t.ed.shell.size_prompt_default, "4020");
  EXPECT_EQ(t.ed.settings.beep_on_messages, 1);  // the letter after the digits is an option
  // A refused size leaves the earlier default of the question in place.
  read_command_line_options(t.ed, {"/N4004"});
  EXPECT_EQ(t.ed.shell.size_prompt_default, "4020");

  t.ed.shell.starting_up = false;
  // After start-up the size goes straight to the settings and the text for the question stays as
  // it was.
  read_command_line_options(t.ed, {"/N5010"});
  EXPECT_EQ(t.ed.shell.size_prompt_default, "4020");
  EXPECT_EQ(t.ed.settings.new_cells_per_line, 50);
}

TEST(Options, HelpEndsThePassAfterItsWord) {
  test::TestEditor t;
  read_command_line_options(t.ed, {"/?B", "/A", "/H"});
  EXPECT_TRUE(t.ed.shell.quit_requested);
  // The H in the third word would ask for help again, so a count of 1 shows that the pass stopped
  // before it.
  EXPECT_EQ(t.ed.shell.help_count, 1);
  EXPECT_EQ(t.ed.settings.make_backup, 0);       // the rest of its word still counts
  EXPECT_EQ(t.ed.settings.beep_on_messages, 0);  // later words do not
}

TEST(Options, SpeedDigitIsRememberedForStartUp) {
  test::TestEditor t;
  // A V without a digit does not count as a given speed. The second call goes on with the same
  // editor.
  read_command_line_options(t.ed, {"/V"});
  EXPECT_EQ(t.ed.shell.speed_digit_given, 0);
  read_command_line_options(t.ed, {"/V4"});
  EXPECT_EQ(t.ed.shell.speed_digit_given, 1);
  EXPECT_EQ(t.ed.settings.speech_speed, '4');
}

// A leading slash alone does not make an option: a word with a further slash, such as
// /home/u/BOOK.TVO, is a path. A leading hyphen does make one, even in "-/x". An empty word is
// passed over.
TEST(Options, DataFileIsTheFirstWordThatIsNoOption) {
  // The path is 137 characters long: 8 before the run of b, 120 in it and 9 after.
  const std::string long_path = "/home/u/" + std::string(120, 'b') + "/BOOK.TVO";
  struct Case {
    std::vector<std::string> args;
    // No value means that no word was a file name.
    std::optional<std::string> name;
  } cases[] = {
      {{}, std::nullopt},
      {{"/A", "-B"}, std::nullopt},
      {{"/A", "BOOK.TVO", "OTHER.TVO"}, "BOOK.TVO"},
      {{"/home/u/BOOK.TVO"}, "/home/u/BOOK.TVO"},
      {{"-/x", "A:/u/B.TVO"}, "A:/u/B.TVO"},
      {{"", "B.TVO"}, "B.TVO"},
      {{long_path}, long_path},                // never cut
      {{"点字.TVO"}, "\x93\x5F\x8E\x9A.TVO"},  // in the program's CP932
  };
  for (const Case& c : cases) {
    EXPECT_EQ(command_line_file_name(c.args), c.name) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace tevo
