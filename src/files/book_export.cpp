/*
 * Writes the open document in one of three braille interchange formats. export_book takes the
 * format from a key and the target from the file-name prompt, then hands both to export_document.
 * That turns the document into data file bytes, reads these back as a plain book and encodes the
 * book for the chosen format. Each refusal or cancelled question before the write leaves the
 * target as it was.
 */
#include "files/book_export.h"

#include <cctype>
#include <cstring>

#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/file_messages.h"
#include "files/format_error_message.h"
#include "files/write_data_file.h"
#include "interchange/tvo_book.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "ui/message_route.h"

namespace tevo {
namespace {

// The format a key names: B for BRF, P for PEF, U for Unicode braille; nothing for another key.
std::optional<BookFormat> format_of_key(uint8_t key) {
  // Upper and lower case letters give the same format; a key without a format makes export_book
  // cancel.
  switch (std::toupper(key)) {
    case 'B':
      return BookFormat::brf;
    case 'P':
      return BookFormat::pef;
    case 'U':
      return BookFormat::unicode;
    default:
      return std::nullopt;
  }
}

// The document's name with the format's extension in place of its own.
std::string suggested_name(const Editor& ed, BookFormat format) {
  // A dot counts as the start of an extension only after the last separator: "A:\V1.2\BOOK" keeps
  // its whole name, while "BOOK.X" loses ".X". An empty name stays empty, so the prompt is not
  // offered a bare extension.
  std::string name = ed.doc.document_name;
  const size_t slash = name.find_last_of("/\\:");
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
  if (name.empty()) return name;
  return name + std::string(format_extension(format));
}

// The directory goes first, so a dot in it cannot be taken for the extension's.
std::string stem_of(const std::string& path) {
  const size_t slash = path.find_last_of("/\\:");
  std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = stem.find_last_of('.');
  if (dot != std::string::npos) stem.resize(dot);
  return stem;
}

}  // namespace

PlainBook document_book(Editor& ed) {
  return read_tvo_book(data_file_bytes(ed)).book;
}

std::optional<FormatError> export_document(Editor& ed, BookFormat format, const std::string& path) {
  std::string host;
  bool exists = false;
  // A path that cannot be mapped to the host ends here, before the book is built.
  if (const int err = ed.platform.dos->host_path(path, host, exists); err != 0) {
    return FormatError{0, 0, std::strerror(err), FormatFault::unwritable, err};
  }
  const PlainBook book = document_book(ed);
  return write_file_whole(host, book_bytes(book, format, stem_of(path)));
}

bool export_book(Editor& ed) {
  const uint8_t key = report(ed, {.spoken = sj("ﾃﾝｼﾞ ｶｷﾀﾞｼ, ﾋﾞｰ'ｱｰﾙｴﾌ B~ ﾋﾟｰｲｰｴﾌ P~ ﾕﾆｺｰﾄﾞ U"),
                                  .plain = sj("ﾃﾝｼﾞ ｶｷﾀﾞｼ BRF B PEF P ﾕﾆｺｰﾄﾞ U"),
                                  .display = sj("点字書出 B)BRF P)PEF U)ユニコード点字 ? ")});
  const std::optional<BookFormat> format = format_of_key(key);
  if (!format) {
    send_message(ed, {.spoken = sj("ﾄﾘｹｼ"), .plain = sj("ﾄﾘｹｼ"), .display = sj("取消")});
    return false;
  }
  std::string name = suggested_name(ed, *format);
  if (!ask_file_name(ed, name, FilePurpose::write_out)) return false;
  // Only the return value matters: 0 means the target exists, and then any answer but yes ends the
  // export.
  uint8_t attributes = 0;
  if (ed.platform.dos->get_attributes(name, attributes) == 0 &&
      file_question(ed, FileMessage::target_exists, name, QuestionMode::yes_no_escape) !=
          Answer::yes) {
    return false;
  }
  if (const auto error = export_document(ed, *format, name)) {
    refuse_until_key(ed, format_error_message(*error, sj("書出できません"), sj("ｶｷﾀﾞｼ ﾃﾞｷﾏｾ*ﾝ")));
    return false;
  }
  show_written(ed, name);
  return true;
}

}  // namespace tevo
