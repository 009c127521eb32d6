// The histogram of particle speeds with the theoretical speed curve over it.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "gas/masses.h"
#include "gas/model.h"

namespace views {

/// Width of the speed picture, pixels.
inline constexpr int kSpeedWidth = 140;
/// Height of the speed picture, pixels; row kSpeedHeight, just below it, is the base line of the
/// bars and the curve.
inline constexpr int kSpeedHeight = 110;

/// Number of columns the curve is drawn through, from column 1 on.
inline constexpr int kCurveColumns = 138;

/// The colours of each gas's own curve where the gases' masses differ: darker than the gas's
/// bars, so that the curve shows over them.
inline constexpr drawing::Color kRedCurve = drawing::rgb(128, 0, 0);
inline constexpr drawing::Color kYellowCurve = drawing::rgb(128, 128, 0);

/// The speed picture, drawn frame after frame. The curves change only with the temperature and
/// the gases' masses, so their rows are worked out once for each and kept.
class SpeedView {
 public:
  /// Draws over the whole of `picture`, which is kSpeedWidth x kSpeedHeight pixels: a `face`
  /// field with a black frame, for each of the 23 bins of 10 speed units a red bar 5 pixels
  /// wide whose height is 500 pixels times the bin's share of n_particles (counts capped at
  /// 21), and over it the black curve 0.2 i^2 (0.35 T)^-1.5 exp(-0.001 i^2 / (0.35 T)) through
  /// the columns i, T the temperature over the gases' mass. Speeds above 225 show in no bar;
  /// points of a curve that are not finite ints are skipped. Where the `masses` differ, each
  /// bar is the red gas's part in red under the yellow gas's in yellow, and under the black
  /// curve of both gases (half of each gas's curve, as each is half the particles) each gas's
  /// own half is drawn in kRedCurve and kYellowCurve.
  void draw(const gas::SimulationState& state, drawing::Color face, drawing::Picture& picture,
            const gas::Masses& masses = {});

 private:
  using Rows = std::array<std::optional<int>, kCurveColumns + 1>;  // [1..kCurveColumns]
  // the temperature and masses the rows belong to; not a number until the first picture
  double temperature_ = std::numeric_limits<double>::quiet_NaN();
  gas::Masses masses_;
  Rows rows_{}, red_rows_{}, yellow_rows_{};
};

/// The height of the curve of both gases at `column` (see SpeedView::draw).
double curve_height(double column, double temperature, const gas::Masses& masses = {});

/// The speed under the highest point of the curve drawn at `temperature` for gases of `masses`,
/// read on the bars' axis of 10 speed units to 6 columns (pixels per unit of model time).
double curve_peak_speed(double temperature, const gas::Masses& masses = {});

}  // namespace views
