#include "views/speed_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/canvas.h"
#include "gas/measurements.h"
#include "views/nearest.h"
#include "views/speed_curve.h"

namespace views {

namespace {

constexpr int kCountCap = 21;
constexpr int kBarScale = 500;
constexpr int kBarPitch = 6;

// the top row of the bar of a bin holding `count` particles; an empty bin's bar is empty
// whatever n_particles holds, so a state without particles never divides 0 by 0
int bar_top(int count, int n_particles) {
  const int m = std::min(count, kCountCap);
  if (m == 0) return kSpeedHeight;
  return static_cast<int>(
      std::nearbyint(kSpeedHeight - static_cast<double>(m * kBarScale) / n_particles));
}

// the row of a curve of `height` pixels; none where the height is not a finite int
std::optional<int> curve_row(double height) {
  // the subtraction is exact for every height that can give an int row
  return nearest(kSpeedHeight - std::nearbyint(height));
}

}  // namespace

double curve_height(double column, double temperature, const gas::Masses& masses) {
  // one gas's curve is the model's own at the temperature over its mass: 1 for helium, whose
  // curve is then drawn as it always was
  if (masses.red == masses.yellow) return speed_curve_height(column, temperature / masses.red);
  return (speed_curve_height(column, temperature / masses.red) +
          speed_curve_height(column, temperature / masses.yellow)) /
         2;
}

void SpeedView::draw(const gas::SimulationState& state, drawing::Color face,
                     drawing::Picture& picture, const gas::Masses& masses) {
  const bool two = masses.red != masses.yellow;
  // a temperature that is not a number never equals the kept one, so its rows are worked out
  if (!(state.temperature == temperature_) || masses != masses_) {
    temperature_ = state.temperature;
    masses_ = masses;
    for (int i = 1; i <= kCurveColumns; ++i) {
      rows_[i] = curve_row(curve_height(i, temperature_, masses));
      if (!two) continue;
      red_rows_[i] = curve_row(speed_curve_height(i, temperature_ / masses.red) / 2);
      yellow_rows_[i] = curve_row(speed_curve_height(i, temperature_ / masses.yellow) / 2);
    }
  }

  drawing::Canvas canvas(picture);
  canvas.pen().color = drawing::clBlack;
  canvas.brush().color = face;
  canvas.Rectangle(0, 0, kSpeedWidth, kSpeedHeight);

  // bottom-left and top-right corners: the bar covers rows top..109, and a top above the
  // picture is cut at its edge; with two gases the red gas's part is at the bottom, the yellow
  // gas's over it up to the bar of both
  const gas::SpeedHistogram histogram = gas::speed_histogram(state);
  const gas::SpeedHistogram red = two ? gas::speed_histogram(state, gas::Gas::kRed) : histogram;
  for (int i = 1; i <= gas::kSpeedBins; ++i) {
    const int left = kBarPitch * (i - 1), right = kBarPitch * i - 1;
    const int top = bar_top(histogram.counts[i], state.n_particles);
    const int red_top = bar_top(red.counts[i], state.n_particles);
    if (two && red_top > top) {
      canvas.pen().color = drawing::clYellow;
      canvas.brush().color = drawing::clYellow;
      canvas.Rectangle(left, red_top, right, top);
    }
    canvas.pen().color = drawing::clRed;
    canvas.brush().color = drawing::clRed;
    canvas.Rectangle(left, kSpeedHeight, right, red_top);
  }

  // the curves over the bars; a point that is no finite int is skipped, never converted
  const auto curve = [&canvas](const Rows& rows, drawing::Color colour) {
    canvas.pen().color = colour;
    canvas.MoveTo(0, kSpeedHeight);
    for (int i = 1; i <= kCurveColumns; ++i) {
      if (rows[i]) canvas.LineTo(i, *rows[i]);
    }
  };
  if (two) {
    curve(red_rows_, kRedCurve);
    curve(yellow_rows_, kYellowCurve);
  }
  curve(rows_, drawing::clBlack);
}

double curve_peak_speed(double temperature, const gas::Masses& masses) {
  int peak = 1;
  for (int i = 2; i <= kCurveColumns; ++i) {
    if (curve_height(i, temperature, masses) > curve_height(peak, temperature, masses)) peak = i;
  }
  return peak * gas::kSpeedBinWidth / kBarPitch;
}

}  // namespace views
