#include "measuring/mixing_table.h"

#include "measuring/format.h"
#include "text/program_texts.h"

namespace measuring {

MixingTable mixing_table(const Recording& recording, const text::Catalog& catalog) {
  using namespace text::measurements;
  MixingTable table;
  table.headings = {catalog.translate(kRunColumn), catalog.translate(kTemperatureColumn),
                    catalog.translate(kParticlesColumn), catalog.translate(kSeedColumn),
                    catalog.translate(kDurationColumn)};
  for (const int threshold : kThresholds) {
    table.headings.push_back(
        text::arg(catalog.translate(kThresholdColumn), {std::to_string(threshold)}));
  }
  const std::string none = catalog.translate(kNone);
  for (const RunRecord& run : recording.runs()) {
    std::vector<std::string>& row = table.rows.emplace_back();
    row = {std::to_string(run.number), std::to_string(run.settings.temperature),
           particles_name(run.settings.particles, catalog), std::to_string(run.settings.seed),
           seconds_to_tenth(tick_milliseconds(run.last_tick()), catalog)};
    for (const int threshold : kThresholds) {
      const std::optional<int> tick = run.first_tick_at_or_below(threshold);
      row.push_back(tick ? seconds_to_tenth(tick_milliseconds(*tick), catalog) : none);
    }
  }
  return table;
}

}  // namespace measuring
