#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interchange/plain_book.h"

namespace tevo {

// An element of a well-formed XML document.
struct XmlElement {
  std::string name;  // as written, prefix included
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string text;                     // its own character data, references resolved
  long line = 1, column = 1;            // of its start tag
  long text_line = 1, text_column = 1;  // where its content starts
};

struct XmlResult {
  XmlElement root;
  std::optional<FormatError> error;
};

// Reads a UTF-8 XML document, refusing one that is not well-formed (with the place of the
// fault). A document type declaration is refused too: nothing here needs one, and its entities
// would let a file grow without bound.
XmlResult parse_xml(std::string_view text);

// The value of an attribute, or nullptr.
const std::string* xml_attribute(const XmlElement& element, std::string_view name);
// A name without its prefix.
std::string_view xml_local_name(std::string_view name);
// The text with &, <, > and " written as references.
std::string xml_escaped(std::string_view text);

}  // namespace tevo
