#pragma once
#include <string>

namespace tevo {

struct Editor;

// The display link at start-up: TEVO.LNK from the program's directory, the port set up (the
// serial error prompt when it cannot be), the notetaker started when the link is on, else a
// running BRLTTY taken when the settings allow. The start-up notes say which was found.
void start_display_link(Editor& ed, const std::string& program_dir);

// BRLTTY went away mid-session: says so (three forms; speech and the screen still reach the
// user) and goes on without the display.
void report_display_lost(Editor& ed);

// Gives a display taken from BRLTTY back; every way out of the editor passes here.
void close_display_link(Editor& ed);
// The same while another program has the terminal, and taking it again afterwards.
void suspend_display_link(Editor& ed);
void resume_display_link(Editor& ed);

}  // namespace tevo
