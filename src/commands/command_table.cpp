#include "commands/command_table.h"

#include "commands/command_list.h"
#include "commands/handlers.h"
#include "editor/feedback.h"
#include "platform/cp932.h"
#include "ui/message_route.h"

namespace tevo {

void command_not_available(Editor& ed) {
  refuse(ed, {.spoken = sj("ｺﾉ ｷ'ﾉｰﾜ ﾏ'ﾀﾞ ﾂｶｴﾏｾ*ﾝ"),
              .plain = sj("ｺﾉ ｷﾉｰﾜ ﾏﾀﾞ ﾂｶｴﾏｾﾝ"),
              .display = sj("この機能はまだ使えません")});
}

// Commands that do nothing on purpose. NFER acts only while it is held during a chord (a
// short-text call); alone it is no command. Blocks are not marked in this editor; the key is
// kept so that it does nothing quietly.
void ShortTextKey(Editor&) {}
void Nothing20(Editor&) {}
void BlockMark(Editor&) {}
void Nothing140(Editor&) {}

// The handlers of the commands that are not built yet. A command turned to BUILT in the list
// gets its handler from its own file instead.
#define TEVO_HANDLER_BUILT(name)
#define TEVO_HANDLER_PENDING(name) \
  void name(Editor& ed) {          \
    command_not_available(ed);     \
  }
#define TEVO_COMMAND_HANDLER(number, name, state) TEVO_HANDLER_##state(name)
TEVO_COMMANDS(TEVO_COMMAND_HANDLER)
#undef TEVO_COMMAND_HANDLER
#undef TEVO_HANDLER_PENDING
#undef TEVO_HANDLER_BUILT

#define TEVO_IS_BUILT_BUILT true
#define TEVO_IS_BUILT_PENDING false
#define TEVO_COMMAND_ENTRY(number, name, state) {number, #name, name, TEVO_IS_BUILT_##state},
constinit const std::array<CommandEntry, cmd::count> command_table = {
    {TEVO_COMMANDS(TEVO_COMMAND_ENTRY)}};
#undef TEVO_COMMAND_ENTRY
#undef TEVO_IS_BUILT_PENDING
#undef TEVO_IS_BUILT_BUILT

}  // namespace tevo
