// Loading a 500-page book (22 lines of 32 cells a page) from the disk into the editor, in
// books and lines per second: header, body, the page counter on the message line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "files/load_data_file.h"
#include "support/fault_dos.h"
#include "support/file_test_support.h"

namespace {

using namespace tevo;

constexpr int kPages = 500, kLines = 22;

// Lines of words of braille of every length up to the line, the page-number lines numbered.
std::vector<std::string> body() {
  std::vector<std::string> lines;
  uint32_t x = 12345;
  for (int p = 0; p < kPages; ++p) {
    lines.push_back("                            #" + std::to_string(p + 1));
    for (int r = 1; r < kLines; ++r) {
      std::string line;
      while (line.size() < 30) {
        x = x * 1103515245u + 12345u;
        line += std::string(1 + (x >> 16) % 6, static_cast<char>(0x21 + (x >> 8) % 62));
        line += ' ';
      }
      lines.push_back(line.substr(0, (x >> 4) % 31 + 1));
    }
  }
  return lines;
}

void LoadBook(benchmark::State& state) {
  test::FileEditor t;
  t.dos.put_file("BOOK.TVO", test::data_file(kPages, body()));
  for (auto _ : state) {
    std::string name = "BOOK.TVO";
    if (load_data_file(t.ed, name, kLoadNormal) != 1) {
      state.SkipWithError("the book did not load");
      break;
    }
    benchmark::DoNotOptimize(t.ed.doc.line_count);
  }
  state.counters["lines/s"] = benchmark::Counter(
      static_cast<double>(kPages * kLines) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(LoadBook)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
