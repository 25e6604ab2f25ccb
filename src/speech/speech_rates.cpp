/*
 * Turns the speed digit '1' to '5' into each engine's own rate; any other value gets the middle
 * entry, 0 or 175.
 */
#include "speech/speech_engine.h"

#include <array>

namespace tevo {
namespace {
int speed_index(int speed) {
  return speed >= '1' && speed <= '5' ? speed - '1' : 2;
}
}  // namespace

int speechd_rate(int speed) {
  constexpr std::array<int, 5> rates = {-60, -30, 0, 30, 60};
  return rates[speed_index(speed)];
}

int espeak_rate(int speed) {
  constexpr std::array<int, 5> rates = {120, 150, 175, 215, 260};
  return rates[speed_index(speed)];
}

}  // namespace tevo
