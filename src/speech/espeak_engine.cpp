/*
 * Loads libespeak-ng at run time and puts it behind the SpeechEngine interface. open_espeak_engine
 * tests the bindings and the sound output, starts the library, selects the voice and only then
 * creates an EspeakEngine. With a sink, espeak_Synth hands its samples to take_samples, which
 * passes them on; without one the library plays them itself. The library keeps one global state,
 * so the engine's destructor ends it for the whole process.
 */
#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/device_library.h"
#include "speech/speech_engine.h"

namespace tevo {
namespace {

// libespeak-ng, opened when the engine is first started.
struct Espeak {
  // True only when all the functions below were found; open_espeak_engine tests it before the
  // first call through a pointer.
  bool ok = false;
  std::string error;
  decltype(&::espeak_Initialize) espeak_Initialize = nullptr;
  decltype(&::espeak_SetVoiceByName) espeak_SetVoiceByName = nullptr;
  decltype(&::espeak_SetSynthCallback) espeak_SetSynthCallback = nullptr;
  decltype(&::espeak_SetParameter) espeak_SetParameter = nullptr;
  decltype(&::espeak_Synth) espeak_Synth = nullptr;
  decltype(&::espeak_Cancel) espeak_Cancel = nullptr;
  decltype(&::espeak_IsPlaying) espeak_IsPlaying = nullptr;
  decltype(&::espeak_Terminate) espeak_Terminate = nullptr;
};

// The static is filled on the first call and kept, so a failed load is not tried again.
const Espeak& espeak() {
  static const Espeak api = [] {
    Espeak a;
    platform::DeviceLibrary lib(TEVO_ESPEAK_NG_SONAME);
    a.ok = lib.bind(a.espeak_Initialize, "espeak_Initialize") &&
           lib.bind(a.espeak_SetVoiceByName, "espeak_SetVoiceByName") &&
           lib.bind(a.espeak_SetSynthCallback, "espeak_SetSynthCallback") &&
           lib.bind(a.espeak_SetParameter, "espeak_SetParameter") &&
           lib.bind(a.espeak_Synth, "espeak_Synth") && lib.bind(a.espeak_Cancel, "espeak_Cancel") &&
           lib.bind(a.espeak_IsPlaying, "espeak_IsPlaying") &&
           lib.bind(a.espeak_Terminate, "espeak_Terminate");
    a.error = lib.error();
    return a;
  }();
  return api;
}

// The samples of a synchronous rendering go to the sink given with the text.
int take_samples(short* wav, int count, espeak_EVENT* events) {
  auto* sink = static_cast<EspeakSamples*>(events != nullptr ? events->user_data : nullptr);
  if (sink != nullptr && *sink && wav != nullptr && count > 0) (*sink)(wav, count);
  // Zero lets the synthesis go on; one would abort it.
  return 0;
}

class EspeakEngine : public SpeechEngine {
 public:
  explicit EspeakEngine(EspeakSamples sink) : sink_(std::move(sink)) {}
  ~EspeakEngine() override { espeak().espeak_Terminate(); }
  bool speak(const Utterance& u) override {
    espeak().espeak_SetParameter(espeakRATE, espeak_rate(u.speed), 0);
    espeak().espeak_SetParameter(espeakPITCH, u.alternate_voice ? 70 : 50, 0);
    // The size counts the closing NUL. The address of sink_ comes back as user_data in
    // take_samples, so the sink must stay in place while text is rendered.
    return espeak().espeak_Synth(u.text.c_str(), u.text.size() + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8, nullptr, sink_ ? &sink_ : nullptr) == EE_OK;
  }
  void cancel() override { espeak().espeak_Cancel(); }
  // A synchronous rendering is over when speak returns, so with a sink nothing is left playing.
  bool speaking() const override { return !sink_ && espeak().espeak_IsPlaying() == 1; }
  std::string name() const override { return "espeak-ng"; }

 private:
  EspeakSamples sink_;
};

// Whether anything can play sound: a sound card, or a PulseAudio or PipeWire server. Without
// one the audio library behind libespeak-ng writes its complaints onto the terminal.
bool sound_output_available() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With the error code a missing /dev/snd gives an empty loop, not an exception.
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
  if (!espeak().ok) {
    *error = espeak().error;
    return nullptr;
  }
  if (!sink && !sound_output_available()) {
    *error = "espeak-ng: no sound device";
    return nullptr;
  }
  const espeak_AUDIO_OUTPUT output = sink ? AUDIO_OUTPUT_SYNCHRONOUS : AUDIO_OUTPUT_PLAYBACK;
  if (espeak().espeak_Initialize(output, 0, nullptr, 0) < 0) {
    *error = "espeak-ng cannot start";
    return nullptr;
  }
  if (espeak().espeak_SetVoiceByName("ja") != EE_OK) {
    // No EspeakEngine exists yet to end the library, so it is ended here.
    espeak().espeak_Terminate();
    *error = "espeak-ng has no Japanese voice";
    return nullptr;
  }
  // The sink must be tested before it is moved into the engine.
  if (sink) espeak().espeak_SetSynthCallback(take_samples);
  return std::make_unique<EspeakEngine>(std::move(sink));
}

}  // namespace tevo
