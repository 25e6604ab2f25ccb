#pragma once
#include <string>

#include "files/file_purposes.h"

namespace tevo {

struct Editor;

// The file-name prompt of every purpose: a 63-column field on the message line, announced by
// voice and on the notetaker. RETURN resolves what was typed (see resolve_file_name), TAB
// opens the drive selection first, ESC gives up. `name` holds the text to start from and
// receives the path. Answers whether a name was chosen (false after ESC).
bool ask_file_name(Editor& ed, std::string& name, FilePurpose purpose);

// Options for the contents tool in place of a file name: a word that begins with "/" and
// holds no other "/" (a word with more is a path), and no wild cards.
bool holds_tool_options(const std::string& text);

// Resolves a typed name on its drive (which must be ready): a plain name is completed with the
// purpose's extensions when it matches one file, taken as typed when it matches none; a
// directory, a wild card or several matches open the file selector. A wild card that matches
// no file is reported. After a failure the drive and directory of the start are current
// again. Answers whether the name is usable (the path then names the file).
bool resolve_file_name(Editor& ed, std::string& path, FilePurpose purpose);

// Start-up with a name from the command line or the profile: the name goes through
// resolve_file_name and, when usable, is loaded (a missing file is offered as a new one).
// Answers the resolution's answer: whether the name was usable.
bool select_file(Editor& ed, const std::string& name);

// The purpose's label and "ファイル名：" from column 1 of the message line, which is cleared.
void show_name_label(Editor& ed, FilePurpose purpose);

}  // namespace tevo
