#include "reference/dictionary_search.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "files/file_purposes.h"
#include "platform/break_flag.h"
#include "platform/cp932.h"
#include "reference/dictionary_choice.h"
#include "reference/dictionary_encoding.h"
#include "reference/dictionary_lines.h"
#include "reference/dictionary_search_key.h"
#include "reference/listing.h"
#include "reference/reference_file.h"
#include "reference/reference_screen.h"
#include "reference/register_word.h"
#include "translate/back_translate.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kKeyField = 62;
constexpr int kHighlight = 33;  // yellow
constexpr int kLabel = 36;      // cyan

// The dictionaries of each scope, in the order they are searched: the memo dictionary comes
// before the note dictionary.
struct ScopeFiles {
  std::array<size_t, 2> index;
  int count;
};
constexpr std::array<ScopeFiles, 3> kScopeFiles = {{{{0, 0}, 1}, {{1, 0}, 1}, {{1, 0}, 2}}};

struct DictionaryRun {
  Listing listing;
  DictionaryKey key;
  int total_hits = 0;
};

void write(Editor& ed, std::string_view text) {
  ed.platform.console->write(text);
}

// Control bytes of a dictionary line are shown as "_": they must not move the cursor, beep
// or start an escape sequence.
std::string shown(std::string_view line) {
  std::string out(line);
  for (char& c : out) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 0x20 || b == 0x7F) c = '_';
  }
  return out;
}

// One more line on the listing: 1 go on, 0 stop.
int count_line(Editor& ed, DictionaryRun& run) {
  return continue_listing(ed, run.listing, ++run.listing.lines_listed);
}

// A dictionary the search cannot read as it should: said on the listing and spoken.
int report_bad_dictionary(Editor& ed, DictionaryRun& run, const DictionaryCheck& check) {
  if (check.encoding == DictionaryEncoding::utf8) {
    write(ed, sj("  UTF-8 で書かれた辞書は検索できません。CP932 で保存してください\x1b[K\r\n"));
    send_message(ed, {.spoken = sj("UTF-8 ﾉ ｼﾞｼｮﾜ ｹﾝｻｸ ﾃﾞｷﾏｾﾝ"),
                      .plain = sj("UTF-8 ﾉ ｼﾞｼｮﾜ ｹﾝｻｸ ﾃﾞｷﾏｾﾝ"),
                      .beep = Beep::error});
  } else {
    write(ed, format_text(sj("  %ld 行目に文字でないバイトがあります\x1b[K\r\n").c_str(),
                          check.first_bad_line));
    send_message(
        ed, {.spoken = format_text(sj("%ld ｷﾞｮｰﾒﾆ ﾖﾒﾅｲ ﾓｼﾞｶﾞ ｱﾘﾏｽ").c_str(), check.first_bad_line),
             .plain = format_text(sj("%ld ｷﾞｮｰﾒﾆ ﾖﾒﾅｲ ﾓｼﾞｶﾞ ｱﾘﾏｽ").c_str(), check.first_bad_line),
             .beep = Beep::error});
  }
  return count_line(ed, run);
}

// Searches one dictionary: 1 go on with the next, 0 the search was stopped.
int search_dictionary(Editor& ed, DictionaryRun& run, const std::string& name) {
  write(ed, sj("使用辞書:\""));
  listing_write(ed, run.listing, name, kHighlight);
  write(ed, "\"");
  const FileHandle file = open_reference_file(ed, name);
  if (!file) {
    write(ed, sj(" がみつかりません\x1b[K\r\n"));
    return count_line(ed, run);
  }
  write(ed, "\x1b[K\r\n");
  if (count_line(ed, run) == 0) return 0;
  // The whole dictionary is taken first, so that a group of lines read on into the next
  // block and one that runs to the end of the file are listed whole.
  std::string text;
  while (const auto block = read_block(file.get())) text += *block;
  run.listing.file_hits = 0;
  const DictionaryCheck check = check_dictionary_bytes(text);
  if (check.encoding != DictionaryEncoding::cp932 && report_bad_dictionary(ed, run, check) == 0)
    return 0;
  if (check.encoding != DictionaryEncoding::utf8) {
    for (const DictionaryHit& hit : dictionary_hits(text, run.key.search, run.key.show_readings)) {
      if (break_flag.exchange(false) ||
          list_line(ed, run.listing, shown(hit.text), hit.highlight) == 0) {
        run.total_hits += run.listing.file_hits;
        return 0;
      }
    }
  }
  run.total_hits += run.listing.file_hits;
  return report_no_hits(ed, run.listing, run.key.search, run.listing.file_hits);
}

