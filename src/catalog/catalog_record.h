#pragma once
#include <array>
#include <string>

namespace tevo {

// The catalog of a braille book, carried in the header line of its data file. Each value is
// CP932 text of at most its field's width; the header holds the fields in this order.
struct CatalogRecord {
  std::string title;             // 50
  std::string subtitle;          // 50
  std::string author;            // 50
  std::string publisher;         // 50
  std::string publication_date;  // 20
  std::string book_code;         // 36
  std::string transcriber;       // 36
  std::string proofreader;       // 36
  std::string creation_date;     // 20
  std::string remarks1;          // 50
  std::string remarks2;          // 50
};

inline constexpr int kCatalogFields = 11;
// The widths of the fields, in the order of the record and of the header.
inline constexpr std::array<int, kCatalogFields> kCatalogFieldWidths = {50, 50, 50, 50, 20, 36,
                                                                        36, 36, 20, 50, 50};
// Where the first field starts in the header line.
inline constexpr int kCatalogHeaderOffset = 10;

// The field numbered i (from 0) of the record.
inline std::string& catalog_field(CatalogRecord& c, int i) {
  std::string* const fields[kCatalogFields] = {
      &c.title,     &c.subtitle,    &c.author,      &c.publisher,     &c.publication_date,
      &c.book_code, &c.transcriber, &c.proofreader, &c.creation_date, &c.remarks1,
      &c.remarks2};
  return *fields[i];
}
inline const std::string& catalog_field(const CatalogRecord& c, int i) {
  return catalog_field(const_cast<CatalogRecord&>(c), i);
}

}  // namespace tevo
