// Cross-check of the grade-2 reader against liblouis's older US table (en-us-g2), on lines where
// the two rule sets agree (no backslash cells: lou_translate reads them as escapes). Fails where
// lou_translate or the table is missing: scripts/deps.sh installs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "translate/grade2.h"
#include "translate_support.h"

namespace tevo::test {
namespace {

const char* const kLines[] = {
    ",! QK BR[N FOX JUMPS OV] ! LAZY DOG4",
    ",X 0 A D>K & /ORMY NI<T2 ! RA9 FELL 9 TORR5TS4",
    "8,D Y \"K :AT \"T X IS80 %E ASK$4",
    ",HE SD1 8,I W G 6! /ORE TM40",
    ",\"! 7 #ABC P 9 ! ROOM1 & #DE ( !M 7 *N4",
    ",,NASA LAUN*$ ! ROCKET AT #AJ O'C4",
    ",\"EY?+ M/ 2 D\"O 0TD1 2C TM IS TOO LATE4",
    ",! \"* ( ! N,N IS %[N \"? XS P4",
    ",AL? X 0 ALR LATE1 !Y \"W$ TGR4",
    ",P]H ! \"Q IS AB K & WISDOM4",
    ",9 ! AFN1 ! BL MAN R1D BRL4",
    "F.D \"S.D GR.D DI;E C>E.S6 GD;S3 MO;T6",
    "STA;N REL,N ABIL;Y FIN,Y AM.T 3C]N 4CUSS 2LIEVE",
    "F/6 SD3 *N6 AB3",
};

// liblouis's reading of each line, or nothing when it cannot be run.
std::vector<std::string> liblouis_readings() {
  std::string input = testing::TempDir() + "tevo_grade2_liblouis.txt";
  FILE* f = std::fopen(input.c_str(), "w");
  if (f == nullptr) return {};
  for (const char* line : kLines) std::fprintf(f, "%s\n", line);
  std::fclose(f);
  std::string command =
      "lou_translate --backward en-us-brf.dis,en-us-g2.ctb < '" + input + "' 2>/dev/null";
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return {};
  std::vector<std::string> out(1);
  for (int c; (c = std::fgetc(p)) != EOF;) {
    if (c == '\n') {
      out.emplace_back();
    } else {
      out.back() += static_cast<char>(c);
    }
  }
  int status = pclose(p);
  std::remove(input.c_str());
  out.pop_back();
  if (status != 0 || out.size() != std::size(kLines)) return {};
  return out;
}

TEST(Grade2, AgreesWithLiblouisWhereTheRulesAgree) {
  std::vector<std::string> expected = liblouis_readings();
  ASSERT_FALSE(expected.empty()) << "lou_translate with en-us-g2.ctb is not installed";
  TranslateFixture f;
  f.ed.settings.grade2_mode = 2;
  f.ed.settings.cells_per_line = 65;
  for (size_t k = 0; k < std::size(kLines); ++k) {
    back_translate_line(f.ed, kLines[k]);
    const auto& r = f.ed.translate.result;
    EXPECT_EQ(std::string(r.kana_text_buffer.data(), static_cast<size_t>(r.text_length)),
              expected[k])
        << kLines[k];
  }
}

}  // namespace
}  // namespace tevo::test
