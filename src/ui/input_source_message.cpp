#include "ui/input_source_message.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "platform/keyboard.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {

InputSourceMessage input_source_message(const platform::Keyboard& keyboard) {
  using platform::MatrixSource;
  switch (keyboard.matrix_source()) {
    case MatrixSource::kitty:
      return {sj("ｷｰﾆｭ'ｰﾘｮｸ ｷ'ﾃｨ ﾌﾟﾛﾄｺ'ｰﾙ"), sj("ｷｰﾆｭｰﾘｮｸ ｷﾃｨ ﾌﾟﾛﾄｺｰﾙ"),
              sj("キー入力: kitty プロトコル")};
    case MatrixSource::evdev:
      return {sj("ｷｰﾆｭ'ｰﾘｮｸ ｲｰﾌﾞ'ｲﾃﾞﾌﾞ"), sj("ｷｰﾆｭｰﾘｮｸ ｲｰﾌﾞｲﾃﾞﾌﾞ"), sj("キー入力: evdev")};
    case MatrixSource::hold_time: {
      // Why this way, and how to have exact chords. Such a terminal reports no releases, so
      // NFER cannot be held through a chord either: it is pressed before the chord instead.
      const int ms = keyboard.hold_time_ms();
      return {format_text(sj("ｷｰﾆｭ'ｰﾘｮｸ ﾎｼﾞｼﾞ'ｶﾝ %dﾐﾘﾋﾞｮ'ｰ ﾀﾝﾏﾂｶﾞ ｷｰｦ ﾊﾅｼﾀｺﾄｦ ｼﾗｾﾅｲﾀﾒ "
                             "ｾｲｶｸﾅ ﾜｵﾝﾜ ｷ'ﾃｨ ﾌﾟﾛﾄｺ'ｰﾙﾉ ﾀﾝﾏﾂｶ ｲｰﾌﾞ'ｲﾃﾞﾌﾞﾃﾞ ﾑﾍ'ﾝｶﾝﾜ ｻｷｵｼ")
                              .c_str(),
                          ms),
              format_text(sj("ｷｰﾆｭｰﾘｮｸ ﾎｼﾞｼﾞｶﾝ %dﾐﾘﾋﾞｮｰ ﾀﾝﾏﾂｶﾞ ｷｰｦ ﾊﾅｼﾀｺﾄｦ ｼﾗｾﾅｲﾀﾒ "
                             "ｾｲｶｸﾅ ﾜｵﾝﾊ ｷﾃｨ ﾌﾟﾛﾄｺｰﾙﾉ ﾀﾝﾏﾂｶ ｲｰﾌﾞｲﾃﾞﾌﾞﾃﾞ ﾑﾍﾝｶﾝﾊ ｻｷｵｼ")
                              .c_str(),
                          ms),
              format_text(
                  sj("キー入力: 保持時間 %dms（離鍵を送らない端末。正確な和音は kitty 等か evdev）")
                      .c_str(),
                  ms)};
    }
    case MatrixSource::script:
      break;
  }
  return {};
}

void announce_input_source(Editor& ed) {
  apply_text_input_mode(ed);
  const InputSourceMessage m = input_source_message(*ed.platform.keyboard);
  send_message(ed, {.spoken = m.spoken, .plain = m.plain});
}

void show_input_source(Editor& ed) {
  const InputSourceMessage m = input_source_message(*ed.platform.keyboard);
  // What start-up noticed about the terminal comes first, once; the line shows what fits.
  std::string line;
  for (const std::string& note : ed.shell.start_notes) line += note + "  ";
  ed.shell.start_notes.clear();
  line += m.display;
  if (line.empty()) return;
  show_message(ed, line);
  ed.loop.guide_refresh = false;
}

}  // namespace tevo
