// tevo-convert's books per second, TVO to BRF and TVO to PEF, on books of 500 pages (real
// time: each output is put on the disk before it is named).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/convert_run.h"
#include "interchange/tvo_book.h"

namespace {

namespace fs = std::filesystem;

// A book of 500 pages of 32 cells by 22 lines, its lines of words of braille.
std::string book_of_500_pages() {
  tevo::PlainBook book;
  book.catalog.title = "BENCH";
  uint32_t x = 12345;
  for (int p = 0; p < 500; ++p) {
    auto& page = book.pages.emplace_back();
    page.push_back("                            #" + std::to_string(p + 1));
    for (int r = 1; r < 22; ++r) {
      std::string line;
      while (line.size() < 28) {
        x = x * 1103515245u + 12345u;
        line += std::string(1 + (x >> 16) % 6, static_cast<char>(0x21 + (x >> 8) % 62));
        line += ' ';
      }
      page.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
  }
  return tevo::tvo_book_bytes(book);
}

void convert_books(benchmark::State& state, const char* to) {
  const fs::path dir =
      fs::temp_directory_path() / ("tevo_convert_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string in = (dir / "BOOK.TVO").string();
  std::ofstream(in, std::ios::binary) << book_of_500_pages();
  const std::vector<std::string> args = {"--to", to, in};
  for (auto _ : state) {
    std::ostringstream errors;
    benchmark::DoNotOptimize(tevo::run_convert(args, errors));
  }
  state.SetItemsProcessed(state.iterations());  // books
  fs::remove_all(dir);
}

void TvoToBrf(benchmark::State& state) {
  convert_books(state, "brf");
}
void TvoToPef(benchmark::State& state) {
  convert_books(state, "pef");
}
BENCHMARK(TvoToBrf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TvoToPef)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
