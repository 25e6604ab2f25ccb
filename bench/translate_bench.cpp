// Cells per second of the braille readers on a page as a transcriber writes it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "translate/back_translate.h"

#ifdef TEVO_HAVE_LIBLOUIS
#include "english_corpus.h"
#endif

namespace {

// A Japanese page of 32-cell lines: kana with voiced and contracted sounds, numbers, brackets,
// punctuation and a few English words.
const std::vector<std::string> kJapanesePage = {
    "  #ABC\"O4 ,A'9 @*:9 \"T9 \"MOC1", "-@*+9U\"R-9 7#AJ/#B7 ;,ABC 3O",
    "  ^*=O\"OR1 ,UO \"K-A:9-4 1 A",    "#AI4E 8ABC DEF0 ?Y \\9 \"=4",
    "  .U :[9 5V]E J\"/ ;-&O-2 ;'U,2",  "\"7 \"S!O \"71 #B'CDE @\\ 4U ,!",
    "  99 ;@A ;.B \"*O %? 111 A5",      "-A9I-Q ,O ;,,TV \"T ?W4 ;A 6",
    "  [33O 9'E #J1E -- A3 @<1W",       "#A5#B33# @)] ^\\ (R]1 ;%",
    "  ,V \"S \"W 7AI7 #AE1C 5C",
};

// An English page in grade 2: contractions, short forms, capitals, numbers and marks.
const std::vector<std::string> kEnglishPage = {
    ",! QK BR[N FOX JUMPS OV] ! LAZY", "DOG4 ,X 0 A \"D & ,I :ALL 2",
    "AB ! \"H AFN4 ,H SD1 8YOU 6",     "\"K ! RE&S0 ,,U ,S,A4 #ABC",
    "PEOPLE 7& #AB ,CHILDR5 7 CD",     "HELP4 ,IT 0 T% LIKE AG4 ,DI6]5T",
    "?+S \"H ALW 2C ! \"W \"O4",       ",\"OF MAY 96 ! \"P ( ! GRT",
    "B\\S4 ,A FR 6 ALL1 S.S IMM",      "#ABCD1 #J ,,NASA '''",
    "7,SEE ALSO ,\"P #C7 QK ALR4",
};

void read_pages(benchmark::State& state, const std::vector<std::string>& page, int grade2_mode,
                int kana_mode) {
  tevo::Editor ed;
  tevo::prepare_translation(ed.translate);
  ed.settings.grade2_mode = grade2_mode;
  ed.settings.kana_mode = kana_mode;
  ed.settings.kana_view = kana_mode;
  int64_t cells = 0;
  for (auto _ : state) {
    for (const auto& line : page) {
      tevo::back_translate_line(ed, line);
      benchmark::DoNotOptimize(ed.translate.result.kana_text_buffer.data());
      cells += static_cast<int64_t>(line.size());
    }
  }
  state.counters["cells/s"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
}

void BM_JapaneseMixed(benchmark::State& state) {
  read_pages(state, kJapanesePage, 0, 2);
}
void BM_JapaneseEnglishInk(benchmark::State& state) {
  read_pages(state, kJapanesePage, 0, 5);
}
void BM_Grade2(benchmark::State& state) {
  read_pages(state, kEnglishPage, 2, 3);
}

BENCHMARK(BM_JapaneseMixed);
BENCHMARK(BM_JapaneseEnglishInk);
BENCHMARK(BM_Grade2);

#ifdef TEVO_HAVE_LIBLOUIS
// The English test text as liblouis lays it out in 32-cell lines, read back by this reader and
// by liblouis itself: the same cells for both.
const std::vector<std::string>& corpus_lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    for (const auto& p : tevo::corpus::load(TEVO_CORPUS_PATH, 32))
      out.insert(out.end(), p.lines.begin(), p.lines.end());
    return out;
  }();
  return lines;
}

void BM_Grade2Corpus(benchmark::State& state) {
  if (corpus_lines().empty()) return state.SkipWithError("liblouis could not lay out the text");
  read_pages(state, corpus_lines(), 2, 3);
}

void BM_LiblouisBackTranslateCorpus(benchmark::State& state) {
  const auto& lines = corpus_lines();
  if (lines.empty()) return state.SkipWithError("liblouis could not lay out the text");
  std::vector<std::vector<widechar>> input;
  input.reserve(lines.size());
  for (const auto& line : lines) input.emplace_back(line.begin(), line.end());
  std::vector<widechar> output(1024);
  int64_t cells = 0;
  for (auto _ : state) {
    for (const auto& line : input) {
      int in_len = static_cast<int>(line.size());
      int out_len = static_cast<int>(output.size());
      lou_backTranslateString(tevo::corpus::kForwardTables, line.data(), &in_len, output.data(),
                              &out_len, nullptr, nullptr, 0);
      benchmark::DoNotOptimize(output.data());
      cells += static_cast<int64_t>(line.size());
    }
  }
  state.counters["cells/s"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Grade2Corpus);
BENCHMARK(BM_LiblouisBackTranslateCorpus);
#endif

}  // namespace

BENCHMARK_MAIN();
