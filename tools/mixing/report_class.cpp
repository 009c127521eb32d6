/*
 * Prints one row per setting and one column per seed group, holding the moment gauge 1 first
 * showed 55 % or less, and pools a row's groups into a median. The column heads come from the
 * first case, so the rows line up only if the cases have equal numbers of runs.
 */
#include <iomanip>
#include <optional>

#include "measuring/quartiles.h"
#include "program_run.h"
#include "report.h"
#include "text.h"

namespace mixing {

void print_class(std::ostream& out, const std::vector<CaseResult>& cases) {
  out << "A class's measurement: group k runs the seed k at every setting, Start at once.\n"
         "Time from Start until gauge 1 first shows 55 % or less, seconds (ticks of 33 ms);\n"
         "'-' never within the run. 'median' pools the groups of a setting.\n\n";
  if (cases.empty()) return;
  out << std::left << std::setw(4) << "N" << std::setw(3) << "T";
  for (int group = 1; group <= cases.front().runs(); ++group) {
    out << std::right << std::setw(6) << group;
  }
  out << std::setw(9) << "median"
      << "\n";
  for (const CaseResult& result : cases) {
    out << std::left << std::setw(4) << result.n_particles << std::setw(3) << result.temperature;
    std::vector<double> reached;
    for (const MixingTicks& ticks : result.mixing) {
      out << std::right << std::setw(6);
      if (ticks.gauge_55) {
        reached.push_back(ticks_to_seconds(*ticks.gauge_55));
        out << fixed(reached.back(), 1);
      } else {
        out << "-";
      }
    }
    // Groups that never got there are missing from the median, which describes only the others.
    out << std::setw(9) << (reached.empty() ? "-" : fixed(quartiles(reached).median, 1)) << "\n";
  }
  out << "\n";
}

}  // namespace mixing
