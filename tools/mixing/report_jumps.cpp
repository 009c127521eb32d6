/*
 * Reports the far jumps that the runs collected, in three steps: rates per setting, counts per
 * distance band and particle count, and the details of the single farthest jump. The first two
 * tables work on the recorded distances alone; the last reads the full record of the jump, with
 * the particle before and after it.
 */
#include <algorithm>
#include <array>
#include <iomanip>

#include "gas/measurements.h"
#include "program_run.h"
#include "report.h"
#include "text.h"

namespace mixing {

namespace {

// lower edges of the distance bands, pixels
constexpr std::array<double, 5> kBandEdges{8, 16, 32, 64, 128};

void print_rates(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "Far jumps: a particle moved more than 8 pixels (the contact distance) and more than\n"
         "twice its free flight (its faster speed times 0.03) in one tick. Free flight and wall\n"
         "folds cannot do that; a collision's back-off along an unbounded overlap time can.\n"
         "  flight: mean free flight per tick, pixels; per 1000: far jumps per 1000 ticks\n"
         "  (33 s) of the whole gas; share: of all particle moves\n\n";
  out << std::left << std::setw(4) << "N" << std::setw(3) << "T" << std::setw(11) << "moves"
      << std::setw(8) << "flight" << std::setw(7) << "jumps" << std::setw(10) << "per 1000"
      << std::setw(10) << "share" << std::setw(14) << "median px"
      << "max px\n";
  for (const CaseResult& result : cases) {
    // A copy, because the cases are const and the median needs the distances sorted.
    std::vector<double> distances = result.far_jump_distances;
    const auto jumps = static_cast<long>(distances.size());
    // Moves of single particles divided by the particle count give ticks of the whole gas, summed
    // over the runs. With N = 100 and 3,000,000 moves that is 30,000 ticks, so 15 jumps come to
    // 0.5 per 1000 ticks.
    const double gas_ticks = static_cast<double>(result.particle_ticks) / result.n_particles;
    std::sort(distances.begin(), distances.end());
    // For an even count this takes the upper of the two middle values, without averaging: of four
    // distances, the third smallest. A setting without jumps shows 0 for both figures.
    const double median = distances.empty() ? 0 : distances[distances.size() / 2];
    const double largest = distances.empty() ? 0 : distances.back();
    out << std::left << std::setw(4) << result.n_particles << std::setw(3) << result.temperature
        << std::setw(11) << result.particle_ticks << std::setw(8)
        << fixed(result.mean_speed() * result.time_step, 2) << std::setw(7) << jumps
        << std::setw(10) << fixed(1000.0 * static_cast<double>(jumps) / gas_ticks, 2)
        << std::setw(10) << std::scientific << std::setprecision(1)
        << static_cast<double>(jumps) / static_cast<double>(result.particle_ticks)
        << std::defaultfloat << std::setw(14) << fixed(median, 1) << fixed(largest, 1) << "\n";
  }
  out << "\n";
}

void print_bands(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "Far jumps by distance, all temperatures together.\n\n";
  out << std::left << std::setw(5) << "N";
  // A band runs from its edge up to the next one, and the last band is open: 8-16, 16-32, 32-64,
  // 64-128, >=128.
  for (std::size_t b = 0; b < kBandEdges.size(); ++b) {
    const std::string band = b + 1 < kBandEdges.size()
                                 ? fixed(kBandEdges[b], 0) + "-" + fixed(kBandEdges[b + 1], 0)
                                 : ">=" + fixed(kBandEdges[b], 0);
    out << std::setw(10) << band + " px";
  }
  out << "\n";
  for (const int n : gas::kParticleCounts) {
    std::array<long, kBandEdges.size()> counts{};
    for (const CaseResult& result : cases) {
      if (result.n_particles != n) continue;
      for (const double distance : result.far_jump_distances) {
        // Goes down from the highest edge, so the first edge that does not exceed the distance
        // names the band: 40 fails 128 and 64 and is counted at 32. A distance equal to an edge
        // belongs to the band above it, and one below 8 is not counted. The decrement inside the
        // condition lets the unsigned index visit 0 without wrapping in the body.
        for (std::size_t b = kBandEdges.size(); b-- > 0;) {
          if (distance >= kBandEdges[b]) {
            ++counts[b];
            break;
          }
        }
      }
    }
    out << std::left << std::setw(5) << n;
    for (const long count : counts) out << std::setw(10) << count;
    out << "\n";
  }
  out << "\n";
}

void print_farthest(std::ostream& out, const std::vector<CaseResult>& cases) {
  // Points into `cases`, so nothing is copied. The strict comparison below keeps the earlier case
  // when two distances are equal.
  const CaseResult* where = nullptr;
  for (const CaseResult& result : cases) {
    if (result.farthest && (where == nullptr || result.farthest->jump.move.distance >
                                                    where->farthest->jump.move.distance)) {
      where = &result;
    }
  }
  // Without a far jump in any case there is nothing to describe, and the paragraph is left out.
  if (where == nullptr) return;
  const FarJump& jump = where->farthest->jump;
  out << "The farthest jump: N=" << where->n_particles << ", T=" << where->temperature << ", seed "
      << where->farthest->seed << ", tick " << jump.tick << " ("
      << fixed(ticks_to_seconds(jump.tick), 1) << " s), particle " << jump.particle << ":\n"
      << "  from (" << fixed(jump.before.x, 1) << ", " << fixed(jump.before.y, 1) << ") at speed "
      << fixed(gas::speed(jump.before), 1) << " to (" << fixed(jump.after.x, 1) << ", "
      << fixed(jump.after.y, 1) << ") at speed " << fixed(gas::speed(jump.after), 1) << ": "
      << fixed(jump.move.distance, 1) << " pixels against a free flight of "
      << fixed(jump.move.free_flight, 2) << "\n\n";
}

}  // namespace

void print_jumps(std::ostream& out, const std::vector<CaseResult>& cases) {
  print_rates(out, cases);
  print_bands(out, cases);
  print_farthest(out, cases);
}

}  // namespace mixing
