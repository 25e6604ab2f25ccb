/*
 * Checks how text and braille cells become spoken half-width kana, from a single chunk up to a
 * whole document read aloud. The chunk tests call the converter directly and compare the kana it
 * writes. The others let an editor speak into a capture port, whose bytes are decoded again as
 * device 1's stream, so the expected values list utterances instead of device commands. Taking the
 * utterances empties the capture. The document tests also clear it just before read_aloud, so that
 * nothing from the setup is counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/go_to_line.h"
#include "platform/cp932.h"
#include "speech/capture_port.h"
#include "speech/device_stream_reader.h"
#include "speech/read_aloud.h"
#include "speech/speech.h"
#include "speech/speech_text_chunk.h"
#include "support/document_builder.h"
#include "support/screen_dump.h"
#include "translate/back_translate.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::CapturePort;

// A document editor speaking to device 1, whose bytes are read back into utterances.
struct ReadingEditor : test::DocumentEditor {
  // The port has a default initializer, so it exists before this body runs although it is declared
  // last.
  ReadingEditor() {
    ed.settings.speech_device = 1;
    ed.speech.port = port;
    prepare_translation(ed.translate);
  }
  // Decodes the bytes caught since the last call and then forgets them. The reader is new each
  // time, so no voice or half-read utterance carries over.
  std::vector<std::string> heard() {
    DeviceStreamReader reader(1);
    std::vector<Utterance> out;
    for (char c : port->bytes) reader.feed(static_cast<uint8_t>(c), out);
    port->bytes.clear();
    std::vector<std::string> texts;
    for (const auto& u : out) texts.push_back(u.text);
    return texts;
  }
  // The bar shows where utterances end: "ｱ|ｲ" is two of them, "ｱｲ" is one. Silence gives an empty
  // string.
  std::string heard_joined() {
    std::string all;
    for (const auto& t : heard()) all += (all.empty() ? "" : "|") + t;
    return all;
  }
  std::shared_ptr<CapturePort> port = std::make_shared<CapturePort>();
};

// Converts one chunk from offset 0 and ignores the returned position, so it suits texts that fit
// in a single chunk. Letter mode starts off at each call.
std::string chunk_of(std::string_view utf8, int read_mode, bool breath = false) {
  bool letter_mode = false;
  std::string chunk;
  speech_text_chunk(sj(utf8), 0, {read_mode, breath, false, &letter_mode}, chunk);
  return cp932_to_utf8_lossy(chunk);
}

TEST(SpeechTextChunk, TextBecomesItsSpokenForm) {
  // Mode 2 turns 、 and 。 into pauses alone, mode 1 names them as well: 、 gives "~" in mode 2 and "
  // ﾃﾝ~ " in mode 1. Breath picks another name for the same bracket, as the two 〔い〕 rows show.
  const struct {
    const char* text;
    int read_mode;
    bool breath;
    const char* spoken;
  } cases[] = {
      {"あい、うえ。", 2, false, "ｱｲ~ｳｴ~~"},
      {"あい、うえ。", 1, false, "ｱｲ ﾃﾝ~ ｳｴ ﾏﾙ~~ "},
      {"「かぎ」", 1, false, " ｶｷﾞ ｶｷﾞﾄｼﾞｶｷﾞ"},
      {"「かぎ」", 2, false, " ｶｷﾞ "},
      {"〔い〕", 1, true, "ﾀﾞｲﾆｶｯｺｲ ﾀﾞｲﾆｶｯｺﾄｼﾞ"},
      {"〔い〕", 1, false, " ｶｷﾞｶｯｺｲ ﾄｼﾞｶｷﾞｶｯｺ"},
      {"ばぱゃっヴゐヶ", 2, false, "ﾊﾞﾊﾟｬｯｳﾞｲｹ"},
      {"ガンマΓω", 2, false, "ｶﾞﾝﾏｶﾞﾝﾏｵﾒｶﾞ"},
      {"３ａＢ", 2, false, "3AB"},
      {"あ　　い", 2, false, "ｱ ｲ"},
      {"（あ）", 2, false, " ｶｯｺｱﾄｼﾞｶｯｺ"},
      {"※", 1, false, " ﾁｭｰ "},
      {"§", 2, false, " "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chunk_of(c.text, c.read_mode, c.breath), c.spoken)
        << c.text << " mode " << c.read_mode << (c.breath ? " breath" : "");
  }
}

TEST(SpeechTextChunk, LiteralCellsAreSilentButTheClosingBrackets) {
  bool letter_mode = false;
  std::string chunk;
  speech_text_chunk("\xEB\x9F\xEB\xAC\xEB\xB6\xEB\xA1", 0, {1, false, false, &letter_mode}, chunk);
  EXPECT_EQ(cp932_to_utf8_lossy(chunk), "ﾄｼﾞｶｷﾞﾄｼﾞｶｯｺ");
}

TEST(SpeechTextChunk, LongTextsComeInChunksAndALoneLeadByteIsSkipped) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += sj("あ");
  text += "\x82";  // a lead byte without its trail byte
  bool letter_mode = false;
  std::string all;
  int chunks = 0;
  // The returned position is where the next chunk starts, and npos ends the loop. The input is
  // 1000 * 2 + 1 = 2001 bytes, the output 1000, as a half-width ｱ is one byte.
  for (size_t pos = 0; pos != std::string::npos;) {
    std::string chunk;
    pos = speech_text_chunk(text, pos, {2, false, false, &letter_mode}, chunk);
    EXPECT_LE(chunk.size(), kSpeechChunkBytes + 1);
    all += chunk;
    ++chunks;
  }
  // The count depends on kSpeechChunkBytes, so a change of that constant can break it while the
  // joined text stays right.
  EXPECT_EQ(chunks, 2);
  EXPECT_EQ(all, std::string(1000, '\xB1'));  // ｱ a unit, nothing for the lone byte
}

TEST(SpeechTextChunk, AMinusAfterALetterBeforeTheLetterSignIsAHyphen) {
  bool letter_mode = false;
  std::string chunk;
  speech_text_chunk(sj("Ａ－") + "\xEB\xBA", 0, {2, false, false, &letter_mode}, chunk);
  EXPECT_EQ(cp932_to_utf8_lossy(chunk), "A ﾊｲﾎﾝ");
  EXPECT_TRUE(letter_mode);
  chunk.clear();
  // This call starts with letter mode still on from the first one and must end with it off. After
  // a digit the same sign is read ﾏｲﾅｽ, not ﾊｲﾎﾝ.
  speech_text_chunk(sj("１－") + "\xEB\xBA", 0, {2, false, false, &letter_mode}, chunk);
  EXPECT_EQ(cp932_to_utf8_lossy(chunk), "1 ﾏｲﾅｽ ");
  EXPECT_FALSE(letter_mode);
}

TEST(ReadLine, TheThreeReadingModes) {
  // Mode 0 speaks cell by cell: "8" is dots 2, 3 and 6, so three numbers and a pause come as four
  // utterances. Modes 1 and 2 say the line as one utterance, and mode 1 also names the full stop
  // ﾏﾙ.
  const struct {
    int read_mode;
    std::string cells;
    std::string heard;
  } cases[] = {
      {0, "AB", "ｱ|ｲ"},           {0, "8", "ﾆｲ|ｻﾝ|ﾛｸ|、"},
      {0, "@*", "ﾖﾝ|、|ｷｬ"},  // '@' (dot 4) by its number, then ｷｬ after it
      {2, "AB4", "ｱｲ、、"},       {1, "AB4", "ｱｲ ﾏﾙ、、"},
      {2, "7AB7", "ｶｯｺｱｲﾄｼﾞｶｯｺ"},
  };
  for (const auto& c : cases) {
    ReadingEditor t;
    t.ed.settings.read_mode = c.read_mode;
    read_line(t.ed, c.cells);
    EXPECT_EQ(t.heard_joined(), c.heard) << "mode " << c.read_mode << " " << c.cells;
  }
}

TEST(SpeakPosition, TheThreeForms) {
  ReadingEditor t;
  test::build_document(t.ed, test::numbered_lines(30));
  go_to_line(t.ed, 25);
  t.ed.doc.cursor_column = 7;
  // Mode 0 counts from the top of the page when page lines are on, else from the top of the
  // document: 3 against 25. Mode 1 gives page, line and column, mode 2 the page alone.
  const struct {
    int mode;
    bool page_lines;
    std::string text;
  } cases[] = {
      {0, true, " 3'ﾉ  7"},
      {0, false, "25'ﾉ  7"},
      {1, true, "  2ﾍﾟ'ｰｼﾞ~ 3'ﾉ 7 "},
      {2, true, "  2ﾍﾟ'ｰｼﾞ~"},
  };
  for (const auto& c : cases) {
    t.ed.settings.page_lines_on = c.page_lines;
    EXPECT_EQ(cp932_to_utf8_lossy(position_text(t.ed, c.mode)), c.text) << c.mode;
  }
  t.ed.settings.page_lines_on = true;
  speak_position(t.ed, 1);
  EXPECT_EQ(t.heard_joined(), "2ﾍﾟｰｼﾞ、 3ﾉ 7");
}

TEST(ReadAloud, PagesThreeToFourStartOnLine45AndEndAfterLine88) {
  ReadingEditor t;
  test::build_document(t.ed, test::numbered_lines(120));
  t.ed.settings.read_mode = 0;
  t.ed.speech.read_page_lines = true;
  t.ed.doc.range_first_page = 3;
  t.ed.doc.range_last_page = 4;
  // Dot reading of "L45" is long; a line's first cell tells which line it is well enough.
  for (LineRecord* l = t.ed.doc.first_line; l != t.ed.doc.last_line; l = l->next) {
    l->text[1] = '\0';
  }
  t.port->bytes.clear();
  // The value is taken after read_aloud has returned, so it is the line the reading ended on. At
  // 22 lines a page, pages 3 and 4 run from 2 * 22 + 1 = 45 to 4 * 22 = 88.
  const long first_seen = [&] {
    EXPECT_TRUE(read_aloud(t.ed, ReadAloudKind::pages));
    return t.ed.doc.current_line_no;
  }();
  EXPECT_EQ(first_seen, 88);
  const std::string row = test::screen_row(t.screen, message_row(t.ed));
  EXPECT_NE(row.find("P.  3- P.  4 読上中 Page   4"), std::string::npos) << row;
  const auto heard = t.heard();
  EXPECT_EQ(heard.back(), "ﾖﾐｱｹﾞｼｭｰﾘｮｰ");
  EXPECT_FALSE(t.ed.settings.page_lines_on == false) << "page-number lines are back on";
  // If buffering stayed off, later messages would go straight to the device and wait for it.
  EXPECT_TRUE(t.ed.speech.buffered);
}

TEST(ReadAloud, PageNumberLinesAreReadOnlyWhenAsked) {
  for (bool read_page_lines : {false, true}) {
    ReadingEditor t;
    // Five lines a page put A to E on page 1 and F and G on page 2, so seven lines are enough for
    // two page-number lines.
    t.ed.settings.lines_per_page = 5;
    t.ed.settings.read_mode = 2;
    t.ed.speech.read_page_lines = read_page_lines;
    // "A" to "J" read as ｱ .. ; lines 1 and 6 are first lines of their pages.
    test::build_document(t.ed, {"A", "B", "C", "D", "E", "F", "G"});
    t.port->bytes.clear();
    EXPECT_TRUE(read_aloud(t.ed, ReadAloudKind::document));
    const std::string heard = t.heard_joined();
    if (read_page_lines) {
      EXPECT_EQ(heard, "ｱ|ﾍﾟｰｼﾞ|ｲ|ｳ|ﾙ|ﾗ|ｴ|ﾍﾟｰｼﾞ|ﾚ|ﾖﾐｱｹﾞｼｭｰﾘｮｰ");
    } else {
      // A and F are passed over whole, their text as well as the word ﾍﾟｰｼﾞ.
      EXPECT_EQ(heard, "ｲ|ｳ|ﾙ|ﾗ|ﾚ|ﾖﾐｱｹﾞｼｭｰﾘｮｰ");
    }
  }
}

TEST(ReadAloud, EscStopsAndTwoSkipsTwoLines) {
  {
    ReadingEditor t;
    test::build_document(t.ed, {"A", "B", "C", "D", "E", "F", "G"});
    t.ed.speech.read_page_lines = true;
    t.port->bytes.clear();
    t.keyboard.tap(platform::scan::esc, 0);
    EXPECT_FALSE(read_aloud(t.ed, ReadAloudKind::document));
    EXPECT_EQ(t.heard_joined(), "ｱ|ﾍﾟｰｼﾞ|ﾖﾐｱｹﾞﾁｭｰｼ");
    EXPECT_EQ(t.ed.doc.current_line_no, 1) << "the cursor stays on the last line read";
  }
  {
    ReadingEditor t;
    test::build_document(t.ed, {"A", "B", "C", "D", "E", "F", "G"});
    t.ed.speech.read_page_lines = true;
    t.port->bytes.clear();
    t.keyboard.press_char(0x0B, '2', 0);  // the '2' key
    EXPECT_TRUE(read_aloud(t.ed, ReadAloudKind::document));
    // The key is seen while line 1 is read: lines 2 and 3 are skipped, the new position is
    // said and the reading goes on from line 4.
    EXPECT_EQ(t.heard_joined(), "ｱ|ﾍﾟｰｼﾞ|1ﾍﾟｰｼﾞ、 4ﾉ 1|ﾙ|ﾗ|ｴ|ﾚ|ﾖﾐｱｹﾞｼｭｰﾘｮｰ");
    EXPECT_GE(t.speaker.beeps() + t.speaker.tones(), 1);
  }
}

}  // namespace
}  // namespace tevo
