#pragma once

#include "ui/message_route.h"

namespace tevo {

// The messages and questions of the data-file operations. "%s" is the file's path.
enum class FileMessage {
  cannot_open,
  new_file,
  not_found,
  bad_header,
  start_page_too_large,
  pages_overflow,
  not_read_to_end,
  save_question,
  // Differs from save_question in its display text alone, which adds a notice in front; the spoken
  // and plain texts are the same.
  save_question_converted,
  save_before_replace,
  save_before_replace_converted,
  read_only,
  bad_file_name,
  target_exists,
  write_protected,
  cannot_save,
  save_cancelled,
  write_error,
};

struct FileMessageText {
  const char* display;
  const char* spoken;
  const char* plain;
  bool name_first;  // the path is spoken before the spoken text
  Beep beep;        // an error beeps always, a question that prompts when asked
};

// In the order of FileMessage.
inline constexpr FileMessageText kFileMessageTexts[] = {
    {"\"%s\" をオープンできません", "ｦ ｵｰﾌﾟﾝ ﾃﾞｷﾏｾﾝ", "%s ｦ ｵｰﾌﾟﾝ ﾃﾞｷﾏｾﾝ", true, Beep::error},
    {"\"%s\"は見つかりません。新しいファイルですか？", "ﾜ ﾐﾂｶﾘﾏｾ*ﾝ ｱﾀﾗｼ*ｲ ﾌｧｲﾙ ﾃﾞ*ｽｶ? YN",
     "%s ﾜ ｱﾘﾏｾﾝ ｱﾀﾗｼｲ ﾌｧｲﾙ? YN", true, Beep::none},
    {"\"%s\"は見つかりません", "ﾜ ﾐﾂｶﾘﾏｾ*ﾝ", "%s ﾜ ﾐﾂｶﾘﾏｾﾝ", true, Beep::none},
    {"\"%s\" ヘッダーが異常です", "ﾍｯﾀﾞｰｲ'ｼﾞｮｰ~ｷ'ｰｦ ｵｽ", "ﾍｯﾀﾞｰ ｲｼﾞｮｰﾃﾞｽ Y", false, Beep::error},
    {"\"%s\" 開始頁が大き過ぎます", "ｶｲｼ ﾍﾟｰｼﾞｶﾞ ｵｵｷ ｽｷﾞﾏ*ｽ~ ｷ'ｰｦ ｵｽ", "ｶｲｼ ﾍﾟｰｼﾞｶﾞ ｵｵｷｽｷﾞﾏｽ",
     false, Beep::error},
    {"\"%s\" 頁があふれます", "ﾍﾟｰｼﾞｶﾞ ｱﾌﾚﾏ*ｽ~ ｷ'ｰｦ ｵｽ", "ﾍﾟｰｼﾞｶﾞ ｱﾌﾚﾏｽ Y", false, Beep::error},
    {"\"%s\"を最後まで読み込めません", "ｦ ｻ'ｲｺﾞﾏﾃﾞ ﾖﾒﾏｾ*ﾝ", "ｻｲｺﾞﾏﾃﾞ ﾖﾒﾏｾﾝ %s", true, Beep::error},
    {"\"%s\"で保管しますか？", " ﾃﾞ ﾎｶﾝ ｼﾏ*ｽｶ? YN", "%s ﾃﾞ ﾎｶﾝｼﾏｽｶ? YN", true,
     Beep::twice_if_asked},
    {"行数変換あり \"%s\"で保管しますか？", " ﾃﾞ ﾎｶﾝ ｼﾏ*ｽｶ? YN", "%s ﾃﾞ ﾎｶﾝｼﾏｽｶ? YN", true,
     Beep::twice_if_asked},
    {"\"%s\"を保管しますか？", " ｦ ﾎｶﾝ ｼﾏ*ｽｶ? YN", "%s ｦ ﾎｶﾝｼﾏｽｶ? YN", true, Beep::twice_if_asked},
    {"行数変換あり \"%s\"を保管しますか？", " ｦ ﾎｶﾝ ｼﾏ*ｽｶ? YN", "%s ｦ ﾎｶﾝｼﾏｽｶ? YN", true,
     Beep::twice_if_asked},
    {"読み込み専用モードです。保管できません。[Y]", "ﾘｰﾄﾞｵ'ﾝﾘｰ ﾎｶﾝ ﾃﾞｷﾏｾ*ﾝ", "ﾘｰﾄﾞ ｵﾝﾘｰ ﾎｶﾝ ﾌｶ",
     false, Beep::none},
    {"ファイル名が不適当です [Y]", "ﾌｧ'ｲﾙﾒｲｶﾞ ﾌﾃ'ｷﾄｰ ﾃﾞｽ Y", "ﾌｧｲﾙﾒｲｶﾞ ﾌﾃｷﾄｰﾃﾞｽ Y", false,
     Beep::error},
    {"\"%s\" がすでにあります。上書きしますか", "ｶﾞ ｱﾘﾏ*ｽ ｳﾜｶﾞｷｼﾏ*ｽｶ? YN", "%s ｳﾜｶﾞｷｼﾏｽｶ? YN", true,
     Beep::none},
    {"書込禁止属性があります。解除しますか", "ｶｷｺﾐ ｷﾝｼ ﾃﾞ*ｽ~ｶ'ｲｼﾞｮ ｼﾏ*ｽｶ? YN",
     "ｶｷｺﾐ ｷﾝｼﾃﾞｽ ｶｲｼﾞｮｼﾏｽｶ? YN", false, Beep::error},
    {"\"%s\" は保管出来ません", "ﾜ ﾎｶﾝ ﾃﾞｷﾏｾ*ﾝ  ｷ'ｰｦ ｵｼﾃ ｸﾀﾞｻ*ｲ", "%s ﾜ ﾎｶﾝ ﾃﾞｷﾏｾﾝ", true,
     Beep::error},
    {"保管を中止します", "ﾎｶﾝｦ ﾁｭｰｼ ｼﾏ*ｽ Y", "ﾎｶﾝｦ ﾁｭｰｼｼﾏｽ Y", false, Beep::error},
    {"書き込みエラー。不要ファイルを削除するか、新しいディスクに保管してください。", "ｶｷｺﾐ ｴ'ﾗｰ Y",
     "ｶｷｺﾐ ｴﾗｰ Y", false, Beep::error},
};

}  // namespace tevo
