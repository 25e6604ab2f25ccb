// Other programs from the editor: the settings file's user commands and the editor's own tools
// run from argument vectors, never through a shell; what goes wrong is said plainly.
#include "shell/external_programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "commands/handlers.h"
#include "shell/command_words.h"
#include "support/fault_dos.h"
#include "support/file_test_support.h"
#include "support/screen_dump.h"
#include "temp_dir.h"

namespace tevo::test {
namespace {

// The table fixes the quoting rules. A backslash escapes outside quotes and before a double quote
// inside double quotes, but is an ordinary character inside single quotes. Empty quotes still make
// a word, and an unclosed quote runs to the end of the line.
TEST(CommandWords, SplitAsQuotedWithNothingExpanded) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"  prog   -s  ", {"prog", "-s"}},
      {"prog 'a b' \"c d\"", {"prog", "a b", "c d"}},
      {"prog \"it's\" 'say \"hi\"'", {"prog", "it's", "say \"hi\""}},
      {"prog $(rm -rf x) `id` ~ * a;b |c",
       {"prog", "$(rm", "-rf", "x)", "`id`", "~", "*", "a;b", "|c"}},
      {"prog '$(rm -rf x)'", {"prog", "$(rm -rf x)"}},
      {"prog a\\ b \"q\\\"q\" 'back\\slash'", {"prog", "a b", "q\"q", "back\\slash"}},
      {"prog '' \"\"", {"prog", "", ""}},
      {"prog 'open to the end", {"prog", "open to the end"}},
      {"prog\tx", {"prog", "x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(command_words(c.line), c.words) << c.line;
}

// A program that writes each of its arguments on a line of `out`.
void write_argv_program(const std::string& path, const std::string& out) {
  // One argument per line makes the word boundaries visible in `out`. The temporary stream closes
  // at the end of this statement, so the script is complete before it is made executable. `out` is
  // put in single quotes and so must not contain one.
  std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out
                      << "'\n";
  ::chmod(path.c_str(), 0755);
}

// A file that cannot be opened reads as "", so a program that never ran shows up as a failed
// comparison.
std::string read_all(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ExternalPrograms, AUserCommandGetsItsArgumentsExactly) {
  TempDir dir;
  const std::string program = dir.file("show args");  // a blank in the program's own path
  write_argv_program(program, dir.file("argv.txt"));
  FileEditor t;
  // The program path is quoted because of its blank. The remaining words are ones a shell would
  // change: it would run the touch if the quotes were lost, run `id`, and might expand the star.
  t.ed.settings.external_programs[1].command =
      "'" + program + "' 'two words' \"it's\" '$(touch " + dir.file("pwned") + ")' `id` *.tvo";
  // The key is queued first because the call itself waits for it.
  type_keys(t, " ");  // "Hit Any Key"
  SiblingTool(t.ed);
  EXPECT_EQ(read_all(dir.file("argv.txt")),
            "two words\nit's\n$(touch " + dir.file("pwned") + ")\n`id`\n*.tvo\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("pwned")));
}

TEST(ExternalPrograms, TheContentsToolTakesAFileNameAsOneArgument) {
  TempDir program_dir;
  write_argv_program(program_dir.file("QUIM"), program_dir.file("argv.txt"));
  FileEditor t;
  t.ed.settings.program_dir = program_dir.path;
  // The name written in lower case still means the editor's own tool; the setting stays as
  // the user wrote it.
  t.ed.settings.external_programs[0].command = "quim";
  // The name holds blanks and a semicolon, so splitting it into words or passing it through a
  // shell would give the tool something else.
  t.dos.put_file("a;rm -rf x.tvo", "");
  type_keys(t, "a;rm -rf x.tvo\r");
  ContentsTool(t.ed);
  // A single output line equal to the host path shows that the typed name arrived as one argument.
  EXPECT_EQ(read_all(program_dir.file("argv.txt")), t.dos.host("a;rm -rf x.tvo") + "\n");
  EXPECT_EQ(t.ed.settings.external_programs[0].command, "quim");
  EXPECT_TRUE(t.dos.has("a;rm -rf x.tvo"));
}

TEST(ExternalPrograms, AProgramThatDoesNotRunToItsEndIsSaidPlainly) {
  TempDir dir;
  dir.write("plain.txt", "not a program\n");
  // $$ is the script's own process number, so it ends by a signal and not with an exit code.
  std::ofstream(dir.file("killed.sh")) << "#!/bin/sh\nkill -9 $$\n";
  ::chmod(dir.file("killed.sh").c_str(), 0755);
  struct Case {
    std::string command;
    std::string message;
  } cases[] = {
      {dir.file("missing"), dir.file("missing") + " が見つかりません"},
      {"no-such-program-anywhere -x", "no-such-program-anywhere が見つかりません"},
      {dir.file("plain.txt"), dir.file("plain.txt") + " を実行できません"},
      {dir.file("killed.sh"), dir.file("killed.sh") + " は SIGKILL で終了しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // A new editor for each case keeps an earlier message or key from satisfying the checks.
    FileEditor t;
    t.ed.settings.external_programs[0].command = c.command;
    type_keys(t, " ");
    ContentsTool(t.ed);
    // Only the start of the message is compared, so text may follow it.
    EXPECT_EQ(message_text(t).substr(0, c.message.size()), c.message) << message_text(t);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(ExternalPrograms, AMissingToolIsNamedWithItsPath) {
  TempDir program_dir;
  FileEditor t;
  t.ed.settings.program_dir = program_dir.path;
  SiblingTool(t.ed);
  // The command setting is left at its default here, and the name is looked for in the empty
  // program directory.
  EXPECT_NE(message_text(t).find(program_dir.file("WAF") + " が見つかりません"), std::string::npos)
      << message_text(t);
}

}  // namespace
}  // namespace tevo::test
