#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "files/file_purposes.h"

namespace tevo {

// What a key does in the file selector.
enum class FilerAction : uint8_t {
  none,
  right,
  left,
  down,
  up,
  enter,            // open the directory or choose the file under the cursor
  parent,           // the directory above
  root,             // the drive's root
  drive,            // the drive selection
  mark,             // toggle the mark of the file under the cursor
  mark_all,         // toggle the marks of every file
  catalog,          // the catalog listing of the entry (the key is the listing's mode)
  next_screen,      // the next screen of entries of a long directory
  previous_screen,  // the previous one
  cancel,
};

struct FilerKey {
  uint8_t key;  // as read, letters upper-cased
  FilerAction action;
};

// The keys of the file selector. F1h and F2h are the notetaker's left and right keys; EAh and
// EBh are ROLL UP and ROLL DOWN, ECh HOME CLR and EDh HELP.
inline constexpr std::array<FilerKey, 28> kFilerKeys = {{
    {0x1C, FilerAction::right},
    {0x04, FilerAction::right},
    {0xF2, FilerAction::right},
    {0x1D, FilerAction::left},
    {0x13, FilerAction::left},
    {0xF1, FilerAction::left},
    {0x1F, FilerAction::down},
    {0x18, FilerAction::down},
    {0x1E, FilerAction::up},
    {0x05, FilerAction::up},
    {0x0D, FilerAction::enter},
    {0x08, FilerAction::parent},
    {'\\', FilerAction::root},
    {0x09, FilerAction::drive},
    {'D', FilerAction::drive},
    {' ', FilerAction::mark},
    {'*', FilerAction::mark_all},
    {0xEC, FilerAction::mark_all},
    {'1', FilerAction::catalog},
    {'2', FilerAction::catalog},
    {'3', FilerAction::catalog},
    {'4', FilerAction::catalog},
    {'5', FilerAction::catalog},
    {'6', FilerAction::catalog},
    {0xED, FilerAction::catalog},
    {0xEA, FilerAction::next_screen},
    {0xEB, FilerAction::previous_screen},
    {0x1B, FilerAction::cancel},
}};

// The notetaker's left and right keys; they are keys even where the same byte would begin a
// double-byte character.
inline constexpr uint8_t kLinkLeft = 0xF1, kLinkRight = 0xF2;
constexpr bool is_link_key(uint8_t c) {
  return c == kLinkLeft || c == kLinkRight;
}

// The key that asks for the list of catalog-listing modes.
inline constexpr uint8_t kFilerHelpKey = 0xED;

// The action of a key (upper-cased by the caller); none for keys the table does not hold.
constexpr FilerAction filer_action(uint8_t key) {
  for (const FilerKey& k : kFilerKeys)
    if (k.key == key) return k.action;
  return FilerAction::none;
}

// The extensions tried, in this order, for a name typed without one.
struct ExtensionGroup {
  FilePurpose purpose;
  std::array<std::string_view, 4> extensions;
};

inline constexpr std::array<ExtensionGroup, 5> kExtensionGroups = {{
    {FilePurpose::deletion, {".BAK", ".TVO", ".NAB", ".TXT"}},
    {FilePurpose::braille_import, {".BRF", ".PEF", ".TXT"}},
    {FilePurpose::short_texts, {".TDF"}},
    {FilePurpose::dictionary, {".DIC"}},
    {FilePurpose::help, {".DOC"}},
}};
// Those of every purpose not listed.
inline constexpr std::array<std::string_view, 4> kOtherExtensions = {".TVO", ".NAB"};

// The purposes whose selector offers marking (printing, deletion, searching).
inline constexpr std::array<FilePurpose, 3> kMarkingPurposes = {
    FilePurpose::printing, FilePurpose::deletion, FilePurpose::search};

// The attribute of the entry under the cursor (yellow, reversed).
inline constexpr uint8_t kFilerCursorColour = 0xC5;

}  // namespace tevo
