// Print runs from the print menu: the settings keys, the job to a file, the titles and
// questions, cancelling, and a port that fails.
#include "print/print_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "loopback_printer.h"
#include "platform/cp932.h"
#include "print/print_menu.h"
#include "private_cupsd.h"
#include "serial/scripted_port.h"
#include "support/document_builder.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An editor whose printer port is a file in a program directory of its own.
struct Printing : FileEditor {
  std::string dir;
  std::string out;
  explicit Printing(const std::string& target = "") {
    char tmpl[] = "/tmp/tevo-print-XXXXXX";
    dir = ::mkdtemp(tmpl);
    out = dir + "/out.prn";
    std::ofstream(dir + "/PRINTER.SET") << "file " << (target.empty() ? out : target) << "\n";
    ed.settings.program_dir = dir + "/";
    ed.doc.document_name = "B%sOK.TVO";
    ed.settings.print_left_margin = 0;
  }
  ~Printing() { fs::remove_all(dir); }
  Printing(const Printing&) = delete;
  Printing& operator=(const Printing&) = delete;
  std::string printed() const { return read_all(out); }
};

TEST(PrintMenu, KeysChangeTheSettingsAndSpeakTheirNames) {
  struct Case {
    std::string keys;
    int OptionSettings::*setting;
    int value;
  };
  const Case cases[] = {
      {"H", &OptionSettings::print_target, 1},
      {"I", &OptionSettings::print_target, 2},
      {"2", &OptionSettings::ink_lines, 16},
      {"3", &OptionSettings::ink_lines, 18},
      {"Z", &OptionSettings::printer_model, 11},
      {"W", &OptionSettings::printer_model, 13},
      {"S", &OptionSettings::print_port, 15},
      {"R", &OptionSettings::print_sides, 20},
      {"U", &OptionSettings::print_sides, 22},
      {"J", &OptionSettings::page_feed, 24},
      {"JJ", &OptionSettings::page_feed, 23},
      {"M5\r", &OptionSettings::print_left_margin, 5},
      {"B12\r", &OptionSettings::print_copies, 12},
      {"L55\r", &OptionSettings::print_page_lines, 55},
      {"@0", &OptionSettings::serial_speed_code, 0},  // the RS menu: port not used
  };
  for (const Case& c : cases) {
    Printing t;
    type_keys(t, c.keys + "\x1b");
    print_menu(t.ed);
    EXPECT_EQ(t.ed.settings.*c.setting, c.value) << c.keys;
    EXPECT_EQ(t.keyboard.pending_steps(), 0u) << c.keys;
  }
}

