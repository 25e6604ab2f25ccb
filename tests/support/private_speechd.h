#pragma once
#include <sys/types.h>

#include <string>

namespace tevo::test {

// A speech-dispatcher of the test's own: its configuration, socket and logs in a temporary
// folder, the espeak-ng module, sound to libao's null driver (no sound device needed). The log
// at its highest level records every command a client sends, which is how tests see what
// reached the engine. `error` is empty when it started.
class PrivateSpeechd {
 public:
  PrivateSpeechd();
  ~PrivateSpeechd();
  PrivateSpeechd(const PrivateSpeechd&) = delete;
  PrivateSpeechd& operator=(const PrivateSpeechd&) = delete;

  // "unix_socket:<path>" for clients.
  std::string address() const { return "unix_socket:" + socket_; }
  // The server's log so far.
  std::string log() const;
  // Waits (up to `ms`) until the log holds `text` after byte `from`; its position or npos.
  size_t wait_for(const std::string& text, size_t from = 0, int ms = 10000) const;
  // Ends the server, as when it dies.
  void kill();

  std::string error;

 private:
  std::string dir_;
  std::string socket_;
  pid_t pid_ = -1;
};

}  // namespace tevo::test
