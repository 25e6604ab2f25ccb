#pragma once

namespace tevo {

// State of the prompts: key definitions, line input, message line.
struct PromptState {};

}  // namespace tevo
