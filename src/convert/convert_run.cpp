#include "convert/convert_run.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "convert/kana_book.h"
#include "convert/text_draft.h"
#include "editor/editor.h"
#include "files/data_file_header.h"
#include "interchange/book_files.h"
#include "translate/back_translate.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

enum class Target { tvo, brf, pef, unicode, kana, utf8_kana };

struct ConvertOptions {
  std::optional<Target> target;
  bool from_text = false;  // the files are Japanese text to translate
  ImportOptions import;
  PageBreak page_break = PageBreak::blank_line;
  std::string out_dir;
  std::string out_file;  // in place of the name made from the input's
  std::vector<std::string> files;
};

constexpr const char* kUsage =
    "usage: tevo-convert [--from book|text] [--to tvo|brf|pef|unicode|kana|utf8-kana] "
    "[--cells N --lines N] [--wrap] [--form-feeds] FILE... [-o DIR]";

std::optional<Target> target_named(std::string_view name) {
  if (name == "tvo") return Target::tvo;
  if (name == "brf") return Target::brf;
  if (name == "pef") return Target::pef;
  if (name == "unicode") return Target::unicode;
  if (name == "kana") return Target::kana;
  if (name == "utf8-kana") return Target::utf8_kana;
  return std::nullopt;
}

bool number_in(std::string_view text, int low, int high, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

// The options, or the reason they cannot be used.
std::optional<std::string> parse_options(const std::vector<std::string>& args, ConvertOptions& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "--to" || a == "--from" || a == "--cells" || a == "--lines" || a == "-o") {
      if (!has_value) return a + " needs a value";
      const std::string& v = args[++i];
      if (a == "--from") {
        if (v != "book" && v != "text") return "--from takes book or text";
        o.from_text = v == "text";
      } else if (a == "--to") {
        o.target = target_named(v);
        if (!o.target) return "unknown format \"" + v + "\"";
      } else if (a == "--cells") {
        if (!number_in(v, kMinCells, kMaxCells, o.import.cells_per_line)) {
          return "--cells takes " + std::to_string(kMinCells) + " to " + std::to_string(kMaxCells);
        }
      } else if (a == "--lines") {
        if (!number_in(v, kMinLines, kMaxLines, o.import.lines_per_page)) {
          return "--lines takes " + std::to_string(kMinLines) + " to " + std::to_string(kMaxLines);
        }
      } else {
        o.out_dir = v;
      }
    } else if (a == "--wrap") {
      o.import.wrap_long_lines = true;
    } else if (a == "--form-feeds") {
      o.page_break = PageBreak::form_feed;
    } else if (a == "--") {
      o.files.insert(o.files.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else if (a.size() > 1 && a[0] == '-') {
      return "unknown option \"" + a + "\"";
    } else {
      o.files.push_back(a);
    }
  }
  if (o.files.empty()) return "no files given";
  if (o.from_text && o.target && (*o.target == Target::kana || *o.target == Target::utf8_kana)) {
    return "--from text makes braille: give --to tvo, brf, pef or unicode";
  }
  if (!o.out_dir.empty() && !fs::is_directory(o.out_dir)) {
    return "\"" + o.out_dir + "\" is not a directory";
  }
  return std::nullopt;
}

std::string_view target_extension(Target t) {
  switch (t) {
    case Target::tvo:
      return format_extension(BookFormat::tvo);
    case Target::brf:
      return format_extension(BookFormat::brf);
    case Target::pef:
      return format_extension(BookFormat::pef);
    case Target::unicode:
    case Target::kana:
    case Target::utf8_kana:
      return ".TXT";
  }
  return "";
}

std::string place(const std::string& path, const FormatError& e) {
  if (e.line <= 0) return path + ": " + e.text;
  return path + ":" + std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.text;
}

// The analyzer for --from text, opened at the first text file.
struct TextTranslator {
  MorphAnalyzer analyzer;
  std::optional<std::string> error;
  bool tried = false;
};

// Translates one text file into a book and writes its proofreading list beside it.
std::optional<std::string> convert_text_file(TextTranslator& t, const ConvertOptions& o,
                                             const std::string& path) {
  if (!t.tried) {
    t.error = open_analyzer(t.analyzer);
    t.tried = true;
  }
  if (t.error) return path + ": " + *t.error;
  const TextDraft draft = text_draft_file(t.analyzer, path, o.import);
  if (draft.error) return place(path, *draft.error);
  const Target target = o.target ? *o.target : Target::tvo;
  const fs::path in(path);
  const fs::path dir = o.out_dir.empty() ? in.parent_path() : fs::path(o.out_dir);
  const std::string stem = in.stem().string();
  const fs::path out = dir / (stem + std::string(target_extension(target)));
  std::error_code ec;
  if (fs::equivalent(in, out, ec)) return path + ": the output would replace the file itself";
  const BookFormat format = target == Target::brf       ? BookFormat::brf
                            : target == Target::pef     ? BookFormat::pef
                            : target == Target::unicode ? BookFormat::unicode
                                                        : BookFormat::tvo;
  const std::string bytes = book_bytes(draft.book, format, stem, o.page_break);
  if (auto error = write_file_whole(out.string(), bytes)) return out.string() + ": " + error->text;
  const fs::path report = dir / (stem + ".report.txt");
  if (auto error = write_file_whole(report.string(), draft.report)) {
    return report.string() + ": " + error->text;
  }
  return std::nullopt;
}

// Converts one file; answers the line to report, or nothing when it went well.
std::optional<std::string> convert_file(Editor& ed, const ConvertOptions& o,
                                        const std::string& path) {
  const auto format = format_of_name(path);
  if (!format) return path + ": not a .TVO, .BRF, .PEF or .TXT file";
  const Target target = o.target ? *o.target : Target::tvo;
  if (!o.target && *format == BookFormat::tvo) return path + ": give the format with --to";
  const BookResult read = read_book_file(path, *format, o.import);
  if (!read.ok()) return place(path, *read.error);

  const fs::path in(path);
  const fs::path dir = o.out_dir.empty() ? in.parent_path() : fs::path(o.out_dir);
  const std::string stem = in.stem().string();
  const fs::path out = o.out_file.empty() ? dir / (stem + std::string(target_extension(target)))
                                          : fs::path(o.out_file);
  std::error_code ec;
  if (fs::equivalent(in, out, ec)) return path + ": the output would replace the file itself";

  std::string bytes;
  switch (target) {
    case Target::tvo:
      bytes = book_bytes(read.book, BookFormat::tvo, stem);
      break;
    case Target::brf:
      bytes = book_bytes(read.book, BookFormat::brf, stem);
      break;
    case Target::pef:
      bytes = book_bytes(read.book, BookFormat::pef, stem);
      break;
    case Target::unicode:
      bytes = book_bytes(read.book, BookFormat::unicode, stem, o.page_break);
      break;
    case Target::kana:
      bytes = kana_book_bytes(ed, read.book, false);
      break;
    case Target::utf8_kana:
      bytes = kana_book_bytes(ed, read.book, true);
      break;
  }
  if (auto error = write_file_whole(out.string(), bytes)) return out.string() + ": " + error->text;
  return std::nullopt;
}

constexpr const char* kExportUsage = "usage: tevo --export brf|pef|unicode BOOK [-o FILE]";

}  // namespace

