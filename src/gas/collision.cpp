#include <cmath>

#include "gas/model.h"
#include "gas/step_parts.h"

namespace gas {

namespace {

/// Replaces a velocity component (pixels per unit of model time) beyond
/// speed_limit + 20 by speed_limit with the component's sign.
double capped(double component, int speed_limit) {
  if (std::fabs(component) > speed_limit + 20) return std::copysign(speed_limit, component);
  return component;
}

/// True when position and velocity hold finite numbers only.
bool finite(const TParticle& particle) {
  return std::isfinite(particle.x) && std::isfinite(particle.y) && std::isfinite(particle.vx) &&
         std::isfinite(particle.vy);
}

}  // namespace

void zderzenia(SimulationState& state, int i, int j) { step_parts::collide(state, i, j); }

bool step_parts::collide(SimulationState& state, int i, int j, double mass_i, double mass_j) {
  const double contact = 2 * state.particle_size;
  // work on copies: a pair whose numbers break down keeps its old values
  TParticle a = state.particles[i];
  TParticle b = state.particles[j];

  double dx = b.x - a.x;
  double dy = b.y - a.y;
  const double dist = std::sqrt(dx * dx + dy * dy);
  if (dist > contact) return false;
  // coincident particles have no line of centres
  if (dist == 0.0) return false;

  const double a_i = (a.vx * dx + a.vy * dy) / dist;
  const double a_j = (b.vx * dx + b.vy * dy) / dist;
  // without a rate of approach the back-off time is undefined
  if (a_i == a_j) return false;
  // u keeps its sign: a pair already moving apart is moved forward here
  const double u = (contact - dist) / (a_i - a_j);
  if (!std::isfinite(u)) return false;

  a.x -= a.vx * u;
  a.y -= a.vy * u;
  b.x -= b.vx * u;
  b.y -= b.vy * u;

  dx = b.x - a.x;
  dy = b.y - a.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // rounding can make the backed-off pair coincide, or a huge back-off overflow d
  if (!(d > 0.0 && std::isfinite(d))) return false;
  const double nx = dx / d;
  const double ny = dy / d;

  const double n_i = a.vx * nx + a.vy * ny;
  const double t_i = a.vx * ny - a.vy * nx;
  const double n_j = b.vx * nx + b.vy * ny;
  const double t_j = b.vx * ny - b.vy * nx;

  // the normal components after an elastic collision, the tangential ones kept: equal masses
  // exchange them; unequal ones share momentum and energy by their masses
  double after_i = n_j, after_j = n_i;
  if (mass_i != mass_j) {
    const double total = mass_i + mass_j;
    after_i = ((mass_i - mass_j) * n_i + 2 * mass_j * n_j) / total;
    after_j = ((mass_j - mass_i) * n_j + 2 * mass_i * n_i) / total;
  }
  a.vx = capped(after_i * nx + t_i * ny, state.speed_limit);
  a.vy = capped(after_i * ny - t_i * nx, state.speed_limit);
  b.vx = capped(after_j * nx + t_j * ny, state.speed_limit);
  b.vy = capped(after_j * ny - t_j * nx, state.speed_limit);

  a.x += a.vx * u;
  a.y += a.vy * u;
  b.x += b.vx * u;
  b.y += b.vy * u;

  // a huge u can carry the pair beyond the range of doubles
  if (!finite(a) || !finite(b)) return false;
  state.particles[i] = a;
  state.particles[j] = b;
  return true;
}

}  // namespace gas
