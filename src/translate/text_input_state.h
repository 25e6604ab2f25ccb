#pragma once
#include <array>
#include <cstdint>
#include <deque>

#include "translate/japanese_text_analyzer.h"

namespace tevo {

// The text-input translator's state between keys. The buffers live for one unit; the carried
// key lives into the next unit only.
struct TextInputState {
  std::array<uint8_t, 4> typed_key{};      // the keys of the unit being composed, NUL-padded
  std::array<uint8_t, 4> typed_kana{};     // the reading of the last record found
  std::array<uint8_t, 9> pending_cells{};  // cells of the unit still to come, NUL-terminated
  uint8_t carried_key = 0;                 // a key that starts the next unit (0: none)
  // What the console side has delivered and is still to be read, in order: the half-width
  // units of an input method's text, and a key's byte that came that way.
  struct ConsoleKey {
    uint8_t byte = 0;
    bool from_text = false;  // from the input method, not from a key
  };
  std::deque<ConsoleKey> console_keys;
  // The unit came from the input method: it is kana or a letter already, never romaji.
  bool unit_from_text = false;
  // An indicator was put after the unit's first cell: its other cells go before it.
  bool indicator_after = false;
  // The reader of an input method's text that holds kanji, opened at the first such text.
  MorphAnalyzer japanese;
  bool japanese_tried = false;
  bool japanese_ready = false;
  bool japanese_missing_told = false;
};

}  // namespace tevo
