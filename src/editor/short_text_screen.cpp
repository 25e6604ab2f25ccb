/*
 * Shows the table of short texts page by page and runs two loops over it: one edits the entries,
 * the other picks one and types it into the document. Both hand keys to short_text_key, which
 * moves the index, redraws pages, stores an edit or tells the loop to leave; a null buffer marks
 * selection. Edits reach ed.short_texts only through store, which sets the changed flag that makes
 * a file switch write the texts first. Each loop keeps its own index there, so it reopens on the
 * entry where it was left.
 */
#include "editor/short_text_screen.h"

#include <algorithm>
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/short_text_recall.h"
#include "files/ask_file_name.h"
#include "files/file_listing.h"
#include "platform/cp932.h"
#include "platform/dos_path.h"
#include "shell/short_text_file.h"
#include "speech/read_aloud.h"
#include "translate/kana_to_braille.h"
#include "ui/braille_field.h"
#include "ui/colours.h"
#include "ui/kana_key_table.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"
#include "ui/screen.h"
#include "ui/screen_row.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

constexpr uint8_t kRegisterColour = 0xC1;  // yellow
constexpr uint8_t kSelectColour = 0xE1;    // white
constexpr int kHeaderRow = 1;              // screen rows from 0
constexpr int kFirstEntryRow = 2;
constexpr int kFooterRow = 18;
// The unmirrored marker takes six columns: three blanks, the key, a colon and a blank.
constexpr int kFieldColumn = 7;  // from 1: where the registration edits an entry

// The view in which the entries are drawn right-aligned and right to left.
bool mirror(const Editor& ed) {
  return !ed.settings.reversed_view && ed.settings.view() == KanaView::braille;
}

// Pages count from 1 and indexes from 0: with 16 entries a page, index 17 is on page 2 and in
// screen row 3.
int page_of(int index) {
  return index / kShortTextsPerPage + 1;
}

int entry_row(int index) {
  return index % kShortTextsPerPage + kFirstEntryRow;
}

// Each cell becomes a two-byte glyph. Reversal therefore picks the cells from the end rather than
// reversing the finished bytes, which would swap lead and trail.
std::string glyphs(std::string_view cells, bool reversed) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) {
    const char c = reversed ? cells[cells.size() - 1 - i] : cells[i];
    out += static_cast<char>(platform::kGlyphLead);
    out += static_cast<char>(platform::glyph_trail(static_cast<uint8_t>(c)));
  }
  return out;
}

std::string marker(const Editor& ed, int index) {
  const char key = static_cast<char>(kShortTextFirstKey + index);
  return mirror(ed) ? std::string(" :") + key + "  " : std::string("   ") + key + ": ";
}

int marker_column(const Editor& ed) {
  return mirror(ed) ? 74 : 0;
}

// Rewrites only the marker, so the highlight can move without drawing the entry's cells again.
void draw_marker(Editor& ed, int index, bool highlighted) {
  uint8_t colour = slot_attribute(ed.settings, kSlotLineNumbers);
  if (highlighted) colour |= platform::attr::reverse;
  write_clipped(ed, entry_row(index), marker_column(ed), marker(ed, index), colour);
}

void draw_entry(Editor& ed, int index) {
  const std::string& cells = ed.short_texts.texts[static_cast<size_t>(index)];
  const uint8_t key_colour = slot_attribute(ed.settings, kSlotLineNumbers);
  const uint8_t text_colour = slot_attribute(ed.settings, kSlotText);
  ScreenRow row;
  if (mirror(ed)) {
    row.blanks(72 - 2 * static_cast<int>(cells.size()));
    row.add(glyphs(cells, true), text_colour);
    row.add(marker(ed, index), key_colour);
  } else {
    row.add(marker(ed, index), key_colour);
    row.add(glyphs(cells, false), text_colour);
  }
  row.write(*ed.platform.screen, entry_row(index));
}

// A row of = with a text laid over it from a column (from 0).
ScreenRow rule(int width, int column, const std::string& text, uint8_t colour) {
  // Bytes count as columns here, since CP932 characters take one byte per half-width column. The
  // text has to fit to the right of `column`.
  std::string line(static_cast<size_t>(width), '=');
  line.replace(static_cast<size_t>(column), std::min(text.size(), line.size() - column), text);
  ScreenRow row;
  row.add(line, colour);
  return row;
}

void show_page(Editor& ed, int index, bool registering) {
  show_short_text_page(ed, page_of(index), registering);
}

// Reads the entry aloud: its key, then its cells as braille.
void speak_entry(Editor& ed, int index, std::string_view cells) {
  send_message(ed, {.spoken = spoken_key_name(index)});
  // Reading is switched to braille for the cells alone; the user's mode returns afterwards.
  const int mode = ed.settings.read_mode;
  ed.settings.set_reading(ReadMode::braille);
  read_line(ed, cells);
  ed.settings.read_mode = mode;
}

