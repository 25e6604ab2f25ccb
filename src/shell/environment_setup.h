#pragma once

#include "ui/answer.h"

namespace tevo {

struct Editor;

// The environment set-up: runs the set-up program OSLA from the program's directory, which may
// rewrite TEVO.DEF there. With `ask`, the user is asked first (any answer but yes is returned at
// once) and, when TEVO.DEF was changed, told to restart the program. A missing set-up program is
// reported as not found. Answers the answer to the question (yes without `ask`).
Answer environment_setup(Editor& ed, bool ask);

}  // namespace tevo
