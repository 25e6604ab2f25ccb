#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tevo {

// The file-system edge of the settings files. Names held by the program are CP932; the paths
// returned here are the file system's own (UTF-8). Kept together so that the reading can move
// under the DOS-services layer in one piece.

// The longest line one read takes; the rest of a longer physical line is dropped.
inline constexpr size_t kSettingsLineBytes = 1023;

// A CP932 name as a file-system path: converted to UTF-8 (kept as it is when it does not
// convert), a leading "A:" (drive A: is the root) dropped.
std::string native_path(std::string_view name);

// Joins a directory ("" for the current one, with or without a trailing '/') and a name.
std::string join_path(std::string_view dir, std::string_view name);

// The path made absolute against the current directory (CP932 in and out), so that it names
// the same file after the current directory changes.
std::string absolute_path(std::string_view path);

// The regular file `name` (CP932) in `dir` (CP932; "" for the current directory): the exact
// name first, else the file whose name matches ignoring the case of ASCII letters (the first in
// name order when several do). Answers the CP932 path, or nullopt when there is none.
std::optional<std::string> find_file(std::string_view dir, std::string_view name);

// Calls `line` for each line of the regular file at `path` (CP932): split at LF, the LF left
// out, at most kSettingsLineBytes bytes each. Answers false when the file cannot be opened.
bool for_each_line(std::string_view path, const std::function<void(std::string_view)>& line);

// Replaces the file at `path` (CP932) by `bytes`: a temp file in the same directory, written,
// flushed to the disk and renamed over the old one. On any failure the old file stays as it was
// and the answer is false.
bool write_file_replacing(std::string_view path, std::string_view bytes);

// Modification time of the regular file at `path` in nanoseconds, nullopt when there is none.
std::optional<long long> file_time(std::string_view path);

}  // namespace tevo
