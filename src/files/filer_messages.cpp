/*
 * Supplies the texts and colours that depend on the purpose of a file operation, and shows the
 * report for an empty search and the label before a name field. Text lookups answer an empty
 * string for an unknown purpose.
 */
#include "files/filer_messages.h"

#include "editor/editor.h"
#include "files/file_purposes.h"
#include "files/filer_tables.h"
#include "platform/cp932.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {

void report_no_file_found(Editor& ed) {
  message3(ed, sj("ﾌｧｲﾙｶﾞ ﾐﾂｶﾘﾏｾ*ﾝ"), sj("ﾌｧｲﾙｶﾞ ﾐﾂｶﾘﾏｾﾝ"), sj("ファイルが見つかりません"));
  // Waiting for a key keeps the message up until the user has noticed it.
  ReadFreshChar(ed);
}

std::string purpose_label(int purpose) {
  if (purpose < 0 || purpose >= kFilePurposeCount) return {};
  return sj(kFilePurposes[purpose].label);
}

std::string purpose_word(int purpose) {
  if (purpose < 0 || purpose >= kFilePurposeCount) return {};
  return sj(kFilePurposes[purpose].spoken);
}

uint8_t purpose_colour(int purpose) {
  // Checked against the colour table's own size, which is separate from kFilePurposeCount.
  if (purpose < 0 || purpose >= static_cast<int>(kPurposeColours.size())) return 0xE1;
  return kPurposeColours[static_cast<size_t>(purpose)];
}

void show_name_label(Editor& ed, int purpose) {
  clear_message_line(ed);
  const std::string label = purpose_label(purpose) + sj("ファイル名：");
  write_clipped(ed, message_row(ed), 0, label, message_colour(ed));
  auto& screen = *ed.platform.screen;
  screen.cursor_row = message_row(ed);
  // A CP932 byte takes one column, so the byte length is the column just after the label.
  screen.cursor_column = static_cast<int>(label.size());
  screen.attribute = message_colour(ed);
}

}  // namespace tevo
