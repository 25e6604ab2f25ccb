/*
 * Forwards the page commands to page_operations; for page numbers, true adds and false deletes.
 */
#include "commands/handlers.h"
#include "editor/page_operations.h"

namespace tevo {

void DeletePages(Editor& ed) {
  delete_pages(ed);
}
void PageNumbersAdd(Editor& ed) {
  page_numbers(ed, true);
}
void PageNumbersDelete(Editor& ed) {
  page_numbers(ed, false);
}

}  // namespace tevo
