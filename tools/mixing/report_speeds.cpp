/*
 * Compares the speed histograms of the runs with three laws: the two-dimensional Maxwell law, the
 * drawn curve and the initial sampling shape. Histograms and laws are both brought to the same
 * form, a share per bin plus a share beyond the last bin, so that one distance measure serves the
 * tables. The first table and the energy summary use all temperatures; the tables between them
 * look up the cases of one shown temperature and leave out what was not run.
 */
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <numbers>

#include "program_run.h"
#include "report.h"
#include "speed_laws.h"
#include "text.h"

namespace mixing {

namespace {

// the temperature of the detailed tables
constexpr int kShownTemperature = 4;
// the curve's columns, as the speed view draws them
constexpr int kCurveColumns = 138;

// the speed under the highest point of the drawn curve, read on the bars' axis
double drawn_peak_speed(double temperature) {
  // Columns count from 1, and the strict comparison keeps the leftmost column if several are
  // equally high. The result is therefore exact only to one column's width in speed.
  int peak = 1;
  for (int i = 2; i <= kCurveColumns; ++i) {
    if (drawn_curve_height(i, temperature) > drawn_curve_height(peak, temperature)) peak = i;
  }
  return peak * kSpeedPerColumn;
}

// sigma of the two-dimensional law the measured speeds should follow: half their mean square
double measured_sigma(const CaseResult& result) {
  // In two dimensions the mean square speed is 2 sigma^2, one sigma^2 per axis. A mean square of
  // 6000 at T = 4 gives sigma^2 = 3000, sigma about 54.8, and 750 in the sigma^2/T column.
  return std::sqrt(result.mean_square_speed() / 2);
}

// law_shares takes a cumulative distribution of the speed alone, so the lambda carries sigma
// along.
BinShares two_dimensional(double sigma) {
  return law_shares([sigma](double v) { return maxwell_2d_cdf(v, sigma); });
}

// Has the same three-dimensional form as initial(); the two differ only in where sigma comes from.
BinShares drawn(double temperature) {
  const double sigma = drawn_curve_sigma(temperature);
  return law_shares([sigma](double v) { return maxwell_3d_cdf(v, sigma); });
}

BinShares initial(double temperature) {
  const double sigma = initial_sampling_sigma(temperature);
  return law_shares([sigma](double v) { return maxwell_3d_cdf(v, sigma); });
}

// Returns a pointer into `cases`, valid only as long as that vector is unchanged, or null when the
// setting was not run. Callers must check for null.
const CaseResult* find_case(const std::vector<CaseResult>& cases, int n, int temperature) {
  for (const CaseResult& result : cases) {
    if (result.n_particles == n && result.temperature == temperature) return &result;
  }
  return nullptr;
}

void print_comparison(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "Settled speeds (snapshots after the equilibration ticks) against three laws.\n"
         "  sigma^2/T: half the mean square speed over T (the initial sampling gives 750)\n"
         "  mean v, 2D mean: measured mean speed; the 2D Maxwell law's, sigma sqrt(pi/2)\n"
         "  2D mode, curve peak: most probable speed of the 2D law (sigma); speed under the\n"
         "             drawn curve's highest point (views::curve_peak_speed)\n"
         "  TV 2D, TV curve, TV init: total variation distance of the program's 23 bins (+ the\n"
         "             share beyond 225) from the 2D Maxwell law with the measured sigma, from\n"
         "             the drawn curve taken as a law, and from the initial sampling shape\n\n";
  out << std::left << std::setw(4) << "N" << std::setw(3) << "T" << std::setw(9) << "samples"
      << std::setw(11) << "sigma^2/T" << std::setw(8) << "mean v" << std::setw(9) << "2D mean"
      << std::setw(9) << "2D mode" << std::setw(12) << "curve peak" << std::setw(8) << "TV 2D"
      << std::setw(10) << "TV curve"
      << "TV init\n";
  for (const CaseResult& result : cases) {
    const double t = result.temperature;
    const double sigma = measured_sigma(result);
    // Asking for the first runs() runs pools all the runs of the setting.
    const BinShares observed = observed_shares(result.speeds_of_first(result.runs()));
    out << std::left << std::setw(4) << result.n_particles << std::setw(3) << result.temperature
        << std::setw(9) << result.speed_samples << std::setw(11) << fixed(sigma * sigma / t, 0)
        << std::setw(8) << fixed(result.mean_speed(), 1) << std::setw(9)
        << fixed(sigma * std::sqrt(std::numbers::pi / 2), 1) << std::setw(9) << fixed(sigma, 1)
        << std::setw(12) << fixed(drawn_peak_speed(t), 1) << std::setw(8)
        << fixed(total_variation(observed, two_dimensional(sigma)), 3) << std::setw(10)
        << fixed(total_variation(observed, drawn(t)), 3)
        << fixed(total_variation(observed, initial(t)), 3) << "\n";
  }
  out << "\n";
}

// Repeats the comparison on growing parts of the same data. A distance that keeps falling as
// samples are added is sampling noise, while one that levels off is a real difference between the
// gas and the law.
void print_sample_sizes(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "Does the gap shrink with more particles or more snapshots? T = " << kShownTemperature
      << ", the first k runs only.\n\n";
  out << std::left << std::setw(4) << "N" << std::setw(6) << "runs" << std::setw(9) << "samples"
      << std::setw(8) << "TV 2D"
      << "TV curve\n";
  for (const int n : gas::kParticleCounts) {
    const CaseResult* result = find_case(cases, n, kShownTemperature);
    if (result == nullptr) continue;
    // Taken from all runs and kept for the three rows, so that only the histogram changes from row
    // to row and not the law as well.
    const double sigma = measured_sigma(*result);
    // A sixteenth, a quarter and all of the runs: 2, 10 and 40 of 40. The lower limit of 1 stops
    // the integer division from asking for zero runs; with 3 runs the rows are 1, 1 and 3.
    for (const int runs :
         {std::max(1, result->runs() / 16), std::max(1, result->runs() / 4), result->runs()}) {
      const HistogramTotals totals = result->speeds_of_first(runs);
      const BinShares observed = observed_shares(totals);
      // Counts the samples from the histogram itself, as the case's own total covers all runs and
      // not just the first ones. The bins are numbered from 1, and the speeds past the last bin
      // are held separately.
      long samples = totals.beyond;
      for (int k = 1; k <= gas::kSpeedBins; ++k) samples += totals.counts[k];
      out << std::left << std::setw(4) << n << std::setw(6) << runs << std::setw(9) << samples
          << std::setw(8) << fixed(total_variation(observed, two_dimensional(sigma)), 3)
          << fixed(total_variation(observed, drawn(kShownTemperature)), 3) << "\n";
    }
  }
  out << "\n";
}

void print_early(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "From the initial sampling to the settled law, T = " << kShownTemperature
      << ": the histogram of all runs at a few moments after Start.\n\n";
  out << std::left << std::setw(4) << "N" << std::setw(8) << "tick" << std::setw(9) << "seconds"
      << std::setw(8) << "TV 2D"
      << "TV curve\n";
  for (const int n : gas::kParticleCounts) {
    const CaseResult* result = find_case(cases, n, kShownTemperature);
    if (result == nullptr) continue;
    // The law uses the sigma of the settled speeds, not of the early ones, so the rows show the
    // distance still to go to the final state.
    const BinShares law = two_dimensional(measured_sigma(*result));
    // early[k] holds the histogram taken at kEarlyTicks[k], so the two arrays must keep the same
    // order.
    for (std::size_t k = 0; k < kEarlyTicks.size(); ++k) {
      const BinShares observed = observed_shares(result->early[k]);
      out << std::left << std::setw(4) << n << std::setw(8) << kEarlyTicks[k] << std::setw(9)
          << fixed(ticks_to_seconds(kEarlyTicks[k]), 1) << std::setw(8)
          << fixed(total_variation(observed, law), 3)
          << fixed(total_variation(observed, drawn(kShownTemperature)), 3) << "\n";
    }
  }
  out << "\n";
}

void print_bins(std::ostream& out, const std::vector<CaseResult>& cases) {
  // The first and last entries serve as the smallest and largest count, which relies on
  // kParticleCounts being in ascending order.
  const int fewest = std::begin(gas::kParticleCounts)[0];
  const int most = std::end(gas::kParticleCounts)[-1];
  const CaseResult* small = find_case(cases, fewest, kShownTemperature);
  const CaseResult* large = find_case(cases, most, kShownTemperature);
  // The table sets the two gas sizes side by side, so it is dropped entirely if either was not
  // run.
  if (small == nullptr || large == nullptr) return;
  const BinShares seen_small = observed_shares(small->speeds_of_first(small->runs()));
  const BinShares seen_large = observed_shares(large->speeds_of_first(large->runs()));
  // Sigma comes from the larger gas alone; the column of the smaller gas is read against that same
  // law.
  const BinShares law = two_dimensional(measured_sigma(*large));
  const BinShares start = initial(kShownTemperature);
  out << "Shares per bin at T = " << kShownTemperature
      << ", percent. curve: the drawn curve's height at the bin's speed over 500 pixels,\n"
         "the share a bar of that height shows.\n\n";
  out << std::left << std::setw(5) << "bin" << std::setw(7) << "speed" << std::setw(8)
      << "N=" + std::to_string(fewest) << std::setw(8) << "N=" + std::to_string(most)
      << std::setw(8) << "2D law" << std::setw(8) << "curve"
      << "initial\n";
  for (int k = 1; k <= gas::kSpeedBins; ++k) {
    // Bin k stands for the speed (k - 1) widths from zero, so bin 1 is centred on 0.
    const double centre = gas::kSpeedBinWidth * (k - 1);
    out << std::left << std::setw(5) << k << std::setw(7) << fixed(centre, 0) << std::setw(8)
        << fixed(100 * seen_small.in_bin[k], 2) << std::setw(8)
        << fixed(100 * seen_large.in_bin[k], 2) << std::setw(8) << fixed(100 * law.in_bin[k], 2)
        << std::setw(8) << fixed(100 * drawn_curve_bin_share(centre, kShownTemperature), 2)
        << fixed(100 * start.in_bin[k], 2) << "\n";
  }
  // The rest beyond the last bin has no single speed at which to read the curve's height, hence
  // the dash. The labels 23 and 225 are written out here and must be changed together with the
  // bins.
  out << std::left << std::setw(5) << ">23" << std::setw(7) << ">225" << std::setw(8)
      << fixed(100 * seen_small.beyond, 2) << std::setw(8) << fixed(100 * seen_large.beyond, 2)
      << std::setw(8) << fixed(100 * law.beyond, 2) << std::setw(8) << "-"
      << fixed(100 * start.beyond, 2) << "\n\n";
}

void print_energy(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "Kinetic energy at the end of a run against right after the rebuild (collisions and\n"
         "wall folds keep it; only the speed cap of a collision can take some away).\n\n";
  for (const int n : gas::kParticleCounts) {
    // These three gather the runs of one particle count over all temperatures. A loss and a gain
    // count alike, since only the size of the relative change is used.
    double largest = 0;
    int changed = 0;
    int runs = 0;
    for (const CaseResult& result : cases) {
      if (result.n_particles != n) continue;
      for (const double change : result.energy_changes) {
        largest = std::max(largest, std::fabs(change));
        // The threshold keeps the rounding of floating-point sums from being counted as a change
        // of energy.
        if (std::fabs(change) > 1e-9) ++changed;
        ++runs;
      }
    }
    out << "  N=" << n << ": " << runs << " runs, " << changed
        << " changed by more than 1e-9, largest relative change " << std::scientific
        << std::setprecision(2) << largest << std::defaultfloat << "\n";
  }
  out << "\n";
}

}  // namespace

void print_speeds(std::ostream& out, const std::vector<CaseResult>& cases) {
  print_comparison(out, cases);
  print_sample_sizes(out, cases);
  print_early(out, cases);
  print_bins(out, cases);
  print_energy(out, cases);
}

}  // namespace mixing
