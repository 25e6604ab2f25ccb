#pragma once
#include <string_view>

namespace tevo::check_cells {

// The cells the notation check looks at (North American Braille ASCII) and the cell sets its
// rules compare with.
inline constexpr char kVoicedMark = '"';
inline constexpr char kSemiVoicedMark = ',';
inline constexpr char kHe = '&';
inline constexpr char kHa = 'U';
inline constexpr char kNo = 'S';
inline constexpr char kWa = '\'';
inline constexpr char kComma = ';';
inline constexpr char kFullStop = '4';
inline constexpr char kContracted = '@';
inline constexpr char kVoicedContracted = '^';
inline constexpr char kSemiVoicedContracted = '.';
inline constexpr char kDots26 = '5';
inline constexpr char kDots236 = '8';
inline constexpr char kLongVowel = '3';
inline constexpr char kU = 'C';
inline constexpr char kConnector = '-';

// After the full stop: cells that begin a sign together with it.
inline constexpr std::string_view kAfterFullStopSigns = "!$&*-07<N[UV";
// After dots 2 6: cells that make a sign with it.
inline constexpr std::string_view kAfterDots26Signs = "5BFIORQTUV&!";
// The kana of the a-, i- and e-rows, after which ー is not written.
inline constexpr std::string_view kLongVowelRows = "A*:OKUZ/E'B<\\RLV(HF$]QP&=G";
// Before ウ: イ, カ, ナ, ラ, ア, マ end a sound that ウ follows as written.
inline constexpr std::string_view kPlainBeforeU = "B*KEAZ";
// Kana of the o-row and the u-row, where ウ is usually a long vowel.
inline constexpr std::string_view kLongBeforeU =
    "I[WTS!)>J"
    "C%?NMXY+D";

// Pairs of kana before ウ that are written with ウ (ソノ, オモ, ソロ).
struct KanaPair {
  char first;
  char second;
};
inline constexpr KanaPair kPairsBeforeU[] = {{'W', 'S'}, {'I', ')'}, {'W', 'J'}};

}  // namespace tevo::check_cells
