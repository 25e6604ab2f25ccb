#include "print/print_output.h"

#include <cstdio>

#include "platform/cp932.h"
#include "platform/full_width_kana.h"
#include "print/print_tables.h"
#include "speech/jis_codes.h"
#include "translate/kana_to_braille.h"

namespace tevo {

namespace {

constexpr int kTextColumns = 80;

bool printer_port_device(const PrintOutput& out) {
  return out.settings.print_port == kPortCentronics || printer_model(out) == PrinterModel::tsubasa;
}

void send_braille(PrintOutput& out, std::string_view bytes, bool escaped) {
  if (out.job.output_aborted) return;
  if (printer_port_device(out)) {
    if (escaped) {
      print_raw(out, bytes);
    } else {
      for (char c : bytes) print_byte(out, static_cast<uint8_t>(c));
    }
    return;
  }
  if (!out.link_send) return;
  if (!escaped) {
    out.link_send(bytes);
    return;
  }
  std::string plain;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '~' && i + 1 < bytes.size()) {
      plain.push_back(static_cast<char>(static_cast<uint8_t>(bytes[++i]) - 0x40));
    } else {
      plain.push_back(bytes[i]);
    }
  }
  out.link_send(plain);
}

void send_row(PrintOutput& out, EmbosserRow row) {
  if (out.job.embosser_column < 0) return;
  braille_commands(
      out,
      kEmbosserCommands[static_cast<size_t>(row)][static_cast<size_t>(out.job.embosser_column)]);
}

const InkCommands* ink_row(const PrintOutput& out) {
  if (out.job.ink_row < 0) return nullptr;
  return &kInkCommands[static_cast<size_t>(out.job.ink_row)];
}

void send_jis(PrintOutput& out, uint16_t jis) {
  print_byte(out, static_cast<uint8_t>(jis >> 8));
  print_byte(out, static_cast<uint8_t>(jis & 0xFF));
}

// The full-width Shift-JIS form ESC/P prints for a single-byte character (0: none).
uint16_t widened(uint8_t b) {
  if (b >= 0xA1 && b <= 0xDF) return kHalfToFullKatakana[b - 0xA1];
  if (b >= 0x20 && b <= 0x7E) return kAsciiToFullWidth[b - 0x20];
  return 0;
}

std::string blanks(int n) {
  return std::string(static_cast<size_t>(n > 0 ? n : 0), ' ');
}

int page_of(const PrintOutput& out, long n) {
  return static_cast<int>((n - 1) / out.job.lines_per_page + 1);
}

void ink_page_heading(PrintOutput& out, long n) {
  PrintJobState& job = out.job;
  const int before = job.pages_on_sheet++;
  if (job.text_file || before >= job.sheet_pages) {
    if (out.settings.page_feed == kPageFeedOn) print_raw(out, "\x0C\r\n");
    job.pages_on_sheet = 1;
  } else {
    print_raw(out, "\r\n");
  }
  print_text(out, blanks(out.settings.print_left_margin));
  ink_underline(out, true);
  if (job.pages_on_sheet == 1) {
    print_text(out, job.title_line);
  } else {
    print_text(out, blanks(static_cast<int>(job.title_line.size())));
  }
  const long page = job.text_file ? n : n / job.lines_per_page + 1;
  char number[32];
  std::snprintf(number, sizeof number, " %4ld \x95\xC5", page);  // 頁
  print_text(out, number);
  ink_underline(out, false);
  print_raw(out, "\r\n");
}

// The form feed (or 翼's vertical tab) between pages, counted in pages_on_sheet.
void counted_feed(PrintOutput& out, bool send, uint8_t feed) {
  const int before = out.job.pages_on_sheet++;
  if (before != 0 && send)
    braille_data(out, std::string_view(reinterpret_cast<const char*>(&feed), 1));
}

