/*
 * Picks the lines of a dictionary that a key finds and prepares them for the listing. The text is
 * split into lines, each is judged by its first character and by where the key stands in it, and
 * what passes is copied with its marks blanked. Adding a word is the separate last routine, which
 * only builds the bytes to append.
 */
#include "reference/dictionary_lines.h"

#include "platform/cp932.h"
#include "reference/listing.h"

namespace tevo {
namespace {

// A match that counts: none after a "%" on the line; on ordinary lines none followed by ":".
bool counts(std::string_view line, std::string_view key, bool ordinary) {
  for (size_t at = find_on_character(line, key); at != std::string_view::npos;
       at = find_on_character(line, key, at + 1)) {
    // Matches are tried from left to right, so a "%" before this one also stands before all later
    // ones and the line is settled.
    if (line.substr(0, at).find('%') != std::string_view::npos) return false;
    // With key "AB", the line "AB:x AB" still counts: the first match is passed over and the
    // second is accepted.
    if (ordinary && at + key.size() < line.size() && line[at + key.size()] == ':') continue;
    return true;
  }
  return false;
}

// Marks are overwritten with blanks, not removed, so columns stay in place: "+ab/xy" becomes four
// blanks and "xy". A "+," line keeps its text up to the slash.
std::string prepared(std::string_view line, bool show_readings) {
  std::string out(line);
  const bool plus_comma = out.rfind("+,", 0) == 0;
  if (!out.empty() && (out[0] == '+' || out[0] == '*')) out[0] = ' ';
  if (plus_comma) out[1] = ' ';
  if (!show_readings && !plus_comma) {
    const size_t slash = out.find('/');
    if (slash != std::string::npos) {
      for (size_t i = 0; i <= slash;) {
        // Double-byte characters before the slash stay and are stepped over whole, so no half of
        // one is blanked.
        const bool lead = is_sjis_lead(static_cast<uint8_t>(out[i])) && i + 1 < out.size();
        if (!lead) out[i] = ' ';
        i += lead ? 2 : 1;
      }
    }
  }
  return out;
}

// The results are views into `text`, which must outlive them. A final line without LF is kept, and
// a line holding just 1Ah is dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!(line.size() == 1 && line[0] == '\x1A')) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::vector<DictionaryHit> dictionary_hits(std::string_view text, std::string_view key,
                                           bool show_readings) {
  std::vector<DictionaryHit> hits;
  const auto lines = lines_of(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // An empty key skips every filter and lists all lines, "#" and "+," lines included.
    const bool empty_key = key.empty();
    if (!empty_key && (line.rfind('#', 0) == 0 || line.rfind("+,", 0) == 0)) continue;
    if (!empty_key && line.rfind('*', 0) == 0) {
      if (!counts(line, key, false)) continue;
      // The group: its "+" lines, to a line of another kind or the end of the file.
      bool listed = false;
      size_t j = i + 1;
      for (; j < lines.size(); ++j) {
        const std::string_view member = lines[j];
        // Headings standing together share one group: for "*A", "*B", "+1", "*C", key A lists "+1"
        // and stops at "*C", because a member was already listed.
        if (member.rfind('*', 0) == 0) {
          if (listed) break;
          continue;
        }
        if (member.rfind('+', 0) != 0) break;
        listed = true;
        hits.push_back({prepared(member, show_readings), member.rfind("+,", 0) != 0});
      }
      // The loop's own increment then lands on the line that ended the group, so that line is
      // still examined and the members are not listed twice.
      i = j - 1;
      continue;
    }
    if (!empty_key && !counts(line, key, true)) continue;
    hits.push_back({prepared(line, show_readings), true});
  }
  return hits;
}

std::string dictionary_addition(std::string_view tail, std::string_view word) {
  std::string out;
  // An empty tail means there is no line to end, so the word goes first without a CR LF.
  if (!tail.empty() && tail.back() != '\n') out = "\r\n";
  return out + std::string(word) + "\r\n";
}

}  // namespace tevo
