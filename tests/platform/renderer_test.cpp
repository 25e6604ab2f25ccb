#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/braille_dots.h"
#include "platform/cp932.h"
#include "support/screen_dump.h"
#include "support/vterm_terminal.h"
#include "ui/glyphs.h"

namespace tevo::platform {
namespace {

// Takes a braille ASCII code, 20h to 5Fh in these tests, and returns the two bytes that fill two
// screen columns.
std::string glyph(uint8_t cell) {
  return {static_cast<char>(kGlyphLead), static_cast<char>(glyph_trail(cell))};
}

TEST(RendererTest, NothingChangedWritesNothing) {
  TextScreen screen;
  std::string written;
  // The size and epoch callbacks are left empty, so this also shows that the renderer works
  // without them.
  Renderer r(screen, Renderer::Output{[&](std::string_view s) { written += s; }, {}, {}});
  screen.put(0, 0, "hello", attr::white);
  r.flush();
  EXPECT_NE(written.find("hello"), std::string::npos);
  written.clear();
  r.flush();
  EXPECT_EQ(written, "");
  screen.put_byte(0, 1, 'a', attr::white);
  r.flush();
  // Terminal positions count from 1, so cell (0, 1) is 1;2. The expected bytes hold no style
  // sequence, as the attribute is the one already used for the text before.
  EXPECT_EQ(written, "\x1b[?25l\x1b[1;2Ha\x1b[1;1H\x1b[?25h");  // one cell, cursor back home
}

// A terminal that draws every character outside ASCII, the braille block and half-width kana
// two columns wide, as terminals set to draw East Asian "ambiguous" characters wide do; with
// `wide_braille` the braille block too; with `narrow_ambiguous` only the CJK and full-width
// ranges. Knows only what the renderer sends: cursor moves, clearing, and text; styles are
// ignored.
class WideAmbiguousTerminal {
 public:
  explicit WideAmbiguousTerminal(bool wide_braille = false, bool narrow_ambiguous = false)
      : wide_braille_(wide_braille), narrow_ambiguous_(narrow_ambiguous) {}
  void feed(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
      const uint8_t b = static_cast<uint8_t>(bytes[i]);
      if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
        size_t end = i + 2;
        while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
        const std::string_view body = bytes.substr(i + 2, end - i - 2);
        if (end < bytes.size()) control(body, bytes[end]);
        i = end + 1;
        continue;
      }
      const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      print(bytes.substr(i, static_cast<size_t>(length)));
      i += static_cast<size_t>(length);
    }
  }
  // The character whose first column is (row, column); "" for the right half of a wide one.
  const std::string& at(int row, int column) const { return cells_[row][column]; }

 private:
  static uint32_t code_point(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(s[i])); };
    if (s.size() == 1) return b(0);
    if (s.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  }
  void control(std::string_view body, char final_byte) {
    if (final_byte == 'H') {
      const size_t semi = body.find(';');
      row_ = std::stoi(std::string(body.substr(0, semi))) - 1;
      column_ = std::stoi(std::string(body.substr(semi + 1))) - 1;
    } else if (final_byte == 'J') {
      for (auto& r : cells_) r.fill(" ");
    }
  }
  void blank_halves(int row, int column) {  // an overwritten half takes its other half along
    auto& r = cells_[row];
    if (r[column].empty() && column > 0) r[column - 1] = " ";
    if (column + 1 < kScreenColumns && r[column + 1].empty()) r[column + 1] = " ";
  }
  void print(std::string_view ch) {
    const uint32_t cp = code_point(ch);
    const bool braille = cp >= 0x2800 && cp <= 0x28FF;
    const bool east_asian_wide = (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF01 && cp <= 0xFF60);
    const bool narrow = cp < 0x80 || (braille && !wide_braille_) ||
                        (cp >= 0xFF61 && cp <= 0xFF9F) ||
                        (narrow_ambiguous_ && !braille && !east_asian_wide);
    const int width = narrow ? 1 : 2;
    ASSERT_LE(column_ + width, kScreenColumns) << "written past the last column";
    blank_halves(row_, column_);
    if (width == 2) blank_halves(row_, column_ + 1);
    cells_[row_][column_] = std::string(ch);
    if (width == 2) cells_[row_][column_ + 1].clear();
    column_ += width;
  }

  bool wide_braille_, narrow_ambiguous_;
  std::array<std::array<std::string, kScreenColumns>, kScreenRowsMax> cells_{};
  int row_ = 0, column_ = 0;
};

