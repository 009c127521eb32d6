/*
 * Folds a full turn onto its first quarter, so sine_of_turns needs the model's functions there
 * only.
 */
#include "sound/wave.h"

#include <cmath>

#include "gas/trigonometry.h"

namespace sound {

double sine_of_turns(double turns) {
  const double quarters = turns * 4;
  const double whole = std::trunc(quarters);
  const double within = (quarters - whole) * gas::kQuarterTurn;
  // For 0.375 turns, quarters is 1.5: case 1 takes the cosine half way through the quarter, about
  // 0.707.
  switch (static_cast<int>(whole) & 3) {
    case 0:
      return gas::sine(within);
    case 1:
      return gas::cosine(within);
    case 2:
      return -gas::sine(within);
    default:
      return -gas::cosine(within);
  }
}

void add_panned(double wave, double place, double& left, double& right) {
  left += wave * gas::cosine(place * gas::kQuarterTurn);
  right += wave * gas::sine(place * gas::kQuarterTurn);
}

}  // namespace sound
