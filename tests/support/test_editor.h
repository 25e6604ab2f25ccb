#pragma once
#include <string>

#include "editor/editor.h"
#include "platform/console.h"
#include "platform/text_screen.h"
#include "support/recording_speaker.h"
#include "support/scripted_keyboard.h"
#include "support/virtual_clock.h"

namespace tevo::test {

// An Editor on the test platform: a text screen in memory, a console over it, a scripted
// keyboard, a virtual clock and a speaker log. Not copyable (the editor points into it).
struct TestEditor {
  TestEditor() {
    ed.platform.screen = &screen;
    ed.platform.console = &console;
    ed.platform.keyboard = &keyboard;
    ed.platform.clock = &clock;
    ed.platform.speaker = &speaker;
    // ed.platform.dos stays null: tests of files install a FaultDos (support/fault_dos.h).
  }
  TestEditor(const TestEditor&) = delete;
  TestEditor& operator=(const TestEditor&) = delete;

  VirtualClock clock;
  RecordingSpeaker speaker{clock};
  platform::TextScreen screen;
  platform::Console console{screen, speaker};
  ScriptedKeyboard keyboard{clock};
  Editor ed;
};

}  // namespace tevo::test
