#pragma once
// A headless platform for fuzz targets that drive whole operations: a text screen in memory, a
// keyboard that answers every question and report with 'y' (a loop that keeps asking is a
// fault: after many keys it stops the program), a clock that only counts, a silent speaker.
#include <cstdlib>

#include "editor/editor.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"

namespace tevo::fuzz {

class YesKeyboard : public platform::Keyboard {
 public:
  // A key is there once one is waited for, and only then: nothing is typed ahead.
  platform::BiosKey read() override { return next(); }
  std::optional<platform::BiosKey> look() override {
    if (!waiting_) return std::nullopt;
    return kYes;
  }
  uint8_t shift_status() override { return 0; }
  uint8_t matrix_group(int) override { return 0; }
  std::optional<platform::BiosKey> read_if_waiting() override {
    if (!waiting_) return std::nullopt;
    return next();
  }
  void wait_for_input(int) override { waiting_ = true; }
  uint8_t console_read() override { return next().character; }
  bool console_input_waiting() override { return waiting_; }
  platform::KeyDefinitions key_definitions() const override { return definitions_; }
  void set_key_definitions(const platform::KeyDefinitions& table) override { definitions_ = table; }
  platform::MatrixSource matrix_source() const override { return platform::MatrixSource::script; }

 private:
  static constexpr platform::BiosKey kYes{0x15, 'y'};
  platform::BiosKey next() {
    if (++keys_ > 1000) std::abort();  // nothing the code reads asks a thousand times
    waiting_ = false;
    return kYes;
  }
  int keys_ = 0;
  bool waiting_ = false;
  platform::KeyDefinitions definitions_{};
};

class CountingClock : public platform::Clock {
 public:
  uint64_t now_ms() override { return ++now_; }
  void sleep_ms(uint32_t ms) override { now_ += ms; }

 private:
  uint64_t now_ = 0;
};

class SilentSpeaker : public platform::Speaker {
 public:
  void beep() override {}
  void tone(uint32_t, uint32_t) override {}
};

// An editor on that platform; `dos` stays the caller's.
struct HeadlessEditor {
  HeadlessEditor() {
    ed.platform.screen = &screen;
    ed.platform.console = &console;
    ed.platform.keyboard = &keyboard;
    ed.platform.clock = &clock;
    ed.platform.speaker = &speaker;
  }
  CountingClock clock;
  SilentSpeaker speaker;
  platform::TextScreen screen;
  platform::Console console{screen, speaker};
  YesKeyboard keyboard;
  Editor ed;
};

}  // namespace tevo::fuzz