void braille_page_start(PrintOutput& out, long n) {
  const PrinterModel m = printer_model(out);
  PrintJobState& job = out.job;
  const bool feed_on = out.settings.page_feed == kPageFeedOn;
  switch (m) {
    case PrinterModel::nabcc:
      counted_feed(out, feed_on, kFormFeed);
      return;
    case PrinterModel::tsubasa:
      counted_feed(out, feed_on, kVerticalTab);
      return;
    case PrinterModel::esa721:
    case PrinterModel::bt3000:
    case PrinterModel::b_comet:
      break;
    default:
      return;
  }
  const bool odd = page_of(out, n) % 2 == 1;
  const int sides = out.settings.print_sides;
  if (job.lines_per_page == 18) {
    const bool front = sides == kSidesSingle || (sides == kSidesFront && odd);
    const bool back = sides == kSidesBack && !odd;
    if (!front && !back) return;
    if (m == PrinterModel::bt3000) counted_feed(out, true, kFormFeed);
    if (back) {
      send_row(out, EmbosserRow::back_page);
      braille_data(out, "  \r\n");
    }
    send_row(out, EmbosserRow::front_page);
    return;
  }
  if (!feed_on) return;
  if (m == PrinterModel::bt3000 && job.lines_per_page == 35) {
    if (job.pages_on_sheet > 0) braille_data(out, "\x0C");
    return;
  }
  counted_feed(out, m == PrinterModel::b_comet, kFormFeed);
}

}  // namespace

uint16_t full_width_hiragana(uint8_t half) {
  if (half < 0xA1 || half > 0xDF) return 0;
  return kHalfToFullHiragana[half - 0xA1];
}

void print_byte(PrintOutput& out, uint8_t byte) {
  if (out.job.output_aborted) return;
  printer_port_put(out.port, byte);
  if (out.after_byte) out.after_byte();
}

void print_raw(PrintOutput& out, std::string_view commands) {
  for (size_t i = 0; i < commands.size(); ++i) {
    auto b = static_cast<uint8_t>(commands[i]);
    if (b == '~' && i + 1 < commands.size()) b = static_cast<uint8_t>(commands[++i]) - 0x40;
    print_byte(out, b);
  }
}

void print_text(PrintOutput& out, std::string_view text) {
  const InkCommands* row = ink_row(out);
  if (row == nullptr) return;  // an embosser prints no ink text
  enum class Mode : uint8_t { none, kanji, ank } mode = Mode::none;
  const auto kanji = [&] {
    if (mode != Mode::kanji) print_raw(out, row->kanji_on);
    mode = Mode::kanji;
  };
  const auto family = static_cast<PrinterModel>(out.job.ink_row + 5);
  for (size_t i = 0; i < text.size() && !out.job.output_aborted; ++i) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (is_sjis_lead(b) && i + 1 < text.size()) {
      kanji();
      uint16_t jis = sjis_to_jis(static_cast<uint16_t>(b << 8 | static_cast<uint8_t>(text[++i])));
      if ((jis >> 8) == 0x76) jis = static_cast<uint16_t>(jis + (row->user_row_adjust << 8));
      send_jis(out, jis);
      continue;
    }
    switch (family) {
      case PrinterModel::pc_pr:
        kanji();
        print_byte(out, 0x00);
        print_byte(out, b);
        break;
      case PrinterModel::esc_p: {
        const uint16_t wide = widened(b);
        if (wide == 0) break;
        kanji();
        print_byte(out, 0x1C);
        print_byte(out, 0x0F);
        send_jis(out, sjis_to_jis(wide));
        print_byte(out, 0x1C);
        print_byte(out, 0x12);
        break;
      }
      default:
        if (mode != Mode::ank) print_raw(out, row->kanji_off);
        mode = Mode::ank;
        print_byte(out, b);
        break;
    }
  }
  if (mode != Mode::ank) print_raw(out, row->kanji_off);
}

void select_ink_commands(PrintOutput& out, int family) {
  out.job.ink_row = family >= 0 && family < static_cast<int>(kInkCommands.size()) ? family : -1;
}

void ink_underline(PrintOutput& out, bool on) {
  const InkCommands* row = ink_row(out);
  if (row != nullptr) print_raw(out, on ? row->underline_on : row->underline_off);
}

