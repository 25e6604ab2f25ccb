#pragma once

#include "catalog/catalog_record.h"

namespace tevo {

struct Editor;

// The catalog form (the Catalog command): the book's eleven catalog fields edited over the
// screen, RETURN, Down and Up to move, TAB to copy the catalog of another data file, ESC to
// finish. The fields become the document's only when the finishing question is answered yes.
void catalog_entry(Editor& ed);

// Draws the form with the values of `working`.
void draw_catalog_screen(Editor& ed, const CatalogRecord& working);

// Asks for another data file and, when confirmed, puts its catalog into `working`. A file that
// does not open or has no valid header is reported and changes nothing.
void copy_catalog(Editor& ed, CatalogRecord& working);

}  // namespace tevo
