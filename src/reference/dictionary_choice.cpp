/*
 * Switches which dictionaries a search uses and which files stand behind them, all through the
 * shared `reference_files` list in the settings. One routine stores the scope and announces the
 * file names it covers. The other replaces the memo or help entry, either by asking for a name or
 * by copying an extra help file over the help entry. The three commands at the end are the scope
 * routine with a fixed number.
 */
#include "reference/dictionary_choice.h"

#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// Indexes into `reference_files`; the extra help files follow one another from index 3.
constexpr size_t kNote = 0, kMemo = 1, kHelp = 2, kFirstExtraHelp = 3;

// A file's name without its directory, as the messages show it.
std::string name_part(const std::string& path) {
  // A colon also ends the directory, so "B:WORDS.DIC" gives "WORDS.DIC"; a name with no separator
  // comes back whole.
  const size_t slash = path.find_last_of("/\\:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void set_dictionary_scope(Editor& ed, int scope) {
  Settings& s = ed.settings;
  s.dictionary_scope = scope;
  const std::string note = name_part(s.reference_files[kNote]);
  const std::string memo = name_part(s.reference_files[kMemo]);
  Message m{.hold = true};
  if (scope == 2) {
    m.display =
        format_text(sj("検索対象辞書は \"%s\" と \"%s\"").c_str(), note.c_str(), memo.c_str());
    m.spoken = format_text(sj("%s ﾄ %s").c_str(), note.c_str(), memo.c_str());
  } else {
    // Anything but 0 and 2 is announced as the memo dictionary; the scope is stored unchecked.
    const std::string& name = scope == 0 ? note : memo;
    m.display = format_text(sj("検索対象辞書は \"%s\"").c_str(), name.c_str());
    m.spoken = format_text(sj("ｼﾞｼｮ %s").c_str(), name.c_str());
  }
  m.plain = m.spoken.parts.empty() ? std::string() : m.spoken.parts.front();
  send_message(ed, m);
}

bool choose_reference_file(Editor& ed, int k) {
  auto& files = ed.settings.reference_files;
  if (k >= 2) {
    // k 2 reads index 3 and k 4 reads index 5, so the list must reach that far.
    const std::string& extra = files[kFirstExtraHelp + static_cast<size_t>(k - 2)];
    // An entry that is empty or only blanks counts as not named, and the help file stays as it
    // was.
    if (extra.find_first_not_of(' ') == std::string::npos) return false;
    // Taken whole: a path cut at a fixed length names another file, or none.
    files[kHelp] = extra;
    const std::string name = files[kHelp];
    send_message(ed, {.spoken = format_text(sj("ﾍﾙﾌﾟ ﾌｧｲﾙ %s").c_str(), name.c_str()),
                      .plain = format_text(sj("ﾍﾙﾌﾟ ﾌｧｲﾙ %s").c_str(), name.c_str()),
                      .display = format_text(sj("ヘルプファイルを %s に変更しました。").c_str(),
                                             name.c_str()),
                      .hold = true});
    return true;
  }
  const size_t entry = k == 0 ? kMemo : kHelp;
  // The prompt edits a copy, so abandoning it leaves the setting untouched.
  std::string name = files[entry];
  if (!ask_file_name(ed, name, k == 0 ? FilePurpose::dictionary : FilePurpose::help)) return false;
  files[entry] = name;
  return true;
}

void DictionaryUseNote(Editor& ed) {
  set_dictionary_scope(ed, 0);
}

void DictionaryUseMemo(Editor& ed) {
  set_dictionary_scope(ed, 1);
}

void DictionaryUseBoth(Editor& ed) {
  set_dictionary_scope(ed, 2);
}

}  // namespace tevo
