/*
 * Speaks through speech-dispatcher by way of libspeechd. open_speechd_engine first makes sure the
 * library's functions are bound, then connects and hands the connection to a SpeechdEngine, which
 * owns it. speak raises a count of pending utterances, and the library's end and cancel notices
 * lower it from the connection's own thread; speaking reads that count. The shared map from client
 * id to count, guarded by its mutex, is how a notice finds its engine.
 */
#include <libspeechd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/device_library.h"
#include "speech/speech_engine.h"

namespace tevo {
namespace {

// libspeechd, opened when speech-dispatcher is first asked for.
struct Speechd {
  bool ok = false;
  std::string error;
  decltype(&::spd_open2) spd_open2 = nullptr;
  decltype(&::spd_close) spd_close = nullptr;
  decltype(&::spd_set_language) spd_set_language = nullptr;
  decltype(&::spd_set_notification_on) spd_set_notification_on = nullptr;
  decltype(&::spd_get_client_id) spd_get_client_id = nullptr;
  decltype(&::spd_set_voice_rate) spd_set_voice_rate = nullptr;
  decltype(&::spd_set_voice_pitch) spd_set_voice_pitch = nullptr;
  decltype(&::spd_say) spd_say = nullptr;
  decltype(&::spd_cancel) spd_cancel = nullptr;
};

// The first call binds the functions and later calls get the same result, so a failed load is not
// tried again while the program runs.
const Speechd& speechd() {
  static const Speechd api = [] {
    Speechd a;
    platform::DeviceLibrary lib(TEVO_SPEECHD_SONAME);
    a.ok = lib.bind(a.spd_open2, "spd_open2") && lib.bind(a.spd_close, "spd_close") &&
           lib.bind(a.spd_set_language, "spd_set_language") &&
           lib.bind(a.spd_set_notification_on, "spd_set_notification_on") &&
           lib.bind(a.spd_get_client_id, "spd_get_client_id") &&
           lib.bind(a.spd_set_voice_rate, "spd_set_voice_rate") &&
           lib.bind(a.spd_set_voice_pitch, "spd_set_voice_pitch") &&
           lib.bind(a.spd_say, "spd_say") && lib.bind(a.spd_cancel, "spd_cancel");
    a.error = lib.error();
    return a;
  }();
  return api;
}

// libspeechd's end-of-speech callbacks carry the connection's client id but no pointer of the
// caller's, so the connections that wait for them are found here by that id.
struct Waiting {
  std::mutex mutex;
  std::map<size_t, std::atomic<int>*> by_client;
};
Waiting& waiting() {
  static Waiting w;
  return w;
}

void speech_ended(size_t, size_t client_id, SPDNotificationType) {
  Waiting& w = waiting();
  std::lock_guard lock(w.mutex);
  const auto it = w.by_client.find(client_id);
  // After cancel has zeroed the count, notices for the dropped utterances can still arrive; the
  // test keeps them from taking it below zero.
  if (it != w.by_client.end() && it->second->load() > 0) --*it->second;
}

class SpeechdEngine : public SpeechEngine {
 public:
  explicit SpeechdEngine(SPDConnection* c) : conn_(c) {
    speechd().spd_set_language(conn_, "ja");
    // The callbacks are set before the notices are turned on, so that none arrives without a
    // handler.
    conn_->callback_end = speech_ended;
    conn_->callback_cancel = speech_ended;
    speechd().spd_set_notification_on(conn_, SPD_END);
    speechd().spd_set_notification_on(conn_, SPD_CANCEL);
    std::lock_guard lock(waiting().mutex);
    client_ = speechd().spd_get_client_id(conn_);
    waiting().by_client[client_] = &pending_;
  }
  ~SpeechdEngine() override {
    {
      // The id leaves the map before the connection closes, so a late notice cannot reach a
      // counter that is going away. The lock ends with the block, which leaves a callback waiting
      // for it free to finish while spd_close runs.
      std::lock_guard lock(waiting().mutex);
      waiting().by_client.erase(client_);
    }
    speechd().spd_close(conn_);
  }
  SpeechdEngine(const SpeechdEngine&) = delete;
  SpeechdEngine& operator=(const SpeechdEngine&) = delete;

  bool speak(const Utterance& u) override {
    // Only changes are sent. speed_ starts at 0, which is no speed digit, so the first utterance
    // sets the rate; a new value is stored only after success, so a failed change is tried again.
    if (u.speed != speed_) {
      if (speechd().spd_set_voice_rate(conn_, speechd_rate(u.speed)) != 0) return false;
      speed_ = u.speed;
    }
    if (u.alternate_voice != alternate_) {
      if (speechd().spd_set_voice_pitch(conn_, u.alternate_voice ? 40 : 0) != 0) return false;
      alternate_ = u.alternate_voice;
    }
    // Counted before spd_say, since the end notice may come from the other thread before the call
    // returns.
    ++pending_;
    said_at_ = Clock::now().time_since_epoch().count();
    if (speechd().spd_say(conn_, SPD_TEXT, u.text.c_str()) < 0) {
      pending_ = 0;
      return false;
    }
    return true;
  }
  void cancel() override {
    speechd().spd_cancel(conn_);
    pending_ = 0;
  }
  // A notice of the end that never comes must not hold reading aloud for ever.
  bool speaking() const override {
    // The 30 seconds run from the latest utterance, not from the first one pending.
    const auto since = Clock::now() - Clock::time_point(Clock::duration(said_at_.load()));
    return pending_.load() > 0 && since < std::chrono::seconds(30);
  }
  std::string name() const override { return "speech-dispatcher"; }

 private:
  SPDConnection* conn_;
  size_t client_ = 0;
  using Clock = std::chrono::steady_clock;
  std::atomic<int> pending_{0};
  std::atomic<Clock::rep> said_at_{0};
  int speed_ = 0;
  bool alternate_ = false;
};

}  // namespace

std::unique_ptr<SpeechEngine> open_speechd_engine(const std::string& address, std::string* error) {
  if (!speechd().ok) {
    *error = speechd().error;
    return nullptr;
  }
  char* err = nullptr;
  SPDConnectionAddress* where = nullptr;
  SPDConnectionAddress own{};
  std::string socket_path;
  if (address.rfind("unix_socket:", 0) == 0) {
    // The address struct only points into this string, so the string has to live until the
    // connection is open.
    socket_path = address.substr(12);
    own.method = SPD_METHOD_UNIX_SOCKET;
    own.unix_socket_name = socket_path.data();
    where = &own;
  } else if (!address.empty()) {
    *error = "speech-dispatcher address not understood: " + address;
    return nullptr;
  }
  // The user's own speech-dispatcher may be started on demand; a named one must be there.
  SPDConnection* conn = speechd().spd_open2("tevo", "editor", nullptr, SPD_MODE_THREADED, where,
                                            where == nullptr ? 1 : 0, &err);
  if (conn == nullptr) {
    *error = err != nullptr ? err : "speech-dispatcher does not answer";
    std::free(err);
    return nullptr;
  }
  std::free(err);
  return std::make_unique<SpeechdEngine>(conn);
}

}  // namespace tevo
