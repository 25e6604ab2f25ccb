/*
 * Checks the PC-9801 key tables in the order a key press passes through them. A scan code has a
 * legend and a matrix position; with the shift keys it becomes a BiosKey or nothing; and
 * console_bytes turns that BiosKey into the bytes sent, looking function and editing keys up in
 * the key definitions. Expected values are written out as numbers, so a changed table entry shows
 * up here.
 */
#include "platform/pc98_keys.h"

#include <gtest/gtest.h>

#include "platform/console_keys.h"

namespace tevo::platform {
namespace {

// The matrix positions the braille reader and the CTRL check rely on, as (group << 8) | bit.
TEST(Pc98Keys, MatrixPositionsNameTheRightKeys) {
  struct Case {
    uint16_t position;
    const char* legend;
  } cases[] = {
      {0x0401, "F"},     {0x0380, "D"},     {0x0340, "S"},     {0x0408, "J"},     {0x0410, "K"},
      {0x0420, "L"},     {0x0301, "O"},     {0x0580, "M"},     {0x0204, "E"},     {0x0510, "V"},
      {0x0840, "ten 4"}, {0x0904, "ten 1"}, {0x0940, "ten 0"}, {0x0880, "ten 5"}, {0x0901, "ten 6"},
      {0x0902, "ten +"}, {0x0908, "ten 2"}, {0x0910, "ten 3"}, {0x0002, "1"},     {0x0080, "7"},
      {0x0101, "8"},     {0x0104, "0"},     {0x0108, "-"},     {0x0440, ";"},     {0x0480, ":"},
      {0x0601, ","},     {0x0602, "."},     {0x0610, "SPACE"}, {0x0A02, "NFER"},  {0x0E01, "SHIFT"},
      {0x0E02, "CAPS"},  {0x0E04, "kana"},  {0x0E08, "GRPH"},  {0x0E10, "CTRL"},  {0x0C04, "f1"},
      {0x0D08, "f10"},   {0x0C01, "STOP"},  {0x0620, "XFER"},  {0x0701, "INS"},   {0x0780, "HELP"},
  };
  for (const auto& c : cases) {
    // The low byte must have exactly one bit set, since the loop stops at the lowest one and has
    // no other end. For 0380h it stops at bit 7, giving scan code 3 * 8 + 7 = 1Fh, the D key.
    int bit = 0;
    while (!((c.position & 0xFF) & (1 << bit))) ++bit;
    const uint8_t scan = uint8_t((c.position >> 8) * 8 + bit);
    EXPECT_EQ(pc98_key(scan).name, c.legend) << std::hex << c.position;
    EXPECT_EQ(matrix_group_of(scan), c.position >> 8);
    EXPECT_EQ(matrix_bit_of(scan), c.position & 0xFF);
  }
  // The keys GRPH turns back into their engraved letters, by scan code.
  const char* engraved = "R P @ A S F K L Z X C B N M , . / \\";
  // Same order as the letters above. Each letter is followed by one blank, so letter i stands at
  // index 2 * i.
  const uint8_t grph_scans[] = {0x13, 0x19, 0x1A, 0x1D, 0x1E, 0x20, 0x24, 0x25, 0x29,
                                0x2A, 0x2B, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x0D};
  for (size_t i = 0; i < std::size(grph_scans); ++i)
    EXPECT_EQ(pc98_key(grph_scans[i]).name, std::string(1, engraved[i * 2]));
}

TEST(Pc98Keys, BiosKeyFollowsTheShiftKeys) {
  using namespace shift_bit;
  // No key means the press gives nothing at all, which differs from a BiosKey with character 0.
  // CAPS and SHIFT together cancel out for a letter.
  struct Case {
    uint8_t scan, shift;
    std::optional<BiosKey> key;
  } cases[] = {
      {0x20, 0, BiosKey{0x20, 'f'}},
      {0x20, shift, BiosKey{0x20, 'F'}},
      {0x20, caps, BiosKey{0x20, 'F'}},
      {0x20, caps | shift, BiosKey{0x20, 'f'}},
      {0x20, kana, BiosKey{0x20, 0xCA}},          // ﾊ
      {0x29, kana | shift, BiosKey{0x29, 0xAF}},  // ｯ
      {0x20, ctrl, BiosKey{0x20, 0x06}},
      {0x2B, ctrl, BiosKey{0x2B, 0x03}},  // CTRL+C is a key, 03h
      {0x01, ctrl, std::nullopt},         // CTRL+digit gives no character
      {0x01, shift, BiosKey{0x01, '!'}},
      {0x0D, 0, BiosKey{0x0D, 0x5C}},
      {0x13, grph, BiosKey{0x13, 0}},
      {0x62, shift, BiosKey{0x82, 0}},
      {0x6B, ctrl, BiosKey{0x9B, 0}},
      {0x35, shift, BiosKey{0xA5, 0}},
      {0x35, ctrl, BiosKey{0xB5, 0}},
      {0x51, shift, BiosKey{0xA1, 0}},
      {0x51, ctrl, BiosKey{0xB1, 0}},
      {0x3E, shift, BiosKey{0xAE, 0x1A}},
      {0x46, kana | shift, BiosKey{0x46, '4'}},  // the ten-key pad ignores the locks
      {0x49, ctrl, BiosKey{0x49, '+'}},
      {0x00, ctrl, BiosKey{0x00, 0x1B}},
      {0x70, 0, std::nullopt},
      {0x74, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc98_bios_key(c.scan, c.shift), c.key)
        << std::hex << int(c.scan) << " shift " << int(c.shift);
    if (c.key) {
      // Function and editing keys change their scan code under SHIFT and CTRL, and the way back
      // must find the physical key: 82h (SHIFT+f1) gives 62h, B1h (CTRL+NFER) gives 51h.
      EXPECT_EQ(pc98_plain_scan(c.key->scan), c.scan);
    }
  }
}

TEST(ConsoleKeys, KeysSendTheirDefinitionsOrTheirCharacter) {
  KeyDefinitions d{};
  // After FEh come five label bytes that are not sent; the bytes to send start at E0h and end at
  // the 0.
  const uint8_t f1[] = {0xFE, ' ', ' ', ' ', ' ', ' ', 0xE0, 0};
  std::copy(std::begin(f1), std::end(f1), d.begin());        // f1
  // Ten function keys of 16 bytes each fill offsets 0 to 159, so the SHIFT set starts at 160.
  std::copy(std::begin(f1), std::end(f1), d.begin() + 160);  // SHIFT+f1
  d[16] = 0xFE;                                              // f2: a label, nothing sent
  d[32] = 'a', d[33] = 'b';                                  // f3: no label, two bytes
  d[320] = 0xEA;                                             // ROLL UP
  d[380] = 0xEC;                                             // SHIFT+HOME CLR
  // Character 0 has two outcomes: 1Ah sends a real NUL byte, hence the explicit length, while keys
  // such as 35h and 60h send nothing.
  struct Case {
    BiosKey key;
    std::string bytes;
  } cases[] = {
      {{0x62, 0}, "\xE0"},    {{0x82, 0}, "\xE0"},    {{0x92, 0}, ""},
      {{0x63, 0}, ""},        {{0x64, 0}, "ab"},      {{0x36, 0}, "\xEA"},
      {{0x37, 0}, ""},        {{0xAE, 0x1A}, "\xEC"}, {{0x20, 'f'}, "f"},
      {{0x35, 0}, ""},        {{0x60, 0}, ""},        {{0x1A, 0}, std::string(1, '\0')},
      {{0x00, 0x1B}, "\x1B"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(console_bytes(c.key, d), c.bytes) << std::hex << int(c.key.scan);
}

}  // namespace
}  // namespace tevo::platform
