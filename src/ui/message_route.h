#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/answer.h"

namespace tevo {

struct Editor;

// What a message sounds on the beeper before its forms go out. The message line itself beeps
// once more when beep_on_messages is on and a display form is shown.
enum class Beep : uint8_t {
  none,
  once_if_asked,   // one beep when beep_on_messages
  twice_if_asked,  // two beeps when beep_on_messages
  error,           // three beeps, whatever beep_on_messages says
};

// The spoken form: one text or several spoken one after another, each its own utterance (a
// path is spoken apart from the sentence about it).
struct SpokenForm {
  SpokenForm() = default;
  // Not explicit: one text is the usual spoken form.
  SpokenForm(std::string text) {
    if (!text.empty()) parts.push_back(std::move(text));
  }
  SpokenForm(const char* text) : SpokenForm(std::string(text)) {}
  SpokenForm(std::initializer_list<std::string> texts) {
    for (const auto& t : texts)
      if (!t.empty()) parts.push_back(t);
  }
  std::vector<std::string> parts;
};

// One message in its three forms, all CP932 (write literals with sj()). An empty form is not
// issued.
struct Message {
  SpokenForm spoken;    // half-width katakana with the pronunciation marks
  std::string plain;    // half-width katakana for the braille display / notetaker
  std::string display;  // the message line (cut at 79 bytes)
  Beep beep = Beep::none;
  // The message stays on the line: the guide line does not overwrite it after the next key.
  bool hold = false;
  // Feedback of an editing command: while a command made of other commands runs
  // (ed.edit.quiet), its beep, speech and plain form are held back; the display form is not.
  bool quiet_inside = false;
};

// The plain form of a spoken text: the same kana without the pronunciation marks.
std::string without_marks(std::string_view spoken);

// The one route of every message: the beep, then the spoken form to the speech output, the
// plain form to the link output, the display form to the message line.
void send_message(Editor& ed, const Message& message);
// A report: the message, then one key typed after it appeared (returned).
uint8_t report(Editor& ed, const Message& message);
// A question: the beep, spoken and plain forms, then ask_yes_no with the display form in the
// given mode (see ask_yes_no).
Answer ask_question(Editor& ed, const Message& message, QuestionMode mode);
// A refusal: three beeps, the three forms, the message kept on the line.
void refuse(Editor& ed, Message message);

}  // namespace tevo
