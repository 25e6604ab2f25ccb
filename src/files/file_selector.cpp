/*
 * Shows the listing in ed.filer.list as a five-column grid and turns keys into cursor moves, new
 * listings, marks or a chosen path. run_filer ties a Filer to the caller's path and hands over to
 * run(), which loops from read_key through filer_action to a switch until a file is chosen or the
 * selector is left. The cursor is the one stored position; screen numbers and counts are worked
 * out from it and the list. Code that replaces the listing must therefore call start() before
 * drawing, and land() follows draw(), which paints every entry unhighlighted.
 */
#include "files/file_selector.h"

#include <algorithm>

#include "editor/editor.h"
#include "files/catalog_listing.h"
#include "files/drive_select.h"
#include "files/file_listing.h"
#include "files/file_messages.h"
#include "files/file_purposes.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

constexpr int kHeaderColumn = 2;
constexpr int kMarkingColumn = 55;

// Marked is a state of a file, so the test is for not being a directory; comparing with
// EntryState::file would miss marked files.
bool is_file(const FilerEntry& e) {
  return e.state != EntryState::directory;
}

// `path` is the caller's own string and is rewritten while the user browses, so it may have
// changed even when run() answers false.
struct Filer {
  Editor& ed;
  std::string& path;
  FilePurpose purpose;
  std::string start_pattern;  // the name and extension the selector was started with
  int cursor = 0;             // index into the whole list

  FilerList& list() { return ed.filer.list; }
  int count() { return static_cast<int>(list().entries.size()); }
  // Never below one row, since screen_of and screens divide by this.
  int per_screen() { return std::max(ed.settings.text_rows, 1) * kFilerColumns; }
  int screen_of(int i) { return i / per_screen(); }
  int screen_first() { return screen_of(cursor) * per_screen(); }
  // The last screen may be partly filled: with 50 entries to a screen, 53 in all and the cursor at
  // 51, screen_first is 50 and 3 entries are shown.
  int on_screen() { return std::min(count() - screen_first(), per_screen()); }
  // With 50 to a screen, 50 entries give 49 / 50 + 1 = 1 screen and 51 give 2; an empty listing
  // counts as one.
  int screens() { return count() == 0 ? 1 : (count() - 1) / per_screen() + 1; }
  bool marking() { return ed.filer.marking_enabled; }

  void start() {
    // Directories come first in the list, so their count is the index of the first file: 3
    // directories among 8 entries put the cursor at 3. With no files it falls back to 0.
    const int dirs = list().directory_count;
    cursor = dirs < count() ? dirs : 0;
  }

  // The text of an entry in the grid: the parent is named in words.
  std::string shown_text(const FilerEntry& e) {
    // The two trailing blanks bring this text to 13 columns, the width of the other grid texts.
    return e.name == ".." && e.state == EntryState::directory ? sj("<親ﾃﾞｨﾚｸﾄﾘ>  ") : e.text;
  }

  void draw_entry(int i, bool highlighted) {
    const int at = i - screen_first();
    // Positions are relative to the cursor's screen, so an entry of another screen is skipped
    // rather than drawn in a wrong place.
    if (at < 0 || at >= on_screen()) return;
    const FilerEntry& e = list().entries[static_cast<size_t>(i)];
    const uint8_t colour = highlighted ? kFilerCursorColour : message_colour(ed);
    const char mark = marking() && e.state == EntryState::marked ? '*' : ' ';
    write_clipped(ed, filer_entry_row(at), filer_entry_column(at),
                  std::string(1, mark) + shown_text(e), colour);
  }

