// Search and replace-all over a 500-page book (22 lines of 32 cells a page), in cells scanned
// per second: a string that is nowhere (every line passed over on its first cell, or searched
// because its first cell is there), and a replace-all run that rewrites every occurrence.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/search.h"
#include "support/document_builder.h"

namespace {

using namespace tevo;

constexpr int kPages = 500, kLines = 22;

// Lines of words with AB now and then, short enough that the replacements never wrap them (the
// store has no room for a wrapped 500-page book); the page-number lines are blank.
std::vector<std::string> book() {
  std::vector<std::string> lines;
  for (int p = 0; p < kPages; ++p) {
    lines.emplace_back(" ");
    for (int l = 1; l < kLines; ++l) {
      lines.push_back((p + l) % 3 == 0 ? "  KLM AB NOP KLM AB KLM NOP"
                                       : "  KLM NOP KLM NOP KLM NOP KLM");
    }
  }
  return lines;
}

long cells_of(const Editor& ed) {
  long n = 0;
  for (const LineRecord* l = ed.doc.first_line; l != nullptr; l = l->next) {
    n += static_cast<long>(std::string_view(l->text).size());
  }
  return n;
}

void from_the_top(Editor& ed) {
  ed.doc.current_line = ed.doc.first_line;
  ed.doc.current_line_no = 1;
  ed.doc.top_line = ed.doc.first_line;
  ed.doc.cursor_row = 1;
  ed.doc.cursor_column = 1;
  ed.doc.saved_position = {1, ed.doc.first_line, ed.doc.first_line, 0, 1};
}

void search_through(benchmark::State& state, const std::string& wanted) {
  test::DocumentEditor t;
  t.ed.settings.page_lines_on = 0;
  test::build_document(t.ed, book());
  t.ed.search.search_string = wanted;
  const long cells = cells_of(t.ed);
  for (auto _ : state) {
    from_the_top(t.ed);
    benchmark::DoNotOptimize(search_forward(t.ed, false));
  }
  state.counters["cells/s"] = benchmark::Counter(static_cast<double>(cells) * state.iterations(),
                                                 benchmark::Counter::kIsRate);
}

void BM_SearchLinesWithoutTheFirstCell(benchmark::State& state) {
  search_through(state, "XY");
}
BENCHMARK(BM_SearchLinesWithoutTheFirstCell)->Unit(benchmark::kMillisecond);

void BM_SearchLinesWithTheFirstCell(benchmark::State& state) {
  search_through(state, "KLMX");
}
BENCHMARK(BM_SearchLinesWithTheFirstCell)->Unit(benchmark::kMillisecond);

void BM_ReplaceAll(benchmark::State& state) {
  const std::vector<std::string> lines = book();
  long cells = 0;
  unsigned long replaced = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::DocumentEditor t;
    t.ed.settings.page_lines_on = 0;
    test::build_document(t.ed, lines);
    cells += cells_of(t.ed);
    t.ed.search.search_string = "AB";
    t.ed.search.replace_string = "CCC";
    from_the_top(t.ed);
    state.ResumeTiming();
    replaced += replace_from_cursor(t.ed, false);
  }
  state.counters["cells/s"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
  state.counters["replaced"] = static_cast<double>(replaced) / state.iterations();
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
