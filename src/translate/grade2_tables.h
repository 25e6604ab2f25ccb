#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The data of the English grade-2 reader.

namespace tevo::grade2 {

// Columns of the contraction table: how the cell stands in its word, or which prefix cell came
// before it.
enum Column : uint8_t {
  kLetter = 0,
  kWholeWord = 1,
  kInWord = 2,
  kWordStart = 3,
  kAfterDot5 = 4,     // after ‹"›
  kAfterDots45 = 5,   // after ‹^›
  kAfterDots456 = 6,  // after ‹_›
  kAfterDots46 = 7,   // after ‹.›
  kAfterDots56 = 8,   // after ‹;›
  kAfterDot6 = 9,     // after ‹,›
  kColumnCount = 10,
};

struct ContractionRow {
  char cell;
  std::array<std::string_view, kColumnCount> text;
};

// Cells with at least one entry; every other cell stands for itself.
inline constexpr ContractionRow kContractionRows[] = {
    {'!', {"", "the", "the", "", "there", "these", "their", "", "", ""}},
    {'#', {"", "", "ble", "", "", "", "", "", "", ""}},
    {'$', {"ed", "", "ed", "", "", "", "", "", "", ""}},
    {'%', {"", "shall", "sh", "", "", "", "", "", "", ""}},
    {'&', {"", "and", "and", "", "", "", "", "", "", ""}},
    {'\'', {"", "", "'", "", "", "", "", "", "", ""}},
    {'(', {"", "of", "of", "", "", "", "", "", "", ""}},
    {')', {"", "with", "with", "", "", "", "", "", "", ""}},
    {'*', {"", "child", "ch", "", "character", "", "", "", "", ""}},
    {'+', {"", "", "ing", "", "", "", "", "", "", ""}},
    {'-', {"-", "", "", "com", "", "", "", "", "", ""}},
    {'/', {"", "still", "st", "", "", "", "", "", "", ""}},
    {'0', {"", "was", "", "by", "", "", "", "", "", ""}},
    {'1', {",", "", "ea", "", "", "", "", "", "", ""}},
    {'2', {";", "be", "bb", "be", "", "", "", "", "", ""}},
    {'3', {":", "", "cc", "con", "", "", "", "", "", ""}},
    {'4', {".", "", "dd", "dis", "", "", "", "", "", ""}},
    {'5', {"", "enough", "en", "", "", "", "", "", "", ""}},
    {'6', {"!", "to", "ff", "", "", "", "", "", "", ""}},
    {'7', {"", "were", "gg", "", "", "", "", "", "", ""}},
    {'8', {"?", "his", "", "", "", "", "", "", "", ""}},
    {'9', {"", "in", "in", "", "", "", "", "", "", ""}},
    {':', {"", "which", "wh", "", "where", "whose", "", "", "", ""}},
    {'<', {"", "", "gh", "", "", "", "", "", "", ""}},
    {'=', {"", "for", "for", "", "", "", "", "", "", ""}},
    {'>', {"", "", "ar", "", "", "", "", "", "", ""}},
    {'?', {"", "this", "th", "", "through", "those", "", "", "", ""}},
    {'A', {"a", "a", "", "", "", "", "", "", "", ""}},
    {'B', {"b", "but", "", "", "", "", "", "", "", ""}},
    {'C', {"c", "can", "", "", "", "", "cannot", "", "", ""}},
    {'D', {"d", "do", "", "", "day", "", "", "ound", "", ""}},
    {'E', {"e", "every", "", "", "ever", "", "", "ance", "ence", ""}},
    {'F', {"f", "from", "", "", "father", "", "", "", "", ""}},
    {'G', {"g", "go", "", "", "", "", "", "", "ong", ""}},
    {'H', {"h", "have", "", "", "here", "", "had", "", "", ""}},
    {'I', {"i", "", "", "", "", "", "", "", "", ""}},
    {'J', {"j", "just", "", "", "", "", "", "", "", ""}},
    {'K', {"k", "knowledge", "", "", "know", "", "", "", "", ""}},
    {'L', {"l", "like", "", "", "lord", "", "", "", "ful", ""}},
    {'M', {"m", "more", "", "", "mother", "", "many", "", "", ""}},
    {'N', {"n", "not", "", "", "name", "", "", "sion", "tion", "ation"}},
    {'O', {"o", "", "", "", "one", "", "", "", "", ""}},
    {'P', {"p", "people", "", "", "part", "", "", "", "", ""}},
    {'Q', {"q", "quite", "", "", "question", "", "", "", "", ""}},
    {'R', {"r", "rather", "", "", "right", "", "", "", "", ""}},
    {'S', {"s", "so", "", "", "some", "", "spirit", "less", "ness", ""}},
    {'T', {"t", "that", "", "", "time", "", "", "ount", "ment", ""}},
    {'U', {"u", "us", "", "", "under", "upon", "", "", "", ""}},
    {'V', {"v", "very", "", "", "", "", "", "", "", ""}},
    {'W', {"w", "will", "", "", "work", "word", "world", "", "", ""}},
    {'X', {"x", "it", "", "", "", "", "", "", "", ""}},
    {'Y', {"y", "you", "", "", "young", "", "", "", "ity", "ally"}},
    {'Z', {"z", "as", "", "", "", "", "", "", "", ""}},
    {'[', {"ow", "", "ow", "", "", "", "", "", "", ""}},
    {'\\', {"ou", "out", "ou", "", "ought", "", "", "", "", ""}},
    {']', {"er", "", "er", "", "", "", "", "", "", ""}},
};

// The contraction table by cell 21h..5Fh; an empty row for cells without entries.
inline constexpr std::array<std::array<std::string_view, kColumnCount>, 63> kContractions = [] {
  std::array<std::array<std::string_view, kColumnCount>, 63> table{};
  for (const auto& row : kContractionRows) table[row.cell - 0x21] = row.text;
  return table;
}();

// Short forms: whole words written with a few letters. Classes 1 and 2 may stand inside a longer
// word; classes 3 to 8 only as the whole word.
struct ShortForm {
  std::string_view braille;
  std::string_view word;
  uint8_t word_class;
};

// Sorted by braille string.
inline constexpr ShortForm kShortForms[] = {
    {"!MVS", "themselves", 2},  {"\"OF", "oneself", 2},    {"%D", "should", 4},
    {"*N", "children", 1},      {"2C", "because", 5},      {"2F", "before", 6},
    {"2H", "behind", 6},        {"2L", "below", 7},        {"2N", "beneath", 7},
    {"2S", "beside", 7},        {"2T", "between", 7},      {"2Y", "beyond", 7},
    {"3CV", "conceive", 3},     {"3CVG", "conceiving", 8}, {"96", "into", 7},
    {"?YF", "thyself", 2},      {"AB", "about", 7},        {"ABV", "above", 7},
    {"AC", "according", 6},     {"ACR", "across", 7},      {"AF", "after", 6},
    {"AFN", "afternoon", 1},    {"AFW", "afterward", 6},   {"AG", "again", 6},
    {"AG/", "against", 7},      {"AL", "also", 6},         {"AL?", "although", 5},
    {"ALM", "almost", 6},       {"ALR", "already", 6},     {"ALT", "altogether", 6},
    {"ALW", "always", 6},       {"BL", "blind", 1},        {"BRL", "braille", 1},
    {"CD", "could", 4},         {"DCL", "declare", 3},     {"DCLG", "declaring", 3},
    {"DCV", "deceive", 3},      {"DCVG", "deceiving", 3},  {"EI", "either", 8},
    {"F/", "first", 8},         {"FR", "friend", 1},       {"GD", "good", 1},
    {"GRT", "great", 1},        {"HM", "him", 2},          {"HMF", "himself", 2},
    {"H]F", "herself", 2},      {"IMM", "immediate", 1},   {"LL", "little", 8},
    {"LR", "letter", 1},        {"M*", "much", 8},         {"M/", "must", 4},
    {"MYF", "myself", 2},       {"NEC", "necessary", 1},   {"NEI", "neither", 8},
    {"O'C", "o'clock", 6},      {"PD", "paid", 3},         {"P]CV", "perceive", 3},
    {"P]CVG", "perceiving", 3}, {"P]H", "perhaps", 6},     {"QK", "quick", 1},
    {"RCV", "receive", 3},      {"RCVG", "receiving", 3},  {"RJC", "rejoice", 3},
    {"RJCG", "rejoicing", 1},   {"S*", "such", 8},         {"SD", "said", 3},
    {"TD", "today", 6},         {"TGR", "together", 6},    {"TM", "tomorrow", 6},
    {"TN", "tonight", 1},       {"WD", "would", 4},        {"XF", "itself", 2},
    {"XS", "its", 2},           {"YR", "your", 2},         {"YRF", "yourself", 2},
    {"YRVS", "yourselves", 2},  {"\\RVS", "ourselves", 2},
};
inline constexpr int kShortFormCount = sizeof kShortForms / sizeof kShortForms[0];

// Letter strings that, found anywhere in a word, let short forms be read inside it: the
// prefixes, then the endings. A short form inside a word stands only between them.
inline constexpr std::string_view kPrefixStems[] = {
    "BE",    "COM",   "CON",   "DIS",   "EQUI",   "EX",    "HAND",  "HOURSE", "HYPER",
    "IM",    "IN",    "INTER", "INTRO", "LEXI",   "MACRO", "MATHE", "MAXI",   "MINI",
    "MULTI", "NON",   "OUT",   "OVER",  "PSEUDO", "QUAD",  "SEMI",  "SOME",   "SUB",
    "SUPER", "THERE", "TRANS", "TRI",   "UN",     "UNDER",
};
inline constexpr std::string_view kSuffixStems[] = {
    "ABLE",  "ARY",    "CAL ",  "CIAL",   "CIENT", "CIOUS",  "DENT", "FUL",  "IZE",
    "LATE",  "LESS",   "LY",    "MAN",    "MENT",  "NARY",   "NESS", "OGY",  "RAPHER",
    "RAPHY", "SCIOUS", "SCOPE", "SCOPIC", "SION",  "SPHERE", "TAL",  "TIVE", "TRUE",
};

// Endings in braille that a short form inside a word may take besides the stems: «er», «est»
// (‹GRT]› «greater», ‹QKE/› «quickest»).
inline constexpr std::string_view kShortFormEndings[] = {"]", "E/"};

// Cell classes that choose a column.
inline constexpr std::string_view kJoinableWords = "&=(!)A";  // may be joined to the next
inline constexpr std::string_view kWholeWords = "&=(!)29";
inline constexpr std::string_view kJoinedToNext = "60";  // to, by
inline constexpr std::string_view kCommaCell = "1";
inline constexpr std::string_view kLowerSigns = "23467";
inline constexpr std::string_view kHyphenCell = "-";
inline constexpr std::string_view kQuoteSigns = "8027";
inline constexpr std::string_view kAlwaysInWord = "+#";  // ing, ble

// Cells after which a word counts as ended (punctuation, ‹S›, blank); ‹6› is the exclamation
// mark.
inline constexpr std::string_view kFinalCells = "14920!837S- 6";
// Cells that may follow a short form; ‹6› and ‹3› are the exclamation mark and the colon.
inline constexpr std::string_view kAfterShortForm = "1492!80-7'S,.; 63";
// Punctuation at a word's end: after «into» they keep it a word of its own.
inline constexpr std::string_view kPunctuationCells = "12346780-";
// Cells after a number sign: figures, and letter digits.
inline constexpr std::string_view kFigureCells = "1234567890-";
inline constexpr std::string_view kDigitCells = "ABCDEFGHIJ.1-";

}  // namespace tevo::grade2