  void draw() {
    send_message(ed, {.spoken = sj("ﾌｧｲﾗｰ")});
    auto& screen = *ed.platform.screen;
    // Row 0 is the header, the grid takes up to text_rows rows and the footer one more, hence
    // text_rows + 1.
    const int last_row = std::min(ed.settings.text_rows + 1, screen.rows - 1);
    for (int r = 0; r <= last_row; ++r) screen.clear_row(r, platform::attr::white);
    const uint8_t colour = purpose_colour(purpose);
    const std::string rule(platform::kScreenColumns, '=');
    std::string page;
    if (screens() > 1) page = format_text(" %d/%d ", screen_of(cursor) + 1, screens());
    write_clipped(ed, 0, 0, rule, colour);
    const std::string label = purpose_label(purpose);
    // The 10 is the title's own punctuation: 1 before the label, 6 in " == <<" and 3 in ">> ". A
    // 4-byte label and the page text " 1/2 " give 4 + 10 + 5 + 2 + 2 = 23. When nothing is left
    // for the path, 3 is used, as the unsigned subtraction would wrap.
    const size_t fixed = label.size() + 10 + page.size() + kHeaderColumn + 2;
    const std::string title =
        " " + label + " == <<" +
        shortened_path(ed.filer.directory_text,
                       fixed < platform::kScreenColumns ? platform::kScreenColumns - fixed : 3) +
        ">> ";
    write_clipped(ed, 0, kHeaderColumn, title, colour);
    if (!page.empty())
      write_clipped(ed, 0, platform::kScreenColumns - 2 - static_cast<int>(page.size()), page,
                    colour);
    for (int i = screen_first(); i < screen_first() + on_screen(); ++i) draw_entry(i, false);
    // The footer stands right under the last used grid row: 12 entries fill rows 1 to 3 and give
    // 11 / 5 + 2 = 4. An empty listing keeps one blank row, with the footer in row 2.
    const int footer = (std::max(on_screen(), 1) - 1) / kFilerColumns + 2;
    write_clipped(ed, footer, 0, rule, colour);
    write_clipped(ed, footer, kHeaderColumn, sj(" [TAB]:ドライブ変更 [HELP]or[1]-[6]:目録表示 "),
                  colour);
    if (std::find(kMarkingPurposes.begin(), kMarkingPurposes.end(), purpose) !=
        kMarkingPurposes.end()) {
      write_clipped(ed, footer, kMarkingColumn, sj(" [*]全指定 [SPACE]反転 "), colour);
    }
    screen.touch();
  }

  // The cursor lands on an entry: it is highlighted and read out.
  void land(int previous) {
    if (count() == 0) return;
    // A caller passes -1 when no old highlight has to be removed, after a full redraw or a changed
    // mark.
    if (previous >= 0 && previous != cursor) draw_entry(previous, false);
    draw_entry(cursor, true);
    const FilerEntry& e = list().entries[static_cast<size_t>(cursor)];
    const bool marked = marking() && e.state == EntryState::marked;
    // The name and its extension are spoken apart, so that the extension is heard as one.
    SpokenForm spoken;
    if (marked) spoken.parts.push_back(sj("ﾏｰｸ "));
    if (e.state == EntryState::directory) {
      spoken.parts.push_back(e.name == ".." ? std::string("<..>") : "<" + e.display + ">");
    } else {
      const platform::PathParts p = platform::split_path(e.display);
      spoken.parts.push_back(p.name);
      spoken.parts.push_back(p.ext);
    }
    // Without speech or beeps the highlighted entry says enough on its own.
    const bool shown = ed.settings.speech_on() || ed.settings.beep_on_messages;
    send_message(ed, {.spoken = spoken,
                      .plain = (marked ? sj("､* ") : std::string()) + e.text,
                      .display = shown ? format_text(sj("選択 %c%s").c_str(), marked ? '*' : ' ',
                                                     e.text.c_str())
                                       : std::string()});
  }

  void redraw_keeping_cursor() {
    draw();
    land(-1);
  }

  // Lists the new path and starts again from the first file.
  void list_again() {
    if (list_files(ed, path, purpose) == Listing::nothing) report_no_file_found(ed);
    // The cursor still indexes the old listing and could lie past the end of the new one, so it is
    // reset before anything is drawn.
    start();
    redraw_keeping_cursor();
  }

  std::string listing_path(const FilerEntry& e) {
    return ed.filer.parts.drive + ed.filer.parts.dir + e.name;
  }

  uint8_t read_key() {
    uint8_t c = ReadFreshChar(ed);
    // The second byte must be consumed too: it can equal a command key, such as 44h, which is 'D'.
    // The 0 returned has no entry in kFilerKeys and so does nothing.
    if (!is_link_key(c) && starts_double_byte(ed, c)) {
      ReadPromptChar(ed);  // a double-byte character is no key of the selector
      return 0;
    }
    return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c;
  }

