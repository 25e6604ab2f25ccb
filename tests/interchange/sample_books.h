#pragma once
#include <cstdint>
#include <string>

#include "interchange/plain_book.h"
#include "platform/cp932.h"

namespace tevo::test {

// A book made from a seed: every cell 20h..5Fh appears, page-number lines lead the pages,
// some lines are empty, some full to the last cell, the last page is short.
inline PlainBook sample_book(uint32_t seed, int cells = 32, int lines = 22, int pages = 3) {
  PlainBook book;
  book.cells_per_line = cells;
  book.lines_per_page = lines;
  book.catalog.title = sj("点字の本") + " " + std::to_string(seed);
  book.catalog.author = sj("山田 花子");
  book.catalog.publication_date = "2026-12-01";
  uint32_t x = seed * 2654435761u + 1;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  };
  for (int p = 0; p < pages; ++p) {
    auto& page = book.pages.emplace_back();
    const int n =
        p + 1 == pages ? 1 + static_cast<int>(next() % static_cast<uint32_t>(lines)) : lines;
    for (int r = 0; r < n; ++r) {
      if (r == 0) {
        page.push_back(std::string(static_cast<size_t>(cells - 3), ' ') + "#" +
                       std::string(1, static_cast<char>('A' + p % 10)));
        continue;
      }
      const int len = static_cast<int>(next() % static_cast<uint32_t>(cells + 1));
      std::string line;
      for (int i = 0; i < len; ++i) line += static_cast<char>(0x20 + next() % 64);
      if (r == 1) {  // full, every cell at least once over the book
        line.clear();
        for (int i = 0; i < cells; ++i) line += static_cast<char>(0x21 + (i + p * 7) % 63);
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      page.push_back(line);
    }
  }
  return book;
}

}  // namespace tevo::test
