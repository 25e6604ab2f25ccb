#pragma once

namespace tevo {

struct Editor;

// The link toggle of the mode menu ("Pin Display" commands): the notetaker link on or off,
// with the close-down and start-up sequences.
void link_toggle(Editor& ed);

// The RS menu: the port's speed or not used, the time-out option, the notetaker's model.
void rs_menu(Editor& ed);

}  // namespace tevo