TEST(RendererTest, TerminalsDrawingAmbiguousCharactersWideNeverDrift) {
  // Braille of unknown width on a terminal drawing it narrow, then the widths the terminal
  // was found to draw it.
  struct Case {
    Renderer::BrailleWidth width;
    bool wide_braille, narrow_ambiguous;
  } cases[] = {{Renderer::BrailleWidth::unknown, false, false},
               {Renderer::BrailleWidth::one, false, false},
               {Renderer::BrailleWidth::two, true, false},
               {Renderer::BrailleWidth::one, false, true}};
  for (const auto& width_case : cases) {
    SCOPED_TRACE(testing::Message() << "braille width " << int(width_case.width));
    TextScreen screen;
    WideAmbiguousTerminal term(width_case.wide_braille, width_case.narrow_ambiguous);
    Renderer renderer(screen, Renderer::Output{[&](std::string_view s) { term.feed(s); }, {}, {}});
    renderer.set_braille_width(width_case.width);
    renderer.set_ambiguous_narrow(width_case.narrow_ambiguous);
    const std::string pieces[] = {"a",
                                  "\xB1",
                                  sj("漢"),
                                  sj("◆"),
                                  sj("◇"),
                                  sj("①"),
                                  sj("Ω"),
                                  glyph('A'),
                                  glyph(' '),
                                  glyph('='),
                                  std::string("\x81", 1),
                                  " "};
    std::mt19937 rng(2024);
    for (int round = 0; round < 60 && !testing::Test::HasFailure(); ++round) {
      SCOPED_TRACE(testing::Message() << "round " << round);
      for (int i = 0, n = round == 0 ? 400 : 1 + static_cast<int>(rng() % 30); i < n; ++i) {
        screen.put(static_cast<int>(rng() % 25), static_cast<int>(rng() % 80),
                   pieces[rng() % std::size(pieces)], attr::white);
      }
      renderer.flush();
      // Every character starts in its own column, whichever way the terminal drew it.
      for (int r = 0; r < screen.rows; ++r) {
        for (int c = 0; c < kScreenColumns; ++c) {
          SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
          const std::string want = renderer.cell_text(r, c);
          const bool pair = c + 1 < kScreenColumns && renderer.cell_text(r, c + 1).empty();
          EXPECT_EQ(term.at(r, c), want);
          if (pair) {
            ++c;
            EXPECT_TRUE(term.at(r, c).empty() || term.at(r, c) == " ") << term.at(r, c);
          }
        }
      }
    }
  }
}

TEST(RendererTest, ABrailleCellOnANarrowTerminalIsItsCharacterAndABlank) {
  struct Case {
    Renderer::BrailleWidth width;
    const char* bytes;  // the cell typed at row 2, column 5, over the blank screen
  } cases[] = {
      {Renderer::BrailleWidth::unknown, "\x1b[?25l\x1b[2;5H\u2801\x1b[2;6H \x1b[1;1H\x1b[?25h"},
      {Renderer::BrailleWidth::one, "\x1b[?25l\x1b[2;5H\u2801 \x1b[1;1H\x1b[?25h"},
      {Renderer::BrailleWidth::two, "\x1b[?25l\x1b[2;5H\u2801\x1b[1;1H\x1b[?25h"},
  };
  for (const auto& c : cases) {
    TextScreen screen;
    std::string written;
    Renderer r(screen, Renderer::Output{[&](std::string_view s) { written += s; }, {}, {}});
    r.set_braille_width(c.width);
    screen.put(0, 0, "x", attr::white);
    r.flush();
    written.clear();
    screen.put(1, 4, glyph('A'), attr::white);
    r.flush();
    EXPECT_EQ(written, c.bytes) << int(c.width);
  }
}

