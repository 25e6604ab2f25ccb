#pragma once

namespace tevo {

struct Editor;

// Sends a page range over the port as lines of Braille ASCII, each ending CR LF: to the
// notetaker (with the link on) in blocks of a little over 6000 bytes, each read by the user
// before the next goes, or to a braille printer on the port. Answers true when all was sent.
bool link_output(Editor& ed);

}  // namespace tevo