void select_embosser_commands(PrintOutput& out) {
  switch (printer_model(out)) {
    case PrinterModel::esa721:
      out.job.embosser_column = 0;
      break;
    case PrinterModel::b_comet:
      out.job.embosser_column = 1;
      break;
    case PrinterModel::bt3000:
      out.job.embosser_column = 2;
      break;
    case PrinterModel::tp32:
      out.job.embosser_column = 3;
      break;
    default:
      out.job.embosser_column = -1;
      break;
  }
}

void embosser_init(PrintOutput& out) {
  switch (printer_model(out)) {
    case PrinterModel::b_comet:
      braille_commands(out, kCometInitFirst);
      printer_port_pause(out.port, kCometInitPauseMs);
      braille_commands(out, kCometInitSecond);
      break;
    case PrinterModel::bt3000:
      braille_commands(out, kBt3000Init);
      break;
    default:
      break;
  }
}

void braille_commands(PrintOutput& out, std::string_view commands) {
  send_braille(out, commands, true);
}

void braille_data(PrintOutput& out, std::string_view bytes) {
  send_braille(out, bytes, false);
}

bool job_start(PrintOutput& out) {
  const PrinterModel m = printer_model(out);
  PrintJobState& job = out.job;
  if (m == PrinterModel::tsubasa) braille_commands(out, kTsubasaJobStart);
  if (!job.serial_needed && m == PrinterModel::fmpr) print_raw(out, kFmprJobStart);
  if (job.embosser_page_commands) {
    if (out.settings.print_sides != kSidesSingle && job.lines_per_page != 18) {
      if (!out.ask_single_sided || !out.ask_single_sided()) return false;
    }
    switch (job.lines_per_page) {
      case 18:
        if (m == PrinterModel::tp32 && !job.front_setup_sent) {
          send_row(out, EmbosserRow::front_page);
        }
        break;
      case 22:
        send_row(out, EmbosserRow::start_22);
        break;
      case 24:
        send_row(out, EmbosserRow::start_24);
        break;
      case 35:
        send_row(out, EmbosserRow::start_35);
        break;
      default:
        break;
    }
    job.front_setup_sent = true;
  }
  return true;
}

void job_end(PrintOutput& out, long last) {
  const PrinterModel m = printer_model(out);
  PrintJobState& job = out.job;
  const bool ink = is_ink_printer(m);
  if (job.embosser_page_commands) {
    if (job.lines_per_page == 24) send_row(out, EmbosserRow::end_24);
    if (m != PrinterModel::tp32) send_row(out, EmbosserRow::start_22);
  }
  if (job.output_aborted) {
    job.output_aborted = false;
    if (ink) {
      print_raw(out, "\r\n");
    } else {
      braille_data(out, "\r\n");
    }
  }
  if (ink) {
    if (out.settings.page_feed == kPageFeedOn) print_raw(out, "\x0C\r\n");
    return;
  }
  const long lpp = job.lines_per_page;
  if (m == PrinterModel::tsubasa) {
    braille_data(out, "\x0B");
  } else if (last % lpp != 0 || (m == PrinterModel::b_comet && lpp != 18)) {
    braille_data(out, "\x0C");
  }
  if (lpp == 18 && out.settings.print_sides == kSidesBack && ((last - 1) / lpp) % 2 == 0) {
    braille_data(out, "\x0C");
  }
}

void page_start(PrintOutput& out, long n) {
  if (out.job.output_aborted) return;
  if (is_ink_printer(printer_model(out))) {
    ink_page_heading(out, n);
  } else {
    braille_page_start(out, n);
  }
}

void ink_line(PrintOutput& out, const InkLine& line, long n) {
  if (out.job.output_aborted) return;
  const bool reversed = out.settings.reversed_view;
  const int lpp = out.job.lines_per_page;
  char number[32];
  std::string text = blanks(out.settings.print_left_margin);
  if (line.kana || reversed) {
    if (!line.label.empty()) {
      text += "  " + line.label + ": ";
    } else {
      std::snprintf(number, sizeof number, "%4ld: ", (n - 1) % lpp + 1);
      text += number;
    }
  }
  text += line.text;
  if (!line.kana && !reversed) {
    if (!line.label.empty()) {
      text += " :" + line.label;
    } else {
      std::snprintf(number, sizeof number, " :%-4ld", (n - 1) % lpp + 1);
      text += number;
    }
  }
  print_text(out, text);
  print_raw(out, "\r\n");
  if (out.settings.ink_lines == kInkTwoLines) {
    print_text(out, blanks(out.settings.print_left_margin + 6));
    if (!reversed) ink_underline(out, true);
    print_text(out, line.glyphs);
    if (!reversed) ink_underline(out, false);
    print_raw(out, "\r\n");
  }
  if (out.settings.ink_lines == kInkLineAndBlank) print_raw(out, "\r\n");
}

