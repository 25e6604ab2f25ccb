#include "shell/hang_up.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>

#include "editor/editor.h"
#include "files/document_context.h"
#include "files/write_data_file.h"
#include "platform/cp932.h"
#include "platform/dos_path.h"

namespace tevo {
namespace {

// Enough numbers that a kept copy is never refused for want of a name.
constexpr int kMaxKeptNumber = 9999;

std::string directory_of(const std::string& host) {
  const size_t slash = host.rfind('/');
  return slash == std::string::npos ? std::string("./") : host.substr(0, slash + 1);
}

std::string with_slash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// "BOOK.TVO" → "BOOK_KEPT.TVO", "BOOK_KEPT2.TVO", ...: the book's name, a suffix that says
// what the file is, and the data file's extension, so that the file selector lists it.
std::string kept_name(const std::string& book_file, int number) {
  const size_t dot = book_file.rfind('.');
  const std::string stem = book_file.substr(0, dot == 0 ? std::string::npos : dot);
  std::string made = "_KEPT";
  if (number > 1) made += std::to_string(number);
  made += ".TVO";
  return stem + platform::follow_case(book_file, made);
}

// Writes the bytes under the first free kept name in `dir`; the path, or empty with `err` set.
std::string write_in(platform::Dos& dos, const std::string& dir, const std::string& book_file,
                     const std::string& bytes, int& err) {
  for (int number = 1; number <= kMaxKeptNumber; ++number) {
    const std::string path = with_slash(dir) + kept_name(book_file, number);
    err = dos.write_new_host_file(path, bytes);
    if (err != EEXIST) return err == 0 ? path : std::string();
  }
  return {};
}

}  // namespace

KeptWork keep_unsaved_work(Editor& ed, const std::vector<std::string>& elsewhere) {
  KeptWork kept;
  // A page range being read or written leaves the edited document parked: that is the work.
  if (ed.files.contexts[0].state != -1) restore_document(ed);
  if (!ed.doc.document_modified || !ed.shell.document_loaded || ed.platform.dos == nullptr) {
    return kept;
  }
  kept.needed = true;
  platform::Dos& dos = *ed.platform.dos;
  std::string book;
  bool exists = false;
  if (dos.host_path(ed.doc.document_name, book, exists) != 0) book.clear();
  const std::string book_file =
      book.empty() ? std::string("TEVO.TVO") : book.substr(book.rfind('/') + 1);
  const std::string bytes = data_file_bytes(ed);

  std::vector<std::string> places;
  if (!book.empty()) places.push_back(directory_of(book));
  for (const auto& dir : elsewhere) {
    if (!dir.empty()) places.push_back(with_slash(dir));
  }
  for (const auto& dir : places) {
    int err = 0;
    kept.path = write_in(dos, dir, book_file, bytes, err);
    if (!kept.path.empty()) return kept;
    kept.refusals.push_back(dir + ": " + std::strerror(err));
  }
  return kept;
}

std::string kept_work_note(const KeptWork& kept) {
  if (!kept.needed) return {};
  std::string reasons;
  for (const auto& r : kept.refusals) reasons += (reasons.empty() ? "" : "; ") + r;
  if (!kept.path.empty()) {
    std::string note = "tevo: 保管していない編集内容を " + kept.path + " に残しました。\n" +
                       "tevo: the unsaved work is kept in " + kept.path;
    // Why it is not beside the book, where the user looks first.
    if (!reasons.empty()) note += "\ntevo: (" + reasons + ")";
    return note;
  }
  return "tevo: 保管していない編集内容を残せませんでした（" + reasons + "）。\n" +
         "tevo: the unsaved work could not be kept (" + reasons + ")";
}

bool log_exit_note(const std::string& path, const std::string& note) {
  std::ofstream log(path, std::ios::app | std::ios::binary);
  if (!log) return false;
  const std::time_t now = std::time(nullptr);
  char when[32] = "";
  std::tm local{};
  if (localtime_r(&now, &local) != nullptr) {
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
  }
  log << when << '\n' << note << '\n';
  log.flush();
  return static_cast<bool>(log);
}

}  // namespace tevo
