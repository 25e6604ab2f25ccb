#include "commands/setting_toggles.h"

#include <string>

#include "commands/handlers.h"
#include "commands/setting_toggle_table.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/glyphs.h"
#include "ui/guide.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/status_line.h"

// The on/off toggles, one engine over the table of toggles: flip, redraw, report.

namespace tevo {
namespace {

const SettingToggleLine& line_of(SettingToggle toggle) {
  for (const auto& line : kSettingToggles) {
    if (line.toggle == toggle) return line;
  }
  return kSettingToggles.front();  // every toggle has its line (checked by the tests)
}

std::string form_text(const ToggleForm& form, bool on) {
  if (form.format == nullptr) return {};
  return format_text(sj(form.format).c_str(), sj(on ? form.on : form.off).c_str());
}

void redraw(Editor& ed, ToggleRedraw what, bool on) {
  switch (what) {
    case ToggleRedraw::none:
      return;
    case ToggleRedraw::status:
      show_status(ed);
      return;
    case ToggleRedraw::guide:
      show_guide(ed);
      return;
    case ToggleRedraw::current_line:
      redraw_current_line(ed);
      return;
    case ToggleRedraw::glyphs:
      register_screen_glyphs(ed);
      [[fallthrough]];
    case ToggleRedraw::whole:
      full_redraw(ed);
      show_status(ed);
      return;
    case ToggleRedraw::graphic_guide:
      graphic_guide_draw(ed, on);
      return;
  }
}

Beep beep_for(ToggleBeep beep, bool on) {
  switch (beep) {
    case ToggleBeep::on_only:
      return on ? Beep::once_if_asked : Beep::none;
    case ToggleBeep::once_or_twice:
      return on ? Beep::once_if_asked : Beep::twice_if_asked;
    case ToggleBeep::none:
    case ToggleBeep::always_before:
      break;
  }
  return Beep::none;
}

}  // namespace

bool flip_setting(Editor& ed, SettingToggle toggle) {
  const SettingToggleLine& line = line_of(toggle);
  if (line.beep == ToggleBeep::always_before) beep_once(ed);
  bool& flag = line.flag(ed);
  flag = !flag;
  const bool on = flag;
  if (line.saved_copy != nullptr) line.saved_copy(ed) = on;
  redraw(ed, line.redraw, on);
  const Message message{.spoken = form_text(line.spoken, on),
                        .plain = form_text(line.plain, on),
                        .display = form_text(line.display, on),
                        .beep = beep_for(line.beep, on)};
  if (!message.spoken.parts.empty() || !message.display.empty() || message.beep != Beep::none) {
    send_message(ed, message);
  }
  return on;
}

void WordWrapToggle(Editor& ed) {
  flip_setting(ed, SettingToggle::word_wrap);
}

void TabRulerToggle(Editor& ed) {
  flip_setting(ed, SettingToggle::tab_ruler);
}

void LineNumbersToggle(Editor& ed) {
  flip_setting(ed, SettingToggle::line_numbers);
}

void GraphicGuideToggle(Editor& ed) {
  flip_setting(ed, SettingToggle::graphic_guide);
}

void FaceToggle(Editor& ed) {
  flip_setting(ed, SettingToggle::face);
}

void ReadOnlyToggle(Editor& ed) {
  flip_setting(ed, SettingToggle::read_only);
}

void BuzzerToggle(Editor& ed) {
  flip_setting(ed, SettingToggle::buzzer);
}

}  // namespace tevo
