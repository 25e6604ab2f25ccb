#pragma once
#include <string_view>

// How a small kana typed after a kana rewrites the kana's cells into the two-cell form of the
// contracted or special sound. Q is the cell two before the cursor, P the one before it.

namespace tevo::text_input {

enum class RuleKind : char {
  kVoiced,  // Q is the voiced sign: Q P become X Y
  kSemi,    // Q is the semi-voiced sign: Q P become X Y
  kPlain,   // P becomes X and Y follows it (the kana grows by a cell)
};

struct ModifierRule {
  std::string_view modifier;  // the small kana typed
  std::string_view p_cells;   // the cells P may be
  RuleKind kind;
  char x;
  char y;
  // A connector between a number and this kana is dropped by the rewrite: the two cells no
  // longer read as a digit.
  bool drops_connector = false;
};

// clang-format off
inline constexpr ModifierRule kModifierRules[] = {
    {"ｧ", "%", RuleKind::kVoiced, '4', '*'}, {"ｧ", "C", RuleKind::kVoiced, '4', 'U'},
    {"ｧ", "%", RuleKind::kPlain, '5', '*'}, {"ｧ", "N", RuleKind::kPlain, '5', 'O'},
    {"ｧ", "X", RuleKind::kPlain, '5', 'U'},

    {"ｨ", "%", RuleKind::kVoiced, '4', '<'}, {"ｨ", "?", RuleKind::kVoiced, '^', '\\'},
    {"ｨ", "C", RuleKind::kVoiced, '4', 'V'}, {"ｨ", "Q", RuleKind::kVoiced, '^', 'R'},
    {"ｨ", "%", RuleKind::kPlain, '5', '<'}, {"ｨ", "?", RuleKind::kPlain, '@', '\\'},
    {"ｨ", "C", RuleKind::kPlain, '5', 'B', true}, {"ｨ", "N", RuleKind::kPlain, '5', 'R'},
    {"ｨ", "Q", RuleKind::kPlain, '@', 'R'}, {"ｨ", "X", RuleKind::kPlain, '5', 'V'},

    {"ｩ", "T", RuleKind::kVoiced, '4', 'N'}, {"ｩ", "T", RuleKind::kPlain, '5', 'N'},

    {"ｪ", "%", RuleKind::kVoiced, '4', '$'}, {"ｪ", "C", RuleKind::kVoiced, '4', '&'},
    {"ｪ", "\\", RuleKind::kVoiced, '^', ']'},
    {"ｪ", "%", RuleKind::kPlain, '5', '$'}, {"ｪ", "<", RuleKind::kPlain, '@', '$'},
    {"ｪ", "B", RuleKind::kPlain, '@', 'F', true}, {"ｪ", "C", RuleKind::kPlain, '5', 'F', true},
    {"ｪ", "L", RuleKind::kPlain, '@', 'P'}, {"ｪ", "N", RuleKind::kPlain, '5', 'Q'},
    {"ｪ", "R", RuleKind::kPlain, '@', 'Q'}, {"ｪ", "V", RuleKind::kPlain, '@', '&'},
    {"ｪ", "X", RuleKind::kPlain, '5', '&'}, {"ｪ", "\\", RuleKind::kPlain, '@', ']'},

    {"ｫ", "%", RuleKind::kVoiced, '4', '['}, {"ｫ", "C", RuleKind::kVoiced, '4', '!'},
    {"ｫ", "%", RuleKind::kPlain, '5', '['}, {"ｫ", "C", RuleKind::kPlain, '5', 'I', true},
    {"ｫ", "N", RuleKind::kPlain, '5', 'T'}, {"ｫ", "X", RuleKind::kPlain, '5', '!'},

    {"ｬ", "<", RuleKind::kVoiced, '^', '*'}, {"ｬ", "R", RuleKind::kVoiced, '^', 'O'},
    {"ｬ", "V", RuleKind::kVoiced, '^', 'U'}, {"ｬ", "\\", RuleKind::kVoiced, '^', ':'},
    {"ｬ", "V", RuleKind::kSemi, '.', 'U'},
    {"ｬ", "(", RuleKind::kPlain, '@', 'Z'}, {"ｬ", "<", RuleKind::kPlain, '@', '*'},
    {"ｬ", "H", RuleKind::kPlain, '@', 'E', true}, {"ｬ", "L", RuleKind::kPlain, '@', 'K'},
    {"ｬ", "R", RuleKind::kPlain, '@', 'O'}, {"ｬ", "V", RuleKind::kPlain, '@', 'U'},
    {"ｬ", "\\", RuleKind::kPlain, '@', ':'},

    {"ｭ", "<", RuleKind::kVoiced, '^', '%'}, {"ｭ", "CX", RuleKind::kVoiced, '_', '+'},
    {"ｭ", "Q", RuleKind::kVoiced, '_', 'N'}, {"ｭ", "R", RuleKind::kVoiced, '^', 'N'},
    {"ｭ", "V", RuleKind::kVoiced, '^', 'X'}, {"ｭ", "\\", RuleKind::kVoiced, '^', '?'},
    {"ｭ", "V", RuleKind::kSemi, '.', 'X'},
    {"ｭ", "(", RuleKind::kPlain, '@', 'Y'}, {"ｭ", "<", RuleKind::kPlain, '@', '%'},
    {"ｭ", "H", RuleKind::kPlain, '@', 'D', true}, {"ｭ", "L", RuleKind::kPlain, '@', 'M'},
    {"ｭ", "Q", RuleKind::kPlain, '.', 'N'}, {"ｭ", "R", RuleKind::kPlain, '@', 'N'},
    {"ｭ", "V", RuleKind::kPlain, '@', 'X'}, {"ｭ", "X", RuleKind::kPlain, '.', '+'},
    {"ｭ", "\\", RuleKind::kPlain, '@', '?'},

    {"ｮ", "<", RuleKind::kVoiced, '^', '['}, {"ｮ", "CX", RuleKind::kVoiced, '_', '>'},
    {"ｮ", "R", RuleKind::kVoiced, '^', 'T'}, {"ｮ", "V", RuleKind::kVoiced, '^', '!'},
    {"ｮ", "\\", RuleKind::kVoiced, '^', 'W'},
    {"ｮ", "V", RuleKind::kSemi, '.', '!'},
    {"ｮ", "(", RuleKind::kPlain, '@', ')'}, {"ｮ", "<", RuleKind::kPlain, '@', '['},
    {"ｮ", "H", RuleKind::kPlain, '@', 'J', true}, {"ｮ", "L", RuleKind::kPlain, '@', 'S'},
    {"ｮ", "R", RuleKind::kPlain, '@', 'T'}, {"ｮ", "V", RuleKind::kPlain, '@', '!'},
    {"ｮ", "X", RuleKind::kPlain, '.', '>'}, {"ｮ", "\\", RuleKind::kPlain, '@', 'W'},
};
// clang-format on

// The voicing marks: the mark's cell goes before the kana, which moves one cell on.
inline constexpr std::string_view kVoicedMarkModifier = "ﾞ";
inline constexpr std::string_view kSemiVoicedMarkModifier = "ﾟ";
inline constexpr char kVoicedSign = '"';
inline constexpr char kSemiVoicedSign = ',';
// A voiced ウ after a number no longer reads as a digit either.
inline constexpr char kVoicedDropsConnector = 'C';

}  // namespace tevo::text_input
