/*
 * Turns a safety message or a file-system error into what the user is asked or told, in spoken,
 * plain and display form. An error number goes through refusal_of to a SaveRefusal, and
 * report_save_refusal joins that reason to the cannot-save message. Texts are picked by enum
 * value, so the tables must keep the order of their enums.
 */
#include "files/safety_messages.h"

#include <cerrno>

#include "editor/editor.h"
#include "files/file_messages.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {

Answer safety_question(Editor& ed, SafetyMessage message, std::string_view path,
                       QuestionMode mode) {
  // Only the display text is held to a length; the plain text takes the path with no limit (npos).
  const SafetyMessageText& t = kSafetyMessageTexts[static_cast<int>(message)];
  // Room is left for the answer keys the question adds.
  return ask_question(ed,
                      {.spoken = SpokenForm{std::string(path), sj(t.spoken)},
                       .plain = with_path(sj(t.plain), path, std::string::npos),
                       .display = with_path(sj(t.display), path, kMessageBytes - 8),
                       .beep = t.beep},
                      mode);
}

// Meant for a call that has failed: 0 has no case and would come out as other, just as EIO does.
SaveRefusal refusal_of(int err) {
  switch (err) {
    // save_document passes no_room on when the backup copy fails, but turns the other reasons into
    // backup_blocked.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveRefusal::no_room;
    case EROFS:
      return SaveRefusal::read_only_disk;
    case EACCES:
    case EPERM:
      return SaveRefusal::no_permission;
    case ENOENT:
    case ENOTDIR:
      return SaveRefusal::folder_gone;
    case EISDIR:
      return SaveRefusal::directory_in_the_way;
    case ENAMETOOLONG:
      return SaveRefusal::name_too_long;
    case ELOOP:
      return SaveRefusal::link_loop;
    default:
      return SaveRefusal::other;
  }
}

void report_save_refusal(Editor& ed, std::string_view path, SaveRefusal reason) {
  const SafetyMessageText& t =
      kSafetyMessageTexts[static_cast<int>(SafetyMessage::cannot_save_because)];
  const SaveRefusalText& r = kSaveRefusalTexts[static_cast<int>(reason)];
  const std::string why = sj(r.display);
  // The reason goes first into the room: the path is shortened before it is.
  const std::string display =
      with_path(sj(t.display) + sj("（") + why + sj("）"), path, kMessageBytes);
  report(ed, {.spoken =
                  SpokenForm{std::string(path), sj(t.spoken), sj(r.spoken), sj("ｷ'ｰｦ ｵｼﾃ ｸﾀﾞｻ*ｲ")},
              .plain = with_path(sj(t.plain), path, std::string::npos) + " " + sj(r.plain),
              .display = display,
              .beep = t.beep});
}

}  // namespace tevo
