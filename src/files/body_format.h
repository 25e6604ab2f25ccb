#pragma once
#include <string>

#include "editor/document.h"

namespace tevo {

struct Editor;

// How the writer puts a document into its file. The braille data file is the default; the
// kana text export brings its own (FileState::body_format).
class BodyFormat {
 public:
  virtual ~BodyFormat() = default;
  // The bytes before the first line.
  virtual std::string header(Editor& ed, long page_count) const = 0;
  // The bytes of one line, its trailing blanks removed.
  virtual std::string line(Editor& ed, const LineRecord& line) const = 0;
  // Whether the file ends with the end-of-file mark 1Ah.
  virtual bool end_mark(const Editor& /*ed*/) const { return true; }
};

}  // namespace tevo
