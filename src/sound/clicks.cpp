#include "sound/clicks.h"

#include <cmath>

#include "sound/mixing_sound.h"
#include "sound/wave.h"

namespace sound {

double click_sample(Click click, int frame) {
  if (frame < 0 || frame >= kClickSamples) return 0;
  // a molecule rings at 2 kHz, a wall knocks at 1 kHz; both die away to a twentieth
  const double pitch = click == Click::kMolecule ? 2000 : 1000;
  const double along = static_cast<double>(frame) / kClickSamples;
  const double turns = pitch * frame / kSampleRate;
  return kClickLevel * std::exp(-3 * along) * sine_of_turns(turns - std::trunc(turns));
}

}  // namespace sound
