#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "speech/speech_engine.h"

namespace tevo {
namespace {

// The samples of a synchronous rendering go to the sink given with the text.
int take_samples(short* wav, int count, espeak_EVENT* events) {
  auto* sink = static_cast<EspeakSamples*>(events != nullptr ? events->user_data : nullptr);
  if (sink != nullptr && *sink && wav != nullptr && count > 0) (*sink)(wav, count);
  return 0;
}

class EspeakEngine : public SpeechEngine {
 public:
  explicit EspeakEngine(EspeakSamples sink) : sink_(std::move(sink)) {}
  ~EspeakEngine() override { espeak_Terminate(); }
  bool speak(const Utterance& u) override {
    espeak_SetParameter(espeakRATE, espeak_rate(u.speed), 0);
    espeak_SetParameter(espeakPITCH, u.alternate_voice ? 70 : 50, 0);
    return espeak_Synth(u.text.c_str(), u.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                        nullptr, sink_ ? &sink_ : nullptr) == EE_OK;
  }
  void cancel() override { espeak_Cancel(); }
  bool speaking() const override { return !sink_ && espeak_IsPlaying() == 1; }
  std::string name() const override { return "espeak-ng"; }

 private:
  EspeakSamples sink_;
};

// Whether anything can play sound: a sound card, or a PulseAudio or PipeWire server. Without
// one the audio library behind libespeak-ng writes its complaints onto the terminal.
bool sound_output_available() {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/dev/snd", ec)) {
    if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
  }
  if (std::getenv("PULSE_SERVER") != nullptr) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    const std::string dir = runtime;
    if (fs::exists(dir + "/pulse/native", ec) || fs::exists(dir + "/pipewire-0", ec)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<SpeechEngine> open_espeak_engine(std::string* error, EspeakSamples sink) {
  if (!sink && !sound_output_available()) {
    *error = "espeak-ng: no sound device";
    return nullptr;
  }
  const espeak_AUDIO_OUTPUT output = sink ? AUDIO_OUTPUT_SYNCHRONOUS : AUDIO_OUTPUT_PLAYBACK;
  if (espeak_Initialize(output, 0, nullptr, 0) < 0) {
    *error = "espeak-ng cannot start";
    return nullptr;
  }
  if (espeak_SetVoiceByName("ja") != EE_OK) {
    espeak_Terminate();
    *error = "espeak-ng has no Japanese voice";
    return nullptr;
  }
  if (sink) espeak_SetSynthCallback(take_samples);
  return std::make_unique<EspeakEngine>(std::move(sink));
}

}  // namespace tevo