// The colour of every character a terminal shows, for a theme: what 39 / 49 (the terminal's
// own colours) mean there, with the eight colours of 30-37 / 40-47 and 90-97 / 100-107 taken as
// themselves (the bright ones as their plain colour, which is how close they can come).
struct Theme {
  const char* name;
  int foreground, background;  // 0 black .. 7 white
};
struct Shown {
  std::string text;
  int fg, bg;
};
std::vector<Shown> shown_colours(std::string_view bytes, const Theme& theme) {
  std::vector<Shown> out;
  int fg = -1, bg = -1;
  bool reverse = false;
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      size_t end = i + 2;
      while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
      if (end < bytes.size() && bytes[end] == 'm') {
        std::string params(bytes.substr(i + 2, end - i - 2));
        for (size_t at = 0; at <= params.size();) {
          size_t next = params.find(';', at);
          if (next == std::string::npos) next = params.size();
          const int p = at == next ? 0 : std::stoi(params.substr(at, next - at));
          if (p == 0) fg = bg = -1, reverse = false;
          if (p == 7) reverse = true;
          if (p >= 30 && p <= 37) fg = p - 30;
          if (p >= 90 && p <= 97) fg = p - 90;
          if (p == 39) fg = -1;
          if (p >= 40 && p <= 47) bg = p - 40;
          if (p >= 100 && p <= 107) bg = p - 100;
          if (p == 49) bg = -1;
          at = next + 1;
        }
      }
      i = end + 1;
      continue;
    }
    const auto b = static_cast<uint8_t>(bytes[i]);
    const size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    int f = fg < 0 ? theme.foreground : fg, k = bg < 0 ? theme.background : bg;
    if (reverse) std::swap(f, k);
    if (b != ' ' && b >= 0x20) out.push_back({std::string(bytes.substr(i, length)), f, k});
    i += length;
  }
  return out;
}

TEST(RendererTest, NoTextTakesTheColourOfItsBackgroundOnLightOrDarkThemes) {
  // Every colour setting of the screen areas: the eight colours, plain, reversed, blinking.
  TextScreen screen;
  int row = 0;
  for (uint8_t colour = 0; colour < 8; ++colour) {
    const uint8_t bits = static_cast<uint8_t>(
        ((colour & 1) ? 0x40 : 0) | ((colour & 2) ? 0x80 : 0) | ((colour & 4) ? 0x20 : 0));
    for (uint8_t form : {uint8_t{0}, attr::reverse, attr::blink, attr::underline}) {
      const auto a = static_cast<uint8_t>(bits | form | attr::visible);
      screen.put(row % 25, (row / 25) * 20, "Ab" + glyph('A') + glyph(' ') + sj("漢"), a);
      ++row;
    }
  }
  for (const Theme& theme : {Theme{"light (black on white)", 0, 7}, Theme{"dark", 7, 0}}) {
    std::string bytes;
    Renderer renderer(screen, Renderer::Output{[&](std::string_view s) { bytes += s; }, {}, {}});
    renderer.flush();
    const auto shown = shown_colours(bytes, theme);
    EXPECT_GE(shown.size(), 32u * 4);
    for (const Shown& c : shown) {
      EXPECT_NE(c.fg, c.bg) << theme.name << ": " << c.text << " in colour " << c.fg;
    }
  }
}

TEST(RendererTest, LargeDotsDrawACellAcrossItsTwoColumns) {
  // Dots 1-3 in the inner (right) half of the first column, dots 4-6 in the inner half of the
  // second: the sextant characters, or the half blocks and the space where the range has none.
  struct Case {
    uint8_t cell;
    const char *first, *second;
  } cases[] = {
      {'A', "\U0001FB01", " "},           // dot 1: top right
      {',', " ", "\U0001FB0F"},           // dot 6: bottom left
      {'=', "\u2590", "\u258C"},          // all six: the two inner halves
      {'L', "\u2590", " "},               // dots 1 2 3
      {'$', "\U0001FB09", "\U0001FB10"},  // dots 1 2 4 6
  };
  for (const auto& c : cases) {
    TextScreen screen;
    screen.put(0, 0, glyph(c.cell), attr::white);
    std::string bytes;
    Renderer renderer(screen, Renderer::Output{[&](std::string_view s) { bytes += s; }, {}, {}});
    renderer.set_braille_style(Renderer::BrailleStyle::large);
    renderer.flush();
    const size_t first = bytes.find(std::string(c.first) + "\x1b[1;2H");
    ASSERT_NE(first, std::string::npos) << c.cell;
    EXPECT_EQ(bytes.substr(first + std::strlen(c.first) + 6, std::strlen(c.second)), c.second)
        << c.cell;
  }
}

