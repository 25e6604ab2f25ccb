/*
 * Lets the user edit the catalog fields on a full-screen form. The form works on a copy of
 * ed.catalog, which each input pass pads to the field's width and hands to the line input. The key
 * that ends the input moves to another field, copies the catalog of another file into the working
 * copy, or asks how to finish. Only a yes to that question writes the copy back and marks the
 * document modified. The text layout is switched to 22 rows for the form and put back before the
 * final redraw.
 */
#include "catalog/catalog_entry.h"

#include <string>

#include "catalog/catalog_fields.h"
#include "commands/handlers.h"
#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/data_file_header.h"
#include "files/data_input.h"
#include "files/file_listing.h"
#include "files/file_messages.h"
#include "files/load_data_file.h"
#include "platform/cp932.h"
#include "ui/colours.h"
#include "ui/labels.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

// Counted from 1 like the layout rows; the drawing code subtracts 1 for the screen.
constexpr int kRuleRowTop = 2, kRuleRowBottom = 14;

uint8_t highlight(const Editor& ed) {
  return slot_attribute(ed.settings, kSlotStatus);
}
uint8_t normal(const Editor& ed) {
  return slot_attribute(ed.settings, kSlotText);
}

// The value as the form edits it: exactly its width, blank-filled, never ending inside a
// character. The value read from a header is kept whole; only this copy is fitted.
std::string field_text(const std::string& value, int width) {
  // Anything from the first NUL on is dropped; without one, find gives npos and substr keeps the
  // whole value.
  std::string text = value.substr(0, value.find('\0'));
  text.resize(fit_text(text, static_cast<size_t>(width)));
  // A lead byte whose trail byte lay beyond the field is no character.
  size_t whole = 0;
  // Steps by whole characters. In five bytes A, B, lead, trail, lead, whole goes 1, 2, 4 and stops
  // there, so the last byte becomes a blank.
  while (whole < text.size()) {
    const bool lead = is_sjis_lead(static_cast<uint8_t>(text[whole]));
    if (lead && whole + 1 == text.size()) break;
    whole += lead ? 2 : 1;
  }
  text.resize(whole);
  // The subtraction is unsigned: it relies on fit_text having kept the text within width.
  text.append(static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

// The single-byte printable characters of a value: what is spoken of it.
std::string spoken_value(std::string_view value) {
  std::string out;
  // The limit of 80 counts bytes kept, not bytes read; a two-byte character is skipped as a pair,
  // so its trail byte is never taken for a letter.
  for (size_t i = 0; i < value.size() && out.size() < 80; ++i) {
    const auto b = static_cast<uint8_t>(value[i]);
    if (is_sjis_lead(b) && i + 1 < value.size()) {
      ++i;
    } else if (b >= 0x20 && b != 0x7F) {
      out.push_back(static_cast<char>(b));
    }
  }
  return out;
}

// Compares the fitted forms, because the form pads each field it visits: "AB" and "AB" followed by
// blanks must not count as a change.
bool same_values(const CatalogRecord& a, const CatalogRecord& b) {
  for (int i = 0; i < kCatalogFields; ++i) {
    const int width = kCatalogFieldLayouts[static_cast<size_t>(i)].width;
    if (field_text(catalog_field(a, i), width) != field_text(catalog_field(b, i), width))
      return false;
  }
  return true;
}

enum class Finish { take, stay, drop };

// The finishing question: take the working values, stay in the form, or leave without them.
Finish finishing_question(Editor& ed, const CatalogRecord& working) {
  const Answer answer = ask_question(ed,
                                     {.spoken = sj("ﾓｸﾛｸﾉ ﾅｲﾖｰﾜ ﾖﾛｼｲﾃﾞｽｶ? ｴｽｹ'ｰ'ﾌﾟ ﾁｭｰｼ YN"),
                                      .plain = sj("ﾓｸﾛｸﾉ ﾅｲﾖｰ OK? YN"),
                                      .display = sj("目録の内容はいいですか [ESC]中止 ")},
                                     QuestionMode::yes_no_escape);
  if (answer == Answer::yes) return Finish::take;
  if (answer == Answer::no) {
    send_message(ed, {.spoken = sj("ﾓｸﾛｸ ﾆｭｰﾘｮｸ")});
    return Finish::stay;
  }
  // With nothing changed there is nothing to lose, so the second question is skipped.
  if (same_values(working, ed.catalog)) return Finish::drop;
  const Answer drop = ask_question(ed,
                                   {.spoken = sj("ﾍﾝｺｰｦ ﾁｭｰｼ ｼﾏｽ ﾖﾛｼｲﾃﾞｽｶ YN"),
                                    .plain = sj("ﾍﾝｺｰｦ ﾁｭｰｼｼﾏｽ YN"),
                                    .display = sj("目録変更中止、よろしいですか")},
                                   QuestionMode::yes_no_escape);
  // Both no and escape lead back to the form, with the working values kept.
  if (drop != Answer::yes) return Finish::stay;
  send_message(ed, {.spoken = sj("ﾍﾝｺｰｦ ﾁｭｰｼ ｼﾏｼﾀ")});
  return Finish::drop;
}

// Loops until the finishing question answers take or drop; stay resumes at the same field.
void run_form(Editor& ed, CatalogRecord& working) {
  const std::string intro = sj("ﾓｸﾛｸ ﾆｭｰﾘｮｸ ﾀﾌﾞ ﾓｸﾛｸ ﾌｸｼｬ");
  send_message(ed, {.spoken = intro, .plain = intro});
  // Tab has to end the input for the copy case below to be reached. The earlier setting is put
  // back after the loop.
  const bool kept_tab = ed.prompt.tab_ends_field;
  ed.prompt.tab_ends_field = true;
  int field = 0;
  // True when a field has just been entered by moving to it; after a copy or a declined finish the
  // same field is resumed with 0 instead of 1.
  bool fresh = true;
  for (;;) {
    const CatalogFieldLayout& f = kCatalogFieldLayouts[static_cast<size_t>(field)];
    // A reference into working, so refitting it here also covers values that a copy has just
    // replaced.
    std::string& value = catalog_field(working, field);
    value = field_text(value, f.width);
    show_message(ed, sj("目録入力 [TAB]:目録複写"));
    send_message(ed, {.spoken = {sj(f.spoken), spoken_value(value)}});
    ed.platform.console->write(format_text("\x1b[%d;%dH", f.row, kCatalogValueColumn));
    const uint8_t key = LineInput(ed, value, false, fresh ? 1 : 0);
    fresh = false;
    bool ask = false;
    switch (key) {
      case kKeyReturn:
        // Return on the last field asks to finish, whereas Down there stays put.
        if (field + 1 < kCatalogFields) {
          ++field;
          fresh = true;
        } else {
          ask = true;
        }
        break;
      case kKeyDown:
        if (field + 1 < kCatalogFields) ++field, fresh = true;
        break;
      case kKeyUp:
        if (field > 0) --field, fresh = true;
        break;
      case kKeyTab:
        copy_catalog(ed, working);
        break;
      case kKeyEsc:
        ask = true;
        break;
      default:
        break;
    }
    if (!ask) continue;
    const Finish finish = finishing_question(ed, working);
    if (finish == Finish::stay) continue;
    if (finish == Finish::take) {
      ed.catalog = working;
      ed.doc.document_modified = true;
      send_message(ed, {.spoken = sj("ﾓｸﾛｸｦ ﾄｰﾛｸ ｼﾏｼﾀ")});
    }
    break;
  }
  ed.prompt.tab_ends_field = kept_tab;
}

}  // namespace

// Layout rows and columns count from 1, as in the cursor escape sequence, but screen.put counts
// from 0, hence the subtractions.
void draw_catalog_screen(Editor& ed, const CatalogRecord& working) {
  auto& screen = *ed.platform.screen;
  const std::string rule(80, '=');
  std::string top = rule;
  const std::string title = sj(" 《目録入力》 [ﾘﾀｰﾝ][↓][↑]:キーで移動 [ESC]:終了 [TAB]:目録複写 ");
  top.replace(4, title.size(), title);
  // A title of over 76 bytes would push the rule past 80, so it is cut back to the row.
  top.resize(fit_text(top, 80));
  screen.put(kRuleRowTop - 1, 0, top, highlight(ed));
  for (int i = 0; i < kCatalogFields; ++i) {
    const CatalogFieldLayout& f = kCatalogFieldLayouts[static_cast<size_t>(i)];
    const int row = f.row - 1;
    screen.clear_row(row, normal(ed));
    if (*f.label != '\0') screen.put(row, kCatalogLabelColumn - 1, sj(f.label), highlight(ed));
    // The bracket is two columns wide: starting two columns before the value, it ends right
    // against it.
    screen.put(row, kCatalogValueColumn - 3, sj("［"), highlight(ed));
    screen.put(row, kCatalogValueColumn - 1, field_text(catalog_field(working, i), f.width),
               normal(ed));
    screen.put(row, kCatalogValueColumn - 1 + f.width, sj("］"), highlight(ed));
  }
  screen.put(kRuleRowBottom - 1, 0, rule, highlight(ed));
}

// Changes working alone, so copied values can still be dropped on leaving the form. Every path
// reaches the directory restore and the redraw at the end.
void copy_catalog(Editor& ed, CatalogRecord& working) {
  save_directory(ed);
  std::string name;
  if (ask_file_name(ed, name, FilePurpose::catalog_copy)) {
    DataInput in(ed);
    if (in.open(name) != 0) {
      file_report(ed, FileMessage::cannot_open, name);
    } else {
      PhysicalLine first;
      if (in.next(first)) {
        // A line longer than the head that was kept cannot be a header, even if its beginning
        // would parse.
        const bool whole = first.length == first.head.size();
        if (!whole || !parse_data_file_header(first.head)) {
          report_bad_header(ed, name);
        } else {
          const Answer answer =
              ask_question(ed,
                           {.spoken = {name, sj("ﾉ ﾓｸﾛｸﾉ ﾅｲﾖｰｦ ﾌｸｼｬ ｼﾏｽ ﾖﾛｼｲﾃﾞｽｶ? YN")},
                            .plain = name + sj(" ﾉ ﾓｸﾛｸｦ ﾌｸｼｬｼﾏｽｶ? YN"),
                            .display = with_path(sj("\"%s\" の目録を複写します。"), name)},
                           QuestionMode::yes_no_escape);
          if (answer == Answer::yes) read_catalog_fields(first.head, working);
        }
      }
    }
  }
  restore_directory(ed);
  draw_catalog_screen(ed, working);
  clear_message_line(ed);
  send_message(ed, {.spoken = sj("ﾓｸﾛｸ ｶﾞﾒﾝ")});
}

void catalog_entry(Editor& ed) {
  const int kept_text_rows = ed.settings.text_rows;
  if (kept_text_rows != 22) {
    ed.settings.text_rows = 22;
    set_text_mode(ed);
    show_labels(ed, kLabelSetShift);
  }
  // Edited apart from ed.catalog, which stays as it was if the user drops the changes.
  CatalogRecord working = ed.catalog;
  draw_catalog_screen(ed, working);
  run_form(ed, working);
  // Must precede the redraw, which is to show the text in the user's own row count.
  ed.settings.text_rows = kept_text_rows;
  full_redraw(ed);
}

void Catalog(Editor& ed) {
  catalog_entry(ed);
}

}  // namespace tevo
