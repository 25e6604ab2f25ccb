#include "speech/speech_failure.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {

void report_speech_failure(Editor& ed) {
  SpeechState& st = ed.speech;
  if (!st.notice.empty() && !ed.shell.starting_up) {
    // Start-up wrote it on its own screen; the editing screen must say it too.
    show_message(ed, st.notice);
    st.notice.clear();
  }
  if (st.port == nullptr || !st.port->take_failure() || st.failure_reported) return;
  st.failure_reported = true;
  send_message(ed, {.spoken = sj("ｵﾝｾｰｴ'ﾝｼﾞﾝｶﾞ ﾄﾏﾘﾏｼﾀ"),
                    .plain = sj("ｵﾝｾｲｴﾝｼﾞﾝｶﾞ ﾄﾏﾘﾏｼﾀ"),
                    .display = sj("音声エンジンが止まりました。音声なしで続けます"),
                    .beep = Beep::error,
                    .hold = true});
}

}  // namespace tevo
