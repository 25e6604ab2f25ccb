#include "shell/short_text_file.h"

#include <optional>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "shell/settings_io.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr std::string_view kDefaultName = "TEVO.TDF";
constexpr unsigned char kLastKey = kShortTextLastKey;

// A line's cells as a braille data file's body line gives them: 20h..5Fh kept, NUL, LF, CR and
// the end mark 1Ah end the line, every other byte becomes a blank.
std::string cells_of(std::string_view bytes, ShortTextDamage& dropped) {
  std::string cells;
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b == 0x00 || b == 0x0A || b == 0x0D || b == 0x1A) break;
    if (cells.size() == kShortTextCells) {
      ++dropped.cut;
      break;
    }
    const bool cell = b >= 0x20 && b <= 0x5F;
    if (!cell) ++dropped.bytes;
    cells += cell ? c : ' ';
  }
  return cells;
}

}  // namespace

void report_short_text_damage(Editor& ed, const ShortTextDamage& d) {
  send_message(ed, {.spoken = sj("ﾀﾝｺﾞ ﾌｧ'ｲﾙﾆ ﾖﾒﾅｲ ﾄｺﾛｶﾞ ｱﾘﾏｼ'ﾀ"),
                    .plain = sj("ﾀﾝｺﾞ ﾌｧｲﾙﾆ ﾖﾒﾅｲ ﾄｺﾛｶﾞ ｱﾘﾏｼﾀ"),
                    .display = format_text(sj("短文ファイル：読めない行%d 長すぎる短文%d "
                                              "点字でない文字%d を除きました")
                                               .c_str(),
                                           d.lines, d.cut, d.bytes),
                    .beep = Beep::error,
                    .hold = true});
}

namespace {

// The file a path names, found in any case; nullopt when it is not there.
std::optional<std::string> find_path(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return find_file("", path);
  return find_file(path.substr(0, slash + 1), path.substr(slash + 1));
}

}  // namespace

bool read_short_text_file(Editor& ed, ShortTextDamage* damage) {
  Settings& s = ed.settings;
  std::optional<std::string> path;
  if (!s.short_text_file.empty()) {
    path = find_path(s.short_text_file);
  } else {
    path = find_file("", kDefaultName);
    if (!path) path = find_file(s.program_dir, kDefaultName);
  }
  // Kept whole, so that the texts are written back to this file wherever the current directory
  // is by then.
  if (path) s.short_text_file = absolute_path(*path);
  if (!s.short_text_file.empty()) s.short_text_file = absolute_path(s.short_text_file);
  if (!path) return false;
  ShortTextDamage dropped;
  const bool read = for_each_line(*path, [&](std::string_view line) {
    if (line.empty() || line == "\r" || line == "\x1A") return;
    auto key = static_cast<unsigned char>(line[0]);
    if (key < kShortTextFirstKey || key > kLastKey) {
      ++dropped.lines;
      return;
    }
    ed.short_texts.texts[key - kShortTextFirstKey] =
        line.size() < 3 ? "" : cells_of(line.substr(2), dropped);
  });
  if (damage != nullptr) *damage = dropped;
  return read;
}

bool load_short_text_file(Editor& ed) {
  ShortTextDamage damage;
  const bool read = read_short_text_file(ed, &damage);
  // Reading changes nothing on the disk; the next write puts a clean file in place.
  if (damage.any()) report_short_text_damage(ed, damage);
  return read;
}

bool write_short_text_file(Editor& ed) {
  if (!ed.short_texts.changed) return true;
  const Settings& s = ed.settings;
  std::string path = s.short_text_file;
  if (path.empty()) {
    path = find_file(s.program_dir, kDefaultName).value_or(join_path(s.program_dir, kDefaultName));
  } else if (auto found = find_path(path)) {
    path = *found;
  }

  std::string bytes;
  for (int i = 0; i < kShortTextCount; ++i) {
    bytes += static_cast<char>(kShortTextFirstKey + i);
    bytes += ' ';
    bytes += ed.short_texts.texts[static_cast<size_t>(i)];
    bytes += "\r\n";
  }
  if (!write_file_replacing(path, bytes)) {
    // The texts stay marked as changed: the next write tries again and nothing typed is lost.
    send_message(ed, {.spoken = sj("ﾀﾝｺﾞ ﾌｧ'ｲﾙｦ ｶｷｺﾒﾏｾ*ﾝ"),
                      .plain = sj("ﾀﾝｺﾞ ﾌｧｲﾙｦ ｶｷｺﾒﾏｾﾝ"),
                      .display = sj("短文ファイルに書き込めません"),
                      .beep = Beep::error});
    return false;
  }
  ed.short_texts.changed = false;
  return true;
}

}  // namespace tevo
