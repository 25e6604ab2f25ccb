#pragma once

namespace tevo {

// State the back-translators keep between lines, and their outputs.
struct TranslateState {};

}  // namespace tevo
