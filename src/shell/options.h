#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevo {

struct Editor;

// One option word (CP932, after its leading '/' or '-'), character by character; also an
// option line of TEVO.DEF, read as if it followed a '/'.
void apply_option_word(Editor& ed, std::string_view word);

// A command-line word in the program's CP932 (words arrive in the user's UTF-8); a word that
// does not convert is kept as it came.
std::string argument_to_cp932(std::string_view arg);

// Whether a command-line word is an option word: it begins with '/' or '-', except that a word
// beginning with '/' and holding another '/' is a path.
bool is_option_word(std::string_view arg);

// The first command-line pass over the arguments after the program's name: every option word in
// turn, stopping after the word that set quit_requested.
void read_command_line_options(Editor& ed, const std::vector<std::string>& args);

// The second pass's braille data file: the first argument that is not an option word, in CP932;
// nullopt when there is none.
std::optional<std::string> command_line_file_name(const std::vector<std::string>& args);

// Gives a file name the default extension (".TDF", ".DIC") when its name part is not empty and it
// has no extension of its own.
std::string with_default_extension(std::string_view name, std::string_view extension);

}  // namespace tevo
