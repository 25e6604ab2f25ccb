/*
 * Speaks messages, document text and braille cells for the editor by handing them to the speech
 * driver through a SpeechLink made from the Editor. A spoken text sets the voice, then the mode,
 * then goes out as utterances, and a stop seen between these steps ends it. The stop flag, the
 * queue and the voice last set live in ed.speech and carry over from call to call, while
 * ed.settings.speech_device decides whether anything is sent.
 */
#include "speech/speech.h"

#include <string>

#include "editor/dot_mask_table.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "speech/cell_classes.h"
#include "speech/character_names.h"
#include "speech/speech_driver.h"
#include "speech/speech_failure.h"
#include "ui/keyboard_input.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// The link refers into ed, so it must not outlive it. Without a keyboard the poll answers 0 and
// speech runs on.
SpeechLink link_of(Editor& ed) {
  return SpeechLink{ed.speech, ed.settings, ed.speech.port.get(), ed.platform.clock,
                    [&ed] { return ed.platform.keyboard != nullptr ? stop_key_poll(ed) : 0; }};
}

enum class Voice : uint8_t { main, alternate };

// Clearing the stop flag opens a new piece of speech; a stop left from the last one would
// otherwise drop this one too. literal_marks is on only around speak_text, so it cannot leak into
// later speech.
void speak_as(Editor& ed, std::string_view text, Voice voice, bool literal) {
  if (!ed.settings.speech_on()) return;
  SpeechLink link = link_of(ed);
  ed.speech.stop = false;
  speech_command(link,
                 voice == Voice::main ? SpeechCommand::MainVoice : SpeechCommand::AlternateVoice);
  if (ed.speech.stop) return;
  speech_command(link, literal ? SpeechCommand::LiteralMode : SpeechCommand::TextMode);
  if (ed.speech.stop) return;
  ed.speech.literal_marks = literal;
  speak_text(link, text, false);
  ed.speech.literal_marks = false;
}

constexpr KanaText kShortBreak("~");

}  // namespace

void speak_message(Editor& ed, std::string_view spoken) {
  speak_as(ed, spoken, Voice::main, false);
}
void speak_literal(Editor& ed, std::string_view text) {
  speak_as(ed, text, Voice::main, true);
}
void speak_document(Editor& ed, std::string_view spoken) {
  speak_as(ed, spoken, Voice::alternate, false);
}

void speech_command(Editor& ed, SpeechCommand command) {
  SpeechLink link = link_of(ed);
  speech_command(link, command);
}

void speak_text(Editor& ed, std::string_view spoken, bool breath) {
  SpeechLink link = link_of(ed);
  speak_text(link, spoken, breath);
}

void speech_pump(Editor& ed) {
  // Comes before the speech_on test, so that a failed engine is reported even with speech off.
  report_speech_failure(ed);
  if (!ed.settings.speech_on()) return;
  SpeechLink link = link_of(ed);
  speech_pump(link);
}

void speech_drain(Editor& ed) {
  SpeechLink link = link_of(ed);
  speech_drain(link);
}

bool speech_queue_idle(Editor& ed) {
  return ed.speech.buffered && ed.speech.queue.count == 0;
}

void speech_flush(Editor& ed) {
  speech_command(ed, SpeechCommand::Flush);
}

void speech_request_stop(Editor& ed) {
  ed.speech.stop = true;
}

bool speech_stopped(const Editor& ed) {
  return ed.speech.stop;
}

void speech_note_key(Editor& ed, uint8_t character) {
  ed.speech.last_key = character;
}

// Bytes already queued stay there, and direct bytes would overtake them, so drain first where
// order matters.
void speech_set_buffered(Editor& ed, bool on) {
  ed.speech.buffered = on;
  if (ed.speech.port != nullptr) ed.speech.port->set_direct(!on);
}

size_t speech_queued_bytes(const Editor& ed) {
  return ed.speech.queue.count;
}

void speech_set_typing(Editor& ed, bool on) {
  ed.speech.typing = on;
}

void speech_clear_pending_read(Editor& ed) {
  (void)ed;
}

void speech_key_pressed(Editor& ed) {
  (void)ed;
}

void echo_cell(Editor& ed, uint8_t previous, uint8_t cell) {
  // The table starts at 0x20, so this test also keeps the index within 0 to 0x3F.
  if (!ed.settings.speech_on() || cell < 0x20 || cell > 0x5F) return;
  const CellEcho echo = kCellEchoes[cell - 0x20];
  if (echo.cls == CellClass::kana) {
    ed.speech.stop = false;
    SpeechLink link = link_of(ed);
    speech_command(link, cell == '1' ? SpeechCommand::AlternateVoice : SpeechCommand::MainVoice);
    speak_prefixed(link, previous, echo.kana);
    return;
  }
  if (ed.speech.typing) {
    tone_mark(ed);
    return;
  }
  if (echo.cls == CellClass::dots) {
    const uint8_t dots = cell_dots(cell);
    for (int dot = 1; dot <= 6; ++dot) {
      // Dot 1 is bit 0x20 and dot 6 is bit 0x01: a cell with dots 0x30 speaks "1" and "2".
      if (dots & (0x20 >> (dot - 1))) speak_document(ed, character_name('0' + dot));
    }
    speak_document(ed, kShortBreak.view());
    return;
  }
  speak_document(ed, cell_class_name(echo.cls));
}

bool speech_toggle(Editor& ed) {
  // The flush must come before the device becomes 0, because speech_command does nothing for
  // device 0.
  speech_flush(ed);
  if (ed.settings.speech_on()) {
    ed.speech.stop = true;
    ed.speech.last_device = ed.settings.speech_device;
    ed.settings.speech_device = 0;
    return false;
  }
  ed.settings.speech_device = ed.speech.last_device;
  return ed.settings.speech_on();
}

bool check_speech_board(Editor& ed) {
  const int device = ed.settings.speech_device;
  if (speech_device_form(device).bus != SpeechBus::board) return true;
  if (ed.speech.port != nullptr && ed.speech.port->present()) return true;
  const char* name = device == 4 ? "ＡＯＫ%s" : device == 7 ? "BRPC %s" : "しゃべりん坊%s";
  show_message(ed, format_text(sj(name).c_str(), sj("ボードがつながっていません").c_str()));
  beep_three(ed);
  // Speech goes off before the wait for a key, so the wait sends nothing to the absent board.
  ed.settings.speech_device = 0;
  FlushKeys(ed);
  if (ed.platform.keyboard != nullptr) ed.platform.keyboard->read();
  if (ed.settings.beep_on_messages) beep_twice(ed);
  return false;
}

}  // namespace tevo