int run_export(const std::vector<std::string>& args, std::ostream& errors) {
  ConvertOptions o;
  std::optional<std::string> error;
  if (args.size() != 2 && !(args.size() == 4 && args[2] == "-o")) {
    error = "--export takes a format and a book";
  } else {
    o.target = target_named(args[0]);
    if (!o.target ||
        (*o.target != Target::brf && *o.target != Target::pef && *o.target != Target::unicode)) {
      error = "unknown format \"" + args[0] + "\"";
    }
    o.files.push_back(args[1]);
    if (args.size() == 4) o.out_file = args[3];
  }
  if (error) {
    errors << "tevo: " << *error << "\n" << kExportUsage << "\n";
    return kConvertUsage;
  }
  Editor ed;
  if (auto failure = convert_file(ed, o, o.files[0])) {
    errors << "tevo: " << *failure << "\n";
    return kConvertSomeFailed;
  }
  return kConvertAllDone;
}

int run_convert(const std::vector<std::string>& args, std::ostream& errors) {
  ConvertOptions o;
  if (auto error = parse_options(args, o)) {
    errors << "tevo-convert: " << *error << "\n" << kUsage << "\n";
    return kConvertUsage;
  }
  Editor ed;
  prepare_translation(ed.translate);
  int status = kConvertAllDone;
  TextTranslator text;
  for (const std::string& path : o.files) {
    if (auto failure = o.from_text ? convert_text_file(text, o, path) : convert_file(ed, o, path)) {
      errors << "tevo-convert: " << *failure << "\n";
      status = kConvertSomeFailed;
    }
  }
  return status;
}

}  // namespace tevo
