#include "shell/program_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tevo {
namespace {

namespace fs = std::filesystem;

bool set(const char* value) {
  return value != nullptr && value[0] != '\0';
}

std::string home_from_password_file() {
  const passwd* pw = ::getpwuid(::getuid());
  return (pw != nullptr && set(pw->pw_dir)) ? std::string(pw->pw_dir) : std::string(".");
}

// Makes the directory and copies the installed files in; a file the user already has is kept.
void make_and_fill(const fs::path& dir, std::string_view data_dir) {
  std::error_code ec;
  if (fs::exists(dir, ec)) return;
  fs::create_directories(dir, ec);
  if (ec || data_dir.empty()) return;
  fs::copy(fs::path(data_dir), dir, fs::copy_options::recursive | fs::copy_options::skip_existing,
           ec);
}

}  // namespace

std::string program_directory_from(const char* tevo_home, const char* xdg_config_home,
                                   const char* home, std::string_view data_dir) {
  fs::path dir;
  if (set(tevo_home)) {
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
  const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
  return program_directory_from(std::getenv("TEVO_HOME"), std::getenv("XDG_CONFIG_HOME"),
                                std::getenv("HOME"), data_directory_from(self, kDataDir));
}

}  // namespace tevo
