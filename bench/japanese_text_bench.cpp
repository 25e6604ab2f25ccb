// Japanese text into a braille draft: characters per second over about 400 KB of text made of
// the sentences of an ordinary book in a fixed pseudo-random order, a few to a line.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "translate/japanese_text.h"

namespace {

constexpr std::array<std::string_view, 24> kSentences = {
    "吾輩は猫である。",
    "名前はまだ無い。",
    "どこで生れたかとんと見当がつかぬ。",
    "東京へ行きます。",
    "私は学校へ行った。",
    "雨が降っています。",
    "薬を飲んでください。",
    "先生に教えてもらった。",
    "毎日勉強しています。",
    "お父さんとお母さんは公園で話している。",
    "子供たちが大阪で映画を見た。",
    "「ありがとう」と彼女は言いました。",
    "３人でＡＢＣの本を読む。",
    "1,000円の切符を2枚買った。",
    "コンピューターで国語辞典を引く。",
    "夏休みに海へ行こう。",
    "駅まで歩いて行きました。",
    "今日はとても暑いです、と母が言った。",
    "新しい車を買いたい。",
    "電車で図書館に通う。",
    "山田さんは医者です。",
    "道を歩く人が多い。",
    "日本語を勉強する。",
    "2時30分に会いましょう。",
};

// The fixed seed and the wrapping unsigned arithmetic give the same text on every run, so runs
// compare. Length is checked in bytes and only between lines, so the text ends with a whole line
// at or just past 409,600 bytes.
std::string long_text() {
  std::string text;
  uint32_t x = 2027;
  while (text.size() < 400 * 1024) {
    x = x * 1103515245u + 12345u;
    // The remainder is 0 to 4, so a line gets 2 to 6 sentences.
    const int per_line = 2 + static_cast<int>((x >> 16) % 5);
    for (int k = 0; k < per_line; ++k) {
      x = x * 1103515245u + 12345u;
      text += kSentences[(x >> 16) % kSentences.size()];
    }
    text += '\n';
  }
  return text;
}

long characters(std::string_view utf8) {
  long n = 0;
  // UTF-8 continuation bytes are 10xxxxxx and are skipped: 猫 (E7 8C AB) counts once, for E7. Line
  // ends count too.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

void BM_JapaneseTextToBraille(benchmark::State& state) {
  // Opened once before the loop, so the timing leaves out opening it.
  tevo::MorphAnalyzer analyzer;
  if (auto error = tevo::open_analyzer(analyzer)) {
    state.SkipWithError(error->c_str());
    return;
  }
  const std::string text = long_text();
  const long chars = characters(text);
  for (auto _ : state) {
    tevo::BrailleDraft draft = tevo::japanese_text_to_braille(analyzer, text);
    benchmark::DoNotOptimize(draft);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  // The library multiplies this one-pass count by the iterations itself, whereas the byte total
  // above must already include them.
  state.counters["chars_per_second"] =
      benchmark::Counter(static_cast<double>(chars), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_JapaneseTextToBraille)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
