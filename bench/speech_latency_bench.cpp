// Key to utterance start: a chord is released on the editor's keyboard and the editing loop
// takes it as a cell; each sample is the time from the start of that pass to the moment the
// speech engine behind the software synthesizer receives the cell's echo. The document is a
// 500-page book; the engine only notes the time, so what is measured is the editor's own path
// (key reading, the typed cell, the echo, the speech queue, the device stream, the hand-over to
// the synthesizer's thread).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/editor_loop.h"
#include "editor/go_to_line.h"
#include "speech/soft_synth_port.h"
#include "speech/speech_engine.h"
#include "support/document_builder.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace tevo;

// Notes when each utterance arrives.
class TimingEngine : public SpeechEngine {
 public:
  explicit TimingEngine(std::atomic<int64_t>& arrived) : arrived_(arrived) {}
  bool speak(const Utterance&) override {
    arrived_ = Clock::now().time_since_epoch().count();
    return true;
  }
  void cancel() override {}
  std::string name() const override { return "timing"; }

 private:
  std::atomic<int64_t>& arrived_;
};

constexpr uint8_t kF = 0x20;  // dot 1 of the first layout
constexpr int kPages = 500, kLinesPerPage = 22;

double percentile(const std::vector<double>& v, double p) {
  std::vector<double> sorted(v);
  std::sort(sorted.begin(), sorted.end());
  const auto at = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1));
  return sorted.empty() ? 0 : sorted[at];
}

void BM_KeyToUtterance(benchmark::State& state) {
  test::DocumentEditor t;
  std::vector<std::string> lines;
  for (int i = 0; i < kPages * kLinesPerPage; ++i) lines.push_back("THE QUICK BROWN FOX");
  test::build_document(t.ed, lines);
  go_to_line(t.ed, kPages * kLinesPerPage / 2);
  Settings& s = t.ed.settings;
  s.speech_device = 1;
  s.speak_on_move = true;
  std::atomic<int64_t> arrived{0};
  auto synth = std::make_shared<SoftSynthPort>(std::make_unique<TimingEngine>(arrived), '3');
  t.ed.speech.port = synth;

  std::vector<double> samples;
  for (auto _ : state) {
    t.keyboard.chord({kF});
    arrived = 0;
    const auto start = Clock::now();
    editor_pass(t.ed);
    while (arrived.load() == 0) {
    }
    const auto end = Clock::time_point(Clock::duration(arrived.load()));
    const double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    samples.push_back(seconds * 1e6);
    // A line that fills up wraps; start on a fresh line now and then.
    if (t.ed.doc.cursor_column > 20) t.ed.doc.cursor_column = 1;
  }
  state.counters["median_us"] = percentile(samples, 0.5);
  state.counters["p99_us"] = percentile(samples, 0.99);
}

BENCHMARK(BM_KeyToUtterance)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
