#include "editor/editor.h"
#include "platform/braille_layouts.h"
#include "platform/cp932.h"
#include "ui/keyboard_input.h"
#include "ui/messages.h"

namespace tevo {

void SetKeyboardLayout(Editor& ed) {
  const int type = ed.settings.keyboard_type;
  // A type out of range (a damaged setting) keeps the keys as they are.
  if (type < 0 || type >= static_cast<int>(platform::kBrailleLayouts.size())) return;
  const platform::BrailleLayout& layout = platform::kBrailleLayouts[static_cast<size_t>(type)];
  ed.keys.dot_keys = layout.dot_keys;
  if (ed.settings.beep_on_messages) beep_twice(ed);
  if (ed.shell.starting_up) return;
  const std::string spoken = sj(layout.spoken_name);
  message3(ed, spoken, format_text(sj("ﾆｭｰﾘｮｸ %s").c_str(), spoken.c_str()),
           format_text(sj("キーボードを%sにしました").c_str(), sj(layout.display_name).c_str()));
  ed.loop.guide_refresh = false;  // the message stays until the next command
}

}  // namespace tevo
