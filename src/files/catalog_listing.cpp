#include "files/catalog_listing.h"

#include <unistd.h>

#include <vector>

#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/file_messages.h"
#include "files/filer_tables.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "platform/dos_path.h"
#include "shell/run_program.h"
#include "shell/settings_io.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

// The listing's mode from the list of modes; 0 after ESC.
int ask_listing_mode(Editor& ed) {
  send_message(ed,
               {.spoken = sj("1 DIR 2: DIRﾄ ｼｮﾒｲ 3 ﾓｸﾛｸ 4 DIR ｽﾍﾞﾃ 5 DIRﾄ ｼｮﾒｲｽﾍﾞﾃ 6 ﾓｸﾛｸｽﾍﾞﾃ"),
                .plain = sj("1 DIR 2 DIR ｼｮﾒｲ 3 ﾓｸﾛｸ 4 DIR ｽﾍﾞﾃ 5 DIR ｼｮﾒｲ ｽﾍﾞﾃ 6 ﾓｸﾛｸ ｽﾍﾞﾃ ?"),
                .display = sj("1:DIR 2:DIR+書名 3:目録 4:ALL DIR 5:ALL DIR+書名 6:ALL 目録 ? ")});
  for (;;) {
    const uint8_t c = ReadFreshChar(ed);
    if (c >= '1' && c <= '6') return c - '0';
    if (c == 0x1B) return 0;
    if (starts_double_byte(ed, c)) ReadPromptChar(ed);
  }
}

// The file-system path that a path of the program names (the real bytes of every name).
std::string host_path_of(Editor& ed, const std::string& path) {
  std::string host;
  bool exists = false;
  if (ed.platform.dos->host_path(path, host, exists) != 0) return native_path(path);
  return host;
}

// Runs the header tool with its arguments; a tool that is not there is reported.
void run_header_tool(Editor& ed, const std::vector<std::string>& arguments) {
  const auto found = find_file(ed.settings.program_dir, kHeaderTool);
  if (!found || ::access(native_path(*found).c_str(), X_OK) != 0) {
    const std::string tool = join_path(ed.settings.program_dir, kHeaderTool);
    // The selector draws the name line again at once: the report waits to be read.
    report(ed, {.spoken = {tool, sj("ｶﾞﾐﾂｶﾘﾏｾ*ﾝ")},
                .plain = sj("ﾐﾂｶﾘﾏｾﾝ  ") + tool,
                .display = with_path(sj("%s が見つかりません"), tool)});
    return;
  }
  std::vector<std::string> argv{native_path(*found)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  run_other_program(ed, argv, true);
}

}  // namespace

void show_catalog_listing(Editor& ed, const std::string& path, FilePurpose purpose, uint8_t key) {
  const std::string said = sj("ﾍｯﾀﾞｰ ｼﾞｮｰﾎｰ");
  send_message(ed, {.spoken = said, .plain = said, .beep = Beep::once_if_asked});
  const int mode = key == kFilerHelpKey ? ask_listing_mode(ed) : key - '0';
  if (mode >= 1 && mode <= 6) {
    const platform::PathParts parts = platform::split_path(path);
    const std::string target = mode <= 3 ? path : parts.drive + parts.dir;
    std::vector<std::string> arguments{"/P"};
    if (mode == 1 || mode == 4) arguments.emplace_back("/D");
    if (mode == 2 || mode == 5) arguments.emplace_back("/O");
    arguments.push_back(host_path_of(ed, target));
    const platform::PathParts kept = ed.filer.parts;
    const std::string kept_directory = ed.filer.directory_text;
    run_header_tool(ed, arguments);
    ed.filer.parts = kept;
    ed.filer.directory_text = kept_directory;
  }
  show_name_label(ed, purpose);
  if (ed.settings.beep_on_messages) beep_twice(ed);
}

}  // namespace tevo
