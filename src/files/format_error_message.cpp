/*
 * Builds the refusal message for a braille file from the text tables and can hold it on the
 * message line until a key is typed.
 */
#include "files/format_error_message.h"

#include "files/format_error_texts.h"
#include "platform/cp932.h"
#include "ui/messages.h"

namespace tevo {
namespace {

struct Texts {
  const char* display = "";
  const char* spoken = "";
};

Texts texts_of(const FormatError& error) {
  // An error number missing from kOsErrorTexts falls through to the fault's text, so EIO with
  // FormatFault::unreadable still reads "読込みエラーです".
  if (error.os_error != 0) {
    for (const OsErrorText& t : kOsErrorTexts)
      if (t.error == error.os_error) return {t.display, t.spoken};
  }
  for (const FormatFaultText& t : kFormatFaultTexts)
    if (t.fault == error.fault) return {t.display, t.spoken};
  // An unlisted fault gives empty strings, not null ones, so sj() can take them.
  return {};
}

}  // namespace

Message format_error_message(const FormatError& error, std::string_view display_heading,
                             std::string_view spoken_heading) {
  const Texts texts = texts_of(error);
  std::string display(display_heading), spoken(spoken_heading);
  // Lines count from 1; zero means the fault has no place.
  if (error.line > 0) {
    display += format_text(sj(" %ld行 %ld桁").c_str(), error.line, error.column);
    spoken += format_text(sj(" %ld ｷﾞｮ'ｰﾒ %ld ｹﾀﾒ").c_str(), error.line, error.column);
  }
  display += ' ' + sj(texts.display);
  spoken += ' ' + sj(texts.spoken);
  return {.spoken = spoken, .plain = without_marks(spoken), .display = display};
}

void refuse_until_key(Editor& ed, Message message) {
  message.beep = Beep::error;
  message.hold = true;
  report(ed, message);
}

}  // namespace tevo
