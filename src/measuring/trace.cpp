/*
 * Derives the figures shown for a followed molecule from its TraceFacts and lays them out as name
 * and value pairs in the catalogue's language. The measured mean free path comes from the distance
 * and the collisions, the theoretical one from density and contact distance alone, so the two can
 * be compared. Nothing here changes the facts.
 */
#include "measuring/trace.h"

#include <cmath>

#include "measuring/format.h"
#include "run_control/tick.h"
#include "text/program_texts.h"

namespace measuring {

std::optional<double> TraceFacts::mean_free_path() const {
  // Before the first collision there is no path to average; afterwards 120 pixels over 8
  // collisions give 15.
  if (molecule_collisions == 0) return std::nullopt;
  return distance / molecule_collisions;
}

// Density and contact must be above zero for a finite result; 0.001 and 10 give about 35.4 pixels.
double TraceFacts::theory() const { return 1 / (2 * std::sqrt(2.0) * density * contact); }

std::vector<std::pair<std::string, std::string>> trace_rows(const TraceFacts& facts,
                                                            const text::Catalog& catalog) {
  using namespace text::measurements;
  const auto named = [&](const text::Translatable& name) { return catalog.translate(name); };
  const auto pixels = [&](double value, int digits) {
    return text::arg(named(kPixels), {decimal(value, digits, catalog)});
  };
  const std::optional<double> free_path = facts.mean_free_path();
  // The pairs stand in display order. Density gets five decimals because a value such as 0.001
  // would read as zero with one.
  return {
      {named(kTraceMolecule),
       text::arg(named(facts.red ? kTraceRed : kTraceYellow), {std::to_string(facts.molecule)})},
      {named(kTraceTime),
       text::arg(named(kSeconds),
                 {decimal(facts.ticks * (run::kTickInterval / 1000.0), 1, catalog)})},
      {named(kTraceDistance), pixels(facts.distance, 0)},
      {named(kTraceMoleculeCollisions), std::to_string(facts.molecule_collisions)},
      {named(kTraceWallCollisions), std::to_string(facts.wall_collisions)},
      {named(kTraceFreePath), free_path ? pixels(*free_path, 1) : named(kNone)},
      {named(kTraceDisplacement), pixels(facts.displacement, 0)},
      {named(kTraceTheory), text::arg(named(kTheoryValue), {decimal(facts.theory(), 1, catalog),
                                                            decimal(facts.density, 5, catalog),
                                                            decimal(facts.contact, 0, catalog)})},
  };
}

}  // namespace measuring
