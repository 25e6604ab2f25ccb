#pragma once

namespace tevo {

struct Editor;

// The editing loop: runs from the end of start-up until a command sets quit_requested.
void editor_loop(Editor& ed);

// One pass of the loop (status, guide, deferred redraw, feedback, cursor, one input and its
// action). Returns false when the loop is to end.
bool editor_pass(Editor& ed);

// Entry steps of the loop: first drawing of the screen and the "editing" announcement.
void editor_loop_enter(Editor& ed);

}  // namespace tevo
