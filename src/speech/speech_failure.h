#pragma once

namespace tevo {

struct Editor;

// When the engine behind the speech port stopped, says so once (three forms); the editor goes
// on without speech.
void report_speech_failure(Editor& ed);

}  // namespace tevo
