#pragma once
#include <array>
#include <string_view>

namespace tevo {

// The texts of the page-range confirmation, by kind (UTF-8; converted when used). The spoken
// and display titles take the plain title, or the output device, at their %s.
struct PageRangeTexts {
  std::string_view spoken;
  std::string_view plain;
  std::string_view display;
  std::string_view verb;
};

inline constexpr std::array<PageRangeTexts, 5> kPageRangeTexts = {{
    {"ｵﾝｾｲ ﾊﾝｲ %s", "ﾖﾐｱｹﾞ", "音声範囲読み上げ", "範囲を読み上げ"},
    {"RS232C %s", "ｼｭﾂﾘｮｸ", "RS232C %s 出力", "出力を開始し"},
    {"ﾌｧｲﾙ ｲﾝｻﾂ", "ﾌｧｲﾙ ｲﾝｻﾂ", "ファイル印刷", "印刷を行ない"},
    {"ﾍﾝｼｭｰ ﾃﾞｰﾀｰ ｲﾝｻﾂ", "ﾍﾝｼｭｰ ﾃﾞｰﾀｰ ｲﾝｻﾂ", "編集データー", "印刷を行ない"},
    {"ﾍﾟｰｼﾞｻｸｼﾞｮ", "ﾍﾟｰｼﾞｻｸｼﾞｮ", "頁削除", "頁削除を行ない"},
}};

}  // namespace tevo
