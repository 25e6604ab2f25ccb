#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/cp932.h"

namespace tevo {

// What a file prompt asks a file for. The purpose chooses the label shown before "ファイル名：",
// the word spoken, the colour of the selector and the extensions tried.
enum class FilePurpose : uint8_t {
  editing = 0,
  saving = 1,
  insertion = 2,
  write_out = 3,
  printing = 4,
  deletion = 5,
  contents = 6,  // the contents tool, which also takes options in place of a name
  kana_text = 7,
  catalog_copy = 8,
  braille_import = 9,  // a braille file of another format, read as a new book
  short_texts = 11,
  plate_making = 12,
  search = 13,
  dictionary = 14,
  help = 15,
};

// The label, spoken word and selector colour (header and footer rows, text attributes) of each
// purpose, indexed by its value; 10 stands for no purpose.
struct FilePurposeNames {
  const char* label;
  const char* spoken;
  uint8_t colour;
};

inline constexpr std::array<FilePurposeNames, 16> kFilePurposes = {{
    {"編集", "ﾍﾝｼｭｰ", 0xE1},
    {"保管", "ﾎｶﾝ", 0xE1},
    {"差込", "ｻｼｺﾐ", 0xC1},
    {"書出", "ｶｷﾀﾞｼ", 0xE1},
    {"印刷", "ｲﾝｻﾂ", 0xE1},
    {"削除", "ｻｸｼﾞｮ", 0x61},
    {"目次", "ﾓｸｼﾞ", 0x81},
    {"かな", "ｶﾅﾃｷｽﾄ", 0xA1},
    {"複写", "ﾓｸﾛｸ ﾌｸｼｬ", 0xC1},
    {"取込", "ﾄﾘｺﾐ", 0xC1},
    {"", "", 0xE1},
    {"短文", "ﾀﾝﾌﾞﾝ", 0xA1},
    {"製版", "ｾｰﾊﾝ", 0xA1},
    {"検索", "ｹﾝｻｸ", 0xC1},
    {"辞書", "ｼﾞｼｮ", 0x81},
    {"HELP", "ﾍﾙﾌﾟ", 0x81},
}};

static_assert(kFilePurposes.size() == static_cast<size_t>(FilePurpose::help) + 1);

constexpr const FilePurposeNames& purpose_names(FilePurpose purpose) {
  return kFilePurposes[static_cast<size_t>(purpose)];
}

// The purpose's label ("編集", "削除", ...) and spoken word, CP932.
inline std::string purpose_label(FilePurpose purpose) {
  return sj(purpose_names(purpose).label);
}
inline std::string purpose_word(FilePurpose purpose) {
  return sj(purpose_names(purpose).spoken);
}
// The colour of the selector's header and footer rows for the purpose.
constexpr uint8_t purpose_colour(FilePurpose purpose) {
  return purpose_names(purpose).colour;
}

// The extensions given to a name typed without one.
inline constexpr const char* kDefaultExtensions[] = {".$T$", ".DEF", ".PRF", ".TDF", ".BAK",
                                                     ".TVO", ".NAB", ".TXT", ".DIC", ".DOC"};
inline constexpr int kExtTemp = 0, kExtBackup = 4, kExtDataFile = 5, kExtNab = 6;
inline constexpr int kExtText = 7;

}  // namespace tevo