#if TEVO_HAVE_VTERM

using test::VtermTerminal;

// A screen glyph drawn the way the editor draws them: three pattern rows a dot, faint points
// under missing dots with the braille font.
GlyphBitmap glyph_bitmap(uint8_t dots, bool faint) {
  GlyphBitmap g{};
  for (int k = 0; k < 3; ++k) {
    // The three dot rows start at pattern rows 3, 7 and 11 and are three high, so the lowest ends
    // at row 13 of the bitmap.
    const int top = 4 * k + 3;
    // One point in each dot column. Both lie inside the middle row of a full dot (0400h in 0F00h,
    // 0010h in 0078h), so a real dot drawn over them looks the same with or without them.
    if (faint) g[top + 1] |= 0x0410;
    if (dots & (1 << k)) {
      g[top] |= 0x0600, g[top + 1] |= 0x0F00, g[top + 2] |= 0x0600;
    }
    // Bits 0 to 2 are the left column, dots 1 to 3, and bits 3 to 5 the right column, dots 4 to 6.
    if (dots & (1 << (k + 3))) {
      g[top] |= 0x0030, g[top + 1] |= 0x0078, g[top + 2] |= 0x0030;
    }
  }
  return g;
}

// Checks every cell of the emulated terminal against the text screen.
void expect_shows(const TextScreen& screen, const VtermTerminal& term) {
  for (int r = 0; r < screen.rows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      const ScreenCell& cell = screen.cells[r][c];
      const bool pair = is_sjis_lead(cell.byte) && c + 1 < kScreenColumns &&
                        is_sjis_trail(screen.cells[r][c + 1].byte);
      const bool visible = cell.attribute & attr::visible;
      std::string_view want;
      const std::string dumped = test::screen_cells(screen, r, c, pair ? 2 : 1);
      const bool blank_mark = pair && cell.byte == kGlyphLead &&
                              screen.cells[r][c + 1].byte == glyph_trail(0x20) && visible;
      if (!visible || cell.byte == 0) {
        want = " ";
      } else if (blank_mark) {
        want = "\u2800";
      } else if (dumped == "\uFFFD" || dumped == "\uFFFD\uFFFD") {
        want = "?";  // the renderer's mark
      } else {
        want = dumped;
      }
      const test::VtermCell got = term.cell(r, c);
      EXPECT_EQ(got.text, want);
      if (visible) {
        const uint8_t a = cell.attribute;
        const int colour = ((a & 0x40) ? 1 : 0) | ((a & 0x80) ? 2 : 0) | ((a & 0x20) ? 4 : 0);
        // Reversed: the colour behind black or bright white text; else the colour, with white
        // and black as the terminal's own foreground.
        if (a & attr::reverse) {
          EXPECT_EQ(got.bg, colour);
          EXPECT_EQ(got.fg, colour == 2 || colour == 3 || colour >= 6 ? 0 : 15);
        } else {
          EXPECT_EQ(got.fg, colour == 0 || colour == 7 ? -1 : colour);
          EXPECT_EQ(got.bg, -1);
        }
        EXPECT_FALSE(got.reverse);
        EXPECT_EQ(got.blink, (a & attr::blink) != 0);
        EXPECT_EQ(got.underline, (a & attr::underline) != 0 || blank_mark);
      }
      if (pair) {
        ++c;
        if (got.width == 1) {
          EXPECT_EQ(term.cell(r, c).text, " ");  // the second column is blank
        }
      }
    }
  }
}

// The renderer is declared last, so it is built after the screen, terminal, size and epoch that it
// or its callbacks use, and destroyed before them. Tests steer it by assigning size and raising
// epoch between flushes.
struct RenderedTest : testing::Test {
  TextScreen screen;
  VtermTerminal term{25, 80};
  TerminalSize size{25, 80};
  uint64_t epoch = 0;
  std::string last;
  Renderer renderer{screen, Renderer::Output{[this](std::string_view s) {
                                               last = s;
                                               term.feed(s);
                                             },
                                             [this] { return size; }, [this] { return epoch; }}};
};

