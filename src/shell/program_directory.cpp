/*
 * Finds the directory where the editor keeps its files, creates it and fills it from the installed
 * data folder. program_directory() collects the environment and the program's own path and passes
 * them to the two functions that take plain values, which hold the rules. File system errors
 * reported through the error codes are not passed on, so a path comes back even when the directory
 * could not be made.
 */
#include "shell/program_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

namespace tevo {
namespace {

namespace fs = std::filesystem;

bool set(const char* value) {
  return value != nullptr && value[0] != '\0';
}

// Used when HOME gives nothing; without a usable password entry the current directory stands in.
std::string home_from_password_file() {
  const passwd* pw = ::getpwuid(::getuid());
  return (pw != nullptr && set(pw->pw_dir)) ? std::string(pw->pw_dir) : std::string(".");
}

// The names of the installed files already copied in, one a line, so that a file shipped by a
// later version still reaches a directory made earlier while a file the user removed stays
// removed.
constexpr const char* kCopiedList = ".tevo-copied";

// A missing list cannot be opened and gives an empty set, so in a new directory everything counts
// as not yet copied.
std::set<std::string> copied_names(const fs::path& dir) {
  std::set<std::string> names;
  std::ifstream in(dir / kCopiedList);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) names.insert(line);
  }
  return names;
}

// Makes the directory when needed and copies in each installed file not copied before; a file
// the user already has is kept.
void make_and_fill(const fs::path& dir, std::string_view data_dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || data_dir.empty() || !fs::is_directory(dir, ec)) return;
  std::set<std::string> copied = copied_names(dir);
  bool added = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(data_dir), ec)) {
    const std::string name = entry.path().filename().string();
    // The list decides, not the directory: a listed name is skipped even when its file is gone.
    if (copied.contains(name)) continue;
    std::error_code copy_ec;
    // A file that is already there is skipped without an error, so its name still joins the list.
    // A folder is copied with its contents but listed under its one name.
    fs::copy(entry.path(), dir / name,
             fs::copy_options::recursive | fs::copy_options::skip_existing, copy_ec);
    // A failed copy stays off the list and is tried again at the next call.
    if (copy_ec) continue;
    copied.insert(name);
    added = true;
  }
  if (!added) return;
  // The list is written whole, with old and new names, because opening it empties it.
  std::ofstream out(dir / kCopiedList, std::ios::trunc);
  for (const std::string& name : copied) out << name << '\n';
}

}  // namespace

std::string program_directory_from(const char* tevo_home, const char* xdg_config_home,
                                   const char* home, std::string_view data_dir) {
  fs::path dir;
  if (set(tevo_home)) {
    // Taken as given, even when relative, unlike XDG_CONFIG_HOME.
    dir = tevo_home;
  } else if (set(xdg_config_home) && xdg_config_home[0] == '/') {
    dir = fs::path(xdg_config_home) / "tevo";
  } else {
    dir = fs::path(set(home) ? std::string(home) : home_from_password_file()) / ".config" / "tevo";
  }
  make_and_fill(dir, data_dir);
  std::string path = dir.string();
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// For "/usr/local/bin/tevo" the folder tried is "/usr/local/share/tevo". A program outside a "bin"
// folder, or without that share folder, gets `built_in`.
std::string data_directory_from(std::string_view program_path, std::string_view built_in) {
  std::error_code ec;
  const fs::path bin = fs::path(program_path).parent_path();
  if (!program_path.empty() && bin.filename() == "bin") {
    const fs::path installed = bin.parent_path() / "share" / "tevo";
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  return std::string(built_in);
}

std::string program_directory() {
#ifdef TEVO_DATA_DIR
  constexpr std::string_view kDataDir = TEVO_DATA_DIR;
#else
  constexpr std::string_view kDataDir;
#endif
  std::error_code ec;
  // If the link cannot be read, the path is empty and data_directory_from() answers the built-in
  // folder.
  const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  return program_directory_from(std::getenv("TEVO_HOME"), std::getenv("XDG_CONFIG_HOME"),
                                std::getenv("HOME"), data_directory_from(self, kDataDir));
}

}  // namespace tevo
