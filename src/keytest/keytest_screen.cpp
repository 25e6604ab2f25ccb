/*
 * Draws the keyboard test on the text screen from a KeytestView, without changing the view or
 * reading the keyboard. Each call clears the screen and puts every row again: source, problem or
 * hint, the sixteen key groups, modifiers, layout and chords. Text is converted to the screen's
 * Japanese encoding before it is put, and dot patterns become both a braille glyph and an ASCII
 * cell.
 */
#include "keytest/keytest_screen.h"

#include <cstdio>

#include "keytest/chord_watch.h"
#include "platform/braille_layouts.h"
#include "platform/cp932.h"
#include "platform/pc98_keys.h"

namespace tevo::keytest {
namespace {

using platform::attr::reverse;
using platform::attr::white;
constexpr uint8_t cyan = 0xA1, yellow = 0xC1;

// The sixteen groups take rows 3 to 18, directly above the modifier row; the rows must move
// together if one is added.
constexpr int kGroupsRow = 3, kModifierRow = 19, kLayoutRow = 20, kChordRow = 21, kHistoryRow = 22,
              kHintRow = 23, kKeysRow = 24;

// Lists the dots in rising order with hyphens between: 13h has bits 0, 1 and 4 set and gives
// "1-2-5". No dots give an empty string.
std::string dots_text(uint8_t dots) {
  std::string s;
  for (int d = 0; d < 6; ++d)
    if (dots & (1u << d)) {
      if (!s.empty()) s += '-';
      s += char('1' + d);
    }
  return s;
}

// The braille glyph of a cell inside text.
std::string glyph(uint8_t dots) {
  // A glyph is a two-byte code, a fixed lead byte and a trail byte chosen by the ASCII cell, so
  // the dots go through braille_ascii_cell first.
  const uint8_t cell = braille_ascii_cell(dots);
  return {char(platform::kGlyphLead), char(platform::glyph_trail(cell))};
}

std::string source_text(const KeytestView& v) {
  switch (v.source) {
    case platform::MatrixSource::kitty:
      return sj("入力元: kitty キーボードプロトコル (押す・離すを正確に受け取ります)");
    case platform::MatrixSource::evdev:
      // A device path that has no CP932 form is shown as "?".
      return sj("入力元: evdev ") + utf8_to_cp932(v.evdev_device).value_or("?");
    default: {
      char ms[32];
      std::snprintf(ms, sizeof ms, "%d ms", v.hold_time_ms);
      return sj("入力元: 保持時間 ") + ms + sj(" (離したことを知らせない端末)");
    }
  }
}

// Takes the bits of matrix group 0Eh. The order of the tests is the rule: GRPH wins over the
// others, and SHIFT with CTRL (11h) counts as GRPH, so that pair has to be tested before either
// key alone.
std::string modifier_text(uint8_t g14) {
  const bool shift = g14 & 0x01, grph = g14 & 0x08, ctrl = g14 & 0x10;
  if (grph || (shift && ctrl)) return "GRPH (08h)";
  if (shift) return "SHIFT (FEh)";
  if (ctrl) return "CTRL (FDh)";
  return sj("なし (00h)");
}

}  // namespace

void draw_keytest(platform::TextScreen& screen, const KeytestView& v) {
  screen.clear();
  screen.cursor_visible = false;
  screen.put(0, 0, sj("TEVO キーボードテスト"), yellow);
  screen.put(1, 0, source_text(v), white);
  // Row 2 serves two purposes: a problem displaces the advice about terminals, which appears only
  // when key releases have to be guessed from the hold time.
  if (!v.problem.empty()) {
    screen.put(2, 0, utf8_to_cp932(v.problem).value_or("?"), white);
  } else if (v.source == platform::MatrixSource::hold_time) {
    screen.put(2, 0,
               sj("正確な和音には kitty プロトコルの端末 (kitty, foot, WezTerm) か --evdev を使う"),
               white);
  }

  for (int g = 0; g < 16; ++g) {
    const int row = kGroupsRow + g;
    char label[8];
    std::snprintf(label, sizeof label, "%X ", g);
    // put() gives back the column after the text, and the row is built by passing it on from one
    // piece to the next.
    int col = screen.put(row, 0, label, cyan).column;
    bool any = false;
    for (int b = 0; b < 8; ++b) {
      // A scan code is the group times 8 plus the bit: group 0Eh, bit 4 is 74h.
      const uint8_t scan = uint8_t(g * 8 + b);
      const auto name = platform::pc98_key(scan).name;
      if (name.empty()) continue;
      any = true;
      bool held = v.groups[g] & (1u << b);
      const bool lock = scan == platform::scan::caps || scan == platform::scan::kana;
      // A latched NFER is shown as held even after its key is up, because it still applies to the
      // next braille cell.
      if (scan == platform::scan::nfer && v.nfer_latched) held = true;
      col = screen.put(row, col, std::string(name), held ? uint8_t(white | reverse) : white).column;
      if (lock && held) col = screen.put(row, col, sj("(ロック)"), white).column;
      col = screen.put(row, col, " ", white).column;
    }
    if (!any) screen.put(row, col, "-", white);
  }

  const std::string modifier = sj("修飾キー: ") + modifier_text(v.groups[0x0E]);
  screen.put(kModifierRow, 0, modifier, white);
  if (v.nfer_latched) screen.put(kModifierRow, 40, sj("NFER: 次の点字に付きます"), white);

  const auto& layout = platform::kBrailleLayouts[size_t(v.layout) % 6];
  char number[16];
  std::snprintf(number, sizeof number, " %d ", v.layout);
  screen.put(
      kLayoutRow, 0,
      sj("レイアウト") + number + sj(layout.display_name) + " (" + sj(layout.spoken_name) + ")",
      white);

  // The chord under way comes first, then the last one released; 0 means there has been none yet,
  // and the row then shows its label alone.
  const uint8_t shown = v.chord ? v.chord : v.chords.empty() ? 0 : v.chords.back();
  std::string chord = sj(v.chord ? "打鍵中: " : "点字: ");
  if (shown) {
    chord +=
        sj("点 ") + dots_text(shown) + "  " + char(braille_ascii_cell(shown)) + "  " + glyph(shown);
  }
  screen.put(kChordRow, 0, chord, v.chord ? white : yellow);

  std::string history = sj("これまで: ");
  // Each chord takes four bytes: two for the glyph, the ASCII character and a space. Sixteen
  // chords and the ten-byte label make 74.
  for (uint8_t d : v.chords) history += glyph(d) + char(braille_ascii_cell(d)) + " ";
  screen.put(kHistoryRow, 0, history, white);

  screen.put(kHintRow, 0, sj("点キー6つと SPACE を同時に押し、7つとも表示されるか確かめてください"),
             cyan);
  screen.put(kKeysRow, 0, sj("0-5: レイアウト切替    ESC または q: 終了"), cyan);
}

}  // namespace tevo::keytest
