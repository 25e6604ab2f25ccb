#pragma once
#include <cerrno>

#include "interchange/plain_book.h"

namespace tevo {

// The texts of what is wrong with a braille file of another format: the message line's and the
// spoken one (its plain form is the same kana without the marks).
struct FormatFaultText {
  FormatFault fault;
  const char* display;
  const char* spoken;
};

inline constexpr FormatFaultText kFormatFaultTexts[] = {
    {FormatFault::unreadable, "読込みエラーです", "ﾖﾐｺﾐ ｴﾗｰ ﾃﾞｽ"},
    {FormatFault::unwritable, "書込みエラーです", "ｶｷｺﾐ ｴﾗｰ ﾃﾞｽ"},
    {FormatFault::empty, "ファイルが空です", "ﾌｧｲﾙｶﾞ ｶﾗ ﾃﾞｽ"},
    {FormatFault::no_braille, "点字がありません", "ﾃﾝｼﾞｶﾞ ｱﾘﾏｾ*ﾝ"},
    {FormatFault::line_too_long, "行が長過ぎます", "ｷﾞｮ'ｰｶﾞ ﾅｶﾞｽｷﾞﾏ*ｽ"},
    {FormatFault::after_end_mark, "終わりの印の後に文字があります", "ｵﾜﾘﾉ ｼﾙｼﾉ ｱﾄﾆ ﾓｼﾞｶﾞ ｱﾘﾏ*ｽ"},
    {FormatFault::not_braille, "点字でない文字があります", "ﾃﾝｼﾞﾃﾞ ﾅｲ ﾓｼﾞｶﾞ ｱﾘﾏ*ｽ"},
    {FormatFault::dots_7_8, "7の点か8の点があります", "ﾅﾅﾉﾃﾝｶ ﾊﾁﾉﾃﾝｶﾞ ｱﾘﾏ*ｽ"},
    {FormatFault::not_utf8, "UTF-8の文字ではありません", "ﾕｰﾃｨｰｴﾌ ｴｲﾄﾉ ﾓｼﾞﾃﾞﾜ ｱﾘﾏｾ*ﾝ"},
    {FormatFault::not_xml, "XMLの形が正しくありません", "ｴｯｸｽｴﾑｴﾙﾉ ｶﾀﾁｶﾞ ﾀﾀﾞｼｸ ｱﾘﾏｾ*ﾝ"},
    {FormatFault::not_pef, "PEFの文書ではありません", "ﾋﾟｰｲｰｴﾌﾉ ﾌﾞﾝｼｮﾃﾞﾜ ｱﾘﾏｾ*ﾝ"},
    {FormatFault::no_pages, "頁がありません", "ﾍﾟｰｼﾞｶﾞ ｱﾘﾏｾ*ﾝ"},
    {FormatFault::catalog_character, "目録に入らない文字があります", "ﾓｸﾛｸﾆ ﾊｲﾗﾅｲ ﾓｼﾞｶﾞ ｱﾘﾏ*ｽ"},
    {FormatFault::bad_header, "ヘッダーが異常です", "ﾍｯﾀﾞｰｶﾞ ｲｼﾞｮｰ ﾃﾞｽ"},
};

// What the system said about a failed read or write, where it says more than the fault.
struct OsErrorText {
  int error;
  const char* display;
  const char* spoken;
};

inline constexpr OsErrorText kOsErrorTexts[] = {
    {ENOENT, "見つかりません", "ﾐﾂｶﾘﾏｾ*ﾝ"},
    {ENOTDIR, "見つかりません", "ﾐﾂｶﾘﾏｾ*ﾝ"},
    {EACCES, "許可がありません", "ｷｮｶｶﾞ ｱﾘﾏｾ*ﾝ"},
    {EPERM, "許可がありません", "ｷｮｶｶﾞ ｱﾘﾏｾ*ﾝ"},
    {EROFS, "書込み禁止です", "ｶｷｺﾐ ｷﾝｼ ﾃﾞｽ"},
    {ENOSPC, "ディスクが一杯です", "ﾃﾞｨｽｸｶﾞ ｲｯﾊﾟｲ ﾃﾞｽ"},
    {EDQUOT, "ディスクが一杯です", "ﾃﾞｨｽｸｶﾞ ｲｯﾊﾟｲ ﾃﾞｽ"},
    {EISDIR, "ファイルではありません", "ﾌｧｲﾙﾃﾞﾜ ｱﾘﾏｾ*ﾝ"},
};

}  // namespace tevo