// Every kind of cell: status line, all 64 glyphs, half-width kana, kanji and the end markers,
// every colour with every attribute, hidden cells and bytes that are not text.
void fill_every_kind(TextScreen& s) {
  s.put(0, 0, "  1P   1:1  T f  " + sj("挿入") + " Sp1 BkOn WlOn", 0xA5);
  // Forty glyphs of two columns fill row 1; the other 24 take columns 0 to 47 of row 2.
  for (int i = 0; i < 64; ++i)
    s.put(1 + i / 40, (i % 40) * 2, glyph(static_cast<uint8_t>(0x20 + i)), 0x81);
  std::string kana;
  for (int b = 0xA1; b <= 0xDF; ++b) kana += static_cast<char>(b);
  s.put(3, 0, kana, 0xC1);
  s.put(4, 0, sj("漢字かなカナ、。「」◆◇＿・　▼①Ⅰ㍉№∵"), 0xE1);
  for (int colour = 0; colour < 8; ++colour) {
    for (int extra = 0; extra < 8; ++extra) {
      // Colour goes in the top three bits, bit 0 makes the cell visible, and extra runs through
      // all eight settings of bits 1 to 3. Colour 5 with extra 2 gives A0h + 04h + 01h = A5h.
      const uint8_t a = static_cast<uint8_t>(colour << 5 | extra << 1 | 1);
      s.put(5 + colour, extra * 4, "ab", a);
      s.put(5 + colour, extra * 4 + 2, sj("字"), a);
    }
  }
  // 40h here and 80h below have a colour but not bit 0, so the text must not appear.
  s.put(14, 0, "hidden", 0x40);
  s.put(14, 10, sj("隠") + glyph(0x41), 0x80);
  // 20h is no trail byte, so the 81h before it stands alone, and x and y must still land in
  // columns 5 and 8.
  s.put(15, 0, std::string("\x80\xA0\xFD\x7F\x01", 5) + "x" + std::string("\x81\x20", 2) + "y",
        0xE1);
  s.put(16, 0, std::string("\xEB\x41\xEB\x9F\xEB\xE0", 6), 0xE1);  // glyph lead without a glyph
  s.put(24, 0, sj(" 保管 ") + " " + sj("ｶﾅ<>点"), 0xA5);
}

TEST_F(RenderedTest, ShowsEveryKindOfCell) {
  fill_every_kind(screen);
  renderer.flush();
  expect_shows(screen, term);
}

TEST_F(RenderedTest, GlyphDotsComeFromTheLoadedBitmaps) {
  for (bool editors : {false, true}) {  // as drawn here, and as the editor loads them
    // The faint points must not be read as dots, so the same cells are expected with and without
    // them.
    for (bool faint : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << (editors ? "editor's glyphs, " : "") << (faint ? "braille font" : "plain"));
      for (int i = 0; i < 64; ++i) {
        const auto cell = static_cast<uint8_t>(0x20 + i);
        screen.glyphs[i] =
            editors ? screen_glyph(cell, faint) : glyph_bitmap(braille_ascii_dots(cell), faint);
        screen.put(1 + i / 40, (i % 40) * 2, glyph(cell), 0x81);
      }
      screen.glyphs_loaded = true;
      screen.touch();
      renderer.flush();
      expect_shows(screen, term);
    }
  }
  // The bitmap, not the cell, decides once loaded.
  screen.glyphs[glyph_index(glyph_trail('A'))] = glyph_bitmap(0x3F, false);
  renderer.flush();
  // Glyph A is number 41h - 20h = 33, so it starts at column 66 of row 1.
  EXPECT_EQ(term.cell(1, 2 * (0x41 - 0x20)).text, "⠿");
}

