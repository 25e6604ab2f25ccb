#pragma once

namespace tevo {

struct Editor;

// Parks the edited document in the first DocumentContext while another data file is read or
// a page range is written out; the context's state then selects the page-range mode of the
// reader and the writer. Its lines count against the store's capacity while it is parked.
void stash_document(Editor& ed);
// Puts the parked document back and frees the context.
void restore_document(Editor& ed);

}  // namespace tevo
