#pragma once
#include <string>

namespace tevo {

struct Editor;
struct Listing;

enum class ResultsOpen : int { declined = -1, cancelled = 0, opened = 1 };

// The name with number n (0..99) in the two characters before its extension ("MEMO00.TXT",
// "MEMO01.TXT", ...); the rest of the name is kept whole, however long.
std::string numbered_results_name(const std::string& name, int n);

// Opens the results file `name` (CP932, on the current drive and directory) for appending into
// listing.results. Numbered: the names 00 to 99 are tried; a free one is taken at once, and
// only the first, when it exists, is asked about ("append?"): no goes to the next number.
// Not numbered: no answers declined. ESC, all 100 taken or a file that cannot be opened:
// cancelled. An end mark at the end of an existing file is written over.
ResultsOpen open_results_file(Editor& ed, Listing& listing, const std::string& name, bool numbered);

// Closes the results file; false when what was written did not all reach it.
bool close_results_file(Listing& listing);

}  // namespace tevo
