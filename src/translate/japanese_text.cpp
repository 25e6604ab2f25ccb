#include "translate/japanese_text.h"

#include <utility>

#include "translate/japanese_text_cells.h"
#include "translate/japanese_text_words.h"

namespace tevo {
namespace {

// The analyzer takes a long line in parts of about this size, cut after a full stop, a comma
// or a blank where there is one, so that one line of a book never holds the whole lattice.
constexpr size_t kPartBytes = 16 * 1024;

// Where the text stops being UTF-8 (lines and columns from 1), or nothing.
std::optional<FormatError> utf8_error(std::string_view text) {
  long line = 1, column = 1;
  for (size_t at = 0; at < text.size(); ++column) {
    const auto b = static_cast<unsigned char>(text[at]);
    size_t n = 0;
    char32_t low = 0;
    if (b < 0x80) {
      n = 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
      n = 2, low = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 3, low = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 4, low = 0x10000;
    }
    bool ok = n > 0 && at + n <= text.size();
    for (size_t k = 1; ok && k < n; ++k) {
      ok = (static_cast<unsigned char>(text[at + k]) & 0xC0) == 0x80;
    }
    if (ok && n > 1) {
      size_t probe = at;
      const char32_t c = jtext::next_char(text, probe);
      ok = c >= low && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    }
    if (!ok) return FormatError{line, column, "the text is not UTF-8", FormatFault::not_utf8};
    if (b == '\n') {
      ++line;
      column = 0;
    }
    at += n;
  }
  return std::nullopt;
}

// The next part of a long line: up to the last full stop, comma or blank within the part's size,
// else up to a character's start; and the blanks the cut stands for.
struct Part {
  size_t end = 0;
  int blanks_after = 0;
};
Part next_part(std::string_view line) {
  if (line.size() <= kPartBytes) return {line.size(), 0};
  const std::string_view head = line.substr(0, kPartBytes);
  constexpr std::pair<std::string_view, int> kCuts[] = {{"。", 2}, {"、", 1}, {" ", 1}};
  for (const auto& [cut, blanks] : kCuts) {
    const size_t k = head.rfind(cut);
    if (k != std::string_view::npos && k > 0) return {k + cut.size(), blanks};
  }
  size_t k = kPartBytes;
  while (k > 0 && (static_cast<unsigned char>(line[k]) & 0xC0) == 0x80) --k;
  return {k, 0};
}

void translate_line(MorphAnalyzer& analyzer, std::string_view line, long line_no,
                    BrailleDraft& draft) {
  std::vector<jtext::DraftToken> tokens;
  long column = 0;  // characters before the part
  int blanks = 0;   // what the cut before the part stands for
  while (!line.empty()) {
    const Part cut = next_part(line);
    const std::string_view part = line.substr(0, cut.end);
    const size_t first_mark = draft.marks.size();
    std::vector<jtext::DraftToken> more =
        jtext::draft_tokens(analyze(analyzer, part), part, line_no, draft.marks);
    for (size_t k = first_mark; k < draft.marks.size(); ++k) draft.marks[k].column += column;
    if (!tokens.empty() && !more.empty()) more.front().blanks_before = blanks;
    tokens.insert(tokens.end(), more.begin(), more.end());
    for (size_t at = 0; at < part.size();) {
      jtext::next_char(part, at);
      ++column;
    }
    blanks = cut.blanks_after;
    line.remove_prefix(cut.end);
  }
  draft.lines.push_back(jtext::line_cells(tokens));
}

std::string_view kind_text(ProofKind k) {
  switch (k) {
    case ProofKind::unknown_reading:
      return "reading not known";
    case ProofKind::several_readings:
      return "several readings";
    case ProofKind::no_braille:
      return "no braille for the character";
  }
  return "";
}

}  // namespace

BrailleDraft japanese_text_to_braille(MorphAnalyzer& analyzer, std::string_view text) {
  BrailleDraft draft;
  if (auto error = utf8_error(text)) {
    draft.error = error;
    return draft;
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.empty()) {
    draft.error = FormatError{0, 0, "the file holds no text", FormatFault::empty};
    return draft;
  }
  if (!analyzer.handles) {
    draft.error = FormatError{0, 0, "the Japanese translator is not open"};
    return draft;
  }
  long line_no = 1;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    translate_line(analyzer, line, line_no++, draft);
  }
  return draft;
}

std::string japanese_text_units(MorphAnalyzer& analyzer, std::string_view utf8, int& unread) {
  unread = 0;
  std::string out;
  if (utf8_error(utf8)) return out;
  std::vector<ProofMark> marks;
  const auto tokens = jtext::draft_tokens(analyze(analyzer, utf8), utf8, 1, marks);
  bool after_stop = false;  // the blanks after 。 and 、 are the text input level's to give
  for (const jtext::DraftToken& t : tokens) {
    if (t.kind == jtext::TokenKind::unread) {
      ++unread;
      continue;
    }
    if (!after_stop) out.append(static_cast<size_t>(t.blanks_before), ' ');
    after_stop = t.kind == jtext::TokenKind::cells &&
                 (t.mark == "。" || t.mark == "、" || t.mark == "．" || t.mark == "，");
    switch (t.kind) {
      case jtext::TokenKind::kana:
        out += jtext::half_width_kana(t.text);
        break;
      case jtext::TokenKind::cells:
        out += jtext::mark_units(t.mark);
        break;
      default:
        out += t.text;
        break;
    }
  }
  return out;
}

std::string proof_report(const BrailleDraft& draft, std::string_view source_name) {
  std::string out;
  for (const ProofMark& m : draft.marks) {
    out += std::string(source_name) + ":" + std::to_string(m.line) + ":" +
           std::to_string(m.column) + ": " + std::string(kind_text(m.kind)) + ": " + m.word;
    if (m.kind == ProofKind::several_readings) {
      out += " written " + m.written + ", also";
      for (const std::string& r : m.readings) out += " " + r;
    }
    out += '\n';
  }
  return out;
}

}  // namespace tevo
