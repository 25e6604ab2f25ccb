#pragma once
#include <string_view>

namespace tevo {

struct Editor;

// The dictionary screen. Variant 0 asks for a key; 1 and 2 first look up the braille word at
// the cursor, read as ink print (2 in half-width form), then ask for the next key. Each key is
// looked up in the dictionaries of dictionary_scope; ESC leaves, TAB chooses another memo
// dictionary.
void dictionary_search(Editor& ed, int variant);

// One look-up of a typed key (CP932) on the dictionary screen: the matching lines of each
// dictionary of the scope are listed (memo before note), a dictionary without hits says so,
// and a key found nowhere is offered for registration in the memo dictionary. Answers the
// hits listed.
int run_dictionary_search(Editor& ed, std::string_view typed);

}  // namespace tevo
