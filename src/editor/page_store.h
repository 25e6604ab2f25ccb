#pragma once

namespace tevo {

// The block store that holds the lines, and the deleted-line store.
struct PageStore {};

}  // namespace tevo
