#include "views/speed_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "drawing/bitmap.h"
#include "drawing/colors.h"
#include "views/nearest.h"

namespace views {

namespace {

constexpr int kBins = 23;
constexpr double kBinWidth = 10.0;
constexpr int kCountCap = 21;
constexpr int kBarScale = 500;
constexpr int kBarPitch = 6;
constexpr int kCurveColumns = 138;

// the bin (1..23) of a speed; none above 225, or for a speed that is not a number. The test is
// made on the rounded real, so a huge speed is never converted.
std::optional<int> speed_bin(double speed) {
  const double tenth = std::nearbyint(speed / kBinWidth);
  if (!(tenth <= kBins - 1)) return std::nullopt;
  return static_cast<int>(tenth) + 1;
}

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
  const double s = 0.35 * temperature;
  const double a = std::pow(s, -1.5) * 0.2 * column * column;
  const double e = std::exp((column * -0.001 * column) / s);
  // the subtraction is exact for every height that can give an int row
  return nearest(kSpeedHeight - std::nearbyint(e * a));
}

}  // namespace

QImage speed_view(const gas::SimulationState& state) {
  std::array<int, kBins + 1> counters{};  // bins 1..23; entry 0 unused
  const int last = std::min(state.n_particles, gas::kTableSize);
  for (int i = 1; i <= last; ++i) {
    const gas::TParticle& particle = state.particles[i];
    if (const auto bin =
            speed_bin(std::sqrt(particle.vx * particle.vx + particle.vy * particle.vy))) {
      ++counters[*bin];
    }
  }

  drawing::Bitmap bitmap(kSpeedWidth, kSpeedHeight);
  drawing::Canvas& canvas = bitmap.canvas();
  canvas.pen().color = drawing::clBlack;
  canvas.brush().color = drawing::clBtnFace();
  canvas.Rectangle(0, 0, kSpeedWidth, kSpeedHeight);

  // bottom-left and top-right corners: the bar covers rows top..109, and a top above the
  // picture is cut at its edge
  canvas.pen().color = drawing::clRed;
  canvas.brush().color = drawing::clRed;
  for (int i = 1; i <= kBins; ++i) {
    canvas.Rectangle(kBarPitch * (i - 1), kSpeedHeight, kBarPitch * i - 1,
                     bar_top(counters[i], state.n_particles));
  }

  // the curve over the bars; a point that is no finite int is skipped, never converted
  canvas.pen().color = drawing::clBlack;
  canvas.MoveTo(0, kSpeedHeight);
  for (int i = 1; i <= kCurveColumns; ++i) {
    if (const std::optional<int> row = curve_row(i, state.temperature)) canvas.LineTo(i, *row);
  }
  return bitmap.image();
}

}  // namespace views
