#pragma once
#include <array>
#include <string_view>

namespace tevo {

// The function-key label row: ten labels of six columns for each state of the shift keys (set 0
// plain, 1 SHIFT, 2 CTRL, 3 GRPH) and set 4 for the kana display menu. The texts are UTF-8 (the
// screen converts them with sj); each is six CP932 bytes. A leading '_' marks a label that the
// screen fills in when it draws the row (page or screen unit for f4 and f5, the input method
// for f10, the print key for CTRL+f9).
inline constexpr int kLabelSets = 5;
inline constexpr int kLabelsPerSet = 10;
inline constexpr int kLabelBytes = 6;

using LabelSet = std::array<std::string_view, kLabelsPerSet>;

inline constexpr std::array<LabelSet, kLabelSets> function_key_labels = {{
    {" 保管 ", "ｶﾅ<>点", "頁移動", "_前頁 ", "_次頁 ", " 検索 ", " 削除 ", " 記憶 ", " 呼出 ",
     "_ﾙｷｰ入"},
    {" 説明 ", "NB<>ｶﾅ", " 頁付 ", "先頭頁", "最終頁", " 置換 ", "行記消", "短登録", "短文呼",
     "行挿入"},
    {" 書出 ", " 差込 ", "頁番消", "目次作", "ＷＡＦ", "Ｆ削除", " 目録 ", "検設定", "_印刷 ",
     "画面替"},
    {"      ", "      ", "      ", "      ", "      ", "      ", "      ", "      ", "      ",
     "      "},
    {"墨点混", " 墨字 ", "和英混", "和英墨", "濁点変", "２級点", "      ", "      ", "      ",
     " 編集 "},
}};

// The texts that take the place of the '_' labels.
inline constexpr std::string_view kLabelPreviousPage = " 前頁 ";
inline constexpr std::string_view kLabelNextPage = " 次頁 ";
inline constexpr std::string_view kLabelPreviousScreen = "前画面";
inline constexpr std::string_view kLabelNextScreen = "次画面";
inline constexpr std::string_view kLabelSixKeyInput = "６点式";
inline constexpr std::string_view kLabelRomajiInput = " ﾛｰﾏｼﾞ";
inline constexpr std::string_view kLabelKanaInput = "英数ｶﾅ";
inline constexpr std::string_view kLabelPrint = " 印刷 ";
inline constexpr std::string_view kLabelBlank = "      ";

}  // namespace tevo