TEST_F(RenderedTest, PartialUpdatesKeepTheTerminalExact) {
  fill_every_kind(screen);
  renderer.flush();
  // Shifts between one- and two-column cells, over glyphs, kanji and ambiguous characters.
  struct Change {
    int row, column;
    std::string bytes;
    uint8_t attribute;
  };
  // The order matters, since later entries build on earlier ones: the pair put at (4, 1) cuts two
  // kanji, and the ab at (4, 0) then overwrites what is left of the first and the lead byte of the
  // new one.
  const Change changes[] = {
      {1, 1, "x", 0x81},                      // the second half of a glyph
      {1, 4, sj("漢"), 0xE1},                 // a kanji over a glyph
      {4, 1, sj("◆字"), 0x45},                // straddling two kanji
      {4, 0, "ab", 0xE1},                     // then narrow over the pieces
      {3, 10, sj("◇"), 0x85},                 // over half-width kana
      {5, 2, "zz", 0x21},                     // attribute and text
      {2, 0, glyph('=') + glyph(','), 0x89},  // underlined glyphs
      {0, 79, "E", 0xA5},                     // the last column
      {24, 78, sj("字"), 0xA5},
  };
  // Flushing after each change makes it a separate partial update; a single flush at the end would
  // hide what the steps in between leave behind.
  for (const auto& ch : changes) {
    SCOPED_TRACE(testing::Message() << "change at " << ch.row << "," << ch.column);
    screen.put(ch.row, ch.column, ch.bytes, ch.attribute);
    renderer.flush();
    expect_shows(screen, term);
  }
  // Covers the whole row without touching its bytes, so a comparison of text alone would miss it.
  screen.set_attribute(5, 0, 80, 0x47);  // attributes alone
  renderer.flush();
  expect_shows(screen, term);
}

TEST_F(RenderedTest, RandomScreensNeverDrift) {
  std::mt19937 rng(12345);
  const std::string pieces[] = {"a",
                                "Z",
                                "\xB1",
                                sj("漢"),
                                sj("◆"),
                                sj("◇"),
                                sj("＿"),
                                sj("①"),
                                glyph('A'),
                                glyph(' '),
                                glyph('='),
                                std::string("\xEB", 1),
                                std::string("\x81", 1),
                                " "};
  // 00h is among them, so visible text also turns hidden and back.
  const uint8_t attributes[] = {0xE1, 0x81, 0xA5, 0x41, 0x89, 0x23, 0xC3, 0x00, 0x61};
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    const int changes = round == 0 ? 400 : 1 + static_cast<int>(rng() % 30);
    for (int i = 0; i < changes; ++i) {
      const int row = static_cast<int>(rng() % 25), column = static_cast<int>(rng() % 80);
      screen.put(row, column, pieces[rng() % std::size(pieces)],
                 attributes[rng() % std::size(attributes)]);
    }
    if (rng() % 3 == 0) {  // colours alone, across rows
      // A run starting near the right edge can be up to 119 cells long and so goes on into the
      // next rows.
      screen.set_attribute(static_cast<int>(rng() % 25), static_cast<int>(rng() % 80),
                           static_cast<int>(rng() % 120),
                           attributes[rng() % std::size(attributes)]);
    }
    // The cursor lands where the screen has it, however the drawing moved the terminal's.
    screen.cursor_row = static_cast<int>(rng() % 25);
    screen.cursor_column = static_cast<int>(rng() % 80);
    screen.cursor_visible = rng() % 4 != 0;
    screen.cursor_shape = rng() % 2 ? CursorShape::full : CursorShape::short_;
    renderer.flush();
    expect_shows(screen, term);
    EXPECT_EQ(term.cursor_visible(), screen.cursor_visible);
    // Place and shape are compared only for a visible cursor, as the renderer need not keep a
    // hidden one up to date.
    if (screen.cursor_visible) {
      EXPECT_EQ(term.cursor_row(), screen.cursor_row);
      EXPECT_EQ(term.cursor_column(), screen.cursor_column);
      // The emulator numbers a block cursor 1 and an underline cursor 2.
      EXPECT_EQ(term.cursor_shape(), screen.cursor_shape == CursorShape::full ? 1 : 2);
    }
    // Later rounds build on the same terminal, so after one failure they would mostly repeat it.
    if (testing::Test::HasFailure()) break;
  }
}

