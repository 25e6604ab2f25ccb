#pragma once

namespace tevo {

struct Editor;

// Which dictionaries a search looks in: 0 the note dictionary, 1 the memo dictionary, 2 both.
// Says which files that is.
void set_dictionary_scope(Editor& ed, int scope);

// Another dictionary or help file. k 0: asks for the memo dictionary's file; k 1: asks for the
// help file; k 2..4: the help file becomes extra help file k - 1. Answers false when nothing was
// chosen (the prompt abandoned, or that extra help file is not named).
bool choose_reference_file(Editor& ed, int k);

}  // namespace tevo
