/*
 * Carries a message to its outputs in a fixed order: the beep, the spoken parts, the plain form to
 * the link, then the display form. report and refuse go through send_message; ask_question shares
 * only the voice half and leaves its display form to ask_yes_no. A sink set in ed.prompt.sinks
 * takes the speech or link text in place of the real output.
 */
#include "ui/message_route.h"

#include "editor/editor.h"
#include "serial/link.h"
#include "speech/speech.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

void sound(Editor& ed, Beep beep) {
  const bool asked = ed.settings.beep_on_messages != 0;
  switch (beep) {
    case Beep::none:
      return;
    case Beep::once_if_asked:
      if (asked) beep_once(ed);
      return;
    case Beep::twice_if_asked:
      if (asked) beep_twice(ed);
      return;
    case Beep::error:
      beep_three(ed);
      return;
  }
}

void speak(Editor& ed, std::string_view spoken) {
  auto& sink = ed.prompt.sinks.speech;
  if (sink) {
    sink(spoken);
  } else {
    speak_message(ed, spoken);
  }
}

void send_plain(Editor& ed, std::string_view plain) {
  auto& sink = ed.prompt.sinks.link;
  if (sink) {
    sink(plain);
  } else {
    SerialLink link = serial_link(ed);
    link_message(link, plain);
  }
}

// Everything but the display form, in the order beep, spoken, plain.
void send_voice(Editor& ed, const Message& m) {
  // Leaves before the beep, so while quiet is set even Beep::error makes no sound for such a
  // message.
  if (m.quiet_inside && ed.edit.quiet) return;
  sound(ed, m.beep);
  for (const auto& part : m.spoken.parts)
    if (!part.empty()) speak(ed, part);
  if (!m.plain.empty()) send_plain(ed, m.plain);
}

}  // namespace

std::string without_marks(std::string_view spoken) {
  std::string out;
  for (const char c : spoken) {
    if (c != '\'' && c != '~' && c != '*') out += c;
  }
  return out;
}

void send_message(Editor& ed, const Message& message) {
  send_voice(ed, message);
  if (!message.display.empty()) show_message(ed, message.display);
  // Only ever cleared here: a message without hold leaves the flag as it was.
  if (message.hold) ed.loop.guide_refresh = false;
}

uint8_t report(Editor& ed, const Message& message) {
  send_message(ed, message);
  return ReadFreshChar(ed);
}

Answer ask_question(Editor& ed, const Message& message, QuestionMode mode) {
  send_voice(ed, message);
  return ask_yes_no(ed, mode, message.display);
}

// Works on its own copy, so the beep and hold the caller filled in are overridden without changing
// the caller's message.
void refuse(Editor& ed, Message message) {
  message.beep = Beep::error;
  message.hold = true;
  send_message(ed, message);
}

}  // namespace tevo
