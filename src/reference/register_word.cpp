/*
 * Lets the user edit a word and adds it as a line to the memo dictionary. register_word settles
 * the path once, then loops over the input field until the word is written, refused or given up;
 * before writing it rules out a UTF-8 file and asks about an existing one. append_dictionary_word
 * does the writing: it reads the whole file, adds the line in memory and replaces the file, so a
 * missing file simply counts as empty.
 */
#include "reference/register_word.h"

#include <fstream>
#include <iterator>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "reference/dictionary_encoding.h"
#include "reference/dictionary_lines.h"
#include "shell/settings_io.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kWordField = 79;

// The memo dictionary's path: where it is found, else its name in the current directory.
std::string memo_path(const Editor& ed) {
  const std::string& name = ed.settings.reference_files[1];
  if (name.find_first_of("/\\:") != std::string::npos) return name;
  for (const std::string& dir : {std::string(), ed.settings.program_dir})
    if (const auto found = find_file(dir, name)) return *found;
  return name;
}

bool in_utf8(const std::string& path) {
  std::ifstream in(native_path(path), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return check_dictionary_bytes(bytes).encoding == DictionaryEncoding::utf8;
}

}  // namespace

bool append_dictionary_word(const std::string& path, const std::string& word) {
  std::string bytes;
  if (std::ifstream in(native_path(path), std::ios::binary); in) {
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Only one mark is taken off; left in place, it would stand before the new line and end the text
  // early for readers that stop at 1Ah.
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  const std::string_view tail = bytes;
  // The addition is worked out before bytes grows: growing may move its buffer, and tail would
  // then point at freed memory.
  bytes += dictionary_addition(tail, word);
  return write_file_replacing(path, bytes);
}

void register_word(Editor& ed, const std::string& word) {
  std::string field = word;
  pad_with_blanks(field, kWordField);
  const int prompt_row = ed.settings.text_rows + 3;
  const std::string path = memo_path(ed);
  for (;;) {
    write_clipped(ed, prompt_row - 1, 0,
                  format_text(sj("  辞書登録 \"%s\" [ESC]:中止 [ﾘﾀｰﾝ]:登録確認").c_str(),
                              ed.settings.reference_files[1].c_str()),
                  message_colour(ed));
    ed.platform.console->write(format_text("\x1b[%d;1H", prompt_row - 1));
    const uint8_t key = LineInput(ed, field, false, 1);
    if (key == kKeyEsc) break;
    // The field lives outside the loop, so another key, or a no to the question below, returns to
    // the text as edited.
    if (key != kKeyReturn) continue;
    // A copy is trimmed, as the field itself has to keep its blanks for another round.
    std::string text = field;
    trim_trailing_blanks(text);
    if (text.empty()) break;
    if (in_utf8(path)) {
      // Kana in CP932 appended to a UTF-8 file would spoil it for every reader.
      refuse(ed, {.spoken = sj("UTF-8 ﾉ ｼﾞｼｮﾆﾜ ﾄ'ｳﾛｸ ﾃﾞｷﾏｾﾝ"),
                  .plain = sj("UTF-8 ﾉ ｼﾞｼｮﾆﾜ ﾄｳﾛｸ ﾃﾞｷﾏｾﾝ"),
                  .display = sj("UTF-8 で書かれた辞書には登録できません")});
      break;
    }
    if (find_file("", path) || std::ifstream(native_path(path))) {
      const Answer answer =
          ask_question(ed,
                       {.spoken = sj("ﾂｲｶ ｶｷｺﾐ ｼﾏｽｶ? YN"),
                        .plain = sj("ﾂｲｶ ｶｷｺﾐ YN"),
                        .display = format_text(sj("%s に追加書き込みをしますか [ESC]:中止").c_str(),
                                               path.c_str())},
                       QuestionMode::yes_no_escape);
      if (answer == Answer::escape) break;
      if (answer == Answer::no) continue;
    }
    if (!append_dictionary_word(path, text)) {
      refuse(ed, {.spoken = {path, sj("ｦ ｵｰﾌﾟﾝ ﾃﾞｷﾏｾﾝ")},
                  .plain = path + sj(" ｦ ｵｰﾌﾟﾝ ﾃﾞｷﾏｾﾝ"),
                  .display = format_text(sj("\"%s\" をオープンできません").c_str(), path.c_str())});
    }
    break;
  }
  ed.platform.screen->clear_row(prompt_row - 1, platform::attr::white);
}

void DictionaryRegister(Editor& ed) {
  register_word(ed, {});
}

}  // namespace tevo
