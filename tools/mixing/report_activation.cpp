/*
 * Prints, per particle count, how the median mixing time and the relaxation time change with
 * temperature, then fits both against two laws. The rows of a table also fill parallel lists of
 * temperatures, medians and taus, which go to the fits once the table is complete. Both times are
 * in units of model time.
 */
#include <cmath>
#include <iomanip>
#include <optional>

#include "line_fit.h"
#include "program_run.h"
#include "relaxation.h"
#include "report.h"
#include "text.h"

namespace mixing {

namespace {

// the median of the runs' 1-second-mean moments in model time; runs that never mixed are left out
double median_model_time(const CaseResult& result) {
  std::vector<double> times;
  for (const MixingTicks& ticks : result.mixing) {
    if (ticks.second_55) times.push_back(ticks_to_model_time(*ticks.second_55, result.time_step));
  }
  return quartiles(times).median;
}

// Both laws are straight lines in ln t: ln t = b ln T + c and ln t = E / T + c, so the fitted
// slope is b or E itself. If t falls from 12 at T = 1 to 6 at T = 4, b = ln(0.5) / ln(4) = -0.5.
// The two lists must match index for index and hold positive values, as their logarithms are
// taken.
void print_fits(std::ostream& out, const char* name, const std::vector<double>& temperatures,
                const std::vector<double>& times) {
  std::vector<double> log_t;
  std::vector<double> log_time;
  std::vector<double> inverse_t;
  for (std::size_t k = 0; k < times.size(); ++k) {
    log_t.push_back(std::log(temperatures[k]));
    inverse_t.push_back(1 / temperatures[k]);
    log_time.push_back(std::log(times[k]));
  }
  // Both fits have ln t as the ordinate, so their rms residuals can be compared directly.
  const LineFit power = fit_line(log_t, log_time);
  const LineFit arrhenius = fit_line(inverse_t, log_time);
  out << "  " << name << ": power law  t ~ T^b,        b = " << fixed(power.slope, 3)
      << "  (no activation: -0.5), rms of ln t residuals " << fixed(power.rms_residual, 3) << "\n"
      << "  " << name << ": Arrhenius  t ~ exp(E / T),  E = " << fixed(arrhenius.slope, 3)
      << " (units of T),          rms of ln t residuals " << fixed(arrhenius.rms_residual, 3)
      << "\n";
}

}  // namespace

void print_activation(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "Mixing time against temperature. Speeds grow as sqrt(T): with no activation barrier\n"
         "t sqrt(T) stays constant; an Arrhenius law would make ln t linear in 1/T.\n"
         "t: median 1s<=55 moment, tau: relaxation time, both in units of model time.\n\n";
  for (const int n : gas::kParticleCounts) {
    std::vector<double> temperatures;
    std::vector<double> medians;
    std::vector<double> taus;
    out << std::left << std::setw(4) << "N" << std::setw(3) << "T" << std::setw(9) << "t"
        << std::setw(12) << "t sqrt(T)" << std::setw(9) << "tau"
        << "tau sqrt(T)\n";
    for (const CaseResult& result : cases) {
      if (result.n_particles != n) continue;
      const double median = median_model_time(result);
      const std::optional<double> tau = relaxation_time(result.mean_shares(), result.time_step);
      const double root_t = std::sqrt(static_cast<double>(result.temperature));
      out << std::left << std::setw(4) << n << std::setw(3) << result.temperature << std::setw(9)
          << fixed(median, 2) << std::setw(12) << fixed(median * root_t, 2) << std::setw(9)
          << (tau ? fixed(*tau, 2) : "-") << (tau ? fixed(*tau * root_t, 2) : "-") << "\n";
      // A setting without a tau keeps its table row but is left out of both fits, so the three
      // lists stay aligned.
      if (!tau) continue;
      temperatures.push_back(result.temperature);
      medians.push_back(median);
      taus.push_back(*tau);
    }
    // A line needs at least two points.
    if (temperatures.size() >= 2) {
      print_fits(out, "t  ", temperatures, medians);
      print_fits(out, "tau", temperatures, taus);
    }
    out << "\n";
  }
}

}  // namespace mixing