// Edits one entry in the braille field on its row; answers the key that ended the edit.
uint8_t edit_entry(Editor& ed, std::string& buffer, int index) {
  if (ed.settings.notetaker_link) {
    // The notetaker shows which entry is being edited before its cells.
    const std::string label = sj("ﾀﾝ ") + static_cast<char>(kShortTextFirstKey + index) + "  ";
    ed.field.link_field_prefix = kana_to_braille(label);
  }
  auto& screen = *ed.platform.screen;
  screen.cursor_row = entry_row(index);
  screen.cursor_column = kFieldColumn - 1;
  // Lets Tab end the edit and reach short_text_key, where it switches files. It is set for this
  // field only.
  ed.prompt.tab_ends_field = true;
  const uint8_t key = EditBrailleField(ed, buffer, static_cast<int>(kShortTextCells), true);
  ed.prompt.tab_ends_field = false;
  // Cleared so that the label does not appear before the next field.
  ed.field.link_field_prefix.clear();
  return key;
}

void store(Editor& ed, int index, const std::string& buffer) {
  std::string& entry = ed.short_texts.texts[static_cast<size_t>(index)];
  // An unchanged text leaves the flag alone, so merely moving through the entries causes no write
  // at a file switch.
  if (entry == buffer) return;
  entry = buffer;
  ed.short_texts.changed = true;
}

void back_to_editing(Editor& ed) {
  full_redraw(ed);
  show_status(ed);
}

}  // namespace

void show_short_text_page(Editor& ed, int page, bool registering) {
  const Settings& s = ed.settings;
  const uint8_t colour = registering ? kRegisterColour : kSelectColour;
  const std::string header =
      registering ? sj(" <<短文登録>> ↓↑で選択 [ﾘﾀｰﾝ]↓↑:登録 [ESC]:終了 [RLUP][RLDN]:頁替 ")
                  : sj(" ［短文呼出］ ↓↑で選択後[ﾘﾀｰﾝ] [ESC]:中止 [RLUP][RLDN][SPACE]頁替 ");
  rule(platform::kScreenColumns, 4, header, colour).write(*ed.platform.screen, kHeaderRow);

  // A page outside 1..3 is brought to the nearest one; page 3 gives entries 32 to 47.
  const int first = (std::clamp(page, 1, 3) - 1) * kShortTextsPerPage;
  for (int i = first; i < first + kShortTextsPerPage; ++i) draw_entry(ed, i);

  ScreenRow footer = rule(s.text_rows == 17 ? 79 : 80, 3, sj(" [TAB] 短文ﾌｧｲﾙ変更 "), colour);
  std::string& bytes = footer.bytes;
  const std::string file = " " + s.short_text_file + " ";
  // Both the replaced length and the name are cut to the room after byte 26, so the row keeps its
  // width: 54 bytes of an 80-column row.
  bytes.replace(26, std::min(file.size(), bytes.size() - 26), file.substr(0, bytes.size() - 26));
  if (registering && s.text_input) bytes.replace(2, 2, " ^");
  // The bytes were changed directly, so the attributes are set again, one for each byte.
  footer.attributes.assign(bytes.size(), static_cast<char>(colour));
  footer.write(*ed.platform.screen, kFooterRow);
}

bool switch_short_text_file(Editor& ed) {
  // The edits of the current file are kept before another is read over them.
  if (ed.short_texts.changed && !write_short_text_file(ed)) return false;
  // Paired with restore_directory below, which is reached whether a name was given or the prompt
  // was left.
  save_directory(ed);
  std::string name;
  bool switched = false;
  if (ask_file_name(ed, name, FilePurpose::short_texts)) {
    platform::PathParts parts = platform::split_path(name);
    const size_t start = parts.name.find_first_not_of(' ');
    if (start != std::string::npos) {
      // Trims blanks at both ends: for " AB " start is 1, the last cell is 2 and two characters
      // remain. The extension becomes .TDF whatever was entered.
      parts.name = parts.name.substr(start, parts.name.find_last_not_of(' ') - start + 1);
      parts.ext = ".TDF";
      // The settings files are read by their file-system path.
      std::string host;
      bool exists = false;
      const std::string dos_path = platform::merge_path(parts);
      // Falls back to the DOS path when host_path answers an error.
      ed.settings.short_text_file =
          ed.platform.dos->host_path(dos_path, host, exists) == 0 ? sj(host) : dos_path;
      load_short_text_file(ed);
      switched = true;
    }
  }
  restore_directory(ed);
  return switched;
}

