#pragma once
#include <array>
#include <string_view>

// The print menu's texts (UTF-8; shown through sj()).
namespace tevo {

// The value names of the print settings: a setting holds the number of its row here.
struct PrintLabel {
  std::string_view display;
  std::string_view spoken;
};
inline constexpr std::array<PrintLabel, 25> kPrintLabels = {{
    {" 外部 ", "ｶﾞｲﾌﾞ ﾃﾞｰﾀｰ"},
    {" 編集 ", "ﾍﾝｼｭｰ ﾃﾞｰﾀｰ"},
    {" 短文 ", "ﾀﾝﾌﾞﾝ ﾄｰﾛｸ ﾅｲﾖｰ"},
    {"墨字", "ｽﾐｼﾞ"},
    {"点字", "ﾃﾝｼﾞ"},
    {" PC-PR", "PCPR"},
    {" ESC/P", "ESCP"},
    {" FMPR ", "FM"},
    {"ESA721", "ESA"},
    {" NABCC", "NABCC"},
    {"BT3000", "BT3000"},
    {"  翼  ", "ﾂﾊﾞｻ"},
    {"B.ｺﾒｯﾄ", "ｺﾒｯﾄ"},
    {" TP32 ", "TP32"},
    {"RS232C", "RS232C"},
    {" ｾﾝﾄﾛ ", "ｾﾝﾄﾛ"},
    {" ２行 ", "ﾆｷﾞｮｰ"},
    {" １行 ", "ｲﾁｷﾞｮｰ"},
    {"１行毎", "ｲﾁｷﾞｮｰｵｷ"},
    {" 片面 ", "ｶﾀﾒﾝ"},
    {" 両面 ", "ﾘｮｰﾒﾝ"},
    {" 表面 ", "ｵﾓﾃ"},
    {" 裏面 ", "ｳﾗ"},
    {"改頁ON", ""},
    {"改頁ｵﾌ", ""},
}};

inline constexpr std::array<std::string_view, 10> kPrintMenuLines = {{
    "= 内容 =============== 切替 変更方法 ================= [=]:外字自動登録 ========",
    "        : 印刷対象ﾃﾞｰﾀ [F1]  G)外部ファイル   H)編集中データ    I)短文登録内容",
    "        : 墨字出力形式 [F2]  1)１行:画面表示  2)２行:墨字と墨点字   3)１行おき",
    "        :     ﾌﾟﾘﾝﾀｰ   [F3]  N)PC-PR:NEC E)ESC/P F)FMPR:富士通 V)BT3000 W)TP32",
    "        : 点字PR出力先 [F7]  X)RS232C S)ｾﾝﾄﾛ  ＼C)B.ｺﾒｯﾄ 7)ESA721 A)NABCC Z)翼",
    " [  ]字 : 左余白数     [F4]  M)印刷左側余白(半角文字数) 墨字､墨点字印刷､翼のみ",
    "        : 点字印刷方法 [F5]  K)片面 R)両面 O)表 U)裏 R,O,U は NABCC 翼以外有効",
    " [  ]部 : 印刷部数     [F6]  B)部数                     [改頁ON] J) 改頁on off",
    " [  ]行 : 墨字１頁行数 [F8]  L)墨字印刷 A4,11':66  B5:55",
    "======= 墨字出力は画面表示内容と同じ形で印刷されます ===== [@]:RS232C 設定 =====",
}};

// f1..f10; f1, f2, f3 and f5 show the current values instead.
inline constexpr std::array<std::string_view, 10> kPrintKeyLabels = {{
    "_外部 ",
    "_１行 ",
    "_PC-PR",
    "左余白",
    "_片面 ",
    " 部数 ",
    "RS<>ｾﾝ",
    "墨行数",
    "RS設定",
    "編集へ",
}};

inline constexpr std::string_view kPrintKeyGuide =
    "ｲﾝｻﾂ ﾀｲｼｮｰF1~ ｽﾐｼﾞ ｷﾞｮｰｽｰF2~ ﾌﾟﾘﾝﾀｰ ﾍﾝｺｰF3~ ﾋﾀﾞﾘ ﾖﾊｸF4~ ﾘｮｰﾒﾝ ｶﾀﾒﾝF5~ ｲﾝｻﾂ ﾌﾞｽｰF6~ "
    "ｾﾝﾄﾛ RS ｷﾘｶｴ F7RS ｾｯﾃｰF9~ ﾁｭｰｼF10";

}  // namespace tevo
