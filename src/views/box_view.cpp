#include "views/box_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "drawing/canvas.h"
#include "gas/measurements.h"
#include "views/nearest.h"

namespace views {

namespace {

// the square a particle's circle is drawn in, pixels
struct Square {
  int left, top, right, bottom;
};

// the square of a particle at (x, y); empty when one of its corners does not fit an int, as
// such a particle could not be drawn without converting out of range
std::optional<Square> particle_square(double x, double y, int size) {
  const std::optional<int> left = nearest(x), top = nearest(y);
  if (!left || !top) return std::nullopt;
  const std::int64_t right = std::int64_t{*left} + size, bottom = std::int64_t{*top} + size;
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  if (right < kMin || right > kMax || bottom < kMin || bottom > kMax) return std::nullopt;
  return Square{*left, *top, static_cast<int>(right), static_cast<int>(bottom)};
}

}  // namespace

std::optional<MixingGauges> box_view(const gas::SimulationState& state, drawing::Color face,
                                     drawing::Picture& picture, const TraceMark* trace) {
  drawing::Canvas canvas(picture);

  const std::optional<int> x = trace ? nearest(trace->x) : std::nullopt;
  const std::optional<int> y = trace ? nearest(trace->y) : std::nullopt;
  if (trace) {
    canvas.Draw(0, 0, *trace->field);
    const std::optional<int> path_x = nearest(trace->path_x), path_y = nearest(trace->path_y);
    if (x && y && path_x && path_y) {
      canvas.pen().color = kTraceColour;
      canvas.MoveTo(*path_x, *path_y);
      canvas.LineTo(*x, *y);
    }
  } else {
    canvas.pen().color = drawing::clBlack;
    canvas.brush().color = drawing::clBlack;
    canvas.Rectangle(0, 0, state.box_width, state.box_height);
  }

  // ascending indices, so that where circles overlap the later one lies on top
  const int last = std::min(state.n_particles, gas::kTableSize);
  for (int i = 1; i <= last; ++i) {
    const gas::TParticle& particle = state.particles[i];
    canvas.pen().color = gas_colour(gas::gas_of(state, i));
    canvas.brush().color = canvas.pen().color;
    if (const auto square = particle_square(particle.x, particle.y, state.particle_size)) {
      canvas.Ellipse(square->left, square->top, square->right, square->bottom);
    }
  }

  // the mark: a stroke on each side, from 4 to 8 pixels off the centre
  // far outside the picture there is nothing to draw, and the strokes' ends always fit an int
  constexpr int kFar = 1 << 20;
  if (x && y && std::abs(*x) < kFar && std::abs(*y) < kFar) {
    canvas.pen().color = kTraceColour;
    for (const auto& [dx, dy] :
         {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      canvas.MoveTo(*x + 4 * dx, *y + 4 * dy);
      canvas.LineTo(*x + 9 * dx, *y + 9 * dy);
    }
  }

  // the partition goes over the particles; half of an int width always fits an int
  if (!state.partition_removed) {
    const auto middle = static_cast<int>(std::nearbyint(state.box_width / 2.0));
    canvas.pen().color = face;
    canvas.pen().width = 3;
    canvas.MoveTo(middle, 0);
    canvas.LineTo(middle, state.box_height);
  }
  const std::optional<int> share = gas::red_share_of_left_half(gas::count_halves(state));
  if (!share) return std::nullopt;
  return MixingGauges{*share, 100 - *share};
}

}  // namespace views
