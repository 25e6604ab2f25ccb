/*
 * Writes small settings files into temporary directories, reads them into a test editor and checks
 * what changed. Most tests are table rows run through one helper, which compares the complete
 * settings with the defaults as altered by the row's function, so a row also fails when a setting
 * it does not mention has moved. The remaining tests cover which file is chosen, what a missing
 * file does, how options from the file combine with the command line, and whether the sample file
 * agrees with the built-in defaults.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/options.h"
#include "support/test_editor.h"
#include "temp_dir.h"
#include "ui/colours.h"

namespace tevo {
namespace {

// One table row. `file` is a std::string, not a C string, so that a row can hold NUL bytes.
struct DefCase {
  const char* what;
  std::string file;
  std::function<void(Settings&)> expect;  // applied to the defaults
};

// Reads `file` as TEVO.DEF and compares every setting with the defaults changed by `expect`.
void run_case(const DefCase& c) {
  test::TempDir dir;
  dir.write("TEVO.DEF", c.file);
  test::TestEditor t;
  // True means only that the file could be read: rows with nothing usable in them, even an empty
  // file, expect it too.
  EXPECT_TRUE(read_settings_lines(t.ed, dir.file("TEVO.DEF"))) << c.what;
  Settings expected;
  c.expect(expected);
  EXPECT_TRUE(t.ed.settings == expected) << c.what;
}

// For rows whose lines must all be ignored, leaving the defaults.
void none(Settings&) {}

TEST(SettingsFile, SectionsSetTheirSettings) {
  const DefCase cases[] = {
      {"options", "*0\r\nA\r\nL5\r\n",
       [](Settings& s) {
         s.beep_on_messages = 1;
         s.start_line = 5;
       }},
      {"LF-only line ends", "*0\nA\nL5\n",
       [](Settings& s) {
         s.beep_on_messages = 1;
         s.start_line = 5;
       }},
      {"option name keeps no line end", "*0\n'SHORT\r\n+WORDS\n",
       [](Settings& s) {
         s.short_text_file = "SHORT.TDF";
         s.reference_files[1] = "WORDS.DIC";
       }},
      {"blank lines and a comment after CR", "*0\r\n   \r\n\t\r\nA\rB\r\n",
       [](Settings& s) { s.beep_on_messages = 1; }},
      {"lines before the first section", "A\r\nB\r\n*0\r\nC\r\n",
       [](Settings& s) { s.key_click = 1; }},
      {"unknown sections", "*9\r\nA\r\n*\r\nB\r\n*0x\r\nC\r\n",
       [](Settings& s) { s.key_click = 1; }},
      {"colours", "*1\r\n3 02\r\n0\t16\r\n9 77\r\n",
       [](Settings& s) {
         // The value is read as two hex digits, so "16" is stored as 0x16, not as sixteen.
         s.colour_settings[3] = 0x02;
         s.colour_settings[0] = 0x16;
         s.colour_settings[9] = 0x77;
       }},
      {"one-digit colour", "*1\r\n3 2\r\n4 5 \r\n",
       [](Settings& s) {
         // A lone digit is not taken at its own value: 2 and 5 both end up as 0x30.
         s.colour_settings[3] = 0x30;
         s.colour_settings[4] = 0x30;
       }},
      {"one-digit colour at the end of the file", "*1\n6 2",
       [](Settings& s) { s.colour_settings[6] = 0x30; }},
      {"colours that do not fit", "*1\r\n10 05\r\n3 ab\r\n3\r\nx 05\r\n 3 05\r\n", none},
      {"tab stops", "*2\r\n5, 10\t20 66 0 x\r\n65\r\n",
       [](Settings& s) {
         // Commas, blanks and tabs all separate columns. 65 is accepted, while 66, 0 and "x" set
         // no stop.
         for (int c : {5, 10, 20, 65}) s.tab_stops[c] = 1;
       }},
      {"print settings", "*3\r\n2 8\r\n1 2\r\n3\t99\r\n4 3\r\n5 1\r\n6 1\r\n7 1\r\n8 99\r\n0 2\r\n",
       [](Settings& s) {
         // Some values are stored as written, such as the 99 of the margin; others select a code,
         // so "2 8" stores 13.
         s.printer_model = 13;  // TP32
         s.ink_lines = 18;
         s.print_left_margin = 99;
         s.print_sides = 22;
         s.print_copies = 1;
         s.print_port = 15;
         s.page_feed = 24;
         s.print_page_lines = 99;
         s.print_target = 2;
       }},
      {"print settings out of range", "*3\r\n2 9\r\n9 1\r\n5 0\r\n8 100\r\n12 1\r\n3\r\n3 x\r\n",
       none},
      {"external-program keys", "*4\r\nF4 \"DIC\" dic -s \r\nf5 \"ABCDEFG\" /usr/bin/tool\r\n",
       [](Settings& s) {
         // F4 fills entry 0 and F5 entry 1, in either case of the letter. The label is cut to six
         // characters and the command loses its trailing blank.
         s.external_programs[0] = {"DIC", "dic -s"};
         s.external_programs[1] = {"ABCDEF", "/usr/bin/tool"};
       }},
      {"label ended by a tab, no command", "*4\r\nF4 \"LK\tcmd\r\nF5\"X\"\r\n",
       [](Settings& s) {
         s.external_programs[0] = {"LK", "cmd"};
         s.external_programs[1] = {"X", ""};
       }},
      {"external-program keys that do not fit",
       "*4\r\nF6 \"X\" y\r\nF4 DIC cmd\r\nF4 \"   \" cmd\r\nG4 \"X\" y\r\n", none},
      {"file names", "*5\r\n0 MYMEMO.DIC\r\n1 \"H1.DOC\"\r\n3\t/usr/share/h3.doc x\r\n",
       [](Settings& s) {
         // The number in the file is not the index: 0, 1 and 3 go to entries 1, 3 and 5. Quotes
         // are removed, and text after the name is ignored.
         s.reference_files[1] = "MYMEMO.DIC";
         s.reference_files[3] = "H1.DOC";
         s.reference_files[5] = "/usr/share/h3.doc";
       }},
      {"file names that do not fit", "*5\r\n4 X\r\n0\r\n0 \"\" \r\nA B\r\n", none},
      {"all sections in one file", "*0\r\nA\r\n*1\r\n3 02\r\n*3\r\n2 8\r\n*0\r\nA\r\n",
       [](Settings& s) {
         // Section 0 appears twice and each A toggles the beep, 0 to 1 and back to 0, so it is not
         // listed here.
         s.colour_settings[3] = 0x02;
         s.printer_model = 13;
       }},
  };
  for (const DefCase& c : cases) run_case(c);
}

TEST(SettingsFile, SlotThreeOfTwoMakesTheStatusLineGreen) {
  test::TempDir dir;
  dir.write("TEVO.DEF", "*1\r\n3 02\r\n");
  test::TestEditor t;
  read_settings_lines(t.ed, dir.file("TEVO.DEF"));
  // The table rows check the stored number; this checks the attribute derived from it, 0x02
  // becoming 0x81.
  EXPECT_EQ(slot_attribute(t.ed.settings, kSlotStatus), 0x81);
}

std::string garbage() {
  // Control bytes and bytes above 7Fh, with line ends, never a section line.
  std::string g;
  for (int i = 0; i < 4096; ++i) {
    // 131 and 160 share no factor, so each run of 160 bytes takes every value from 0 to 159 once.
    // Values from 32 up move to 128 and above, which keeps out '*', digits and letters: i = 1
    // gives 138, stored as 234.
    int b = (i * 131 + 7) % 160;
    g += static_cast<char>(b < 32 ? b : b + 96);
  }
  return g;
}

TEST(SettingsFile, BadInputChangesNothing) {
  // The explicit length is needed, since a constructor taking only the pointer would stop at the
  // NUL and give an empty string.
  const std::string nul("\0", 1);
  // In the 2000-byte row the A follows 1023 blanks; were the excess taken as a new line, it would
  // turn the beep on.
  const DefCase cases[] = {
      {"binary garbage", garbage(), none},
      {"garbage in every section",
       "*1\n" + garbage() + "\n*2\n\x80\n*3\n" + garbage() + "\n*4\n" + garbage() + "\n*5\n" +
           garbage(),
       none},
      {"NUL bytes", "*0\r\n" + nul + "A\r\n" + nul + nul + "\r\n*1\r\n3" + nul + "02\r\n", none},
      {"NUL ends a line", "*0\r\nA" + nul + "B\r\n", [](Settings& s) { s.beep_on_messages = 1; }},
      // The excess of a long line is dropped, never read as a line of its own.
      {"2000-byte line", "*0\r\n" + std::string(1023, ' ') + "A" + std::string(976, 'B') + "\r\n",
       none},
      {"long line then a good one", "*1\r\n" + std::string(2000, '7') + "\n3 02\n",
       [](Settings& s) { s.colour_settings[3] = 0x02; }},
      {"empty file", "", none},
  };
  for (const DefCase& c : cases) run_case(c);
}

TEST(SettingsFile, MissingFileChangesNothing) {
  test::TempDir dir;
  test::TestEditor t;
  // False sets a missing file apart from an empty one, which reads as true.
  EXPECT_FALSE(read_settings_lines(t.ed, dir.file("TEVO.DEF")));
  EXPECT_TRUE(t.ed.settings == Settings{});
}

TEST(SettingsFile, FoundInTheCurrentDirectoryBeforeTheProgramsAndInAnyCase) {
  test::TempDir program, current;
  program.write("TEVO.DEF", "*0\r\nB\r\n");
  // Declared after the directories, so it is destroyed first and the old working directory is back
  // before `current` is removed.
  test::InDirectory in(current.path);
  {
    test::TestEditor t;
    read_settings_file(t.ed, "/usr/bin/tevo", program.path);
    // B turned the backup off, which shows that the program directory's file was used while the
    // current directory had none.
    EXPECT_EQ(t.ed.settings.make_backup, 0);
    EXPECT_EQ(t.ed.settings.program_dir, program.path);
    EXPECT_EQ(t.ed.settings.program_path, "/usr/bin/tevo");
    EXPECT_EQ(t.ed.settings.reference_files[0], program.path + "NOTE.DIC");
    EXPECT_EQ(t.ed.settings.reference_files[1], "MEMO.DIC");
    EXPECT_EQ(t.ed.settings.reference_files[2], program.path + "HELP.DOC");
  }
  current.write("tevo.def", "*0\r\nC\r\n");
  test::TestEditor t;
  read_settings_file(t.ed, "tevo", program.path);
  // Still the default 1: the file found in the current directory replaces the program's file, and
  // its B is not applied as well.
  EXPECT_EQ(t.ed.settings.make_backup, 1);
  EXPECT_EQ(t.ed.settings.key_click, 1);
}

TEST(SettingsFile, ToggleInTheFileAndOnTheCommandLineCancels) {
  test::TempDir program;
  program.write("TEVO.DEF", "*0\r\nA\r\n");
  test::TempDir current;
  test::InDirectory in(current.path);
  test::TestEditor t;
  read_settings_file(t.ed, "tevo", program.path);
  // The file's A has already set the beep to 1, so /A brings it back to 0; an option that simply
  // switched on would leave 1.
  read_command_line_options(t.ed, {"/A"});
  EXPECT_EQ(t.ed.settings.beep_on_messages, 0);
}

// The sample copied into a new program directory holds the defaults: reading it over the
// defaults changes nothing, and it writes out every colour and print setting, so reading it
// over other values brings each of them back.
TEST(SettingsFile, TheSampleFileHoldsTheDefaults) {
  // This is the real file from the source tree, so changing a default means changing the sample
  // with it.
  const std::string sample = TEVO_SOURCE_DIR "/data/TEVO.DEF";
  const Settings defaults;
  {
    test::TestEditor t;
    ASSERT_TRUE(read_settings_lines(t.ed, sample));
    EXPECT_TRUE(t.ed.settings == defaults);
  }
  // The first check would pass even for an empty sample. Here the settings start from other
  // values, so a line missing from the sample leaves its wrong value behind and the comparison
  // fails. Each value set below must therefore differ from its default.
  test::TestEditor t;
  Settings& s = t.ed.settings;
  s.colour_settings.fill(0x77);
  s.print_target = 2;
  s.ink_lines = 18;
  s.printer_model = 13;
  s.print_left_margin = 99;
  s.print_sides = 22;
  s.print_copies = 99;
  s.print_port = 15;
  s.page_feed = 24;
  s.print_page_lines = 99;
  s.reference_files[1] = "OTHER.DIC";
  ASSERT_TRUE(read_settings_lines(t.ed, sample));
  EXPECT_TRUE(s == defaults);
}

}  // namespace
}  // namespace tevo
