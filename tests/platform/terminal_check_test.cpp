/*
 * Checks two halves of the start-up test for a usable terminal: the decision to refuse one, and
 * the lookups of locale and terminfo that such a decision rests on. The first test feeds
 * terminal_refusal() fixed character sets, terminal types and a made-up lookup, so its result does
 * not depend on the machine; the second asks the real system and changes LC_ALL while it does so.
 */
#include "platform/terminal_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace tevo::platform {
namespace {

TEST(TerminalCheck, RefusesWhatCannotShowTheScreenAndSaysWhatIsNeeded) {
  // Stands in for a terminfo lookup with three answers: true can place the cursor, false cannot,
  // and nullopt means no entry. "some-new-terminal" gets nullopt and is still accepted.
  const auto known = [](std::string_view term) -> std::optional<bool> {
    if (term == "xterm-256color") return true;
    if (term == "glass-tty") return false;
    return std::nullopt;
  };
  struct Case {
    const char* codeset;
    const char* term;
    const char* says;  // "" when the terminal is taken
  } cases[] = {
      {"UTF-8", "xterm-256color", ""},
      {"utf8", "xterm-256color", ""},
      {"UTF-8", "some-new-terminal", ""},  // unknown: given the benefit of the doubt
      {"ANSI_X3.4-1968", "xterm-256color", "the locale's character set is ANSI_X3.4-1968"},
      {"ISO-8859-1", "xterm-256color", "LANG=C.UTF-8"},
      {"EUC-JP", "dumb", "not UTF-8"},  // the locale first: the message is readable there
      {"UTF-8", "dumb", "the terminal type \"dumb\" cannot position the cursor"},
      {"UTF-8", "", "is not set (TERM)"},
      {"UTF-8", nullptr, "is not set (TERM)"},
      {"UTF-8", "glass-tty", "TERM=xterm-256color"},
  };
  for (const auto& c : cases) {
    const std::string why = terminal_refusal(c.codeset, c.term, known);
    SCOPED_TRACE(std::string(c.codeset) + " " + (c.term ? c.term : "(unset)") + ": " + why);
    if (*c.says == '\0') {
      EXPECT_TRUE(why.empty());
    } else {
      EXPECT_NE(why.find(c.says), std::string::npos);
    }
    // Picks the rows whose locale is not UTF-8; "utf8" needs its own test because the search for
    // "UTF" is case-sensitive.
    if (std::string_view(c.codeset).find("UTF") == std::string_view::npos &&
        std::string_view(c.codeset) != "utf8") {
      // A byte of 0x80 or more turns negative as signed char, whether or not plain char is signed.
      for (char ch : why) EXPECT_GE(static_cast<signed char>(ch), 0) << "ASCII only";
    }
  }
}

TEST(TerminalCheck, ReadsTheLocaleAndTheTerminfoEntries) {
  const char* saved = std::getenv("LC_ALL");
  // Copied at once, since setenv may invalidate the pointer from getenv.
  const std::string before = saved != nullptr ? saved : "";
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(locale_codeset(), "ANSI_X3.4-1968");
  ::setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(locale_codeset(), "UTF-8");
  ::setenv("LC_ALL", "xx_XX.UTF-8", 1);  // named, not installed
  EXPECT_EQ(locale_codeset(), "UTF-8");
  // The null test keeps an unset variable apart from one set to an empty string.
  if (saved != nullptr) {
    ::setenv("LC_ALL", before.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }

  // The entries every Debian system has (ncurses-base).
  EXPECT_EQ(terminfo_addresses_cursor("xterm"), std::optional<bool>(true));
  EXPECT_EQ(terminfo_addresses_cursor("dumb"), std::optional<bool>(false));
  EXPECT_EQ(terminfo_addresses_cursor("no-such-terminal"), std::nullopt);
  // Joined to a terminfo directory, this name could climb out and reach a real entry; it has to
  // count as unknown.
  EXPECT_EQ(terminfo_addresses_cursor("../x/xterm"), std::nullopt);
}

}  // namespace
}  // namespace tevo::platform
