/*
 * Carries bytes from the caller to a speech engine on a thread of its own. write feeds the reader
 * and queues finished utterances; run takes them out and speaks them. mutex_ guards the queue and
 * the state flags, and is released while the engine speaks or cancels, so a slow utterance does
 * not hold up write.
 */
#include "speech/soft_synth_port.h"

#include <csignal>
#include <utility>

#include <pthread.h>

namespace tevo {

// worker_ starts at once, so the members run uses must be constructed before it.
SoftSynthPort::SoftSynthPort(std::unique_ptr<SpeechEngine> engine, int speed)
    : engine_(std::move(engine)), reader_(0, speed), speed_(speed), worker_([this] { run(); }) {}

SoftSynthPort::~SoftSynthPort() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SoftSynthPort::select_device(int device) {
  if (device != reader_.device()) reader_ = DeviceStreamReader(device, speed_);
}

void SoftSynthPort::write(uint8_t byte) {
  reader_.feed(byte, finished_);
  if (finished_.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (Utterance& u : finished_) {
      // Kept for the next reader select_device creates.
      speed_ = u.speed;
      if (!failed_) queue_.push_back(std::move(u));
    }
  }
  finished_.clear();
  wake_.notify_one();
}

void SoftSynthPort::flush() {
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
    if (failed_) return;
    // Only the worker calls cancel, so it happens once a running speak has returned.
    cancel_pending_ = true;
  }
  wake_.notify_one();
}

bool SoftSynthPort::busy() {
  if (!direct_) return false;
  std::lock_guard lock(mutex_);
  if (failed_) return false;
  // The engine may still be playing after speak has returned.
  return !queue_.empty() || speaking_ || engine_->speaking();
}

bool SoftSynthPort::take_failure() {
  return failure_pending_.exchange(false);
}

void SoftSynthPort::settle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !speaking_ && !cancel_pending_; });
}

void SoftSynthPort::run() {
  // An engine that dies under a write must not end the editor: the write fails instead.
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);

  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || cancel_pending_ || !queue_.empty(); });
    if (closing_) break;
    if (cancel_pending_) {
      cancel_pending_ = false;
      lock.unlock();
      engine_->cancel();
      lock.lock();
      // Text may have been queued while the lock was open.
      if (queue_.empty()) idle_.notify_all();
      continue;
    }
    Utterance u = std::move(queue_.front());
    queue_.pop_front();
    speaking_ = true;
    lock.unlock();
    const bool ok = engine_->speak(u);
    lock.lock();
    speaking_ = false;
    if (!ok && !failed_) {
      // The engine has gone: say so once and go on silently.
      failed_ = true;
      queue_.clear();
      failure_pending_ = true;
    }
    if (queue_.empty()) idle_.notify_all();
  }
  lock.unlock();
  // The engine is destroyed on the thread that used it.
  engine_.reset();
}

}  // namespace tevo
