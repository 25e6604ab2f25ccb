#pragma once
#include <cstdint>
#include <string>

namespace tevo {

// The half-width units that a full-width character from an input method stands for: hiragana
// and katakana as half-width katakana with their marks (が = ｶﾞ, っ = ｯ, ヴ = ｳﾞ), the
// Japanese marks (。「」、・ー゛゜) and full-width ASCII as themselves (Ａ = A, ＃ = #).
// `unit` is the CP932 two-byte code (lead << 8 | trail); empty when it stands for none.
std::string half_width_units(uint16_t unit);

}  // namespace tevo
