#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "commands/setting_toggle_table.h"
#include "commands/setting_toggles.h"
#include "files/device_error_texts.h"
#include "files/file_message_texts.h"
#include "files/file_messages.h"
#include "files/safety_message_texts.h"
#include "platform/cp932.h"
#include "support/message_capture.h"
#include "support/test_editor.h"
#include "ui/message_route.h"

// Every message of the program must reach a blind user: the spoken form the speech output, the
// plain form the braille display. The tables of messages are walked whole, and the messages
// written where they are issued are found in the sources, so a message added later without its
// three forms fails here.

namespace tevo {
namespace {

using test::MessageCapture;
using test::TestEditor;

bool has_text(const char* s) {
  return s != nullptr && *s != '\0';
}

TEST(MessageInventory, EveryMessageTableHasAllThreeForms) {
  for (const auto& m : kFileMessageTexts) {
    SCOPED_TRACE(m.display);
    EXPECT_TRUE(has_text(m.display) && has_text(m.spoken) && has_text(m.plain));
  }
  for (const auto& m : kSafetyMessageTexts) {
    SCOPED_TRACE(m.display);
    EXPECT_TRUE(has_text(m.display) && has_text(m.spoken) && has_text(m.plain));
  }
  for (const auto& m : kSaveRefusalTexts) {
    SCOPED_TRACE(m.display);
    EXPECT_TRUE(has_text(m.display) && has_text(m.spoken) && has_text(m.plain));
  }
  // The plain form of a device error is its spoken form without the marks.
  for (const auto& m : kDeviceErrorTexts) {
    SCOPED_TRACE(m.display);
    EXPECT_TRUE(has_text(m.display) && has_text(m.spoken));
    EXPECT_FALSE(without_marks(sj(m.spoken)).empty());
  }
  for (const auto& t : kSettingToggles) {
    SCOPED_TRACE(static_cast<int>(t.toggle));
    EXPECT_TRUE(has_text(t.spoken.format));
    EXPECT_TRUE(has_text(t.plain.format));
  }
}

TEST(MessageInventory, EveryFileMessageReachesSpeechAndTheDisplay) {
  constexpr int kCount = static_cast<int>(std::size(kFileMessageTexts));
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(kFileMessageTexts[i].display);
    TestEditor t;
    MessageCapture capture(t.ed);
    t.keyboard.console_text("y", 1000);
    file_report(t.ed, static_cast<FileMessage>(i), "book.tvo");
    ASSERT_FALSE(capture.spoken.empty());
    ASSERT_EQ(capture.plain.size(), 1u);
    // The path is part of the plain form where the text names it.
    const std::string plain_text = sj(kFileMessageTexts[i].plain);
    if (plain_text.find("%s") != std::string::npos) {
      EXPECT_NE(capture.plain[0].find("book.tvo"), std::string::npos) << capture.plain[0];
    }
    EXPECT_EQ(capture.plain[0].find_first_of("'*~"), std::string::npos) << capture.plain[0];
  }
}

TEST(MessageInventory, EveryToggleSaysItsNewStateToSpeechAndTheDisplay) {
  for (const auto& line : kSettingToggles) {
    SCOPED_TRACE(static_cast<int>(line.toggle));
    TestEditor t;
    MessageCapture capture(t.ed);
    flip_setting(t.ed, line.toggle);
    EXPECT_FALSE(capture.spoken.empty());
    EXPECT_FALSE(capture.plain.empty());
  }
}

// A message written where it is issued: its fields as they stand in the braces.
struct WrittenMessage {
  std::string file;
  int line;
  std::string fields;
};

std::vector<WrittenMessage> written_messages() {
  // The start of a message literal: the braces passed to one of the route's operations, or a
  // Message variable set from braces.
  static const std::regex start(
      R"((?:send_message|report|ask_question|refuse)\(\s*ed\s*,\s*\{|Message\s+\w+\s*=?\s*\{|Message\s*\{)");
  std::vector<WrittenMessage> out;
  const std::filesystem::path root = std::filesystem::path(TEVO_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), start);
         it != std::sregex_iterator(); ++it) {
      const auto open = static_cast<size_t>(it->position() + it->length());
      size_t end = open;
      for (int depth = 1; end < text.size() && depth > 0; ++end) {
        if (text[end] == '{') ++depth;
        if (text[end] == '}') --depth;
      }
      const auto line = std::count(text.begin(), text.begin() + it->position(), '\n') + 1;
      out.push_back({entry.path().lexically_relative(root).string(), static_cast<int>(line),
                     text.substr(open, end - open)});
    }
  }
  return out;
}

TEST(MessageInventory, EveryMessageShownOnTheLineIsAlsoSpokenAndSentToTheDisplay) {
  const auto messages = written_messages();
  // The scan finds the program's messages (a broken pattern would find none and pass).
  ASSERT_GT(messages.size(), 100u);
  int shown = 0;
  for (const auto& m : messages) {
    if (m.fields.find(".display") == std::string::npos) continue;
    ++shown;
    EXPECT_NE(m.fields.find(".spoken"), std::string::npos)
        << m.file << ":" << m.line << " has no spoken form: " << m.fields;
    EXPECT_NE(m.fields.find(".plain"), std::string::npos)
        << m.file << ":" << m.line << " has no plain form: " << m.fields;
  }
  EXPECT_GT(shown, 40);
}

}  // namespace
}  // namespace tevo
