/*
 * Picks the file a listing is written to and opens it so that new text follows the old.
 * open_results_file tries names through host_of, asks before adding to an existing file, and
 * leaves the open stream in listing.results for listing_write. After the answer opened, the caller
 * must end with close_results_file, where late write errors come to light.
 */
#include "reference/results_file.h"

#include <cstdio>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "reference/listing.h"
#include "shell/settings_io.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr int kNumbers = 100;

// The file-system path of a name, and whether a file stands there.
std::string host_of(Editor& ed, const std::string& name, bool& exists) {
  std::string host;
  exists = false;
  if (ed.platform.dos != nullptr && ed.platform.dos->host_path(name, host, exists) == 0) {
    return host;
  }
  host = native_path(name);
  if (std::FILE* f = std::fopen(host.c_str(), "rb")) {
    exists = true;
    std::fclose(f);
  }
  return host;
}

Answer ask_append(Editor& ed, const std::string& name) {
  return ask_question(
      ed,
      {.spoken = sj("ﾂｲｶ ｶｷｺﾐ ｼﾏｽｶ? YN"),
       .plain = sj("ﾂｲｶ ｶｷｺﾐ YN"),
       .display = format_text(sj("%s に追加書き込みをしますか [ESC]:中止").c_str(), name.c_str())},
      QuestionMode::yes_no_escape);
}

// Opened for writing at its end; an end mark there is written over.
std::FILE* open_for_append(const std::string& host, bool exists) {
  if (!exists) return std::fopen(host.c_str(), "w+b");
  std::FILE* f = std::fopen(host.c_str(), "r+b");
  if (f == nullptr) return nullptr;
  // Mode r+b lets the write position be chosen, where append mode would force writes to the end.
  // With 10 bytes and a mark last, writing starts at offset 9, otherwise at 10; in an empty file
  // this first seek fails. The seek after fgetc is needed in either case, as C asks for one
  // between reading and writing.
  if (std::fseek(f, -1, SEEK_END) == 0) {
    if (std::fgetc(f) != 0x1A)
      std::fseek(f, 0, SEEK_END);
    else
      std::fseek(f, -1, SEEK_END);
  } else {
    std::fseek(f, 0, SEEK_END);
  }
  return f;
}

}  // namespace

std::string numbered_results_name(const std::string& name, int n) {
  const size_t slash = name.find_last_of("/\\:");
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < base) dot = name.size();
  const std::string digits = format_text("%02d", n);
  // MEMO.TXT with 3 becomes ME03.TXT, as the digits replace the last two bytes of the base; A.TXT
  // is too short for that and becomes A03.TXT.
  if (dot - base < 2) return name.substr(0, dot) + digits + name.substr(dot);
  return name.substr(0, dot - 2) + digits + name.substr(dot);
}

ResultsOpen open_results_file(Editor& ed, Listing& listing, const std::string& name,
                              bool numbered) {
  std::string chosen;
  std::string host;
  bool exists = false;
  for (int n = 0; n < (numbered ? kNumbers : 1) && chosen.empty(); ++n) {
    const std::string candidate = numbered ? numbered_results_name(name, n) : name;
    host = host_of(ed, candidate, exists);
    if (!exists) {
      chosen = candidate;
    } else if (n == 0) {
      // Only the first name is asked about; after a no, the first free number from 01 to 99 is
      // taken and existing files are passed over. With none free the answer is cancelled.
      const Answer answer = ask_append(ed, candidate);
      if (answer == Answer::escape) return ResultsOpen::cancelled;
      if (answer == Answer::yes)
        chosen = candidate;
      else if (!numbered)
        return ResultsOpen::declined;
    }
  }
  if (chosen.empty()) return ResultsOpen::cancelled;
  listing.results = open_for_append(host, exists);
  if (listing.results == nullptr) {
    send_message(ed,
                 {.spoken = {chosen, sj("ｦ ｵｰﾌﾟﾝ ﾃﾞｷﾏｾﾝ")},
                  .plain = chosen + sj(" ｦ ｵｰﾌﾟﾝ ﾃﾞｷﾏｾﾝ"),
                  .display = format_text(sj("\"%s\" をオープンできません").c_str(), chosen.c_str()),
                  .beep = Beep::error,
                  .hold = true});
    return ResultsOpen::cancelled;
  }
  if (numbered) {
    ed.platform.console->write("\r\n" + sj("書き込みファイル \"") + chosen + "\"\x1b[K\r\n");
  }
  return ResultsOpen::opened;
}

bool close_results_file(Listing& listing) {
  if (listing.results == nullptr) return true;
  // The error state is read before fclose, after which the stream may not be touched; fclose still
  // flushes and can fail by itself.
  const bool written = std::ferror(listing.results) == 0;
  const bool closed = std::fclose(listing.results) == 0;
  listing.results = nullptr;
  return written && closed;
}

}  // namespace tevo
