// The histogram of particle speeds with the theoretical speed curve over it.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "gas/model.h"

namespace views {

/// Width of the speed picture, pixels.
inline constexpr int kSpeedWidth = 140;
/// Height of the speed picture, pixels; row kSpeedHeight, just below it, is the base line of the
/// bars and the curve.
inline constexpr int kSpeedHeight = 110;

/// Number of columns the curve is drawn through, from column 1 on.
inline constexpr int kCurveColumns = 138;

/// The speed picture, drawn frame after frame. The curve changes only with the temperature, so
/// its rows are worked out once for each new temperature and kept.
class SpeedView {
 public:
  /// Draws over the whole of `picture`, which is kSpeedWidth x kSpeedHeight pixels: a `face`
  /// field with a black frame, for each of the 23 bins of 10 speed units a red bar 5 pixels
  /// wide whose height is 500 pixels times the bin's share of n_particles (counts capped at
  /// 21), and over it the black curve 0.2 i^2 (0.35 T)^-1.5 exp(-0.001 i^2 / (0.35 T)) through
  /// the columns i. Speeds above 225 show in no bar; points of the curve that are not finite
  /// ints are skipped.
  void draw(const gas::SimulationState& state, drawing::Color face, drawing::Picture& picture);

 private:
  // the temperature the rows belong to; not a number until the first picture
  double temperature_ = std::numeric_limits<double>::quiet_NaN();
  std::array<std::optional<int>, kCurveColumns + 1> rows_{};  // rows_[1..kCurveColumns]
};

/// The speed under the highest point of the curve drawn at `temperature`, read on the bars'
/// axis of 10 speed units to 6 columns (pixels per unit of model time).
double curve_peak_speed(double temperature);

}  // namespace views
