#pragma once

namespace tevo {

// State of the editing screen: colours, label sets, redraw requests.
struct ScreenState {};

}  // namespace tevo
