// BRLTTY's own virtual braille driver as the real peer: the test plays the virtual display on
// the driver's socket, the editor reaches BRLTTY through BrlAPI.
#include <gtest/gtest.h>

#ifdef TEVO_HAVE_BRLAPI
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor.h"
#include "editor_link_calls.h"
#include "serial/brlapi_display.h"
#include "serial/link.h"
#include "serial/link_tables.h"
#include "support/brltty_peer.h"
#include "support/document_builder.h"

namespace tevo {
namespace {

using Clock = std::chrono::steady_clock;

using test::Brltty;

// The dot numbers BRLTTY shows for a cell, with dots 7 and 8 for the cursor.
std::string dot_numbers(uint8_t cell, bool cursor) {
  const uint8_t code = power_braille_code(cell);
  std::string s;
  for (int n = 1; n <= 6; ++n)
    if (code & (1 << (n - 1))) s.push_back(static_cast<char>('0' + n));
  if (cursor) s += "78";
  return s;
}

TEST(BrlttyDisplay, LinesArriveAsDotsAndItsKeysDriveTheEditor) {
  Brltty brltty;
  ASSERT_TRUE(brltty.started());
  ASSERT_TRUE(brltty.connect_display(20)) << "BRLTTY did not start its virtual driver";

  test::DocumentEditor t;
  test::build_document(t.ed, {"ABCDEFG", "HIJ"});
  t.ed.settings.cells_per_line = 32;
  std::string error;
  std::unique_ptr<BrailleDisplay> display;
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (display == nullptr && Clock::now() < end) {
    display = connect_brltty(brltty.host(), "", &error);
    if (display == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_NE(display, nullptr) << "BrlAPI: " << error;
  EXPECT_EQ(display->width(), 20);
  t.ed.link.brltty = std::move(display);
  t.ed.settings.notetaker_link = true;

  // The line at the cursor, the cursor cell with dots 7 and 8.
  t.ed.doc.cursor_column = 3;
  link_show_current_line(t.ed, true);
  std::vector<std::string> expected;
  for (int i = 0; i < 7; ++i)
    expected.push_back(dot_numbers(static_cast<uint8_t>('A' + i), i == 2));
  const auto shown = brltty.braille_until([&](const std::vector<std::string>& cells) {
    return cells.size() >= 7 &&
           std::vector<std::string>(cells.begin(), cells.begin() + 7) == expected;
  });
  std::string seen;
  for (const auto& c : shown) seen += c + "|";
  ASSERT_GE(shown.size(), 7u) << seen;
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 7), expected);

  // A message: its plain kana in braille, without a cursor.
  test::send_link_message(t.ed, "ABC");
  const auto message = brltty.braille_until([](const std::vector<std::string>& cells) {
    return !cells.empty() && cells[0] == dot_numbers(';', false);  // the letter sign first
  });
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(message[0], dot_numbers(';', false));

  // A routing key moves the editor's cursor (the virtual driver passes its number on as
  // BrlAPI's cell from 0: "Route 5" is the sixth cell); line down is the link's Down key.
  ASSERT_TRUE(brltty.send("Route 5"));
  for (int i = 0; i < 300 && t.ed.doc.cursor_column != 6; ++i) {
    test::read_link_key(t.ed);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(t.ed.doc.cursor_column, 6);
  ASSERT_TRUE(brltty.send("LnDn"));
  uint16_t key = 0;
  for (int i = 0; i < 300 && key == 0; ++i) {
    key = test::read_link_key(t.ed);
    if (key == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(key, 0x001F);
}

}  // namespace
}  // namespace tevo
#endif
