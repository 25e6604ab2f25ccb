// The file search over 1,000 books of 100 pages (22 lines of 32 cells a page) into the results
// file, beside `grep -F -c` over the same files in the same run: the seconds of each and their
// ratio. The hits are read back only for the lines listed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "reference/file_search.h"
#include "support/fault_dos.h"
#include "support/file_test_support.h"

namespace {

using namespace tevo;

constexpr int kBooks = 1000, kPages = 100, kLines = 22;
// A word of four cells that stands on about one line in a hundred.
const std::string kWanted = "#AB5";

std::vector<std::string> body(uint32_t& x) {
  std::vector<std::string> lines;
  for (int p = 0; p < kPages; ++p) {
    lines.push_back("                            #" + std::to_string(p + 1));
    for (int r = 1; r < kLines; ++r) {
      std::string line;
      while (line.size() < 32) {
        x = x * 1103515245u + 12345u;
        line += std::string(1 + (x >> 16) % 6, static_cast<char>(0x21 + (x >> 8) % 62));
        line += ' ';
      }
      line.resize((x >> 4) % 31 + 1);
      x = x * 1103515245u + 12345u;
      if ((x >> 16) % 100 == 0) line.replace(0, std::min(line.size(), kWanted.size()), kWanted);
      lines.push_back(line);
    }
  }
  return lines;
}

long grep_count(const std::string& dir) {
  const std::string command = "grep -F -c -r -- '" + kWanted + "' '" + dir + "'";
  std::FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return -1;
  long total = 0;
  char line[4096];
  while (std::fgets(line, sizeof line, p) != nullptr) {
    const std::string s(line);
    const size_t colon = s.rfind(':');
    if (colon != std::string::npos && s.find(".tvo:") != std::string::npos)
      total += std::stol(s.substr(colon + 1));
  }
  ::pclose(p);
  return total;
}

long listed_hits(const std::string& results) {
  long n = 0;
  size_t at = 0;
  while ((at = results.find("\r\n", at)) != std::string::npos) {
    at += 2;
    if (at + 7 <= results.size() && results[at + 6] == ' ' &&
        (results[at + 3] == ':' || results.compare(at, 4, "    ") == 0))
      ++n;
  }
  // The first line of the file is a heading, never a hit.
  return n;
}

void FileSearchThousandBooks(benchmark::State& state) {
  test::FileEditor t;
  uint32_t x = 2027;
  for (int b = 0; b < kBooks; ++b) {
    char name[16];
    std::snprintf(name, sizeof name, "b%04d.tvo", b);
    t.dos.put_file(name, test::data_file(kPages, body(x)));
  }
  t.ed.search.search_string = kWanted;
  t.ed.settings.kana_view = 1;  // each hit is back-translated
  const std::string dir = t.dos.host("");
  double search_s = 0, grep_s = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    test::type_keys(t, "*.tvo\r*\r\x1b");
    file_search(t.ed, OutputMode::file);
    const auto searched = std::chrono::steady_clock::now();
    const long grep_hits = grep_count(dir);
    const auto grepped = std::chrono::steady_clock::now();
    const std::string results = t.dos.file("MEMO00.TXT");
    if (grep_hits < 0 || listed_hits(results) != grep_hits) {
      state.SkipWithError("the search and grep found different hits");
      break;
    }
    std::remove(t.dos.host("MEMO00.TXT").c_str());
    const double s = std::chrono::duration<double>(searched - start).count();
    search_s += s;
    grep_s += std::chrono::duration<double>(grepped - searched).count();
    state.SetIterationTime(s);
    state.counters["hits"] = static_cast<double>(grep_hits);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["search_s"] = search_s / n;
  state.counters["grep_s"] = grep_s / n;
  state.counters["search/grep"] = grep_s > 0 ? search_s / grep_s : 0;
}
BENCHMARK(FileSearchThousandBooks)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
