/*
 * Turns option words into changes of the editor's settings, and tells option words from file names
 * on the command line. A word is walked byte by byte: run() steps past the option character, then
 * option() changes a setting and may look at the bytes after it for an argument. Argument bytes
 * that a case does not consume go through the loop again, where digits do nothing but letters
 * count as options. Many options toggle or step the present value, so how often and in what order
 * they are given matters.
 */
#include "shell/options.h"

#include <array>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "shell/decimal.h"
#include "shell/document_size.h"
#include "shell/settings.h"

namespace tevo {
namespace {

// Option characters that are half-width katakana (CP932 single bytes).
constexpr uint8_t kKanaA = 0xB1;   // ｱ cursor-row underline
constexpr uint8_t kKanaU = 0xB3;   // ｳ the ウ check
constexpr uint8_t kKanaKi = 0xB7;  // ｷ scroll unit
constexpr uint8_t kKanaTa = 0xC0;  // ﾀ serial flow control
constexpr uint8_t kKanaTi = 0xC1;  // ﾁ the long-vowel check
constexpr uint8_t kKanaHa = 0xCA;  // ﾊ pin-display link

// Serial speed codes by the digit after '('.
constexpr std::array<int, 10> kSerialSpeedCodes = {0, 4, 5, 4, 6, 4, 4, 4, 4, 7};

// The same option given twice puts the flag back, also when the two stand in different words.
void flip(bool& flag) {
  flag = !flag;
}

bool is_digit(uint8_t c) {
  return c >= '0' && c <= '9';
}

uint8_t upper(uint8_t c) {
  return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 0x20) : c;
}

// Walks one option word. `at(k)` is the byte k places after the current one (0 past the end).
class OptionScan {
 public:
  OptionScan(Editor& ed, std::string_view word) : ed_(ed), s_(ed.settings), word_(word) {}

  void run() {
    while (i_ < word_.size()) {
      uint8_t raw = byte(i_);
      // A double-byte character is no option; its trail byte must not be read as one.
      if (is_sjis_lead(raw) && i_ + 1 < word_.size()) {
        // A lead byte that ends the word has no trail byte to skip; it goes to option(), which
        // ignores it.
        i_ += 2;
        continue;
      }
      // Moves on before option() runs, because next(), rest() and consume() expect i_ to be on the
      // byte after the option character.
      ++i_;
      option(raw);
    }
  }

 private:
  // Unsigned, because a signed char would make the katakana bytes negative and they would match no
  // case.
  uint8_t byte(size_t k) const { return static_cast<uint8_t>(word_[k]); }
  // The byte after the option character (0 at the end of the word).
  uint8_t next() const { return i_ < word_.size() ? byte(i_) : 0; }
  std::string_view rest() const { return word_.substr(i_); }
  // Skips the character after the option (when there is one).
  void consume() {
    if (i_ < word_.size()) ++i_;
  }

