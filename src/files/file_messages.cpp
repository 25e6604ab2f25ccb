/*
 * Issues a table message by beep, speech, link and message line, in that order. file_report and
 * file_question share announce for the first three and differ in what they wait for: a key or an
 * answer. with_path and shortened_path fit the path into the text by counting bytes.
 */
#include "files/file_messages.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "speech/speech.h"
#include "ui/messages.h"

namespace tevo {
namespace {

const FileMessageText& text_of(FileMessage m) {
  return kFileMessageTexts[static_cast<int>(m)];
}

void announce(Editor& ed, const FileMessageText& t, std::string_view path) {
  if (t.signal == 3) beep_three(ed);
  if (t.signal == 2 && ed.settings.beep_on_messages) beep_twice(ed);
  if (t.name_first) speak_message(ed, path);
  speak_message(ed, sj(t.spoken));
  // The link gets the path uncut, because npos turns shortening off.
  link_message(ed, with_path(sj(t.plain), path, std::string::npos));
}

}  // namespace

std::string shortened_path(std::string_view path, size_t room) {
  if (path.size() <= room) return std::string(path);
  if (room <= 3) return std::string(room, '.');
  // Keep the end, where the name is; never start inside a double-byte character.
  size_t start = 0;
  // Three bytes are kept for the dots. "C:/work/letter.tvo" in a room of 10 skips 11 bytes and
  // gives "...ter.tvo". Stepping over a double-byte character can leave the result one byte short.
  while (start < path.size() && path.size() - start > room - 3) {
    start += is_sjis_lead(static_cast<unsigned char>(path[start])) ? 2 : 1;
  }
  // A lone lead byte at the end would carry start past the size, where substr throws.
  return "..." + std::string(path.substr(std::min(start, path.size())));
}

std::string with_path(std::string_view format, std::string_view path, size_t room) {
  const size_t at = format.find("%s");
  if (at == std::string_view::npos) return std::string(format);
  const size_t rest = format.size() - 2;
  // A room of 71 and a text of 15 bytes besides "%s" leave 56 for the path. When the text alone
  // fills the room the path goes in whole, which also keeps the unsigned subtraction from
  // wrapping.
  const std::string shown = room == std::string::npos || rest >= room
                                ? std::string(path)
                                : shortened_path(path, room - rest);
  return std::string(format.substr(0, at)) + shown + std::string(format.substr(at + 2));
}

void file_report(Editor& ed, FileMessage message, std::string_view path) {
  const FileMessageText& t = text_of(message);
  announce(ed, t, path);
  pause_for_key(ed, with_path(sj(t.display), path, kMessageBytes));
}

int file_question(Editor& ed, FileMessage message, std::string_view path, int mode) {
  const FileMessageText& t = text_of(message);
  // Spoken before the question is put, because ask_yes_no waits for the answer.
  announce(ed, t, path);
  // Room is left for the answer keys the question adds.
  return ask_yes_no(ed, mode, with_path(sj(t.display), path, kMessageBytes - 8));
}

}  // namespace tevo