TEST(PrintRun, TheEditedDocumentEmbossedToAFile) {
  Printing t;
  build_document(t.ed, {"AB", "C"});
  // Edited data, NABCC on the printer port, RETURN, the page range, then leave.
  type_keys(t, "HAS\r\r\ry\x1b");
  print_menu(t.ed);
  EXPECT_EQ(t.printed(), "AB\r\nC\r\n\x0C");
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(PrintRun, ShortTextsPrintThreeSixteenLinePagesWhateverTheDocumentHas) {
  Printing t;
  build_document(t.ed, {"AB"});
  t.ed.short_texts.texts[1] = "X";
  t.ed.settings.print_target = 2;
  t.ed.settings.printer_model = 9;
  t.ed.settings.print_port = 15;
  t.ed.settings.page_feed = 24;
  EXPECT_EQ(start_printing(t.ed), 1);
  const std::string got = t.printed();
  // 48 lines, each with its label's braille; short text 2 holds X.
  size_t lines = 0;
  for (size_t p = got.find("\r\n"); p != std::string::npos; p = got.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 48u);
  EXPECT_NE(got.find("X\r\n"), std::string::npos);
  EXPECT_EQ(t.ed.settings.lines_per_page, 22);
}

TEST(PrintRun, TitlesAndQuestionsShowTheNameAsItIs) {
  // A "%" in the name is shown as it stands.
  EXPECT_EQ(confirm_print_text("A%s%d.TVO", sj("表面"), 2, 1),
            sj("\"A%s%d.TVO\" 表面 1部目を印刷します。[ﾘﾀｰﾝ]:実行 [ESC]:中止 "));
  EXPECT_EQ(confirm_print_text("B", "", 1, 1), sj("\"B\" を印刷します。[ﾘﾀｰﾝ]:実行 [ESC]:中止 "));
  // The fill: 2 x 32 - length - 29; none at 40 characters, 25 blanks at 10.
  EXPECT_EQ(print_title_line(std::string(40, 'n'), 32, "|"), "\"" + std::string(40, 'n') + "\"|");
  EXPECT_EQ(print_title_line("0123456789", 32, "|"), "\"0123456789\"" + std::string(25, ' ') + "|");
  // 65 cells and an 80-character name: the line holds it all.
  const std::string long_line = print_title_line(std::string(80, 'n'), 65, std::string(40, 't'));
  EXPECT_EQ(long_line.size(), 1 + 80 + 1 + 21u + 40);
}

TEST(PrintRun, SheetPages) {
  EXPECT_EQ(sheet_pages_for(66, 17, 22), 2);
  EXPECT_EQ(sheet_pages_for(66, 16, 22), 1);
  EXPECT_EQ(sheet_pages_for(66, 18, 22), 1);
}

TEST(PrintRun, DoubleSidedAsksBothSidesPerCopyAndEscAtTheBackSkipsIt) {
  Printing t;
  std::vector<std::string> lines;
  for (int i = 0; i < 36; ++i) lines.push_back("A");
  build_document(t.ed, lines);
  t.ed.settings.lines_per_page = 18;
  t.ed.settings.print_target = 1;
  t.ed.settings.printer_model = 8;
  t.ed.settings.print_port = 15;
  t.ed.settings.print_sides = 20;
  t.ed.settings.print_copies = 2;
  // The range, the front of copy 1, ESC at its back, the front of copy 2 (already stopped).
  type_keys(t, "\r\ry\r\x1b\r");
  EXPECT_EQ(start_printing(t.ed), 0);
  EXPECT_EQ(t.ed.settings.print_sides, 20);
  // Copy 1's front pass: page 1 only.
  EXPECT_EQ(t.printed().substr(0, 5),
            "\x1B\x1B"
            "F14");
}

TEST(PrintRun, EscDuringTheJobAsksAndStops) {
  Printing t;
  std::vector<std::string> lines(40, "ABCDEFGH");
  build_document(t.ed, lines);
  t.ed.settings.print_target = 1;
  t.ed.settings.printer_model = 9;
  t.ed.settings.print_port = 15;
  type_keys(t, "\r\ry");
  // ESC as the job starts, and yes to the question.
  t.keyboard.bios_key(platform::scan::esc, 0x1B, 0);
  t.keyboard.console_text("y", 1000);
  EXPECT_EQ(start_printing(t.ed), 0);
  const std::string got = t.printed();
  EXPECT_LT(got.size(), 40u * 10);
  EXPECT_EQ(got.substr(got.size() - 3), "\r\n\x0C");  // the page is finished
}

TEST(PrintRun, SpacePausesAndSpaceResumes) {
  Printing t;
  build_document(t.ed, {"AB", "C"});
  t.ed.settings.print_target = 1;
  t.ed.settings.printer_model = 9;
  t.ed.settings.print_port = 15;
  type_keys(t, "\r\ry");
  t.keyboard.bios_key(platform::scan::space, ' ', 0);
  t.keyboard.bios_key(platform::scan::space, ' ', 1000);
  EXPECT_EQ(start_printing(t.ed), 1);
  EXPECT_EQ(t.printed(), "AB\r\nC\r\n\x0C");  // nothing lost over the pause
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(PrintRun, APortThatFailsIsReportedAndTheDocumentStays) {
  struct Case {
    std::string target;
    std::string message;
  };
  const Case cases[] = {
      {"/dev/full", "ディスクがいっぱいで印刷できません"},
      {"/no-such-dir/x.prn", "プリンタの装置がありません"},
  };
  for (const Case& c : cases) {
    Printing t(c.target);
    std::vector<std::string> lines(30, "ABCDEFGH");
    build_document(t.ed, lines);
    t.ed.settings.print_target = 1;
    t.ed.settings.printer_model = 9;
    t.ed.settings.print_port = 15;
    type_keys(t, "\r\ry ");
    EXPECT_EQ(start_printing(t.ed), 0) << c.target;
    EXPECT_NE(message_text(t).find(c.message), std::string::npos) << message_text(t);
    EXPECT_EQ(t.ed.doc.line_count, 31);
    EXPECT_FALSE(t.ed.doc.document_modified);
  }
}

TEST(PrintRun, AnExternalTextFileAndABrailleDataFile) {
  struct Case {
    std::string name;
    std::string bytes;
    int model;
    std::string printed;
  };
  const Case cases[] = {
      // A plain text file on an FMPR printer: ANK text, lines of at most 80 columns; a TAB at
      // column 2 gives 3 blanks.
      {"notes.txt", "ab\tc\r\n" + std::string(100, 'x') + "\r\n", 7,
       "\x1BQ1 |\x1B(H\x1B(Hab   c\r\n\x1B(H\x1B(H" + std::string(80, 'x') + "\r\n\x1B(H\x1B(H" +
           std::string(20, 'x') + "\r\n\x0C\r\n"},
      // A braille data file takes its own geometry (18 lines); NABCC prints its lines.
      {"book.tvo", data_file(1, {"AB", "C"}, 32, 18), 9, "AB\r\nC\r\n\x0C"},
  };
  for (const Case& c : cases) {
    Printing t;
    build_document(t.ed, {"Z"});
    t.dos.put_file(c.name, c.bytes);
    t.ed.settings.print_target = 0;
    t.ed.settings.printer_model = c.model;
    t.ed.settings.print_port = 15;
    t.ed.settings.print_option_eq = false;
    type_keys(t, c.name + "\r\r\ry");
    EXPECT_EQ(start_printing(t.ed), 1) << c.name << message_text(t);
    EXPECT_EQ(t.printed(), c.printed) << c.name;
    EXPECT_EQ(t.ed.settings.lines_per_page, 22);
  }
}

TEST(PrintRun, AnEmbosserOnTheSerialPort) {
  Printing t;
  build_document(t.ed, {"AB", "C"});
  auto port = std::make_shared<ScriptedPort>();
  t.ed.link.port = port;
  t.ed.settings.print_target = 1;
  t.ed.settings.printer_model = 10;  // BT3000
  t.ed.settings.print_port = 14;
  t.ed.settings.notetaker_link = true;
  type_keys(t, "\r\ry");
  EXPECT_EQ(start_printing(t.ed), 1);
  // After the messages the link showed: the job unframed (the link is off for it), and
  // nothing on the printer port.
  const std::string job =
      "\x1B"
      "B\x1B"
      "a\x1B"
      "BAB\r\nC\r\n\x1B"
      "B\x0C";
  ASSERT_GE(port->sent.size(), job.size());
  EXPECT_EQ(port->sent.substr(port->sent.size() - job.size()), job);
  EXPECT_EQ(t.printed(), "");
  EXPECT_TRUE(t.ed.settings.notetaker_link);

  // The port not set up: the message, nothing printed.
  Printing u;
  build_document(u.ed, {"AB"});
  u.ed.settings.print_target = 1;
  u.ed.settings.printer_model = 10;
  u.ed.settings.print_port = 14;
  u.ed.settings.serial_speed_code = 0;
  type_keys(u, " ");
  EXPECT_EQ(start_printing(u.ed), -1);
  EXPECT_NE(message_text(u).find("RS232Cｽﾋﾟｰﾄﾞを設定してください"), std::string::npos);
}

// The same job printed to a file and through a private cupsd's raw queue: the bytes that reach
// the queue's device are those of the file.
TEST(PrintRun, AJobThroughCupsArrivesAsItsCapture) {
  LoopbackPrinter printer;
  PrivateCupsd cupsd(printer.port());
  ASSERT_TRUE(cupsd.started()) << cupsd.why();
  const auto setup = [](Printing& t) {
    build_document(t.ed, {"AB", "C", "", "~@%s"});
    t.ed.settings.print_target = 1;
    t.ed.settings.printer_model = 10;  // BT3000: job framing from the command table
    t.ed.settings.print_port = 15;
    type_keys(t, "\r\ry");
  };
  Printing to_file;
  setup(to_file);
  ASSERT_EQ(start_printing(to_file.ed), 1);

  Printing to_queue;
  std::ofstream(to_queue.dir + "/PRINTER.SET") << "cups raw\n";
  setup(to_queue);
  ASSERT_EQ(start_printing(to_queue.ed), 1);
  EXPECT_EQ(printer.receive(20), to_file.printed());
  EXPECT_EQ(to_file.printed().substr(0, 2),
            "\x1B"
            "B");

  // Bad queues: a clear message each, nothing printed, the document as it was.
  for (const char* queue : {"nowhere", "closed"}) {
    Printing t;
    std::ofstream(t.dir + "/PRINTER.SET") << "cups " << queue << "\n";
    setup(t);
    type_keys(t, " ");
    EXPECT_EQ(start_printing(t.ed), 0) << queue;
    EXPECT_NE(
        message_text(t).find(std::string(queue) == "closed" ? "受け付けません" : "見つかりません"),
        std::string::npos)
        << message_text(t);
    EXPECT_EQ(t.ed.doc.line_count, 5);
  }
}

}  // namespace
}  // namespace tevo::test
