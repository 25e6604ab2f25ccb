#pragma once

namespace tevo {

// What a file prompt asks a file for: the label shown before "ファイル名：" and the word
// spoken. Indexed by the purpose number.
struct FilePurpose {
  const char* label;
  const char* spoken;
};

inline constexpr int kFileForEditing = 0, kFileForSaving = 1, kFileForInsertion = 2;
inline constexpr int kFileForWriteOut = 3, kFileForKanaText = 7;

inline constexpr FilePurpose kFilePurposes[] = {
    {"編集", "ﾍﾝｼｭｰ"},     {"保管", "ﾎｶﾝ"},   {"差込", "ｻｼｺﾐ"}, {"書出", "ｶｷﾀﾞｼ"},
    {"印刷", "ｲﾝｻﾂ"},      {"削除", "ｻｸｼﾞｮ"}, {"目次", "ﾓｸｼﾞ"}, {"かな", "ｶﾅﾃｷｽﾄ"},
    {"複写", "ﾓｸﾛｸ ﾌｸｼｬ"}, {"", ""},          {"", ""},         {"短文", "ﾀﾝﾌﾞﾝ"},
    {"製版", "ｾｰﾊﾝ"},      {"検索", "ｹﾝｻｸ"},  {"辞書", "ｼﾞｼｮ"}, {"HELP", "ﾍﾙﾌﾟ"},
};
inline constexpr int kFilePurposeCount = 16;

// The extensions given to a name typed without one.
inline constexpr const char* kDefaultExtensions[] = {".$T$", ".DEF", ".PRF", ".TDF", ".BAK",
                                                     ".TVO", ".NAB", ".TXT", ".DIC", ".DOC"};
inline constexpr int kExtTemp = 0, kExtBackup = 4, kExtDataFile = 5, kExtNab = 6;
inline constexpr int kExtText = 7;

}  // namespace tevo