// After a key found nowhere: the word may go into the memo dictionary.
void offer_registration(Editor& ed, const std::string& word) {
  if (ed.settings.dictionary_scope == 0) return;
  write(ed, "\r\n");
  const std::string spoken_question = sj("ｦ ｼﾞｼｮﾆ ﾄ'ｳﾛｸ ｼﾏｽｶ?");
  const Answer answer =
      ask_question(ed,
                   {.spoken = {word, spoken_question},
                    .plain = word + without_marks(spoken_question),
                    .display = format_text(sj("\"%s\" 辞書に登録しますか").c_str(), word.c_str())},
                   QuestionMode::yes_no_escape);
  if (answer == Answer::yes) register_word(ed, word);
}

// The braille word at the cursor as ink-print text: none (and two beeps) when there is none.
std::optional<std::string> cursor_word_text(Editor& ed, bool half_width) {
  const LineRecord* line = ed.doc.current_line;
  const auto word =
      line == nullptr ? std::nullopt : braille_word_at(line->text, ed.doc.cursor_column);
  if (!word) {
    beep_twice(ed);
    return std::nullopt;
  }
  Settings& s = ed.settings;
  TranslateState& t = ed.translate;
  const FilePurpose purpose = t.output_purpose;
  const bool no_end_marker = t.no_end_marker, cellwise = s.cellwise_kana;
  const int kana_mode = s.kana_mode;
  const BackTranslateCarry carry = t.carry;
  t.output_purpose = FilePurpose::kana_text;
  t.no_end_marker = true;
  s.cellwise_kana = false;
  s.kana_mode = static_cast<int>(KanaView::ink_print);
  t.carry = {};
  back_translate_line(ed, *word);
  std::string text(t.result.kana_text_buffer.data());
  t.carry = carry;
  s.kana_mode = kana_mode;
  s.cellwise_kana = cellwise;
  t.no_end_marker = no_end_marker;
  t.output_purpose = purpose;
  return half_width ? half_width_form(text) : text;
}

void key_label(Editor& ed) {
  write(ed, format_text("\x1b[%d;1H", ed.settings.text_rows + 2));
  write(ed, format_text("\x1b[%dm", kLabel));
  write(ed, sj("辞書検索文字："));
  // The row may still hold the editing screen's guide line: a word shown shorter than it must
  // not run on into it.
  write(ed, "\x1b[0m\x1b[K");
}

void fill_key_field(std::string& field, std::string_view text) {
  field.assign(text.substr(0, fit_text(text, kKeyField)));
  pad_with_blanks(field, kKeyField);
}

}  // namespace

int run_dictionary_search(Editor& ed, std::string_view typed) {
  DictionaryRun run;
  run.key = prepare_dictionary_key(typed);
  run.listing.highlight_key = run.key.highlight;
  const int scope = std::clamp(ed.settings.dictionary_scope, 0, 2);
  const ScopeFiles& files = kScopeFiles[static_cast<size_t>(scope)];
  write(ed, "\r\n");
  for (int k = 0; k < files.count; ++k) {
    const std::string& name = ed.settings.reference_files[files.index[static_cast<size_t>(k)]];
    if (search_dictionary(ed, run, name) == 0) return run.total_hits;
  }
  if (run.total_hits == 0) offer_registration(ed, run.key.word);
  if (!(scope == 1 && run.total_hits == 0)) write(ed, "\r\n");
  return run.total_hits;
}

void dictionary_search(Editor& ed, int variant) {
  std::optional<std::string> word;
  if (variant != 0) {
    word = cursor_word_text(ed, variant == 2);
    if (!word) return;
  }
  KeptScreen kept;
  enter_reference_screen(ed, kept);
  std::string field;
  fill_key_field(field, {});
  const std::string title = sj("ｼﾞｼｮ ｹﾝｻｸ");
  if (word) {
    key_label(ed);
    write(ed, *word);
    send_message(ed, {.spoken = title});
    run_dictionary_search(ed, *word);
    fill_key_field(field, *word);
  }
  const bool kept_tab = ed.prompt.tab_ends_field;
  ed.prompt.tab_ends_field = true;
  for (;;) {
    if (ed.settings.beep_on_messages) beep_three(ed);
    key_label(ed);
    send_message(ed, {.spoken = title, .plain = title});
    const uint8_t key = LineInput(ed, field, false, 1);
    if (key == kKeyEsc) break;
    if (key == kKeyTab) {
      ed.prompt.tab_ends_field = kept_tab;
      choose_reference_file(ed, 0);
      ed.prompt.tab_ends_field = true;
    } else if (key == kKeyReturn) {
      run_dictionary_search(ed, field);
      pad_with_blanks(field, kKeyField);
    }
  }
  ed.prompt.tab_ends_field = kept_tab;
  leave_reference_screen(ed, kept);
  send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ"), .beep = Beep::twice_if_asked});
}

void DictionarySearchA(Editor& ed) {
  dictionary_search(ed, 0);
}

void DictionarySearchB(Editor& ed) {
  dictionary_search(ed, 1);
}

void DictionarySearchC(Editor& ed) {
  dictionary_search(ed, 2);
}

}  // namespace tevo