  bool run() {
    // Kept now because ed.filer.parts is split anew for later paths.
    start_pattern = ed.filer.parts.name + ed.filer.parts.ext;
    start();
    redraw_keeping_cursor();
    for (;;) {
      const uint8_t key = read_key();
      const FilerAction action = filer_action(key);
      const bool have = count() > 0;
      // Taken afresh for each key, since a new listing may move or drop the entries; it must not
      // be used after list_again().
      FilerEntry* e = have ? &list().entries[static_cast<size_t>(cursor)] : nullptr;
      switch (action) {
        case FilerAction::right:
        case FilerAction::left:
        case FilerAction::down:
        case FilerAction::up:
          if (have) {
            const int previous = cursor;
            // filer_move works within the shown screen, so the screen never changes here and
            // land() need repaint only two entries. With 3 entries on a screen starting at 50,
            // right from 52 wraps to 50.
            cursor = screen_first() + filer_move(action, cursor - screen_first(), on_screen());
            land(previous);
          }
          break;
        case FilerAction::next_screen:
        case FilerAction::previous_screen: {
          const int s = screen_of(cursor) + (action == FilerAction::next_screen ? 1 : -1);
          if (!have || s < 0 || s >= screens()) {
            beep_once(ed);
          } else {
            cursor = s * per_screen();
            redraw_keeping_cursor();
          }
          break;
        }
        case FilerAction::enter:
          if (e == nullptr) break;
          if (e->state == EntryState::directory) {
            path = ed.filer.parts.drive + ed.filer.parts.dir + e->name + "/" + start_pattern;
            list_again();
          } else {
            path = listing_path(*e);
            return true;
          }
          break;
        case FilerAction::parent:
          path = ed.filer.parts.drive + "..";
          list_again();
          break;
        case FilerAction::root:
          path = ed.filer.parts.drive + "/";
          list_again();
          break;
        case FilerAction::drive: {
          // Cancelling keeps the cursor, while a new listing resets it. The remaining outcome is
          // reported and ends the selector as if nothing was chosen.
          const DriveChoice r = select_drive(ed, path, purpose);
          if (r == DriveChoice::cancelled) {
            redraw_keeping_cursor();
          } else if (r == DriveChoice::listed) {
            start();
            redraw_keeping_cursor();
          } else {
            report_no_file_found(ed);
            return false;
          }
          break;
        }
        case FilerAction::mark:
          if (e != nullptr && marking() && is_file(*e)) {
            e->state = e->state == EntryState::marked ? EntryState::file : EntryState::marked;
            land(-1);
          }
          break;
        case FilerAction::mark_all:
          if (marking()) {
            // Each file is inverted by itself, on all screens: one marked among three leaves the
            // other two marked.
            for (FilerEntry& f : list().entries)
              if (is_file(f))
                f.state = f.state == EntryState::marked ? EntryState::file : EntryState::marked;
            redraw_keeping_cursor();
          }
          break;
        case FilerAction::catalog:
          if (e != nullptr && is_file(*e)) {
            // The catalog listing works on `path`, so it names the file only for that call and is
            // then put back.
            const std::string kept = path;
            path = listing_path(*e);
            show_catalog_listing(ed, path, purpose, key);
            path = kept;
            redraw_keeping_cursor();
          }
          break;
        case FilerAction::cancel:
          return false;
        case FilerAction::none:
          break;
      }
    }
  }
};

}  // namespace

int filer_move(FilerAction action, int index, int count) {
  if (count <= 0) return 0;
  const int column = index % kFilerColumns;
  const int last_row = (count - 1) / kFilerColumns;
  switch (action) {
    case FilerAction::right:
      return index + 1 < count ? index + 1 : 0;
    case FilerAction::left:
      return index > 0 ? index - 1 : count - 1;
    case FilerAction::down:
      // Past the end, down returns to the top of its column: among 12 entries, 8 + 5 = 13 is too
      // far and gives 3.
      return index + kFilerColumns < count ? index + kFilerColumns : column;
    case FilerAction::up: {
      if (index >= kFilerColumns) return index - kFilerColumns;
      // Up from the top row tries the last row, then the row above if that place is empty: among
      // 12 entries, 1 goes to 11, but 3 finds 13 empty and goes to 8.
      const int bottom = last_row * kFilerColumns + column;
      if (bottom < count) return bottom;
      return last_row > 0 ? bottom - kFilerColumns : index;
    }
    default:
      return index;
  }
}

void report_no_file_found(Editor& ed) {
  report(ed, {.spoken = sj("ﾌｧｲﾙｶﾞ ﾐﾂｶﾘﾏｾ*ﾝ"),
              .plain = sj("ﾌｧｲﾙｶﾞ ﾐﾂｶﾘﾏｾﾝ"),
              .display = sj("ファイルが見つかりません")});
}

bool run_filer(Editor& ed, std::string& path, FilePurpose purpose) {
  Filer filer{ed, path, purpose};
  return filer.run();
}

void draw_filer_list(Editor& ed, FilePurpose purpose) {
  // draw() does not use the path; this string only gives the reference something to bind to.
  std::string unused;
  Filer filer{ed, unused, purpose};
  filer.draw();
}

}  // namespace tevo
