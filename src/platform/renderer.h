#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/terminal.h"
#include "platform/text_screen.h"

namespace tevo::platform {

// Draws the text screen on a UTF-8 terminal. It keeps the frame last written and, on flush(),
// writes only the cells that changed: cursor moves, SGR from the attribute (a cell without the
// visible bit is blank) and the text. Colours stay readable on light and dark themes alike:
// white, the ordinary text colour, and black are the terminal's own foreground (39), the other
// colour bits 31-36; a reversed cell gets its colour as the background (41-47) under black or
// bright white text, whichever stands out on it, since the terminal's own background may be
// either. Bytes become: ASCII as is; A1h..DFh → U+FF61..U+FF9F; the braille glyph codes (EBh,
// cell + 7Fh) → U+2800 + dots, taken from the glyph bitmaps once they are loaded, else from the
// cell; the blank cell's frame glyph → the empty pattern U+2800 on a faint underline, which no
// braille cell looks like; other double-byte characters through CP932. In the large-dot style a
// cell's dots are drawn across its two columns in sextant characters (dots 1-3 in the first,
// 4-6 in the second), which read better at small font sizes on terminals that draw them.
// Where a terminal might draw a character one column wide in a two-column cell, the cell's
// second column is written as a blank and the next write starts with an explicit cursor move,
// so columns never drift. Once the terminal is known to draw braille one column wide (it was
// asked at start), a braille cell is its character and the blank, with no moves; known two
// wide, the character alone. Likewise a character that some terminals draw wide (East Asian
// ambiguous width) is written with its blank and no moves where such characters are known to
// be drawn narrow; drawn wide, the way for an unknown width stays, as characters of neutral
// width are still drawn narrow there. The cursor gets its place, shape (full = block, short =
// underline, blinking or steady, DECSCUSR) and visibility (DECTCEM). The graphics plane's guide is
// not drawn on a terminal (its state stays in TextScreen). A terminal smaller than 80 x rows gets a
// message instead, and the screen comes back when it is large enough again.
//
// Call flush() whenever the program waits for a key (and after a SIGWINCH woke the wait).
class Renderer {
 public:
  struct Output {
    std::function<void(std::string_view)> write;
    std::function<TerminalSize()> size;  // empty, or 0 x 0 (unknown): taken as large enough
    std::function<uint64_t()> epoch;     // empty: never; a change redraws everything
  };

  enum class BrailleStyle : uint8_t {
    dots,   // one braille character a cell
    large,  // sextant characters across both columns
  };

  // How many columns the terminal gives a braille character.
  enum class BrailleWidth : uint8_t { unknown, one, two };

  Renderer(const TextScreen& screen, Output output);
  // Draws on `terminal` (its write, size and epoch).
  Renderer(const TextScreen& screen, Terminal& terminal);

  void flush();
  // The bytes flush() would write; the frame is taken as written.
  std::string update();
  // Forgets the frame: the next flush clears the terminal and draws everything.
  void invalidate() { valid_ = false; }
  bool too_small() const { return too_small_; }
  void set_braille_width(BrailleWidth width) { braille_width_ = width; }
  void set_ambiguous_narrow(bool narrow) { ambiguous_narrow_ = narrow; }
  void set_braille_style(BrailleStyle style) {
    braille_style_ = style;
    valid_ = false;
  }

  // The text a cell shows (for tests): UTF-8, empty for the second column of a double-width
  // cell.
  std::string cell_text(int row, int column) const;

 private:
  struct Style {
    uint8_t colour = 7;  // ANSI colour index 0..7
    bool reverse = false, blink = false, underline = false;
    bool dim = false;         // the blank cell's mark
    bool mark_under = false;  // the blank cell's mark: underlined whatever the attribute
    bool operator==(const Style&) const = default;
  };
  enum class Fit : uint8_t {
    narrow,         // one column, always drawn one column wide (ASCII, half-width kana)
    wide,           // two columns, always drawn two wide (kanji, kana, full-width forms)
    narrow_in_two,  // two columns, drawn one wide (the mark of an unknown character)
    braille,        // two columns, one braille character: as wide as the terminal draws it
    pair_in_two,    // two columns, one narrow character in each (large-dot braille)
    unsure_in_two,  // two columns, drawn one or two wide depending on the terminal
  };
  struct Unit {
    std::string text;   // empty in the second column of a two-column unit
    std::string text2;  // pair_in_two: the second column's character
    Style style;
    Fit fit = Fit::narrow;
    bool second = false;  // the second column of a two-column unit
    bool known = true;    // false: what the terminal shows here is not known
    bool operator==(const Unit&) const = default;
  };
  using Frame = std::array<std::array<Unit, kScreenColumns>, kScreenRowsMax>;

  // What the screen held at the last update, to tell a frame that did not change at the cost
  // of a compare.
  struct Seen {
    TextScreen::Rows cells{};
    int rows = 0, cursor_row = 0, cursor_column = 0;
    bool cursor_visible = false, cursor_blink = false;
    CursorShape cursor_shape = CursorShape::full;
    bool glyphs_loaded = false;
    std::array<GlyphBitmap, 64> glyphs{};
    bool operator==(const Seen&) const = default;
  };
  static void take_seen(const TextScreen& screen, Seen& seen);

  void build(Frame& frame);
  void scroll_rows(std::string& out);
  bool shift_row(std::string& out, int r);
  void glyph_unit(uint8_t trail, Unit& unit) const;
  std::string double_byte_text(uint8_t lead, uint8_t trail);
  void move_to(std::string& out, int row, int column);
  void set_style(std::string& out, const Style& style);
  void draw_message(std::string& out, TerminalSize size);
  void draw_cursor(std::string& out);

  const TextScreen& screen_;
  Output output_;
  Frame frame_{};
  Frame next_{};
  Seen seen_{};
  Seen now_{};
  bool seen_valid_ = false;
  bool valid_ = false;
  BrailleStyle braille_style_ = BrailleStyle::dots;
  BrailleWidth braille_width_ = BrailleWidth::unknown;
  bool ambiguous_narrow_ = false;
  bool too_small_ = false;
  TerminalSize last_size_{};
  int last_rows_ = 0;
  uint64_t last_epoch_ = 0;
  // What the terminal is known to be set to; -1 / unknown after a full clear.
  int at_row_ = -1, at_column_ = -1;
  bool style_known_ = false;
  Style style_{};
  int cursor_visible_ = -1;  // -1 unknown
  int cursor_form_ = -1;     // DECSCUSR value, -1 unknown
  std::unordered_map<uint16_t, std::string> double_byte_cache_;
  std::array<uint8_t, 64> glyph_dots_{};  // the dots of each loaded glyph bitmap
  std::array<GlyphBitmap, 64> dots_from_{};
  bool glyph_dots_known_ = false;
};

}  // namespace tevo::platform