void braille_line(PrintOutput& out, std::string_view cells, long n, char label) {
  if (out.job.output_aborted) return;
  const PrinterModel m = printer_model(out);
  if (is_ink_printer(m)) return;
  if (m == PrinterModel::tsubasa) {
    std::string lead = blanks(out.settings.print_left_margin);
    if (label != 0) lead += std::string{label, ' ', ' '};
    braille_data(out, lead);
    for (char c : cells) {
      const auto b = static_cast<uint8_t>(c);
      uint8_t code = 0x00;
      if (b >= 0x20 && b <= 0x5F) code = kTsubasaCells[b - 0x20];
      if (b == 0x0D) code = 0x0A;
      print_byte(out, code);
    }
    print_byte(out, 0x0A);
    return;
  }
  if (has_page_commands(m) && out.job.lines_per_page == 18) {
    const bool even = page_of(out, n) % 2 == 0;
    const int sides = out.settings.print_sides;
    if (sides == kSidesFront && even) return;
    if (sides == kSidesBack && (!even || (n - 1) % out.job.lines_per_page == 0)) return;
  }
  if (label != 0) braille_data(out, kana_to_braille(std::string{label, ' ', ' '}));
  braille_data(out, cells);
  braille_data(out, "\r\n");
}

int text_file_line(PrintOutput& out, std::string_view text, int counter, int& page) {
  PrintJobState& job = out.job;
  const bool ink = is_ink_printer(printer_model(out));
  size_t i = 0;
  bool first = true;  // an empty line still prints as one empty line
  std::string line;
  const auto in_range = [&] { return page >= job.range_first_page && page <= job.range_last_page; };
  const auto finish = [&] {
    ++counter;
    if (in_range()) {
      if (ink) {
        print_text(out, blanks(out.settings.print_left_margin));
        print_text(out, line);
        print_raw(out, "\r\n");
      } else {
        // An embosser takes the single-byte characters as its own codes (NABCC text); the
        // double-byte ones have no cell and are left out.
        std::string single;
        for (size_t k = 0; k < line.size(); ++k) {
          const auto b = static_cast<uint8_t>(line[k]);
          if (is_sjis_lead(b)) {
            ++k;
          } else {
            single.push_back(line[k]);
          }
        }
        braille_data(out, single);
        braille_data(out, "\r\n");
      }
    }
    line.clear();
  };
  while (first || i < text.size()) {
    first = false;
    if (job.output_aborted) break;
    if (counter + 2 >= out.settings.print_page_lines) {
      counter = 1;
      ++page;
    }
    if (out.progress) out.progress(page);
    if (out.settings.text_file_header && counter == 1 && in_range()) {
      page_start(out, page);
      print_raw(out, "\r\n");
      ++counter;
    }
    int column = 0;
    while (column < kTextColumns && i < text.size()) {
      const auto b = static_cast<uint8_t>(text[i++]);
      if (b == '\t') {
        const int n = column % 8 + 1;
        line += blanks(n);
        column += n + 1;
      } else if (b == kFormFeed) {
        if (i >= text.size()) {
          print_raw(out, "\x0C\r\n");
          return counter;
        }
        finish();
        counter = job.lines_per_page + 1;
        ++column;
      } else if (b < 0x20 || b == 0x7F) {
        ++column;
      } else if (is_sjis_lead(b) && i < text.size()) {
        line.push_back(static_cast<char>(b));
        line.push_back(text[i++]);
        column += 2;
      } else {
        line.push_back(static_cast<char>(b));
        ++column;
      }
    }
    finish();
  }
  return counter;
}

}  // namespace tevo
