#pragma once
#include <string>

#include "files/file_purposes.h"

namespace tevo {

struct Editor;

// The save-name prompt for a purpose (saving, write_out, kana_text): a 63-column field
// holding document_name. A name typed without an extension gets ".TVO" (".TXT" for the kana
// text); a name part holding one of ;:!"&'|\?<>,.+*=/ is refused. On RETURN the name becomes
// document_name and check_overwrite must let it pass. Answers whether a name was taken (false after
// ESC).
bool input_save_name(Editor& ed, FilePurpose purpose);

// Control characters become "_"; a lead byte without its trail byte ends the name.
void sanitize_file_name(std::string& name);

}  // namespace tevo
