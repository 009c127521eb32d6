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

// the row of the curve at a column; none where the height is not a finite int
std::optional<int> curve_row(int column, double temperature) {
  // the subtraction is exact for every height that can give an int row
  return nearest(kSpeedHeight - std::nearbyint(speed_curve_height(column, temperature)));
}

}  // namespace

void SpeedView::draw(const gas::SimulationState& state, drawing::Color face,
                     drawing::Picture& picture) {
  const gas::SpeedHistogram histogram = gas::speed_histogram(state);
  // a temperature that is not a number never equals the kept one, so its rows are worked out
  if (!(state.temperature == temperature_)) {
    temperature_ = state.temperature;
    for (int i = 1; i <= kCurveColumns; ++i) rows_[i] = curve_row(i, temperature_);
  }

  drawing::Canvas canvas(picture);
  canvas.pen().color = drawing::clBlack;
  canvas.brush().color = face;
  canvas.Rectangle(0, 0, kSpeedWidth, kSpeedHeight);

  // bottom-left and top-right corners: the bar covers rows top..109, and a top above the
  // picture is cut at its edge
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clRed;
  for (int i = 1; i <= gas::kSpeedBins; ++i) {
    canvas.Rectangle(kBarPitch * (i - 1), kSpeedHeight, kBarPitch * i - 1,
                     bar_top(histogram.counts[i], state.n_particles));
  }

  // the curve over the bars; a point that is no finite int is skipped, never converted
  canvas.pen().color = drawing::clBlack;
  canvas.MoveTo(0, kSpeedHeight);
  for (int i = 1; i <= kCurveColumns; ++i) {
    if (rows_[i]) canvas.LineTo(i, *rows_[i]);
  }
}

double curve_peak_speed(double temperature) {
  int peak = 1;
  for (int i = 2; i <= kCurveColumns; ++i) {
    if (speed_curve_height(i, temperature) > speed_curve_height(peak, temperature)) peak = i;
  }
  return peak * gas::kSpeedBinWidth / kBarPitch;
}

}  // namespace views
