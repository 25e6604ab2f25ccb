#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tevo {

// The colour of the file selector's header and footer rows by purpose (text attributes).
inline constexpr std::array<uint8_t, 16> kPurposeColours = {
    0xE1, 0xE1, 0xC1, 0xE1, 0xE1, 0x61, 0x81, 0xA1, 0xC1, 0xE1, 0xE1, 0xA1, 0xA1, 0xC1, 0x81, 0x81,
};

// The extensions tried, in this order, for a name typed without one.
struct ExtensionGroup {
  int purpose;  // -1: every purpose not listed
  std::array<std::string_view, 4> extensions;
};

inline constexpr std::array<ExtensionGroup, 5> kExtensionGroups = {{
    {5, {".BAK", ".TVO", ".NAB", ".TXT"}},
    {11, {".TDF"}},
    {14, {".DIC"}},
    {15, {".DOC"}},
    {-1, {".TVO", ".NAB"}},
}};

// The purposes whose selector offers marking (printing, deletion, searching).
inline constexpr std::array<int, 3> kMarkingPurposes = {4, 5, 13};

// The attribute of the entry under the cursor (yellow, reversed).
inline constexpr uint8_t kFilerCursorColour = 0xC5;

}  // namespace tevo
