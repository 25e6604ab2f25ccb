/*
 * Checks the order of terminal calls around an external program: suspend, run, wait for a key if
 * asked, resume. The program's exit status comes back as the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/session.h"
#include "shell/run_program.h"
#include "support/fault_dos.h"

namespace tevo::test {
namespace {

// Records what the editor asks of the terminal around another program.
struct RecordingSession : platform::Session {
  void suspend() override { steps.push_back("suspend"); }
  void resume() override { steps.push_back("resume"); }
  void wait_for_key(std::string_view text) override { steps.push_back(std::string(text)); }
  std::vector<std::string> steps;
};

TEST(RunOtherProgram, TheTerminalIsHandedOverAndTakenBackAroundTheProgram) {
  FileEditor t;
  // Must outlive the calls, as the editor holds only a pointer to it.
  RecordingSession session;
  t.ed.platform.session = &session;
  EXPECT_EQ(run_other_program(t.ed, {"/bin/sh", "-c", "exit 3"}, true), 3);
  EXPECT_EQ(session.steps, (std::vector<std::string>{"suspend", "Hit Any Key", "resume"}));
  session.steps.clear();
  // Even when the program can't be started the terminal has to be taken back, so resume follows
  // the -1 case too.
  EXPECT_EQ(run_other_program(t.ed, {"/nonexistent/program"}, false), -1);
  EXPECT_EQ(session.steps, (std::vector<std::string>{"suspend", "resume"}));
}

}  // namespace
}  // namespace tevo::test