  void option(uint8_t raw) {
    switch (upper(raw)) {
      case 'A':
        flip(s_.beep_on_messages);
        break;
      case 'B':
        flip(s_.make_backup);
        break;
      case 'C':
        flip(s_.key_click);
        break;
      case 'D':
        step_kana_view();
        break;
      case 'E':
        step_grade2_settings(s_);
        break;
      case 'F':
        flip(s_.graphic_guide);
        break;
      case 'G':
        flip(s_.line_numbers);
        break;
      case 'H':
      case '?':
        // The rest of this word is still scanned; read_command_line_options() stops before the
        // next word.
        ++ed_.shell.help_count;
        ed_.shell.quit_requested = true;
        break;
      case 'I':
        flip(s_.speak_on_move);
        break;
      case 'J':
        notetaker(raw);
        break;
      case 'K':
        s_.keyboard_type = (s_.keyboard_type + 1) % 6;
        break;
      case 'L':
        start_line();
        break;
      case 'M':
        flip(s_.kana_text_utf8);
        break;
      case 'N': {
        // Taken before consume(), so that the parser also sees the first character. The further
        // digits, such as the 2 in "N32", reach the default case and do nothing.
        std::string_view text = rest();
        consume();
        parse_document_size(ed_, text);
        break;
      }
      case 'O':
        flip(s_.read_only);
        break;
      case 'P':
        flip(s_.page_lines_on);
        break;
      case 'Q':
        text_input();
        break;
      case 'R':
        flip(s_.reversed_view);
        // Runs when the toggle has just switched the reversed view off, and replaces whatever type
        // K had chosen.
        if (!s_.reversed_view) s_.keyboard_type = 1;
        break;
      case 'S':
        flip(s_.one_space_after_period);
        s_.saved_one_space_after_period = s_.one_space_after_period;
        break;
      case 'T':
        // Any value other than 22 goes to 22, so the first T from an unusual row count does not
        // give 17.
        s_.text_rows = s_.text_rows == 22 ? 17 : 22;
        break;
      case 'U':
        flip(s_.no_underline);
        break;
      case 'V':
        speech();
        break;
      case 'W':
        flip(s_.keep_profile);
        break;
      case 'X':
        flip(s_.braille_font);
        break;
      case 'Y':
        s_.read_mode = (s_.read_mode + 1) % kReadModeCount;
        break;
      case 'Z':
        flip(s_.speak_typed);
        break;
      case '[':
        start_drive();
        break;
      case '_':
        s_.set_grid(s_.grid() == CellGrid::off ? CellGrid::whole_line : CellGrid::off);
        break;
      case '{':
        // A digit outside 0 to 2, or none, leaves the scope as it was.
        if (next() >= '0' && next() <= '2') s_.dictionary_scope = next() - '0';
        break;
      case '!':
        flip(s_.typed_feedback_beep);
        break;
      case '#':
        flip(s_.confirm_overwrite);
        break;
      case '$':
        flip(s_.graphics_16_colour);
        break;
      case '%':
        flip(s_.read_skip);
        break;
      case '&':
        flip(s_.two_spaces_after_mark);
        break;
      case '(':
        if (is_digit(next())) {
          // The digit is an index into the table: "(4" gives code 6 and "(9" gives code 7. The
          // is_digit() test keeps the index within its ten entries.
          s_.serial_speed_code = kSerialSpeedCodes[next() - '0'];
          consume();
        }
        break;
      case ',':
        flip(s_.breath_pause);
        break;
      case '.': {
        long column = read_decimal(rest());
        consume();
        s_.buzzer_column = static_cast<int>(column);
        break;
      }
      case ':':
        flip(s_.cellwise_kana);
        break;
      case '=':
        flip(s_.print_option_eq);
        break;
      case '@':
        flip(s_.cursor_blink);
        break;
      case '\'':
        short_text_file();
        break;
      case '+':
        s_.reference_files[1] = with_default_extension(rest(), ".DIC");
        // The name takes the whole rest of the word, so an option written after it would become
        // part of the name.
        i_ = word_.size();
        break;
      case kKanaA:
        flip(s_.cursor_row_underline);
        s_.saved_cursor_row_underline = s_.cursor_row_underline;
        break;
      case kKanaU:
        flip(s_.check_u);
        break;
      // The two page-key labels are drawn from scroll_by_page.
      case kKanaKi:
        flip(s_.scroll_by_page);
        break;
      case kKanaTa:
        flip(s_.serial_flow_control);
        break;
      case kKanaTi:
        flip(s_.check_long_vowel);
        break;
      case kKanaHa:
        flip(s_.pin_display_link);
        // The notetaker link is set equal to the pin-display link here, which overrides an earlier
        // J.
        s_.notetaker_link = s_.pin_display_link;
        break;
      default:
        break;  // not an option (digits included)
    }
  }

  void step_kana_view() {
    s_.set_view(next_kana_view(s_.view()));
    // The translation mode follows the view when that is a translated one and otherwise falls back
    // to mixed, so the two must be set in this order.
    s_.set_translation_mode(is_translated(s_.view()) ? s_.view() : KanaView::mixed);
    s_.ink_only_view = is_ink_only(s_.view());
  }

  // A digit forces the link on even when the toggle has just switched it off, so "J2" given twice
  // leaves it on with kind 2. Digits other than 2, 4 and 6 keep the kind already set. The case of
  // the letter is recorded as well, which is why the raw byte is passed in.
  void notetaker(uint8_t raw) {
    flip(s_.notetaker_link);
    s_.notetaker_upper = raw != 'j';
    if (is_digit(next())) s_.notetaker_link = 1;
    if (s_.notetaker_link) {
      if (next() == '2') s_.notetaker_kind = 2;
      if (next() == '4') s_.notetaker_kind = 3;
      if (next() == '6') s_.notetaker_kind = 4;
    }
  }

