#pragma once

namespace tevo {

// The answer to a yes/no question.
enum class Answer { no, yes, escape };

// Which answers a question takes; yes is always one of them.
enum class QuestionMode {
  yes_only,       // " [Y] "
  yes_no,         // " [Y/N] "
  yes_no_escape,  // " [Y/N] ", ESC too
  yes_escape,     // " [Y] ", ESC too
};

}  // namespace tevo
