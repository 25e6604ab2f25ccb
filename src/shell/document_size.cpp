#include "shell/document_size.h"

#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "shell/decimal.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr long kMinCells = 10, kMaxCells = 65, kMinLines = 5;
constexpr int kFieldWidth = 4;
constexpr int kFieldColumn = 23;  // from 1, inside the brackets of the question

}  // namespace

bool parse_document_size(Editor& ed, std::string_view text) {
  long value = read_decimal(text);
  long cells = value / 100;
  long lines = value % 100;
  // Both are checked before either is stored, so a refused size leaves the old one whole.
  if (cells < kMinCells || cells > kMaxCells || lines < kMinLines) return false;
  ed.settings.new_cells_per_line = static_cast<int>(cells);
  ed.settings.new_lines_per_page = static_cast<int>(lines);
  if (ed.shell.starting_up) ed.shell.size_prompt_default = std::string(text.substr(0, 4));
  return true;
}

bool ask_new_document_size(Editor& ed) {
  Settings& s = ed.settings;
  const bool beeps = s.beep_on_messages != 0;
  std::string text = ed.shell.size_prompt_default;
  pad_with_blanks(text, kFieldWidth);
  int start = 1;  // the first edit starts at the field's start, later ones where it stood
  for (;;) {
    send_message(ed, {.spoken = {sj("ｹﾀ ｷﾞｮ'ｰ ｦ ｲﾚﾃ ｸﾀﾞｻ*ｲ"), text},
                      .plain = format_text(sj("ｹﾀ ｷﾞｮｰ %s").c_str(), text.c_str()),
                      .display = sj("桁行数を入れて下さい [    ]")});
    auto& screen = *ed.platform.screen;
    screen.cursor_row = message_row(ed);
    screen.cursor_column = kFieldColumn - 1;
    const uint8_t key = LineInput(ed, text, true, start);
    start = 0;
    if (key == kKeyEsc) {
      // Nothing was stored: a size is only taken whole.
      if (beeps) beep_twice(ed);
      return false;
    }
    if (key != kKeyReturn) continue;
    if (parse_document_size(ed, text)) {
      if (beeps) beep_twice(ed);
      return true;
    }
    ask_question(ed,
                 {.spoken = format_text(sj("%s ﾜ~ ﾊ'ﾝｲｦ ｺｴﾃ ｲﾏ*ｽ").c_str(), text.c_str()),
                  .plain = format_text(sj("%s ﾜ ﾊﾝｲｦ ｺｴﾃｲﾏｽ").c_str(), text.c_str()),
                  .display = format_text(sj("[%s] は範囲を越えています。").c_str(), text.c_str())},
                 QuestionMode::yes_only);
  }
}

}  // namespace tevo
