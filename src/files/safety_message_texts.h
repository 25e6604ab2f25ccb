#pragma once

#include "ui/message_route.h"

namespace tevo {

// The messages and questions that keep a transcriber's work safe: versions left by an
// interrupted save or a closed terminal, a book changed or held by another program, and the
// reasons a save is refused. "%s" is the file's path.
enum class SafetyMessage {
  unsaved_version,
  changed_on_disk,
  held_elsewhere,
  cannot_save_because,
};

struct SafetyMessageText {
  const char* display;
  const char* spoken;  // after the path
  const char* plain;
  Beep beep;
};

// In the order of SafetyMessage.
inline constexpr SafetyMessageText kSafetyMessageTexts[] = {
    {"保管されていない新しい版 \"%s\" があります。開きますか",
     "ﾎｶﾝ ｻﾚﾃｲﾅｲ ｱﾀﾗｼ*ｲ ﾊﾝｶﾞ ｱﾘﾏ*ｽ ﾋﾗｷﾏ*ｽｶ? YN", "%s ｱﾀﾗｼｲ ﾊﾝｱﾘ ﾋﾗｷﾏｽｶ? YN", Beep::error},
    {"\"%s\" は他で変更されています。上書きしますか（N:別名で保管）",
     "ﾜ ﾎｶﾃﾞ ﾍﾝｺｰ ｻﾚﾃ ｲﾏ*ｽ ｳﾜｶﾞｷ ｼﾏ*ｽｶ? YN", "%s ﾍﾝｺｰｱﾘ ｳﾜｶﾞｷｼﾏｽｶ? YN", Beep::error},
    {"\"%s\" は他のTEVOが開いています。読み込み専用で開きますか",
     "ﾜ ﾎｶﾉ ﾃｳﾞｫｶﾞ ﾋﾗｲﾃ ｲﾏ*ｽ ﾘｰﾄﾞｵ'ﾝﾘｰﾃﾞ ﾋﾗｷﾏ*ｽｶ? YN", "%s ｼﾖｳﾁｭｳ ﾘｰﾄﾞｵﾝﾘｰﾃﾞ ﾋﾗｷﾏｽｶ? YN",
     Beep::error},
    {"\"%s\" は保管出来ません", "ﾜ ﾎｶﾝ ﾃﾞｷﾏｾ*ﾝ", "%s ﾜ ﾎｶﾝ ﾃﾞｷﾏｾﾝ", Beep::error},
};

// Why a save was refused, in the three forms; each follows the "cannot be saved" message.
enum class SaveRefusal {
  no_room,
  read_only_disk,
  no_permission,
  folder_gone,
  backup_blocked,
  directory_in_the_way,
  name_too_long,
  link_loop,
  other,
};

struct SaveRefusalText {
  const char* display;
  const char* spoken;
  const char* plain;
};

// In the order of SaveRefusal.
inline constexpr SaveRefusalText kSaveRefusalTexts[] = {
    {"ディスクが一杯です", "ﾃﾞｨｽｸｶﾞ ｲｯﾊﾟｲ ﾃﾞ*ｽ", "ﾃﾞｨｽｸｶﾞ ｲｯﾊﾟｲ"},
    {"書込み禁止のディスクです", "ｶｷｺﾐ ｷﾝｼﾉ ﾃﾞｨ'ｽｸ ﾃﾞ*ｽ", "ｶｷｺﾐ ｷﾝｼ ﾃﾞｨｽｸ"},
    {"書込みの許可がありません", "ｶｷｺﾐﾉ ｷｮｶｶﾞ ｱﾘﾏｾ*ﾝ", "ｶｷｺﾐ ｷｮｶ ﾅｼ"},
    {"フォルダーがありません", "ﾌｫ'ﾙﾀﾞｰｶﾞ ｱﾘﾏｾ*ﾝ", "ﾌｫﾙﾀﾞｰ ﾅｼ"},
    {".BAKを置き換えられません", "ﾊﾞｯｸｱｯﾌﾟｦ ｵｷｶｴﾗﾚﾏｾ*ﾝ", "BAK ｵｷｶｴ ﾌｶ"},
    {"同じ名前のフォルダーがあります", "ｵﾅｼﾞ ﾅﾏｴﾉ ﾌｫ'ﾙﾀﾞｰｶﾞ ｱﾘﾏ*ｽ", "ｵﾅｼﾞ ﾅﾏｴﾉ ﾌｫﾙﾀﾞｰ ｱﾘ"},
    {"名前が長すぎます", "ﾅﾏｴｶﾞ ﾅｶﾞｽｷﾞﾏ*ｽ", "ﾅﾏｴｶﾞ ﾅｶﾞｽｷﾞﾙ"},
    {"リンクが循環しています", "ﾘﾝｸｶﾞ ｼﾞｭﾝｶﾝ ｼﾃ ｲﾏ*ｽ", "ﾘﾝｸｶﾞ ｼﾞｭﾝｶﾝ"},
    {"エラーです", "ｴ'ﾗｰﾃﾞｽ", "ｴﾗｰ"},
};

}  // namespace tevo
