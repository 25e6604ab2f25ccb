// The byte streams of the ink printers and embossers, captured at the printer port.
#include "print/print_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/full_width_kana.h"
#include "print/print_tables.h"
#include "translate/kana_to_braille.h"

namespace tevo {
namespace {

using namespace std::string_literals;

struct Bench {
  PrinterPortState port;
  OptionSettings settings;
  PrintJobState job;
  std::string link;  // what went to the RS-232C port
  PrintOutput out{port, settings, job, {}, {}, {}, {}};

  explicit Bench(PrinterModel m, int lines_per_page = 22) {
    settings.printer_model = static_cast<int>(m);
    settings.print_port = kPortCentronics;
    settings.print_left_margin = 0;
    job.lines_per_page = lines_per_page;
    job.embosser_page_commands = has_page_commands(m);
    out.link_send = [this](std::string_view b) { link.append(b); };
    if (is_ink_printer(m)) select_ink_commands(out, static_cast<int>(m) - 5);
    select_embosser_commands(out);
  }
  std::string take() { return std::exchange(port.captured, {}); }
  // One pass over `pages` pages of one-cell lines "A".
  void pass(int pages) {
    job.front_setup_sent = false;
    job.pages_on_sheet = 0;
    ASSERT_TRUE(job_start(out));
    const long last = static_cast<long>(pages) * job.lines_per_page;
    for (long n = 1; n <= last; ++n) {
      if (n % job.lines_per_page == 1) page_start(out, n);
      braille_line(out, "A", n, 0);
    }
    job_end(out, last);
  }
};

// Lines of "A\r\n" for the lines of a page, optionally without the first.
std::string page_lines(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) s += "A\r\n";
  return s;
}

TEST(InkText, EachFamilyFramesKanjiAndSingleByteCharacters) {
  struct Case {
    PrinterModel model;
    std::string text;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      // A then 漢 (Shift-JIS 8A BF, JIS 34 41).
      {PrinterModel::pc_pr, "A\x8A\xBF",
       "\x1BK\x00"
       "A\x34\x41\x1BH"s},
      // ｱ widened to ア (JIS 25 22) in the one-character kanji frame.
      {PrinterModel::esc_p, "\xB1", "\x1C&\x1C\x0F\x25\x22\x1C\x12\x1C."s},
      // A braille glyph EB 9F + k: first JIS byte 76h moved to the family's row.
      {PrinterModel::fmpr, "\xEB\xA0", "\x1B$@\x29\x22\x1B(H"s},
      {PrinterModel::esc_p, "\xEB\xA0", "\x1C&\x77\x22\x1C."s},
      {PrinterModel::pc_pr, "\xEB\xA0", "\x1BK\x76\x22\x1BH"s},
      // FMPR sends single bytes in ANK mode and ends there without a kanji-off.
      {PrinterModel::fmpr,
       "\x8A\xBF"
       "A",
       "\x1B$@\x34\x41\x1B(HA"s},
      {PrinterModel::fmpr, "AB", "\x1B(HAB"s},
      // Nothing printed still ends with kanji off.
      {PrinterModel::pc_pr, "", "\x1BH"s},
      // A blank on ESC/P is the full-width blank.
      {PrinterModel::esc_p, " ", "\x1C&\x1C\x0F\x21\x21\x1C\x12\x1C."s},
      // A "~" in the text is printed, not taken as an escape.
      {PrinterModel::fmpr, "~@", "\x1B(H~@"s},
      // An embosser prints no ink text.
      {PrinterModel::nabcc, "A\x8A\xBF", ""},
  };
  for (const Case& c : cases) {
    Bench b(c.model);
    print_text(b.out, c.text);
    EXPECT_EQ(b.take(), c.bytes) << "model " << static_cast<int>(c.model) << " " << c.text;
  }
}

TEST(InkText, UnderlineAndTheTildeEscape) {
  Bench esc(PrinterModel::esc_p);
  ink_underline(esc.out, true);
  ink_underline(esc.out, false);
  EXPECT_EQ(esc.take(), "\x1B-\x01\x1C-\x01\x1B-\x00\x1C-\x00"s);
  print_raw(esc.out, "~@~A~");
  EXPECT_EQ(esc.take(), "\x00\x01~"s);
}

TEST(InkText, EmbosserJobsHaveNoInkRow) {
  // The three-row ink table is chosen only for the ink families.
  for (int model = 8; model <= 13; ++model) {
    Bench b(static_cast<PrinterModel>(model));
    select_ink_commands(b.out, model - 5);
    EXPECT_EQ(b.job.ink_row, -1);
    ink_underline(b.out, true);
    EXPECT_EQ(b.take(), "");
  }
}

TEST(HalfToFullWidth, TablesFollowTheStandardCorrespondence) {
  EXPECT_EQ(kHalfToFullKatakana[0xB1 - 0xA1], 0x8341);  // ア
  EXPECT_EQ(kHalfToFullKatakana[0xA6 - 0xA1], 0x8392);  // ヲ
  EXPECT_EQ(kHalfToFullKatakana[0xDD - 0xA1], 0x8393);  // ン
  EXPECT_EQ(kHalfToFullHiragana[0xB1 - 0xA1], 0x82A0);  // あ
  EXPECT_EQ(kHalfToFullHiragana[0xDD - 0xA1], 0x82F1);  // ん
  EXPECT_EQ(kHalfToFullHiragana[0xA1 - 0xA1], 0x8142);  // 。
  EXPECT_EQ(kHalfToFullHiragana[0xB0 - 0xA1], 0x815B);  // ー
  EXPECT_EQ(kHalfToFullHiragana[0xDE - 0xA1], 0x814A);  // ゛
  EXPECT_EQ(kAsciiToFullWidth['A' - 0x20], 0x8260);     // Ａ
  EXPECT_EQ(kAsciiToFullWidth[0], 0x8140);              // 　
  EXPECT_EQ(short_text_label(1), '\xB0');
  EXPECT_EQ(short_text_label(2), '\xB1');
  EXPECT_EQ(short_text_label(48), '\xDF');
}

TEST(Embossers, Esa721DoubleSidedEighteenLinesPagesOneToThree) {
  Bench b(PrinterModel::esa721, 18);
  b.settings.print_sides = kSidesFront;
  b.pass(3);
  const std::string front =
      "\x1B\x1B"
      "F14";
  EXPECT_EQ(b.take(), front + page_lines(18) + front + page_lines(18) +
                          "\x1B\x1B"
                          "F00");
  b.settings.print_sides = kSidesBack;
  b.pass(3);
  EXPECT_EQ(b.take(),
            "\x1B\x1B"
            "F07  \r\n" +
                front + page_lines(17) +
                "\x1B\x1B"
                "F00\x0C");
}

TEST(Embossers, JobFramingPerModel) {
  struct Case {
    PrinterModel model;
    int lines;
    int pages;
    std::string head;  // before the first line
    std::string tail;  // after the last line
  };
  const std::vector<Case> cases = {
      {PrinterModel::bt3000, 22, 1,
       "\x1B"
       "B",
       "\x1B"
       "B"},
      {PrinterModel::tp32, 22, 1, "\x1B\x1BP3", ""},
      {PrinterModel::tp32, 24, 1, "\x1B\x1BP5", "\x1B\x1BP3"},
      {PrinterModel::esa721, 24, 1, "\x1B\x1BP6",
       "\x1B\x1BP2\x1B\x1B"
       "F00"},
      {PrinterModel::esa721, 35, 1,
       "\x1B\x1B"
       "F07",
       "\x1B\x1B"
       "F00"},
      // B.ｺﾒｯﾄ always feeds at the end with other than 18 lines.
      {PrinterModel::b_comet, 22, 1,
       "\x1B\x1E"
       "7\x1B"
       "A\n",
       "\x1B\x1E"
       "7\x1B"
       "A\n\x0C"},
      // TP32 sends its 18-line front setup once, at job start.
      {PrinterModel::tp32, 18, 1, "\x1B\x1BP9", ""},
  };
  for (const Case& c : cases) {
    Bench b(c.model, c.lines);
    b.pass(c.pages);
    EXPECT_EQ(b.take(), c.head + page_lines(c.lines) + c.tail)
        << static_cast<int>(c.model) << " " << c.lines;
  }
}

TEST(Embossers, NabccFormFeedOnAndOff) {
  struct Case {
    int page_feed;
    long lines;  // printed lines of 22-line pages
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {kPageFeedOn, 44, page_lines(22) + "\x0C" + page_lines(22)},
      {24, 44, page_lines(22) + page_lines(22)},
      // A last page that is not full is followed by one FF.
      {kPageFeedOn, 30, page_lines(22) + "\x0C" + page_lines(8) + "\x0C"},
      {24, 30, page_lines(22) + page_lines(8) + "\x0C"},
  };
  for (const Case& c : cases) {
    Bench b(PrinterModel::nabcc);
    b.settings.page_feed = c.page_feed;
    ASSERT_TRUE(job_start(b.out));
    for (long n = 1; n <= c.lines; ++n) {
      if (n % 22 == 1) page_start(b.out, n);
      braille_line(b.out, "A", n, 0);
    }
    job_end(b.out, c.lines);
    EXPECT_EQ(b.take(), c.bytes) << c.page_feed << " " << c.lines;
  }
}

TEST(Embossers, TsubasaCodesMarginAndLineEnd) {
  Bench b(PrinterModel::tsubasa);
  b.settings.print_left_margin = 3;
  b.settings.print_port = kPortSerial;  // the 翼 sits on the printer port whatever is chosen
  ASSERT_TRUE(job_start(b.out));
  braille_line(b.out, "A #_\x0D\x7F", 1, 0);
  braille_line(b.out, "A", 2, short_text_label(2));
  job_end(b.out, 2);
  EXPECT_EQ(b.take(),
            "\x1B"
            "a   \xB1\x20\x30\x37\x0A\x00\x0A   \xB1  \xB1\x0A\x0B"s);
  EXPECT_EQ(b.link, "");
}

TEST(Embossers, ShortTextLabelGoesBeforeTheCells) {
  Bench b(PrinterModel::nabcc);
  braille_line(b.out, "AB", 2, short_text_label(2));
  EXPECT_EQ(b.take(), kana_to_braille("\xB1  ") + "AB\r\n");
}

TEST(Embossers, SerialPortEmbossersGoToTheLinkOnly) {
  Bench b(PrinterModel::bt3000);
  b.settings.print_port = kPortSerial;
  b.job.serial_needed = true;
  b.pass(1);
  EXPECT_EQ(b.take(), "");
  EXPECT_EQ(b.link,
            "\x1B"
            "B" +
                page_lines(22) +
                "\x1B"
                "B");
}

TEST(Embossers, DoubleSidedWithOtherLineCountsAsksFirst) {
  Bench b(PrinterModel::esa721, 22);
  b.settings.print_sides = kSidesDouble;
  int asked = 0;
  b.out.ask_single_sided = [&] { return ++asked, false; };
  EXPECT_FALSE(job_start(b.out));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(b.take(), "");
}

TEST(Cancel, AbortedJobStopsAndJobEndFinishesThePage) {
  Bench b(PrinterModel::nabcc);
  int sent = 0;
  b.out.after_byte = [&] {
    if (++sent == 5) b.job.output_aborted = true;
  };
  braille_line(b.out, "ABCDEFGH", 1, 0);
  braille_line(b.out, "ABCDEFGH", 2, 0);
  EXPECT_EQ(b.take(), "ABCDE");
  job_end(b.out, 2);
  EXPECT_FALSE(b.job.output_aborted);
  EXPECT_EQ(b.take(), "\r\n\x0C");
}

TEST(InkLines, PageHeadingAndNumberedLines) {
  Bench b(PrinterModel::fmpr);
  b.settings.reversed_view = true;
  b.settings.print_left_margin = 2;
  b.job.title_line = "\"T\"";
  b.job.sheet_pages = 2;
  page_start(b.out, 1);
  ink_line(b.out, {"X", "X", "", false}, 1);
  // 頁 is JIS 4A 47.
  EXPECT_EQ(b.take(),
            "\r\n\x1B(H  \x1B[4m\x1C*t\x1B(H\"T\"\x1B(H    1 \x1B$@\x4A\x47"
            "\x1B(H\x1B[0m\x1C*p\r\n\x1B(H     1: X\r\n"s);
  // The next page on the same sheet: a blank line and the title's width in blanks.
  page_start(b.out, 23);
  EXPECT_EQ(b.take(),
            "\r\n\x1B(H  \x1B[4m\x1C*t\x1B(H   \x1B(H    2 \x1B$@\x4A\x47"
            "\x1B(H\x1B[0m\x1C*p\r\n"s);
}

TEST(TextFile, LinesAreCutAtEightyColumnsAndTabsKeptAsTheyAre) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;  // printed lines (FMPR: ANK, no framing but kanji-off)
  };
  const std::vector<Case> cases = {
      {std::string(100, 'x'), {std::string(80, 'x'), std::string(20, 'x')}},
      {"abc\td", {"abc    d"}},  // a TAB at column 3 becomes 4 blanks
      {"", {""}},                // an empty line still prints
      {"a~@b", {"a~@b"}},        // user text is not a command string
      {"\x8A\xBF"
       "z",
       {"\x8A\xBF"
        "z"}},
  };
  for (const Case& c : cases) {
    Bench b(PrinterModel::fmpr);
    b.settings.print_page_lines = 66;
    int page = 1;
    const int counter = text_file_line(b.out, c.text, 1, page);
    std::string expected;
    for (const std::string& l : c.lines) {
      Bench e(PrinterModel::fmpr);
      print_text(e.out, "");
      print_text(e.out, l);
      expected += e.take() + "\r\n";
    }
    EXPECT_EQ(b.take(), expected) << c.text;
    EXPECT_EQ(counter, 1 + static_cast<int>(c.lines.size()));
  }
}

TEST(TextFile, EmbosserSendsTheSingleByteTextAsCells) {
  Bench b(PrinterModel::nabcc);
  int page = 1;
  text_file_line(b.out,
                 "AB\x8A\xBF"
                 "C",
                 1, page);
  EXPECT_EQ(b.take(), "ABC\r\n");
}

TEST(TextFile, PagesAdvanceWhenTheSheetIsFull) {
  Bench b(PrinterModel::fmpr);
  b.settings.print_page_lines = 5;
  b.job.range_first_page = 2;
  int page = 1;
  int counter = 1;
  for (int i = 0; i < 4; ++i) counter = text_file_line(b.out, "L", counter, page);
  EXPECT_EQ(page, 2);
  // Two lines fit a five-line sheet; page 1 is outside the range, page 2 prints.
  EXPECT_EQ(b.take(), "\x1B(H\x1B(HL\r\n\x1B(H\x1B(HL\r\n"s);
}

}  // namespace
}  // namespace tevo
