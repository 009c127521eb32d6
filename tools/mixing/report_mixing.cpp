/*
 * Prints how long the gas takes to mix at each setting, by three criteria for gauge 1 and by the
 * relaxation time. The moments of one criterion are collected over the runs and converted from
 * ticks to seconds, then condensed into a cell with median and quartiles. Runs that never met the
 * criterion are counted apart.
 */
#include <iomanip>
#include <optional>

#include "program_run.h"
#include "relaxation.h"
#include "report.h"
#include "text.h"

namespace mixing {

namespace {

// the reached moments of one kind, in seconds after Start, and how many runs never reached it
struct Reached {
  std::vector<double> seconds;
  int missed = 0;
};

// `moment` selects which optional tick of MixingTicks is read, so one loop serves the three
// criteria. A run goes either into `seconds` or into `missed`, never both.
Reached reached(const CaseResult& result, std::optional<int> MixingTicks::*moment) {
  Reached r;
  for (const MixingTicks& ticks : result.mixing) {
    if (const std::optional<int> tick = ticks.*moment) {
      r.seconds.push_back(ticks_to_seconds(*tick));
    } else {
      ++r.missed;
    }
  }
  return r;
}

// The quartiles cover only the runs that reached the moment: with 3 of 40 runs missing they
// describe the other 37, and " (3 never)" is appended. That note matters, since leaving out the
// slowest runs makes the median look shorter.
std::string cell(const CaseResult& result, std::optional<int> MixingTicks::*moment) {
  const Reached r = reached(result, moment);
  if (r.seconds.empty()) return "never";
  std::string text = quartile_text(quartiles(r.seconds), 1);
  if (r.missed > 0) text += " (" + std::to_string(r.missed) + " never)";
  return text;
}

}  // namespace

void print_mixing(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "Time to mixing after Start, seconds of the program's run (ticks of 33 ms),\n"
         "median [lower quartile-upper quartile] over the runs.\n"
         "  gauge<=55: gauge 1 (red share of the left half) first shows 55 % or less\n"
         "  units:     the same median in units of model time (0.03 a tick)\n"
         "  gauge<=50: gauge 1 first shows 50 % or less (the two gauges meet)\n"
         "  1s<=55:    gauge 1 averaged over the last second (30 ticks) first 55 % or less\n"
         "  tau:       relaxation time of the mean gauge 1 over the runs, excess over 50 % as\n"
         "             exp(-t/tau) fitted between 30 and 5 points, seconds\n\n";
  out << std::left << std::setw(4) << "N" << std::setw(3) << "T" << std::setw(5) << "runs"
      << std::setw(29) << "gauge<=55 s" << std::setw(7) << "units" << std::setw(29) << "gauge<=50 s"
      << std::setw(29) << "1s<=55 s"
      << "tau s\n";
  for (const CaseResult& result : cases) {
    const std::optional<double> tau = relaxation_time(result.mean_shares(), result.time_step);
    // seconds per unit of model time: one 33 ms tick per time step
    const double seconds_per_unit = ticks_to_seconds(1) / result.time_step;
    // Kept as numbers because the units column needs the bare median, which cell() only returns as
    // text. With a time step of 0.03 one unit lasts 0.033 / 0.03 = 1.1 s, so a median of 22 s
    // becomes 20 units; tau goes the other way and is multiplied.
    const std::vector<double> gauge_55_seconds = reached(result, &MixingTicks::gauge_55).seconds;
    out << std::left << std::setw(4) << result.n_particles << std::setw(3) << result.temperature
        << std::setw(5) << result.runs() << std::setw(29) << cell(result, &MixingTicks::gauge_55)
        << std::setw(7) << fixed(quartiles(gauge_55_seconds).median / seconds_per_unit, 1)
        << std::setw(29) << cell(result, &MixingTicks::gauge_50) << std::setw(29)
        << cell(result, &MixingTicks::second_55)
        << (tau ? fixed(*tau * seconds_per_unit, 1) : std::string("-")) << "\n";
  }
  out << "\n";
}

}  // namespace mixing