// Lines scrolled up or down within a band of rows (the text rows between the status line and
// the bottom lines), with the status line and random cells changing beside them.
TEST_F(RenderedTest, RandomEditsAndScrollsNeverDrift) {
  // Braille of unknown width, then known to be drawn one column wide (as libvterm does), then
  // with the ambiguous characters known narrow as well (as libvterm draws them).
  const std::pair<Renderer::BrailleWidth, bool> widths[] = {
      {Renderer::BrailleWidth::unknown, false},
      {Renderer::BrailleWidth::one, false},
      {Renderer::BrailleWidth::one, true},  // ambiguous characters narrow too
  };
  for (const auto& [width, narrow_ambiguous] : widths) {
    SCOPED_TRACE(testing::Message()
                 << "braille width " << int(width) << ", ambiguous narrow " << narrow_ambiguous);
    renderer.set_braille_width(width);
    renderer.set_ambiguous_narrow(narrow_ambiguous);
    renderer.invalidate();
    std::mt19937 rng(2027);
    const std::string pieces[] = {"a",        "Q",        "\xB1",     sj("漢"), sj("◆"),
                                  glyph('A'), glyph(' '), glyph('='), " "};
    const uint8_t attributes[] = {0xE1, 0x81, 0xA5, 0x41, 0x89, 0x23, 0x00};
    auto random_row = [&](int row) {
      for (int column = 0; column < 80; column += 2)
        screen.put(row, column, pieces[rng() % std::size(pieces)],
                   attributes[rng() % std::size(attributes)]);
    };
    for (int row = 0; row < 25; ++row) random_row(row);
    renderer.flush();
    const size_t full = last.size();
    for (int step = 0; step < 200; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step);
      const int top = static_cast<int>(rng() % 4), bottom = 20 + static_cast<int>(rng() % 5);
      const bool up = rng() % 2 == 0;
      const int lines = rng() % 5 == 0 ? 2 : 1;
      for (int n = 0; n < lines; ++n) {
        if (up) {
          for (int r = top; r < bottom; ++r) screen.cells[r] = screen.cells[r + 1];
          random_row(bottom);
        } else {
          for (int r = bottom; r > top; --r) screen.cells[r] = screen.cells[r - 1];
          random_row(top);
        }
      }
      const int edits = static_cast<int>(rng() % 4);
      for (int i = 0; i < edits; ++i) {
        screen.put(static_cast<int>(rng() % 25), static_cast<int>(rng() % 80),
                   pieces[rng() % std::size(pieces)], attributes[rng() % std::size(attributes)]);
      }
      const bool shifted = rng() % 2 == 0;
      if (shifted) {
        // Cells typed or deleted in a line: the rest of the row moves right or left.
        auto& row = screen.cells[1 + rng() % 23];
        const int at = static_cast<int>(rng() % 70), by = 1 + static_cast<int>(rng() % 4);
        if (rng() % 2 == 0) {
          std::copy_backward(row.begin() + at, row.end() - by, row.end());
        } else {
          std::copy(row.begin() + at + by, row.end(), row.begin() + at);
        }
      }
      screen.put(0, 2, std::to_string(step), 0xA5);  // the status line's line number
      screen.cursor_row = static_cast<int>(rng() % 25);
      screen.cursor_column = static_cast<int>(rng() % 80);
      screen.cursor_visible = rng() % 4 != 0;
      renderer.flush();
      expect_shows(screen, term);
      EXPECT_EQ(term.cursor_visible(), screen.cursor_visible);
      if (screen.cursor_visible) {
        EXPECT_EQ(term.cursor_row(), screen.cursor_row);
        EXPECT_EQ(term.cursor_column(), screen.cursor_column);
      }
      // A single line scrolled costs about one line's bytes, not the screen's.
      if (lines == 1 && edits == 0 && !shifted) {
        EXPECT_LT(last.size(), full / 4);
      }
      if (testing::Test::HasFailure()) break;
    }
  }
}

