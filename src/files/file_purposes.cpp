#include "files/file_purposes.h"

#include "platform/cp932.h"

namespace tevo {

std::string purpose_label(int purpose) {
  if (purpose < 0 || purpose >= kFilePurposeCount) return {};
  return sj(kFilePurposes[purpose].label);
}

std::string purpose_word(int purpose) {
  if (purpose < 0 || purpose >= kFilePurposeCount) return {};
  return sj(kFilePurposes[purpose].spoken);
}

uint8_t purpose_colour(int purpose) {
  if (purpose < 0 || purpose >= static_cast<int>(kPurposeColours.size())) return 0xE1;
  return kPurposeColours[static_cast<size_t>(purpose)];
}

}  // namespace tevo
