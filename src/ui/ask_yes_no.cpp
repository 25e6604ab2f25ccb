#include <array>
#include <optional>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "shell/fatal_stop.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kLastSuffixColumn = 78;  // from 1: the suffix never passes it

struct YesNoMode {
  std::string_view suffix;
  bool no;    // Answer::no accepted
  bool quit;  // Answer::escape accepted
};

constexpr std::array<YesNoMode, 4> kModes = {{
    {" [Y] ", false, false},
    {" [Y/N] ", true, false},
    {" [Y/N] ", true, true},
    {" [Y] ", false, true},
}};

// The answer of an answer key (ReadMenuKey has upper-cased the letters); none for any other key.
// In kana shift the Y, Q and N keys give ﾝ, ﾀ and ﾐ.
std::optional<Answer> answer_of(uint8_t key) {
  switch (key) {
    case 0x0D:
    case 'Y':
    case 0xDD:
      return Answer::yes;
    case 0x09:
    case 'N':
    case 0xC0:
      return Answer::no;
    case 0x1B:
    case 'Q':
    case 0xD0:
      return Answer::escape;
    default:
      return std::nullopt;
  }
}

// Class of each byte of a line of text: 0 single, 1 lead, 2 trail.
std::array<uint8_t, platform::kScreenColumns + 1> byte_classes(std::string_view text) {
  std::array<uint8_t, platform::kScreenColumns + 1> classes{};
  for (size_t i = 0; i < text.size() && i < platform::kScreenColumns; ++i) {
    if (is_sjis_lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
        is_sjis_trail(static_cast<unsigned char>(text[i + 1]))) {
      classes[i] = 1;
      classes[++i] = 2;
    }
  }
  return classes;
}

}  // namespace

Answer ask_yes_no(Editor& ed, QuestionMode mode, std::string_view display) {
  const auto index = static_cast<size_t>(mode);
  if (index >= kModes.size()) fatal_stop(ed, "Internal ERROR in askyn:\n");
  const YesNoMode& m = kModes[index];

  show_message(ed, display);
  auto& screen = *ed.platform.screen;
  const int row = message_row(ed);
  if (row >= 0 && row < screen.rows) {
    const std::string_view text = display.substr(0, fit_text(display, kMessageBytes));
    const int length = static_cast<int>(m.suffix.size());
    int start = static_cast<int>(text.size());
    if (start + length > kLastSuffixColumn) start = kLastSuffixColumn - length;
    screen.put(row, start, m.suffix, screen.attribute);
    // A character half covered by the suffix would show as a stray half: blank it.
    const auto classes = byte_classes(text);
    const int end = start + length;
    if (start > 0 && classes[static_cast<size_t>(start)] == 2)
      screen.put_byte(row, start - 1, ' ', screen.attribute);
    if (end < static_cast<int>(text.size()) && classes[static_cast<size_t>(end)] == 2)
      screen.put_byte(row, end, ' ', screen.attribute);
    screen.cursor_row = row;
    screen.cursor_column = end;
    screen.touch();
  }

  Answer answer{};
  for (;;) {
    const std::optional<Answer> key = answer_of(ReadMenuKey(ed));
    if (!key) continue;
    answer = *key;
    if (answer == Answer::yes || (answer == Answer::no && m.no) ||
        (answer == Answer::escape && m.quit))
      break;
  }
  if (ed.settings.beep_on_messages) beep_twice(ed);
  screen.attribute = platform::attr::white;
  ed.loop.guide_refresh = true;
  return answer;
}

}  // namespace tevo
