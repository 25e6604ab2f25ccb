// How long the renderer takes to find and encode a frame: a whole braille screen, and the one
// row a typed cell changes.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/cp932.h"
#include "platform/renderer.h"

namespace {

using namespace tevo::platform;

// Each braille cell is a lead byte and a trail byte, so the 32 cells of a row take 64 columns,
// from column 6 on.
void fill(TextScreen& s, int shift) {
  s.put(0, 0, "   1P    2:4  Tf " + tevo::sj("挿入") + " Sp2 BkOn  WlOn  (570P/  0)", 0xA5);
  for (int r = 1; r <= 22; ++r) {
    std::string row;
    for (int c = 0; c < 32; ++c) {
      row += static_cast<char>(kGlyphLead);
      // The remainder modulo 64 keeps the cell within 0x20 to 0x5F: row 5, c 0, shift 0 gives 35,
      // so cell 0x43.
      row += static_cast<char>(glyph_trail(static_cast<uint8_t>(0x20 + (r * 7 + c + shift) % 64)));
    }
    row += tevo::sj("◇");
    s.put(r, 6, row, 0x81);
  }
  s.put(24, 4, tevo::sj(" 保管 ｶﾅ<>点頁移動前画面次画面 検索  削除  記憶  呼出 ６点式"), 0xA5);
}

void BM_FullRedraw(benchmark::State& state) {
  TextScreen screen;
  fill(screen, 0);
  size_t bytes = 0;
  Renderer renderer(screen,
                    Renderer::Output{[&](std::string_view s) { bytes += s.size(); }, {}, {}});
  for (auto _ : state) {
    // Without this, flushes after the first would meet an unchanged screen, the case
    // BM_NothingChanged times.
    renderer.invalidate();
    renderer.flush();
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullRedraw);

void BM_OneRowChanged(benchmark::State& state) {
  TextScreen screen;
  fill(screen, 0);
  Renderer renderer(screen, Renderer::Output{[](std::string_view) {}, {}, {}});
  renderer.flush();
  uint8_t cell = 0x20;
  for (auto _ : state) {
    // Wraps from 0x5F to 0x20, so the value differs from the one before and each flush has a
    // change to find.
    cell = static_cast<uint8_t>(cell == 0x5F ? 0x20 : cell + 1);
    // Column 7 is the trail byte of the row's first cell; the lead byte in column 6 stays as it
    // is.
    screen.put_byte(5, 7, glyph_trail(cell), 0x81);
    renderer.flush();
  }
}
BENCHMARK(BM_OneRowChanged);

void BM_NothingChanged(benchmark::State& state) {
  TextScreen screen;
  fill(screen, 0);
  Renderer renderer(screen, Renderer::Output{[](std::string_view) {}, {}, {}});
  renderer.flush();
  for (auto _ : state) renderer.flush();
}
BENCHMARK(BM_NothingChanged);

}  // namespace

BENCHMARK_MAIN();
