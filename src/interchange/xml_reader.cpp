/*
 * Parses an XML document in memory into a tree of XmlElement, and offers small helpers for
 * attributes, names and escaping. The parser is recursive descent over one byte position, after a
 * first pass has checked the encoding and characters of the whole text, so the later steps can
 * work on bytes. Line and column move together with the position, and any fault is thrown from
 * where the parser stands. parse_xml turns that exception into the error of its result.
 */
#include "interchange/xml_reader.h"

#include <cstdint>

#include "interchange/braille_ascii.h"
#include "platform/utf8.h"

namespace tevo {
namespace {

// Bounds the recursion of element(), which uses call stack for each level. The root has depth 0,
// so 257 nested levels pass and the next is refused.
constexpr int kMaxDepth = 256;

// Carries a fault from any depth of the parser straight to parse_xml, which catches it.
struct XmlError {
  FormatError error;
};

// Bytes from 80h up count as name characters, so a name with non-ASCII letters is taken byte by
// byte without decoding. The parameter must be unsigned, or those bytes could compare as negative.
bool name_start(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}
bool name_char(unsigned char c) {
  return name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
bool xml_char(uint32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  XmlElement document() {
    if (s_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    check_characters();
    // The space after the target matters: "<?xml-stylesheet" at the start is an ordinary
    // processing instruction and is left to misc().
    if (looking_at("<?xml") && pos_ + 5 < s_.size() && is_space(s_[pos_ + 5])) {
      skip_pi(true);
    }
    misc();
    if (looking_at("<!DOCTYPE")) fail("a document type declaration is not accepted");
    if (!looking_at("<")) fail("no root element");
    XmlElement root = element(0);
    misc();
    if (pos_ < s_.size()) fail("text after the root element");
    return root;
  }

 private:
  // Reports the current line and column, so callers check before they step past the character at
  // fault. It never returns, and the code after each call relies on that.
  [[noreturn]] void fail(const std::string& what, FormatFault fault = FormatFault::not_xml) const {
    throw XmlError{FormatError{line_, column_, "not well-formed XML: " + what, fault}};
  }

  // Every byte is UTF-8 and every character one XML allows.
  void check_characters() {
    // The shared position is moved along during the check so that fail() names the right place,
    // then put back for the real parse, which starts again from pos_.
    const long line0 = line_, column0 = column_;
    size_t at = pos_;
    while (at < s_.size()) {
      const auto cp = next_code_point(s_, at);
      if (!cp) fail("the text is not UTF-8", FormatFault::not_utf8);
      if (!xml_char(*cp)) fail("a character XML does not allow");
      advance_position(*cp);
    }
    line_ = line0;
    column_ = column0;
  }

  void advance_position(uint32_t cp) {
    if (cp == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
  }

  bool looking_at(std::string_view what) const { return s_.substr(pos_).starts_with(what); }
  static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

  // Moves one byte, which must exist. Continuation bytes (10xxxxxx) do not count as columns, so a
  // two-byte character such as C3h A9h advances the column by one, in agreement with
  // advance_position.
  void step() {
    const auto b = static_cast<unsigned char>(s_[pos_]);
    if (b == '\n') {
      ++line_;
      column_ = 1;
    } else if ((b & 0xC0) != 0x80) {
      ++column_;
    }
    ++pos_;
  }
  void step(size_t n) {
    for (size_t i = 0; i < n; ++i) step();
  }
  void expect(std::string_view what) {
    if (!looking_at(what)) fail("\"" + std::string(what) + "\" expected");
    step(what.size());
  }
  // Tells whether it passed any space, which element() needs in order to insist on a space between
  // attributes.
  bool skip_spaces() {
    const size_t start = pos_;
    while (pos_ < s_.size() && is_space(s_[pos_])) step();
    return pos_ > start;
  }

  std::string name() {
    if (pos_ >= s_.size() || !name_start(static_cast<unsigned char>(s_[pos_]))) {
      fail("a name expected");
    }
    const size_t start = pos_;
    while (pos_ < s_.size() && name_char(static_cast<unsigned char>(s_[pos_]))) step();
    return std::string(s_.substr(start, pos_ - start));
  }

  void skip_until(std::string_view end, const char* what) {
    const size_t found = s_.find(end, pos_);
    if (found == std::string_view::npos) fail(std::string(what) + " is not closed");
    // Goes over the bytes with step() instead of setting pos_, since line ends in the skipped part
    // must be counted.
    step(found - pos_ + end.size());
  }
  void skip_comment() {
    step(4);
    // XML allows "--" in a comment only as part of its end, so the first one found must begin
    // "-->". A comment ending in "--->" is refused.
    const size_t found = s_.find("--", pos_);
    if (found == std::string_view::npos) fail("a comment is not closed");
    step(found - pos_);
    if (!looking_at("-->")) fail("\"--\" inside a comment");
    step(3);
  }
  void skip_pi(bool declaration = false) {
    step(2);
    const std::string target = name();
    // Setting bit 20h folds ASCII letters to lower case, so "XML" and "Xml" are refused as targets
    // too.
    if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
        (target[2] | 0x20) == 'l' && !declaration) {
      fail("an XML declaration that is not at the start");
    }
    skip_until("?>", "a processing instruction");
  }
  void misc() {
    for (;;) {
      skip_spaces();
      if (looking_at("<!--")) {
        skip_comment();
      } else if (looking_at("<?")) {
        skip_pi();
      } else {
        return;
      }
    }
  }

  // Decodes the reference at pos_ and appends it as UTF-8 to out. The result is never parsed
  // again, so "&lt;" in text gives a plain "<" and starts no tag. The position moves only at the
  // end, which makes the errors point at the "&".
  void reference(std::string& out) {
    const size_t end = s_.find(';', pos_ + 1);
    // The limit keeps a stray "&" from pairing with a distant semicolon. The longest one needed,
    // "&#x10FFFF;", has its semicolon 9 bytes on.
    if (end == std::string_view::npos || end - pos_ > 12) fail("a bad reference");
    const std::string_view ref = s_.substr(pos_ + 1, end - pos_ - 1);
    uint32_t cp = 0;
    if (ref == "lt") {
      cp = '<';
    } else if (ref == "gt") {
      cp = '>';
    } else if (ref == "amp") {
      cp = '&';
    } else if (ref == "apos") {
      cp = '\'';
    } else if (ref == "quot") {
      cp = '"';
    } else if (ref.size() > 1 && ref[0] == '#') {
      const bool hex = ref[1] == 'x';
      const std::string_view digits = ref.substr(hex ? 2 : 1);
      if (digits.empty()) fail("a bad character reference");
      for (const char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) fail("a bad character reference");
        cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(d);
        // Checked after each digit, so the value before a multiplication is at most 10FFFFh and
        // the 32-bit arithmetic cannot wrap, however many digits there are. For "#x41" the value
        // goes 4, then 65, the letter A.
        if (cp > 0x10FFFF) fail("a bad character reference");
      }
      if (!xml_char(cp)) fail("a reference to a character XML does not allow");
    } else {
      fail("an unknown entity \"&" + std::string(ref) + ";\"");
    }
    platform::append_code_point(out, cp);
    step(ref.size() + 2);
  }

  std::string attribute_value() {
    if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) {
      fail("an attribute value must be quoted");
    }
    const char quote = s_[pos_];
    step();
    std::string value;
    for (;;) {
      if (pos_ >= s_.size()) fail("an attribute value is not closed");
      const char c = s_[pos_];
      if (c == quote) break;
      if (c == '<') fail("\"<\" inside an attribute value");
      if (c == '&') {
        reference(value);
      } else {
        // A literal tab or line end becomes a space, as XML asks for attribute values, while one
        // written as a character reference is kept because reference() appends it directly.
        value += is_space(c) ? ' ' : c;
        step();
      }
    }
    step();
    return value;
  }

  // Reads one element, from its "<" at pos_ through its end tag. Text directly inside it is joined
  // across children and comments: "a<b>c</b>d" gives the outer element the text "ad" and a child
  // with "c".
  XmlElement element(int depth) {
    if (depth > kMaxDepth) fail("elements nested too deeply");
    XmlElement e;
    e.line = line_;
    e.column = column_;
    step();  // <
    e.name = name();
    for (;;) {
      const bool spaced = skip_spaces();
      if (looking_at("/>")) {
        step(2);
        e.text_line = line_;
        e.text_column = column_;
        return e;
      }
      if (looking_at(">")) break;
      if (!spaced) fail("a space expected before an attribute");
      std::string attr = name();
      skip_spaces();
      expect("=");
      skip_spaces();
      std::string value = attribute_value();
      // The names are compared as written, prefix included.
      for (const auto& [n, v] : e.attributes) {
        if (n == attr) fail("the attribute \"" + attr + "\" is given twice");
      }
      e.attributes.emplace_back(std::move(attr), std::move(value));
    }
    step();  // >
    e.text_line = line_;
    e.text_column = column_;
    for (;;) {
      if (pos_ >= s_.size()) fail("the element \"" + e.name + "\" is not closed");
      if (looking_at("</")) {
        const long end_line = line_, end_column = column_;
        step(2);
        const std::string end = name();
        if (end != e.name) {
          // The name has been passed by now; going back to the saved place makes the error point
          // at the start of the end tag.
          line_ = end_line;
          column_ = end_column;
          fail("the end tag \"" + end + "\" does not match \"" + e.name + "\"");
        }
        skip_spaces();
        expect(">");
        return e;
      }
      // The longer openings are tested before the bare "<", which would match them all and send
      // them to element().
      if (looking_at("<!--")) {
        skip_comment();
      } else if (looking_at("<![CDATA[")) {
        step(9);
        const size_t end = s_.find("]]>", pos_);
        if (end == std::string_view::npos) fail("a CDATA section is not closed");
        // Taken as it stands: "&" and "<" have no meaning inside a CDATA section.
        e.text.append(s_.substr(pos_, end - pos_));
        step(end - pos_ + 3);
      } else if (looking_at("<?")) {
        skip_pi();
      } else if (looking_at("<")) {
        e.children.push_back(element(depth + 1));
      } else if (s_[pos_] == '&') {
        reference(e.text);
      } else {
        if (looking_at("]]>")) fail("\"]]>\" in text");
        e.text += s_[pos_];
        step();
      }
    }
  }

  // A view, not a copy: the text must outlive the parser. The tree holds its own strings and does
  // not depend on it.
  std::string_view s_;
  size_t pos_ = 0;
  long line_ = 1, column_ = 1;
};

}  // namespace

XmlResult parse_xml(std::string_view text) {
  XmlResult result;
  try {
    // A throw leaves the root as it was, an empty element, so no half-built tree is handed out.
    result.root = Parser(text).document();
  } catch (const XmlError& e) {
    result.error = e.error;
  }
  return result;
}

// The pointer leads into the element and holds only while its attributes are unchanged. The name
// must match with its prefix.
const std::string* xml_attribute(const XmlElement& element, std::string_view name) {
  for (const auto& [n, v] : element.attributes) {
    if (n == name) return &v;
  }
  return nullptr;
}

std::string_view xml_local_name(std::string_view name) {
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The apostrophe is left alone, so an attribute written with this text must be put in double
// quotes.
std::string xml_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace tevo
