#pragma once
#include <string_view>

namespace tevo {

struct Editor;

// The feedback of the editing commands. Spoken and plain texts are CP932 (sj literals).
// While ed.edit.quiet is set (a command made of other commands), the beeps and speech of the
// inner commands are held back.

// One beep, or two, when beep_on_messages is on.
void beep_if_asked(Editor& ed);
void double_beep_if_asked(Editor& ed);
// Speaks the text; also sends it to the link when a plain form is given.
void say(Editor& ed, std::string_view spoken, std::string_view plain = {});
// Puts the text on the message line and keeps the guide line from overwriting it.
void show_and_hold(Editor& ed, std::string_view display);
// A refusal: three beeps, the three forms, the message kept on the line.
void refuse(Editor& ed, std::string_view spoken, std::string_view plain, std::string_view display);
// The move announcement: the page when it changed, else the line when it changed (only with a
// speech device and speak_on_move). The editing loop calls it each pass.
void announce_position_change(Editor& ed);
// The move announcement of the editing loop, at once: the page when it changed, else the line
// when it changed (only with a speech device and speak_on_move); then the next pass is kept
// quiet.
void announce_move_now(Editor& ed);

}  // namespace tevo
