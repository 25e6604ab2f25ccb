#pragma once
#include <functional>
#include <string>

namespace tevo {

struct Editor;

// Where a save writes and what it replaces.
struct SaveTarget {
  std::string target;     // document_name: the file the save replaces
  std::string disk_name;  // the target's name as the disk holds it (as typed when it is new)
  std::string directory;  // drive and directory of the target, for the names made beside it
  bool target_exists = false;
  std::string temp;  // the temp file written
};

// The page count the header gets for the lines the writer puts in the file.
long pages_to_write(const Editor& ed);

// Writes the document (or, with a document parked, its page range) to a new temp file beside
// document_name: header, body, end mark, the data put on the disk. The file gets its name only
// then where the file system allows, so that a save cut short leaves nothing behind. On
// failure the message is shown and no temp file stays behind. `before_naming` runs once the
// data is on the disk, before the temp file is named (after, where it was named from the
// start); when it answers false nothing is said, the unnamed file goes (a named one stays)
// and the answer is 0. Answers 1 written, 0 not.
int write_data_file(Editor& ed, SaveTarget& t, const std::function<bool()>& before_naming = {});

// The whole document as a data file's bytes, end mark included (whole-document mode, whatever
// document is parked).
std::string data_file_bytes(Editor& ed);

// The temp file of that number beside the target: TEVO01.$T$, TEVO02.$T$, ... TEVO100.$T$.
std::string temp_name(const SaveTarget& t, long number);

// The name of a file beside the target that is made by the program, in the target's case.
std::string name_beside(const SaveTarget& t, const std::string& made);

}  // namespace tevo
