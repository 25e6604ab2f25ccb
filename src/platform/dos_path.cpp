/*
 * Takes DOS paths and names apart, joins them and compares them purely as text, without asking the
 * file system. The scans advance by char_length, so a trail byte that equals a backslash is not
 * taken for a separator. Matching and case changes work on the character lists that characters()
 * makes, which are views into the caller's text and must not outlive it.
 */
#include "platform/dos_path.h"

#include "platform/cp932.h"

namespace tevo::platform {
namespace {

// The length of the character starting at i: 2 for a lead byte with a byte after it.
size_t char_length(std::string_view s, size_t i) {
  // A lead byte at the very end counts as one byte, so no character reaches past the text.
  return is_sjis_lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

char fold(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The index just after the last separator (0 when there is none).
size_t last_part_start(std::string_view s) {
  // In the bytes 95 5C 5C 41 the first 5C belongs to the character begun by 95; the second, at
  // index 2, separates, and the answer is 3.
  size_t start = 0;
  for (size_t i = 0; i < s.size(); i += char_length(s, i)) {
    if (is_separator(s[i])) start = i + 1;
  }
  return start;
}

// The index of the last dot outside double-byte characters, or npos.
size_t last_dot(std::string_view s) {
  size_t dot = std::string_view::npos;
  for (size_t i = 0; i < s.size(); i += char_length(s, i)) {
    if (s[i] == '.') dot = i;
  }
  return dot;
}

// Characters of a name as units: one byte, or a lead byte and its trail byte.
std::vector<std::string_view> characters(std::string_view s) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < s.size();) {
    const size_t n = char_length(s, i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Double-byte characters must be equal byte for byte, so full-width letters of different case
// differ.
bool same_character(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() == 1) return fold(a[0]) == fold(b[0]);
  return a == b;
}

bool match_from(const std::vector<std::string_view>& p, size_t pi,
                const std::vector<std::string_view>& n, size_t ni) {
  // Iterative matching with one remembered star: linear enough for file names.
  size_t star = std::string_view::npos, star_n = 0;
  while (ni < n.size()) {
    if (pi < p.size() && p[pi] == "*") {
      star = pi++;
      star_n = ni;
    } else if (pi < p.size() && (p[pi] == "?" || same_character(p[pi], n[ni]))) {
      ++pi;
      ++ni;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes just after it.
      // For "A*C" against "ABCC" the star first takes "B", the pattern ends too early at the first
      // C, and the star then takes "BC", which lets the last C match.
      pi = star + 1;
      ni = ++star_n;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == "*") ++pi;
  // Trailing stars have matched an empty run; anything else left over needs more characters than
  // the name has.
  return pi == p.size();
}

}  // namespace

bool is_separator(char c) {
  return c == '\\' || c == '/';
}

int drive_of(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return -1;
  const char letter = fold(path[0]);
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

std::string_view without_drive(std::string_view path) {
  return drive_of(path) >= 0 ? path.substr(2) : path;
}

PathParts split_path(std::string_view path) {
  PathParts parts;
  if (drive_of(path) >= 0) {
    parts.drive = std::string(path.substr(0, 2));
    path.remove_prefix(2);
  }
  const size_t start = last_part_start(path);
  parts.dir = std::string(path.substr(0, start));
  const std::string_view last = path.substr(start);
  const size_t dot = last_dot(last);
  // "." and ".." stay whole as names, since splitting at the last dot would leave ".." as "." plus
  // ".". Otherwise "A.TAR.GZ" gives "A.TAR" and ".GZ".
  if (last == "." || last == ".." || dot == std::string_view::npos) {
    parts.name = std::string(last);
  } else {
    parts.name = std::string(last.substr(0, dot));
    parts.ext = std::string(last.substr(dot));
  }
  return parts;
}

// With an empty dir no separator is added, so "B:" and "NAME" join to "B:NAME", still relative to
// the drive's current directory.
std::string merge_path(const PathParts& parts) {
  std::string out = parts.drive;
  out += parts.dir;
  // A directory given without its closing separator still names a directory.
  if (!parts.dir.empty() && last_part_start(parts.dir) != parts.dir.size()) out += '/';
  out += parts.name;
  out += parts.ext;
  return out;
}

std::vector<std::string> split_components(std::string_view path, bool& absolute) {
  std::vector<std::string> out;
  absolute = !path.empty() && is_separator(path[0]);
  std::string part;
  for (size_t i = 0; i < path.size();) {
    const size_t n = char_length(path, i);
    if (n == 1 && is_separator(path[i])) {
      if (!part.empty()) out.push_back(std::move(part));
      // A moved-from string has unspecified contents, so it is cleared before the next part is
      // gathered.
      part.clear();
    } else {
      part.append(path.substr(i, n));
    }
    i += n;
  }
  if (!part.empty()) out.push_back(std::move(part));
  return out;
}

bool has_wild_cards(std::string_view text) {
  for (size_t i = 0; i < text.size(); i += char_length(text, i)) {
    if (text[i] == '*' || text[i] == '?') return true;
  }
  return false;
}

bool same_name(std::string_view a, std::string_view b) {
  const auto ca = characters(a), cb = characters(b);
  if (ca.size() != cb.size()) return false;
  for (size_t i = 0; i < ca.size(); ++i) {
    if (!same_character(ca[i], cb[i])) return false;
  }
  return true;
}

bool wild_card_match(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  if (!pattern.empty() && pattern.back() == '.' && pattern != "." && pattern != "..") {
    // "NAME." asks for a name without an extension.
    if (last_dot(name) != std::string_view::npos) return false;
    // The name is known to have no dot here, so the pattern's closing dot must go: "*." becomes
    // "*" and matches "README", while "A.TXT" was refused above.
    pattern.remove_suffix(1);
  }
  return match_from(characters(pattern), 0, characters(name), 0);
}

// Model "report.txt" turns "REPORT.BAK" into "report.bak"; "Report.txt", or a model without
// letters, leaves it as made.
std::string follow_case(std::string_view model, std::string_view made) {
  bool small = false, capital = false;
  for (const auto c : characters(model)) {
    if (c.size() != 1) continue;
    small |= c[0] >= 'a' && c[0] <= 'z';
    capital |= c[0] >= 'A' && c[0] <= 'Z';
  }
  std::string out;
  for (const auto c : characters(made)) {
    if (c.size() == 1 && small && !capital && c[0] >= 'A' && c[0] <= 'Z') {
      out += static_cast<char>(c[0] - 'A' + 'a');
    } else {
      out += c;
    }
  }
  return out;
}

// Trail bytes can have the values of small letters, so folding byte by byte would change
// double-byte characters.
std::string upper_name(std::string_view text) {
  std::string out;
  for (const auto c : characters(text)) {
    if (c.size() == 1) {
      out += fold(c[0]);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tevo::platform