  void start_line() {
    long line = read_decimal(rest());
    consume();
    s_.start_line = line < 1 ? 1 : static_cast<int>(line);
  }

  // The first digit chooses the mode and the second the level: "Q12" sets text input on,
  // alphanumeric-kana and level 2. The level stays as it was when the second character is not 0 to
  // 3. Neither character is consumed, so in "QA" the A still acts as an option.
  void text_input() {
    uint8_t first = next();
    uint8_t second = i_ + 1 < word_.size() ? byte(i_ + 1) : 0;
    // 1 alphanumeric-kana text, 2 romaji text, 3 six-dot with alphanumeric-kana as the text
    // mode, anything else six-dot with romaji.
    s_.text_input = first == '1' || first == '2';
    s_.set_text_input_kind(first == '1' || first == '3' ? TextInputKind::alphanumeric_kana
                                                        : TextInputKind::romaji);
    if (is_digit(first) && second >= '0' && second <= '3') s_.text_input_level = second - '0';
  }

  void speech() {
    // Steps through 0 to 7 and back to 0. The speed is looked at after the step, so a digit that
    // follows a step to a device without speech is ignored.
    s_.speech_device = (s_.speech_device + 1) % 8;
    if (s_.speech_on() && next() >= '1' && next() <= '5') {
      // Stores the character itself, '1' to '5', not its number.
      s_.speech_speed = next();
      ed_.shell.speed_digit_given = true;
      consume();
    }
  }

  void start_drive() {
    uint8_t letter = upper(next());
    // The letter is consumed even when the drive is unknown, or it would be read as an option of
    // its own.
    consume();
    int index = letter - 'A';
    bool known = letter >= 'A' && letter <= 'Z' && index < ed_.shell.drive_count;
    // With a drive_count of 3, "[C" gives 2 and "[D" gives -1, as does a missing letter.
    s_.start_drive = known ? index : -1;
  }

  // Without a closing quote the name runs to the end of the word. With one, scanning goes on after
  // it: in "'MY'A" the file is MY.TDF and A is then read as an option.
  void short_text_file() {
    size_t close = word_.find('\'', i_);
    std::string_view name = word_.substr(i_, close == std::string_view::npos ? close : close - i_);
    s_.short_text_file = with_default_extension(name, ".TDF");
    i_ = close == std::string_view::npos ? word_.size() : close + 1;
  }

  Editor& ed_;
  Settings& s_;
  std::string_view word_;
  size_t i_ = 0;
};

}  // namespace

// The dot is looked for after the last separator, so a dot in a directory name does not count:
// "a.b/WORDS" with ".TDF" becomes "a.b/WORDS.TDF". An empty name stays empty.
std::string with_default_extension(std::string_view name, std::string_view extension) {
  std::string result(name);
  size_t name_start = result.find_last_of("/\\:");
  name_start = name_start == std::string::npos ? 0 : name_start + 1;
  std::string_view name_part = std::string_view(result).substr(name_start);
  if (!name_part.empty() && name_part.find('.') == std::string_view::npos) result += extension;
  return result;
}

void apply_option_word(Editor& ed, std::string_view word) {
  OptionScan(ed, word).run();
}

std::string argument_to_cp932(std::string_view arg) {
  return utf8_to_cp932(arg).value_or(std::string(arg));
}

// "/A" is an option word and "/home/x" is not, but a path with a single slash, such as "/tmp", is
// taken as options. The second slash makes no difference after '-'.
bool is_option_word(std::string_view arg) {
  if (arg.empty()) return false;
  if (arg[0] == '-') return true;
  return arg[0] == '/' && arg.find('/', 1) == std::string_view::npos;
}

void read_command_line_options(Editor& ed, const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (!is_option_word(arg)) continue;
    // The word is not empty and starts with an ASCII character, so dropping one byte after the
    // conversion removes just the '/' or '-'.
    apply_option_word(ed, argument_to_cp932(arg).substr(1));
    if (ed.shell.quit_requested) break;
  }
}

std::optional<std::string> command_line_file_name(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (!arg.empty() && !is_option_word(arg)) return argument_to_cp932(arg);
  }
  return std::nullopt;
}

}  // namespace tevo
