/*
 * Installs the built programs under a temporary prefix, checks that each file has arrived in its
 * place, and runs the installed converter on a small book.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// cmake --install puts the programs, their data and a man page each in their FHS places, and
// the installed converter runs from there.
TEST(Install, ProgramsDataAndManPagesInTheirPlaces) {
  // The process number keeps runs side by side apart, and the removal clears what a run that
  // stopped early may have left.
  const fs::path prefix = fs::temp_directory_path() / ("tevo_install_" + std::to_string(getpid()));
  fs::remove_all(prefix);
  const std::string install = "cmake --install '" + std::string(TEVO_BINARY_DIR) + "' --prefix '" +
                              prefix.string() + "' >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  for (const char* program : {"tevo", "tevo-keytest", "tevo-convert"}) {
    const fs::path bin = prefix / "bin" / program;
    EXPECT_TRUE(fs::exists(bin)) << bin;
    EXPECT_NE(fs::status(bin).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_TRUE(fs::exists(prefix / "share" / "man" / "man1" / (std::string(program) + ".1")))
        << program;
  }
  // Goes by the source folder, so a data file added later is checked without a change here.
  for (const auto& entry : fs::directory_iterator(std::string(TEVO_SOURCE_DIR) + "/data")) {
    EXPECT_TRUE(fs::exists(prefix / "share" / "tevo" / entry.path().filename()))
        << entry.path().filename();
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on the disk
  // before the converter starts.
  std::ofstream(prefix / "BOOK.BRF") << "  #A\r\nABC\r\n";
  // With empty input a question from the converter meets the end of input and cannot hang the
  // test.
  const std::string convert = "'" + (prefix / "bin" / "tevo-convert").string() + "' '" +
                              (prefix / "BOOK.BRF").string() + "' </dev/null";
  EXPECT_EQ(std::system(convert.c_str()), 0);
  EXPECT_TRUE(fs::exists(prefix / "BOOK.TVO"));
  fs::remove_all(prefix);
}

}  // namespace
