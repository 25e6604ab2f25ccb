/*
 * Writes braille books as PEF and has the external xmllint program check them against the RELAX NG
 * schema embedded here. The test puts the schema in a temporary directory once, then passes each
 * book's bytes to the helper, which saves them beside it and runs the validator there. Sound books
 * must give status zero and a spoiled one must not. Both halves are needed: where xmllint cannot
 * be run the status is non-zero too, so the refusal alone would prove nothing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "interchange/pef_book.h"
#include "sample_books.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

// PEF 2008-1 in RELAX NG: a pef of version 2008-1 holding a head whose meta has dc:format
// "application/x-pef+xml", a dc:identifier and other Dublin Core elements, then a body of
// volumes (cols, rows, rowgap, duplex) of sections of pages of rows of braille patterns.
constexpr const char* kPefSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<grammar xmlns="http://relaxng.org/ns/structure/1.0"
         xmlns:dc="http://purl.org/dc/elements/1.1/"
         ns="http://www.daisy.org/ns/2008/pef"
         datatypeLibrary="http://www.w3.org/2001/XMLSchema-datatypes">
  <start>
    <element name="pef">
      <attribute name="version"><value>2008-1</value></attribute>
      <element name="head">
        <element name="meta">
          <interleave>
            <element name="dc:format"><value>application/x-pef+xml</value></element>
            <element name="dc:identifier"><data type="string"><param name="minLength">1</param></data></element>
            <zeroOrMore>
              <element>
                <nsName ns="http://purl.org/dc/elements/1.1/">
                  <except><name>dc:format</name><name>dc:identifier</name></except>
                </nsName>
                <text/>
              </element>
            </zeroOrMore>
          </interleave>
        </element>
      </element>
      <element name="body">
        <oneOrMore>
          <element name="volume">
            <ref name="layout"/>
            <oneOrMore>
              <element name="section">
                <optional><ref name="layout"/></optional>
                <oneOrMore>
                  <element name="page">
                    <optional><attribute name="rowgap"><data type="nonNegativeInteger"/></attribute></optional>
                    <zeroOrMore>
                      <element name="row">
                        <optional><attribute name="rowgap"><data type="nonNegativeInteger"/></attribute></optional>
                        <data type="string"><param name="pattern">[&#x2800;-&#x28FF;]*</param></data>
                      </element>
                    </zeroOrMore>
                  </element>
                </oneOrMore>
              </element>
            </oneOrMore>
          </element>
        </oneOrMore>
      </element>
    </element>
  </start>
  <define name="layout">
    <attribute name="cols"><data type="positiveInteger"/></attribute>
    <attribute name="rows"><data type="positiveInteger"/></attribute>
    <attribute name="rowgap"><data type="nonNegativeInteger"/></attribute>
    <attribute name="duplex"><data type="boolean"/></attribute>
  </define>
</grammar>
)";

// Needs pef.rng already written in dir. The result is the raw status from std::system, so compare
// it only with zero: on Linux an exit code of 1 arrives as 256.
int validate(const fs::path& dir, const std::string& name, const std::string& pef) {
  // The temporary stream closes at the end of this statement, so the whole document is on disk
  // before xmllint opens it.
  std::ofstream(dir / name) << pef;
  const std::string command = "xmllint --noout --relaxng '" + (dir / "pef.rng").string() + "' '" +
                              (dir / name).string() + "' 2>'" + (dir / (name + ".log")).string() +
                              "'";
  return std::system(command.c_str());
}

// The PEF written validates with a real validator; the schema does refuse a faulty document,
// so the validation is no formality.
TEST(PefSchema, WrittenBooksValidate) {
  // The process id keeps test runs going on at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("tevo_pef_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "pef.rng") << kPefSchema;
  PlainBook odd = test::sample_book(7, 10, 5, 4);
  odd.catalog = {};
  // The ampersand and angle brackets must be escaped by the writer, or the document is not even
  // well-formed.
  odd.catalog.title = "A & B <C>";
  for (const PlainBook& book : {test::sample_book(1), test::sample_book(2, 65, 99, 2), odd}) {
    const std::string pef = pef_book_bytes(book, "BOOK-1");
    EXPECT_EQ(validate(dir, "book.pef", pef), 0) << pef.substr(0, 600);
  }
  std::string faulty = pef_book_bytes(test::sample_book(3), "BOOK-3");
  // The letter A lies outside U+2800 to U+28FF, so the document stays well-formed and only the
  // schema's row pattern can refuse it. The search relies on the writer giving a row tag without
  // attributes; otherwise replace throws.
  faulty.replace(faulty.find("<row>"), 5, "<row>A");
  EXPECT_NE(validate(dir, "faulty.pef", faulty), 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tevo
