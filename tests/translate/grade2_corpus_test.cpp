// Word accuracy of the grade-2 reader on English laid out in braille by an outside translator:
// our own test text, translated forward with liblouis's US table (installed for the tests by
// scripts/deps.sh) in lines of 32 and of 65 cells, read back line by line.
#include <gtest/gtest.h>

#include <string>

#include "translate_support.h"

#ifdef TEVO_HAVE_LIBLOUIS
#include "english_corpus.h"
#endif

namespace tevo::test {
namespace {

// The share of words read back right on this text; the lines of either width read alike, since
// no line's text is cut.
constexpr double kLeastAccuracy = 99.89;

TEST(Grade2Corpus, ReadsBackTheWordsAnOutsideTranslatorWrote) {
#ifndef TEVO_HAVE_LIBLOUIS
  FAIL() << "liblouis is not installed (scripts/deps.sh installs liblouis-dev)";
#else
  const std::string path =
      std::string(TEVO_SOURCE_DIR) + "/tests/translate/data/english_corpus.txt";
  for (int width : {32, 65}) {
    const auto paragraphs = corpus::load(path, width);
    ASSERT_GT(paragraphs.size(), 40u) << "liblouis could not translate " << path;
    TranslateFixture f;
    f.ed.settings.grade2_mode = 2;
    f.ed.settings.cells_per_line = width;
    f.ed.translate.no_end_marker = true;
    corpus::Score score;
    for (const auto& p : paragraphs) {
      std::string read;
      for (const auto& line : p.lines) {
        back_translate_line(f.ed, line);
        const auto& r = f.ed.translate.result;
        read += std::string(r.kana_text_buffer.data(), static_cast<size_t>(r.text_length)) + ' ';
      }
      corpus::score(p.text, read, score);
    }
    ASSERT_GT(score.words, 1800);
    EXPECT_GE(score.accuracy(), kLeastAccuracy)
        << width << " cells: " << score.right << " of " << score.words
        << " words right; the differences seen most often:\n"
        << corpus::worst(score, 20);
  }
#endif
}

}  // namespace
}  // namespace tevo::test
