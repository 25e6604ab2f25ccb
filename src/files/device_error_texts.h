#pragma once

namespace tevo {

// What the device-error question and the drive check say for each device-error kind (index:
// the kind, 13 for any other). "%s" is the drive letter of the last drive check.
struct DeviceErrorText {
  const char* display;
  const char* spoken;
};

inline constexpr DeviceErrorText kDeviceErrorTexts[] = {
    {"[%s:] 書込み禁止です", "ｴ'ﾗｰ~ ｶｷｺﾐ ｷﾝｼ %s"},
    {"[%s:] ドライブ指定が違います", "ｴ'ﾗｰ~ ﾄﾞﾗｲﾌﾞ ｼﾃｲ ﾁ'ｶﾞｲ %s"},
    {"[%s:] ドライブの準備ができていません", "ｴ'ﾗｰ~ ﾄﾞﾗ'ｲﾌﾞﾉ ｼﾞｭ'ﾝﾋﾞｶﾞ ﾃﾞ'ｷﾃﾏｾ*ﾝ %s"},
    {"無効なコマンドです", "ｴ'ﾗｰ~ ﾑｺｰﾅ ｺﾏﾝﾄﾞ"},
    {"データエラーです", "ﾃﾞｰﾀ ｴ'ﾗｰ "},
    {"要求形式が違います", "ｴ'ﾗｰ~ ﾖ'ｰｷｭｰ ｹｲｼｷ ﾁ'ｶﾞｲ"},
    {"[%s:] Seek ERROR ", "ｼｰｸ ｴ'ﾗｰ %s"},
    {"[%s:] DOSのディスクではありません", "ｴ'ﾗｰ~ ﾄﾞｽﾉ ﾃﾞｨ'ｽｸﾃﾞﾜ ｱﾘﾏｾ*ﾝ %s"},
    {"[%s:] セクターが見つかりません", "ｴ'ﾗｰ~ ｾ'ｸﾀｰｶﾞ ﾐﾂｶﾘﾏｾ*ﾝ %s"},
    {"用紙がありません", "ｴ'ﾗｰ~ ﾖｰｼｶﾞ ｱﾘﾏｾ*ﾝ"},
    {"[%s:] 書込みエラー", "ｶｷｺﾐ ｴ'ﾗｰ %s"},
    {"[%s:] 読込みエラー", "ﾖﾐｺﾐ ｴ'ﾗｰ %s"},
    {"エラーです", "ｴ'ﾗｰﾃﾞｽ"},
    {"??", "ｿﾉ'ﾀﾉ ｴ'ﾗｰ"},
};

inline constexpr int kDeviceErrorKinds = 14;

}  // namespace tevo
