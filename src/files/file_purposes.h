#pragma once
#include <array>
#include <cstdint>
#include <string>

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

// The colour of the file selector's header and footer rows by purpose
// (text attributes).
inline constexpr std::array<uint8_t, 16> kPurposeColours = {
    0xE1, 0xE1, 0xC1, 0xE1, 0xE1, 0x61, 0x81, 0xA1, 0xC1, 0xE1, 0xE1, 0xA1, 0xA1, 0xC1, 0x81, 0x81,
};

// The purpose's label ("編集", "削除", ...) and spoken word, CP932.
std::string purpose_label(int purpose);
std::string purpose_word(int purpose);
// The colour of the selector's header and footer rows for the purpose.
uint8_t purpose_colour(int purpose);

// The extensions given to a name typed without one.
inline constexpr const char* kDefaultExtensions[] = {".$T$", ".DEF", ".PRF", ".TDF", ".BAK",
                                                     ".TVO", ".NAB", ".TXT", ".DIC", ".DOC"};
inline constexpr int kExtTemp = 0, kExtBackup = 4, kExtDataFile = 5, kExtNab = 6;
inline constexpr int kExtText = 7;

}  // namespace tevo
