#include "files/file_messages.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

const FileMessageText& text_of(FileMessage m) {
  return kFileMessageTexts[static_cast<int>(m)];
}

// The three forms with the path put in; `room` is what the display form may take.
Message message_of(const FileMessageText& t, std::string_view path, size_t room) {
  return {.spoken =
              t.name_first ? SpokenForm{std::string(path), sj(t.spoken)} : SpokenForm(sj(t.spoken)),
          .plain = with_path(sj(t.plain), path, std::string::npos),
          .display = with_path(sj(t.display), path, room),
          .beep = t.beep};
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
  report(ed, message_of(text_of(message), path, kMessageBytes));
}

Answer file_question(Editor& ed, FileMessage message, std::string_view path, QuestionMode mode) {
  // Room is left for the answer keys the question adds.
  return ask_question(ed, message_of(text_of(message), path, kMessageBytes - 8), mode);
}

void show_written(Editor& ed, std::string_view name) {
  send_message(ed, {.spoken = {sj("ｶｷﾀﾞｼ ﾏｼﾀ"), std::string(name)},
                    .plain = sj("ｶｷﾀﾞｼ ﾏｼﾀ ") + std::string(name),
                    .display = with_path(sj("書出しました %s"), name, kMessageBytes)});
}

}  // namespace tevo
