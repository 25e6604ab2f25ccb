#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "platform/posix_dos.h"
#include "support/test_editor.h"
#include "ui/key_definitions.h"

namespace tevo::test {

// A TestEditor whose drives are directories A, B, ... of a fresh temporary directory (removed
// at the end); drive A: holds the books of the selector's tests: book.tvo, BOOK.NAB,
// Other.TVO, a hidden .hidden.tvo, a directory sub/ with sub/inner.tvo, a FIFO x.tvo and a
// long-named book.
struct FilerFixture : TestEditor {
  static constexpr std::string_view kLongName = "a_long_book_name_of_many_words.tvo";

  explicit FilerFixture(int drives = 1)
      : base(make_base()), root(base + "/A"), dos(roots(base, drives), false) {
    ed.platform.dos = &dos;
    ed.shell.drive_count = drives;
    PrepareKeyDefinitions(ed);
    InstallKeyDefinitions(ed);
    for (auto name : {"book.tvo", "BOOK.NAB", "Other.TVO", ".hidden.tvo", "sub/inner.tvo"})
      write(name, "x");
    write(kLongName, "x");
    if (::mkfifo((root + "/x.tvo").c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
  }
  ~FilerFixture() {
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
  }

  void write(std::string_view name, std::string_view bytes) {
    const std::filesystem::path p = root + "/" + std::string(name);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  bool exists(std::string_view name) const {
    return std::filesystem::exists(root + "/" + std::string(name));
  }
  // Each byte of `keys` typed a little after the one before; the bytes of ROLL UP, ROLL
  // DOWN, HOME CLR and HELP are typed as those keys.
  void type(std::string_view keys) {
    for (char k : keys) {
      switch (static_cast<uint8_t>(k)) {
        case 0xEA:
          keyboard.tap(platform::scan::roll_up, 5);
          break;
        case 0xEB:
          keyboard.tap(platform::scan::roll_down, 5);
          break;
        case 0xEC:
          keyboard.tap(platform::scan::home_clr, 5);
          break;
        case 0xED:
          keyboard.tap(platform::scan::help, 5);
          break;
        default:
          keyboard.console_text(std::string(1, k), 5);
      }
    }
  }
  // Row `row` (from 0) of the screen as UTF-8.
  std::string row(int r, int from = 0, int to = 80) const {
    std::string s;
    for (int c = from; c < to; ++c) s.push_back(static_cast<char>(screen.at(r, c).byte));
    return cp932_to_utf8_lossy(s);
  }

  static std::string make_base() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tevo-filer-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp");
    return tmpl;
  }
  static std::array<std::string, platform::kDriveLetters> roots(const std::string& base,
                                                                int drives) {
    std::array<std::string, platform::kDriveLetters> r;
    for (int d = 0; d < drives && d < platform::kDriveLetters; ++d) {
      r[static_cast<size_t>(d)] = base + "/" + static_cast<char>('A' + d);
      std::filesystem::create_directories(r[static_cast<size_t>(d)]);
    }
    return r;
  }

  std::string base;
  std::string root;  // drive A:
  platform::PosixDos dos;
};

}  // namespace tevo::test
