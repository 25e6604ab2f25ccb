#include "commands/handlers.h"

namespace tevo {

// NFER acts only while it is held during a chord (a short-text call); alone it is no command.
void ShortTextKey(Editor&) {}
void Nothing20(Editor&) {}
// Blocks are not marked in this editor; the key is kept so that it does nothing quietly.
void BlockMark(Editor&) {}
void Nothing140(Editor&) {}

}  // namespace tevo
