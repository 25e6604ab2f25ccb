#include "speech/speech_failure.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/messages.h"

namespace tevo {

void report_speech_failure(Editor& ed) {
  SpeechState& st = ed.speech;
  if (st.port == nullptr || !st.port->take_failure() || st.failure_reported) return;
  st.failure_reported = true;
  error_message3(ed, sj("ｵﾝｾｰｴ'ﾝｼﾞﾝｶﾞ ﾄﾏﾘﾏｼﾀ"), sj("ｵﾝｾｲｴﾝｼﾞﾝｶﾞ ﾄﾏﾘﾏｼﾀ"),
                 sj("音声エンジンが止まりました。音声なしで続けます"));
}

}  // namespace tevo
