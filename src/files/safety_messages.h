#pragma once
#include <string_view>

#include "files/safety_message_texts.h"
#include "ui/answer.h"

namespace tevo {

struct Editor;

// Asks the question in the given mode, as ask_question does.
Answer safety_question(Editor& ed, SafetyMessage message, std::string_view path, QuestionMode mode);

// The reason a file-system error gives a refused save.
SaveRefusal refusal_of(int err);
// "... cannot be saved" with its reason, in the three forms, and waits for a key.
void report_save_refusal(Editor& ed, std::string_view path, SaveRefusal reason);

}  // namespace tevo
