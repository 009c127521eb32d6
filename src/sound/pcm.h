// A sample as 16-bit PCM, the form a sound device and a WAV file take it in.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sound {

/// `sample` (-1..1, beyond it clipped) as a 16-bit step, rounded to the nearest, halves to even.
inline std::int16_t pcm16(float sample) {
  return static_cast<std::int16_t>(
      std::nearbyint(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767));
}

}  // namespace sound
