#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tevo::platform {

// DOS paths as CP932 text. A drive is "X:" at the start; '\' and '/' both separate; a '\'
// inside a double-byte character is part of that character.

struct PathParts {
  std::string drive;  // "B:" or empty
  std::string dir;    // up to and including the last separator, or empty
  std::string name;   // the last part without its extension
  std::string ext;    // from the last dot of the last part, dot included, or empty
};

PathParts split_path(std::string_view path);
std::string merge_path(const PathParts& parts);

// The drive index (0 = A) the path names, or -1 when it names none.
int drive_of(std::string_view path);
// The path without its drive.
std::string_view without_drive(std::string_view path);

bool is_separator(char c);
bool has_wild_cards(std::string_view text);
// The parts between separators of a path without its drive (empty parts dropped);
// `absolute` tells whether it began with a separator.
std::vector<std::string> split_components(std::string_view path, bool& absolute);

// Letters compared in any case (outside double-byte characters).
bool same_name(std::string_view a, std::string_view b);
// DOS wild cards: '*' any run of characters, '?' one character (a double-byte character is
// one); letters in any case. "*.*" matches every name, a pattern ending in '.' a name without
// an extension.
bool wild_card_match(std::string_view pattern, std::string_view name);

// A name the program makes beside a file on disk follows that file's case: when the model's
// letters are all small, so are the made name's.
std::string follow_case(std::string_view model, std::string_view made);

// ASCII letters upper-cased outside double-byte characters.
std::string upper_name(std::string_view text);

}  // namespace tevo::platform
