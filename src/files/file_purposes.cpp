#include "files/file_purposes.h"

#include "platform/cp932.h"

namespace tevo {

std::string purpose_label(FilePurpose purpose) {
  return sj(purpose_names(purpose).label);
}

std::string purpose_word(FilePurpose purpose) {
  return sj(purpose_names(purpose).spoken);
}

}  // namespace tevo
