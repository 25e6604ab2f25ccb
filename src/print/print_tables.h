#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The printers' and embossers' own command strings and code tables. In the command strings "~k"
// stands for the byte k - 40h ("~@" is NUL), as print_raw sends them.
namespace tevo {

// One row per ink printer family (printer_model - 5).
struct InkCommands {
  std::string_view kanji_on, kanji_off, underline_on, underline_off;
  // Added to the first JIS byte of a character in row 76h, so that the braille glyphs address
  // the row where this family's printer glyphs were downloaded (76h, 77h, 29h).
  int user_row_adjust;
};
inline constexpr std::array<InkCommands, 3> kInkCommands = {{
    {"\x1BK", "\x1BH", "\x1BX", "\x1BY", 0},
    {"\x1C&", "\x1C.", "\x1B-\x01\x1C-\x01", "\x1B-~@\x1C-~@", 1},
    {"\x1B$@", "\x1B(H", "\x1B[4m\x1C*t", "\x1B[0m\x1C*p", -77},
}};

// The embossers driven by the command table, its columns 1 to 4.
enum class EmbosserRow : uint8_t {
  back_page = 0,   // before each back page of 18-line double-sided work
  front_page = 1,  // at each front page of 18-line work (TP32: once per front pass)
  start_22 = 2,    // job start with 22 lines per page; job end (all but TP32)
  start_24 = 3,    // job start with 24 lines per page
  end_24 = 4,      // job end with 24 lines per page
  start_35 = 5,    // job start with 35 lines per page
};
inline constexpr int kEmbosserRows = 6;
// Columns: ESA721, B.ｺﾒｯﾄ, BT3000, TP32.
inline constexpr std::array<std::array<std::string_view, 4>, kEmbosserRows> kEmbosserCommands = {{
    {"\x1B\x1B"
     "F07",
     "\x1B\x1E"
     "7\x1B"
     "0\n",
     "\x1B"
     "B\x1Bl6",
     ""},
    {"\x1B\x1B"
     "F14",
     "\x1B\x1E"
     "7\x1B"
     "B\n",
     "\x1B"
     "B\x1Blm",
     "\x1B\x1BP9"},
    {"\x1B\x1B"
     "F00",
     "\x1B\x1E"
     "7\x1B"
     "A\n",
     "\x1B"
     "B",
     "\x1B\x1BP3"},
    {"\x1B\x1BP6",
     "\x1B\x1E"
     "9\x1B"
     "A\n",
     "", "\x1B\x1BP5"},
    {"\x1B\x1BP2", "", "", "\x1B\x1BP3"},
    {"\x1B\x1B"
     "F07",
     "\x1B\x1E"
     "7\x1B"
     "0\n",
     "\x1B"
     "B\x1Bl5",
     ""},
}};

inline constexpr std::string_view kTsubasaJobStart =
    "\x1B"
    "a";
inline constexpr std::string_view kFmprJobStart = "\x1BQ1 |";
inline constexpr std::string_view kCometInitFirst =
    "\x1B"
    "0";
inline constexpr int kCometInitPauseMs = 1000;
inline constexpr std::string_view kCometInitSecond =
    "\x1B"
    "6\x1B"
    "2\x1B"
    "F\x1B"
    "E";
inline constexpr std::string_view kBt3000Init =
    "\x1B"
    "B\x1B"
    "a";
inline constexpr uint8_t kFormFeed = 0x0C;
inline constexpr uint8_t kVerticalTab = 0x0B;

// The 翼's byte for each cell 20h..5Fh.
inline constexpr std::array<uint8_t, 64> kTsubasaCells = {{
    0x20, 0xCE, 0x32, 0x30, 0xB9, 0xB8, 0xCD, 0xDC, 0xD0, 0xD3, 0xB6, 0xD5, 0x34, 0x2D, 0x35, 0xD4,
    0xDD, 0x2C, 0x3B, 0x3A, 0x2E, 0x3E, 0x21, 0x5F, 0x28, 0xA6, 0xBB, 0x36, 0xB7, 0xD2, 0xD6, 0xBD,
    0x31, 0xB1, 0xB2, 0xB3, 0xD9, 0xD7, 0xB4, 0xDA, 0xD8, 0xB5, 0xDB, 0xC5, 0xC6, 0xC7, 0xC2, 0xC0,
    0xC8, 0xC3, 0xC1, 0xC9, 0xC4, 0xCA, 0xCB, 0xBF, 0xCC, 0xD1, 0xCF, 0xBA, 0xBC, 0xBE, 0x33, 0x37,
}};

// Shift-JIS full-width forms of printable ASCII 20h..7Eh.
inline constexpr std::array<uint16_t, 95> kAsciiToFullWidth = {{
    0x8140, 0x8149, 0xEEFC, 0x8194, 0x8190, 0x8193, 0x8195, 0xEEFB, 0x8169, 0x816A, 0x8196, 0x817B,
    0x8143, 0x817C, 0x8144, 0x815E, 0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0x8260, 0x8261, 0x8262,
    0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276, 0x8277, 0x8278, 0x8279, 0x816D,
    0x815F, 0x816E, 0x814F, 0x8151, 0x814D, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293,
    0x8294, 0x8295, 0x8296, 0x8297, 0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8160,
}};

}  // namespace tevo
