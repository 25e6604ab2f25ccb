#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tevo::platform {

// What the terminal must offer before the editor takes it: UTF-8 text and a cursor that can
// be put anywhere. A terminal without them would get the full screen as garbage.

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG) as the C library names it
// ("UTF-8", "ANSI_X3.4-1968", ...). A locale that is named but not installed counts by its
// name: "ja_JP.UTF-8" is UTF-8 even where its definition is missing.
std::string locale_codeset();

// Whether the terminfo entry of `term` can address the cursor (has cup); nullopt when no
// entry is found ($TERMINFO, ~/.terminfo, $TERMINFO_DIRS and the usual directories).
std::optional<bool> terminfo_addresses_cursor(std::string_view term);

// Why such a terminal cannot show the editor (a message of several lines, in English, and in
// Japanese too when the locale is UTF-8), empty when it can: a code set other than UTF-8, or
// a terminal type that is unset, "dumb", or known to have no cursor addressing. An unknown
// type is given the benefit of the doubt.
std::string terminal_refusal(
    std::string_view codeset, const char* term,
    const std::function<std::optional<bool>(std::string_view)>& addresses_cursor);

// Inside tmux ($TMUX set): the server's escape-time in milliseconds, asked of tmux itself
// (`tmux show-options -sv escape-time`, run directly, waited for a second at most). tmux holds
// an ESC that long to see whether a key follows, so ESC then Q typed at normal speed within it
// reaches the program as Meta-Q. nullopt outside tmux or when tmux does not answer.
std::optional<int> tmux_escape_time_ms();

}  // namespace tevo::platform
