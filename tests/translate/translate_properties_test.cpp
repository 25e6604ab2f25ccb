#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp932.h"
#include "translate/back_translate.h"
#include "translate_support.h"

namespace tevo::test {
namespace {

// Every form over many random lines: the outputs stay inside their buffers, each cell read
// takes one attribute byte, and in the mixed forms each cell takes one unit.
TEST(TranslateProperties, RandomLinesKeepTheirShape) {
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<int> cell(0x20, 0x5F);
  Editor ed;
  prepare_translation(ed.translate);
  for (int round = 0; round < 6000; ++round) {
    auto& s = ed.settings;
    s.kana_mode = 1 + round % 5;
    s.kana_view = round / 5 % 8;
    s.grade2_mode = round / 40 % 3;
    s.cellwise_kana = round / 120 % 2;
    s.cell_grid = round / 240 % 3;
    s.cells_per_line = round % 7 == 0 ? 65 : 32;
    ed.translate.reading_aloud = round % 11 == 0;
    ed.translate.output_purpose = round % 3 == 0 ? FilePurpose::kana_text : FilePurpose::editing;
    ed.translate.no_end_marker = round % 4 == 0;

    std::uniform_int_distribution<int> length(0, s.cells_per_line);
    std::string line(static_cast<size_t>(length(rng)), ' ');
    // Mostly cells that start rules, so that the rules meet each other.
    for (char& c : line)
      c = static_cast<char>(round % 2 ? cell(rng) : "#;,\"-78012345@^_.A J'"[rng() % 21]);

    back_translate_line(ed, line);
    const auto& r = ed.translate.result;
    ASSERT_GE(r.text_length, 0);
    ASSERT_LT(r.text_length, KanaLineResult::kBufferSize);
    ASSERT_EQ(r.kana_text_buffer[r.text_length], '\0');
    ASSERT_EQ(r.attribute_count - r.fill_count, static_cast<int>(line.size()))
        << line << " mode " << s.kana_mode << " view " << s.kana_view << " grade2 " << s.grade2_mode
        << " cellwise " << s.cellwise_kana;
    if (s.grade2_mode == 2) continue;

    int units = 0;
    for (int k = 0; k < r.text_length; k += 2) {
      ASSERT_TRUE(is_sjis_lead(static_cast<unsigned char>(r.kana_text_buffer[k]))) << line;
      ++units;
    }
    int end_mark = ed.translate.no_end_marker ? 0 : 1;
    bool mixed = s.kana_mode <= 3;
    if (mixed) {
      ASSERT_EQ(units - end_mark - r.fill_count, static_cast<int>(line.size())) << line;
    }
  }
}

// Lines of any bytes and any length: the reader stops at the first byte that is not a cell and
// never writes past its 258-byte outputs.
TEST(TranslateProperties, GarbageAndOverlongLinesStayInBounds) {
  std::mt19937 rng(7);
  Editor ed;
  prepare_translation(ed.translate);
  for (int round = 0; round < 600; ++round) {
    ed.settings.grade2_mode = round % 3;
    ed.settings.kana_mode = 2 + round % 4;
    ed.settings.cellwise_kana = round % 2;
    std::string line(static_cast<size_t>(rng() % 600), ' ');
    for (char& c : line) c = static_cast<char>(round % 5 == 0 ? rng() % 256 : 0x20 + rng() % 64);
    back_translate_line(ed, line);
    const auto& r = ed.translate.result;
    ASSERT_LT(r.text_length, KanaLineResult::kBufferSize);
    ASSERT_LE(r.attribute_count, KanaLineResult::kBufferSize);
    ASSERT_EQ(r.kana_text_buffer[r.text_length], '\0');
  }
}

}  // namespace
}  // namespace tevo::test
