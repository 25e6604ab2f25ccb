#include <libspeechd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "speech/speech_engine.h"

namespace tevo {
namespace {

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
  if (it != w.by_client.end() && it->second->load() > 0) --*it->second;
}

class SpeechdEngine : public SpeechEngine {
 public:
  explicit SpeechdEngine(SPDConnection* c) : conn_(c) {
    spd_set_language(conn_, "ja");
    conn_->callback_end = speech_ended;
    conn_->callback_cancel = speech_ended;
    spd_set_notification_on(conn_, SPD_END);
    spd_set_notification_on(conn_, SPD_CANCEL);
    std::lock_guard lock(waiting().mutex);
    client_ = spd_get_client_id(conn_);
    waiting().by_client[client_] = &pending_;
  }
  ~SpeechdEngine() override {
    {
      std::lock_guard lock(waiting().mutex);
      waiting().by_client.erase(client_);
    }
    spd_close(conn_);
  }
  SpeechdEngine(const SpeechdEngine&) = delete;
  SpeechdEngine& operator=(const SpeechdEngine&) = delete;

  bool speak(const Utterance& u) override {
    if (u.speed != speed_) {
      if (spd_set_voice_rate(conn_, speechd_rate(u.speed)) != 0) return false;
      speed_ = u.speed;
    }
    if (u.alternate_voice != alternate_) {
      if (spd_set_voice_pitch(conn_, u.alternate_voice ? 40 : 0) != 0) return false;
      alternate_ = u.alternate_voice;
    }
    ++pending_;
    said_at_ = Clock::now().time_since_epoch().count();
    if (spd_say(conn_, SPD_TEXT, u.text.c_str()) < 0) {
      pending_ = 0;
      return false;
    }
    return true;
  }
  void cancel() override {
    spd_cancel(conn_);
    pending_ = 0;
  }
  // A notice of the end that never comes must not hold reading aloud for ever.
  bool speaking() const override {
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
  char* err = nullptr;
  SPDConnectionAddress* where = nullptr;
  SPDConnectionAddress own{};
  std::string socket_path;
  if (address.rfind("unix_socket:", 0) == 0) {
    socket_path = address.substr(12);
    own.method = SPD_METHOD_UNIX_SOCKET;
    own.unix_socket_name = socket_path.data();
    where = &own;
  } else if (!address.empty()) {
    *error = "speech-dispatcher address not understood: " + address;
    return nullptr;
  }
  // The user's own speech-dispatcher may be started on demand; a named one must be there.
  SPDConnection* conn = spd_open2("tevo", "editor", nullptr, SPD_MODE_THREADED, where,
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
