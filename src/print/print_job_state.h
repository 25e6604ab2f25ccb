#pragma once
#include <string>

namespace tevo {

// The printers and embossers, by their numbers in the print settings.
enum class PrinterModel : int {
  pc_pr = 5,
  esc_p = 6,
  fmpr = 7,
  esa721 = 8,
  nabcc = 9,
  bt3000 = 10,
  tsubasa = 11,
  b_comet = 12,
  tp32 = 13,
};
inline bool is_ink_printer(PrinterModel m) {
  return m <= PrinterModel::fmpr;
}
// The embossers driven by the command table.
inline bool has_page_commands(PrinterModel m) {
  return m == PrinterModel::esa721 || m == PrinterModel::bt3000 || m == PrinterModel::b_comet ||
         m == PrinterModel::tp32;
}

inline constexpr int kPortSerial = 14;
inline constexpr int kPortCentronics = 15;
inline constexpr int kSidesSingle = 19;
inline constexpr int kSidesDouble = 20;
inline constexpr int kSidesFront = 21;
inline constexpr int kSidesBack = 22;
inline constexpr int kPageFeedOn = 23;
inline constexpr int kInkTwoLines = 16;
inline constexpr int kInkOneLine = 17;
inline constexpr int kInkLineAndBlank = 18;

// What a print run keeps while it lasts.
struct PrintJobState {
  bool serial_needed = false;
  bool embosser_page_commands = false;
  bool speech_on_printer_port = false;
  std::string title_name;  // CP932
  std::string title_line;  // CP932, as long as it needs
  int sheet_pages = 1;
  int pages_on_sheet = 0;
  int copy_number = 1;
  bool text_file = false;
  bool front_setup_sent = false;
  bool output_aborted = false;
  int progress_page = 0;
  // The geometry of what is printed (the document's, an external file's, or the short texts').
  int lines_per_page = 22;
  int cells_per_line = 32;
  int range_first_page = 1;
  int range_last_page = 999;
  // The ink command row of this job (-1: none, an embosser) and the active embosser column
  // (-1: none, a model without the command table).
  int ink_row = -1;
  int embosser_column = -1;
};

}  // namespace tevo
