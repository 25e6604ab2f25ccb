/*
 * Builds the key definition table in ed.prompt and swaps it with the system's.
 * PrepareKeyDefinitions must fill the table before InstallKeyDefinitions hands it to the keyboard.
 * The menu functions change the function-key entries in the same table and write all of it again,
 * so the editing keys keep their bytes.
 */
#include "ui/key_definitions.h"

#include "editor/editor.h"
#include "ui/editing_key_bytes.h"

namespace tevo {
namespace {

constexpr size_t kFunctionKeys = 20;  // f1..f10, then SHIFT+f1..f10
constexpr size_t kFunctionEntry = 16;
// 20 entries of 16 bytes put the editing keys at offset 320, six bytes apart.
constexpr size_t kEditingAt = kFunctionKeys * kFunctionEntry;
constexpr size_t kEditingEntry = 6;
constexpr uint8_t kLabelMark = 0xFE;

// A function-key entry: the label mark, the five blanks of the system's key line, the byte sent
// (none when `sends` is 0) and the NUL.
void set_function_key(platform::KeyDefinitions& table, size_t key, uint8_t sends) {
  uint8_t* entry = table.data() + key * kFunctionEntry;
  std::fill(entry, entry + kFunctionEntry, uint8_t{0});
  entry[0] = kLabelMark;
  std::fill(entry + 1, entry + 6, uint8_t{' '});
  entry[6] = sends;  // 0 here is the NUL itself: the key sends nothing
}

void write_table(Editor& ed) {
  ed.platform.keyboard->set_key_definitions(ed.prompt.key_definitions);
}

}  // namespace

void PrepareKeyDefinitions(Editor& ed) {
  auto& table = ed.prompt.key_definitions;
  // The zeros also end each editing entry, where only the first byte is set below.
  table.fill(0);
  for (size_t k = 0; k < kFunctionKeys; ++k) set_function_key(table, k, 0);
  for (size_t k = 0; k < kEditingKeyBytes.size(); ++k)
    table[kEditingAt + k * kEditingEntry] = kEditingKeyBytes[k];
}

void InstallKeyDefinitions(Editor& ed) {
  // Must come before write_table, or the program's own table would be saved as the system's.
  ed.prompt.saved_key_definitions = ed.platform.keyboard->key_definitions();
  write_table(ed);
  ed.prompt.key_definitions_installed = true;
}

void RestoreKeyDefinitions(Editor& ed) {
  if (!ed.prompt.key_definitions_installed) return;
  ed.platform.keyboard->set_key_definitions(ed.prompt.saved_key_definitions);
  ed.prompt.key_definitions_installed = false;
}

void ProgramMenuKeys(Editor& ed) {
  // k % 10 gives SHIFT+f1 (k = 10) the same E0h as f1.
  for (size_t k = 0; k < kFunctionKeys; ++k)
    set_function_key(ed.prompt.key_definitions, k, static_cast<uint8_t>(kMenuKeyBase + k % 10));
  write_table(ed);
}

void ClearMenuKeys(Editor& ed) {
  for (size_t k = 0; k < kFunctionKeys; ++k) set_function_key(ed.prompt.key_definitions, k, 0);
  write_table(ed);
}

bool sent_by_key_definition(const platform::KeyDefinitions& table, uint8_t c) {
  // Zero marks a key that sends nothing, so it would match every silent entry.
  if (c == 0) return false;
  for (size_t k = 0; k < kFunctionKeys; ++k) {
    const size_t at = k * kFunctionEntry;
    // With a label the byte sent follows the mark and five blanks, at offset 6; without one it
    // comes first.
    if (table[at] == kLabelMark ? table[at + 6] == c : table[at] == c) return true;
  }
  for (size_t k = 0; k < kEditingKeyBytes.size(); ++k)
    if (table[kEditingAt + k * kEditingEntry] == c) return true;
  return false;
}

}  // namespace tevo
