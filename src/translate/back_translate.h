#pragma once
#include <cstdint>
#include <string_view>

#include "translate/translate_state.h"

namespace tevo {

struct Editor;

// Reads one line of braille cells as Japanese text (or, with grade2_mode 2, as English grade 2)
// into ed.translate.result, in the form the settings choose (kana_mode, kana_view,
// cellwise_kana, cell_grid, grade2_mode, no_underline) and ed.translate's call settings. The line
// ends at its NUL or at the first byte that is not a cell. Letter runs, passages and open
// brackets carry over to the next call.
void back_translate_line(Editor& ed, std::string_view line);

// Forgets everything carried between lines (start-up; each test).
void reset_back_translation(TranslateState& state);

// The CP932 unit of the end mark: ◆ (filled, page-number lines) or ◇, for line_end_mark.
uint16_t line_end_mark_unit(bool filled);

// Start-up preparation of the translators' tables, then the reset.
void prepare_translation(TranslateState& state);

}  // namespace tevo
