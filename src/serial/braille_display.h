#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tevo {

// What a display's key means to the editor.
struct DisplayKey {
  enum class Kind : uint8_t {
    line_up,
    line_down,
    pan_left,
    pan_right,
    route,  // value: the display cell (from 0)
    dots,   // value: the dots typed, bit n-1 = dot n
    space,  // SPACE alone (dots with SPACE come as `dots` of 0)
    back_space,
    enter,
    escape,
    toggle_mark,  // the cursor shown or not
  };
  Kind kind;
  int value = 0;
};

// A braille display that another program drives for us (BRLTTY): it shows cells and reports
// its keys. The editor holds it while it runs and gives it back when it goes.
class BrailleDisplay {
 public:
  virtual ~BrailleDisplay() = default;
  // Cells across the display.
  virtual int width() const = 0;
  // Shows Braille ASCII cells from the left edge, blanks after them; the cell `cursor` (from
  // 0; -1 none) also gets dots 7 and 8.
  virtual bool write(std::string_view cells, int cursor) = 0;
  // The next key pressed, without waiting.
  virtual std::optional<DisplayKey> read_key() = 0;
  // Whether the program behind it has gone (a write or read found the connection closed); the
  // display is then dropped.
  virtual bool lost() const { return false; }
  // What it is, for the start-up note ("BRLTTY: 40 cells").
  virtual std::string describe() const = 0;
  // Gives the display back while another program has the terminal, and takes it again.
  virtual void hand_back() {}
  virtual void take_again() {}
};

}  // namespace tevo
