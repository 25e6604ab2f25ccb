#include <gtest/gtest.h>

#include "interchange/xml_reader.h"

namespace tevo {
namespace {

// What a well-formed document may hold beside elements is read, not refused.
TEST(XmlReader, WellFormedDocumentsRead) {
  const struct {
    const char* name;
    const char* xml;
    const char* text;  // the root's character data
  } cases[] = {
      {"declaration_and_bom", "\xEF\xBB\xBF<?xml version='1.0'?>\n<r>x</r>\n", "x"},
      {"comments_and_instructions", "<!-- a -->\n<?style x?><r>a<!-- b -->b<?p q?></r><!--c-->",
       "ab"},
      {"references", "<r>&lt;&amp;&gt;&quot;&apos;&#65;&#x2801;</r>", "<&>\"'A\xE2\xA0\x81"},
      {"cdata", "<r><![CDATA[<not a tag> & ]]></r>", "<not a tag> & "},
      {"empty_root", "<r/>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const XmlResult r = parse_xml(c.xml);
    ASSERT_FALSE(r.error) << r.error->text;
    EXPECT_EQ(r.root.name, "r");
    EXPECT_EQ(r.root.text, c.text);
  }
}

TEST(XmlReader, AttributesAndNesting) {
  const XmlResult r = parse_xml("<a x='1' y=\"&amp;2\"><b:c z='3'/><d>t</d></a>");
  ASSERT_FALSE(r.error);
  ASSERT_NE(xml_attribute(r.root, "y"), nullptr);
  EXPECT_EQ(*xml_attribute(r.root, "y"), "&2");
  ASSERT_EQ(r.root.children.size(), 2u);
  EXPECT_EQ(xml_local_name(r.root.children[0].name), "c");
  EXPECT_EQ(r.root.children[1].text, "t");
  EXPECT_TRUE(parse_xml("<a x='1' x='2'/>").error);  // attribute given twice
  EXPECT_TRUE(parse_xml("<a>--<!-- x -- y --></a>").error);
  EXPECT_TRUE(parse_xml("<a>\x01</a>").error);  // a character XML does not allow
  EXPECT_TRUE(parse_xml("<a>]]></a>").error);
  EXPECT_TRUE(parse_xml(std::string(300, '<') + "a").error);
  std::string deep;
  for (int i = 0; i < 1000; ++i) deep += "<a>";
  EXPECT_TRUE(parse_xml(deep).error);  // refused, without running out of stack
}

}  // namespace
}  // namespace tevo