// The index may move to another entry, after which `buffer` no longer belongs to it; the caller
// must load it again before the next key.
bool short_text_key(Editor& ed, uint8_t key, int& index, std::string* buffer) {
  const bool registering = buffer != nullptr;
  switch (key) {
    case 0x05:
    case 0x1E:  // Up
    case 0x18:
    case 0x1F: {  // Down
      // The edit is stored before the index moves, or it would land in the neighbouring entry.
      if (registering) {
        store(ed, index, *buffer);
      } else {
        draw_marker(ed, index, false);
      }
      const bool up = key == 0x05 || key == 0x1E;
      // Adding 47 instead of subtracting 1 keeps the value from going negative: Up from 0 gives
      // 47, and Down from 47 gives 0.
      index = (index + (up ? kShortTextCount - 1 : 1)) % kShortTextCount;
      const int edge = up ? kShortTextsPerPage - 1 : 0;
      // Arriving on the last row by Up or the first row by Down means that a page border was
      // crossed; only then is the whole page drawn.
      if (index % kShortTextsPerPage == edge) show_page(ed, index, registering);
      return false;
    }
    case 0x12:
    case 0xEB:  // ROLL DOWN: the same row of the page before
      // Wraps to the last page: index 5 becomes 37. Unlike Up and Down, the page keys do not store
      // the edit.
      index =
          index >= kShortTextsPerPage ? index - kShortTextsPerPage : index + 2 * kShortTextsPerPage;
      show_page(ed, index, registering);
      return false;
    // While registering, a blank is no page key.
    case 0x20:
      if (registering) return false;
      [[fallthrough]];
    case 0x03:
    case 0xEA:  // ROLL UP: the same row of the page after
      index = index < 2 * kShortTextsPerPage ? index + kShortTextsPerPage
                                             : index - 2 * kShortTextsPerPage;
      show_page(ed, index, registering);
      return false;
    case 0x09:
      // The new file starts at entry 0; a cancelled switch keeps the index. The page is drawn
      // again in both cases.
      if (switch_short_text_file(ed)) index = 0;
      show_page(ed, index, registering);
      return false;
    case 0x0D:
      // RETURN stores and stays on the same entry when registering; when selecting it types the
      // entry and leaves.
      if (registering) {
        store(ed, index, *buffer);
        return false;
      }
      recall_short_text(ed, index);
      return true;
    case 0x1B:
      return true;
    default:
      return false;
  }
}

void ShortTextRegister(Editor& ed) {
  Settings& s = ed.settings;
  const int kana_view = s.kana_view, kana_mode = s.kana_mode;
  // The ink-print-only views cannot show the cells being edited: kana with braille instead.
  if (is_ink_only(s.view())) {
    s.set_view(KanaView::mixed);
    s.set_translation_mode(KanaView::mixed);
  }
  send_message(ed,
               {.spoken = sj("ﾀﾝｺﾞ ﾄ'ｳﾛｸ"), .plain = sj("ﾀﾝｺﾞ ﾄｳﾛｸ"), .beep = Beep::once_if_asked});
  // A reference, so the keys move the stored index itself.
  int& index = ed.short_texts.register_index;
  show_page(ed, index, true);
  for (bool leave = false; !leave;) {
    // Each pass edits a fresh copy, so the table changes only when short_text_key stores it.
    std::string buffer = ed.short_texts.texts[static_cast<size_t>(index)];
    speak_entry(ed, index, buffer);
    const uint8_t key = edit_entry(ed, buffer, index);
    // The row shows the table's text again: an edit that was not stored (ESC) is dropped.
    const int edited = index;
    leave = short_text_key(ed, key, index, &buffer);
    // After a page change the old row belongs to another entry and must not be drawn over.
    if (page_of(edited) == page_of(index)) draw_entry(ed, edited);
  }
  // The view is put back before back_to_editing, so the document is redrawn in the user's own
  // view.
  s.kana_view = kana_view;
  s.kana_mode = kana_mode;
  send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ"), .beep = Beep::twice_if_asked});
  back_to_editing(ed);
  write_short_text_file(ed);
}

void ShortTextSelect(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  send_message(ed,
               {.spoken = sj("ﾀﾝｺﾞ ｾ'ﾝﾀｸ"), .plain = sj("ﾀﾝｺﾞ ｾﾝﾀｸ"), .beep = Beep::once_if_asked});
  int& index = ed.short_texts.select_index;
  show_page(ed, index, false);
  for (bool leave = false; !leave;) {
    draw_marker(ed, index, true);
    speak_entry(ed, index, ed.short_texts.texts[static_cast<size_t>(index)]);
    uint8_t key = ReadFreshChar(ed);
    // Lower case is folded first, since the kana table covers only 30h to 5Fh: 'a' (61h) becomes
    // 41h and reads table entry 11h.
    if (key >= 0x60 && key <= 0x7E) key = static_cast<uint8_t>(key - 0x20);
    if (key >= 0x30 && key <= 0x5F) key = kKanaKeyTable[key - 0x30];
    // A key that names an entry types it at once and ends the loop; the stored index stays where
    // it was.
    if (key >= kShortTextFirstKey && key <= kShortTextLastKey) {
      recall_short_text(ed, key - kShortTextFirstKey);
      break;
    }
    leave = short_text_key(ed, key, index, nullptr);
  }
  send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ"), .beep = Beep::twice_if_asked});
  back_to_editing(ed);
}

}  // namespace tevo
