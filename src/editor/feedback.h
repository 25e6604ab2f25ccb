#pragma once

namespace tevo {

struct Editor;

// The beeps and move announcements of the editing commands. Their messages go through
// send_message (ui/message_route.h) with quiet_inside set. While ed.edit.quiet is set (a command
// made of other commands), the beeps and speech of the inner commands are held back.

// One beep, or two, when beep_on_messages is on.
void beep_if_asked(Editor& ed);
void double_beep_if_asked(Editor& ed);
// The move announcement: the page when it changed, else the line when it changed (only with a
// speech device and speak_on_move). The editing loop calls it each pass.
void announce_position_change(Editor& ed);
// The move announcement of the editing loop, at once: the page when it changed, else the line
// when it changed (only with a speech device and speak_on_move); then the next pass is kept
// quiet.
void announce_move_now(Editor& ed);

}  // namespace tevo
