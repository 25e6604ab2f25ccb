#pragma once
#include <string>
#include <string_view>

#include "print/printer_port.h"

namespace tevo {

struct Editor;

// One print run with the current print settings: -1 nothing printed, 0 stopped, 1 finished.
int start_printing(Editor& ed);

// Why the printer port took no job, or failed in one, as a report that waits for a key.
void report_port_error(Editor& ed, PortError e);

// The texts of a run that are built from what is printed (CP932). The title is made from the
// name as it stands, however long and whatever it holds.
std::string print_title_line(std::string_view name, int cells_per_line, std::string_view tail);
std::string confirm_print_text(std::string_view title_name, std::string_view side, int copies,
                               int copy_number);
// (print_page_lines - 2) / (k * lines_per_page + 2), k = 2 for the two-line and the
// line-and-blank forms.
int sheet_pages_for(int print_page_lines, int ink_lines, int lines_per_page);

}  // namespace tevo
