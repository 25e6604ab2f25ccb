#pragma once
#include <string>
#include <string_view>

namespace tevo {

// The program's directory, where TEVO.DEF, TEVO.TDF, the dictionaries, the help file and the
// sibling programs are looked for: $TEVO_HOME when set, else $XDG_CONFIG_HOME/tevo, else
// ~/.config/tevo. It is made when missing, and each file of the installed data folder
// (data_directory_from) is copied in once, the first time it is seen there: a file the user
// changed or removed stays so. Answers the path (UTF-8, ending in '/').
std::string program_directory();

// The same from given values: an empty or null variable counts as unset, and so does an
// XDG_CONFIG_HOME that is not absolute.
std::string program_directory_from(const char* tevo_home, const char* xdg_config_home,
                                   const char* home, std::string_view data_dir);

// The folder of the installed data files: share/tevo beside the program's bin folder when the
// program is installed (wherever the prefix is), else `built_in` (the source tree's data
// folder, for a program run from its build).
std::string data_directory_from(std::string_view program_path, std::string_view built_in);

}  // namespace tevo
