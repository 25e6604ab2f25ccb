#pragma once
#include <string>

namespace tevo::test {

// A cupsd of the test's own: configuration, socket, spool and logs in a temp folder, listening
// on a domain socket only, with the raw queues "raw" (the default, device
// socket://127.0.0.1:`port`) and "closed" (not accepting jobs). libcups of this process is
// pointed at it. started() is false (and why() says why) when cupsd did not come up.
class PrivateCupsd {
 public:
  explicit PrivateCupsd(int device_port);
  ~PrivateCupsd();
  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;
  bool started() const { return started_; }
  const std::string& why() const { return why_; }
  const std::string& socket_path() const { return socket_; }

 private:
  std::string dir_;
  std::string socket_;
  std::string why_;
  int pid_ = -1;
  bool started_ = false;
};

}  // namespace tevo::test