TEST_F(RenderedTest, ACellTypedOrDeletedInALineMovesTheRestInsteadOfDrawingIt) {
  renderer.set_braille_width(Renderer::BrailleWidth::one);
  std::string line;
  for (int i = 0; i < 30; ++i) line += glyph(static_cast<uint8_t>('A' + i % 26));
  screen.put(5, 0, line, 0x81);
  renderer.flush();
  struct Case {
    const char* what;
    int column;
    bool insert;
    const char* control;
  } cases[] = {{"typed", 10, true, "\x1b[2@"}, {"deleted", 20, false, "\x1b[2P"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& row = screen.cells[5];
    if (c.insert) {
      std::copy_backward(row.begin() + c.column, row.end() - 2, row.end());
      screen.put(5, c.column, glyph('='), 0x81);
    } else {
      std::copy(row.begin() + c.column + 2, row.end(), row.begin() + c.column);
    }
    renderer.flush();
    expect_shows(screen, term);
    EXPECT_NE(last.find(c.control), std::string::npos);
    EXPECT_LT(last.size(), 50u);  // redrawn, the moved cells would take over 100
  }
}

TEST_F(RenderedTest, CursorPlaceShapeAndVisibility) {
  struct Case {
    CursorShape shape;
    bool blink, visible;
    int vterm_shape;
  };
  const Case cases[] = {
      {CursorShape::full, true, true, 1},    {CursorShape::short_, true, true, 2},
      {CursorShape::short_, false, true, 2}, {CursorShape::full, false, true, 1},
      {CursorShape::full, false, false, 1},
  };
  // Moves on after each visible case, so shape and blinking are checked together with a new
  // position, the first at row 3, column 6.
  int row = 3;
  for (const auto& c : cases) {
    screen.cursor_shape = c.shape;
    screen.cursor_blink = c.blink;
    screen.cursor_visible = c.visible;
    screen.cursor_row = row;
    screen.cursor_column = 2 * row;
    renderer.flush();
    EXPECT_EQ(term.cursor_visible(), c.visible);
    if (!c.visible) continue;
    EXPECT_EQ(term.cursor_shape(), c.vterm_shape);
    EXPECT_EQ(term.cursor_blink(), c.blink);
    EXPECT_EQ(term.cursor_row(), row);
    EXPECT_EQ(term.cursor_column(), 2 * row);
    ++row;
  }
}

TEST_F(RenderedTest, SmallTerminalGetsAMessageUntilEnlarged) {
  fill_every_kind(screen);
  // One row short of the 25 that the screen has.
  size = {24, 80};
  renderer.flush();
  EXPECT_TRUE(renderer.too_small());
  EXPECT_NE(term.text().find("too small"), std::string::npos);
  EXPECT_FALSE(term.cursor_visible());
  // The text screen keeps this change although it is not drawn, so it has to appear once the
  // terminal is large enough.
  screen.put(10, 0, "typed while small", 0xE1);
  renderer.flush();  // still small: nothing drawn
  EXPECT_EQ(term.text().find("typed"), std::string::npos);
  size = {30, 100};
  renderer.flush();
  EXPECT_FALSE(renderer.too_small());
  expect_shows(screen, term);
  EXPECT_EQ(term.row(26), "");

  size = {0, 0};  // a size that cannot be read does not hide the screen
  renderer.flush();
  EXPECT_FALSE(renderer.too_small());
  expect_shows(screen, term);

  screen.set_rows(20);  // 20-line mode needs only 20 rows
  screen.put(19, 0, "last row", 0xE1);
  size = {20, 80};
  renderer.flush();
  EXPECT_FALSE(renderer.too_small());
  expect_shows(screen, term);
}

TEST_F(RenderedTest, TheSmallTerminalMessageFitsANarrowTerminal) {
  term.feed("\x1b[?7l");  // the terminal as it is taken: no auto-wrap
  size = {10, 40};
  term.resize(10, 40);
  renderer.flush();
  const std::string text = term.text();
  for (const char* line : {"端末が小さすぎます。", "80 x 25 以上に広げてください。",
                           "（80 x 21 から 24 は /T の 20 行画面）", "or 80 x 21 for the 20-line",
                           "this one is 40 x 10."}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

TEST_F(RenderedTest, LostTerminalContentsAreDrawnAgain) {
  fill_every_kind(screen);
  renderer.flush();
  term.feed("\x1b[2J\x1b[?25l");  // another program used the terminal
  ++epoch;
  renderer.flush();
  expect_shows(screen, term);
  EXPECT_TRUE(term.cursor_visible());
  term.feed("\x1b[2J");
  renderer.invalidate();
  renderer.flush();
  expect_shows(screen, term);
}

#else
TEVO_SKIPPED_WITHOUT_VTERM(RenderedTest)
#endif

}  // namespace
}  // namespace tevo::platform
